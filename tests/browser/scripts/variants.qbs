# The four variants: single and multiple selection, with and without aliases.
QBSETDIRECTORIES "C:\\PRIV" "C:\\WORK" "" "" "C:\\ENGINE\\IDAPI.CFG"

# Multiple selection: three files marked, three full paths separated by line feeds.
QBGETOPENFILENAMES host "C:\\DATA" "" ""
> expect template "GETOPEN_FILENAMES"
> mark 18 "OLD.PX" "SALES.DB" "STOCK.DB"
> expect marked 18 "OLD.PX" "SALES.DB" "STOCK.DB"
> click "OK"
expect result "c:\\data\\old.px\nc:\\data\\sales.db\nc:\\data\\stock.db"
QBGETOPENFILENAME_GETALIAS
expect result "SALES:"

# A single file chosen in the multiple-selection variant is one path.
QBGETOPENFILENAMES host ":work:" "" ""
> dblclick 18 "NOTES.TXT"
expect result "c:\\work\\notes.txt"

# Without aliases: no alias list, and the alias result of the last
# alias-aware OK stays as it was.
QBGETOPENFILENAMEW host "C:\\DATA\\ARCHIVE" "" ""
> expect template "GETOPEN_FILENAMEW"
> expect caption "Select File"
> expect items 18 "Y2019.DB"
> dblclick 18 "Y2019.DB"
expect result "c:\\data\\archive\\y2019.db"
QBGETOPENFILENAME_GETALIAS
expect result "WORK:"

# A typed alias path still resolves through the table the last alias-aware call loaded.
QBGETOPENFILENAMESW host ":sales:" "" ""
> expect template "GETOPEN_FILENAMESW"
> expect text 17 "c:\\data"
> mark 18 "SALES.DB" "STOCK.DB"
> click "OK"
expect result "c:\\data\\sales.db\nc:\\data\\stock.db"

# Opened without a start path, a browser goes back to the alias chosen at the
# last OK of an alias-aware variant.
QBGETOPENFILENAMEW host "" "" ""
> expect text 17 "c:\\work"
> click "Cancel"
expect result ""

# The title set once is the caption from the next opening on.
QBGETOPENFILENAME_SETTITLE "Pick a table"
QBGETOPENFILENAME host ":work:" "" ""
> expect caption "Pick a table"
> click "Cancel"
QBGETOPENFILENAMESW host ":work:" "" ""
> expect caption "Pick a table"
> click "Cancel"
