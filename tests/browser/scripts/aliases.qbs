# The alias-aware browser: the alias list, aliases chosen from it and typed.
QBSETDIRECTORIES "C:\\PRIV" "C:\\WORK" "" "" "C:\\ENGINE\\IDAPI.CFG"

# With no start path and no earlier call the browser opens in the working
# directory; the alias list holds the pseudo-aliases and the STANDARD aliases
# of the configuration file, underscores sorting as spaces.
QBGETOPENFILENAME host "" "" ""
> expect template "GETOPEN_FILENAME"
> expect caption "Select File"
> expect items 26 "ARCHIVE_OLD:" "DISK:" "GONE:" "PRIV:" "SALES:" "WORK:"
> expect selected 26 "WORK:"
> expect text 17 "c:\\work"
> expect text 16 "*.*"
> expect items 18 "CUSTOMER.DB" "ITEMS.PX" "NOTES.TXT" "ORDERS.DB" "PDOXWORK.INI" "README"
> expect items 19 "[..]" "[REPORTS]"
> choose 18 "ORDERS.DB"
> expect text 16 "ORDERS.DB"
> click "OK"
expect result "c:\\work\\orders.db"
QBGETOPENFILENAME_GETALIAS
expect result "WORK:"
QBGETOPENFILENAME_GETPATH
expect result "c:\\work\\"

# An alias chosen from the list lists its directory.
QBGETOPENFILENAME host ":work:" "" ""
> choose 26 "SALES:"
> expect text 17 "c:\\data"
> expect items 18 "OLD.PX" "SALES.DB" "STOCK.DB"
> expect items 19 "[..]" "[ARCHIVE]"
> choose 26 "ARCHIVE_OLD:"
> expect text 17 "c:\\data\\archive"
> expect items 18 "Y2019.DB"
> keys "%ny2019.db~"
expect result "c:\\data\\archive\\y2019.db"
QBGETOPENFILENAME_GETALIAS
expect result "ARCHIVE_OLD:"

# Typed alias paths: the directory is listed, and OK returns the text as typed.
QBGETOPENFILENAME host ":priv:" "" ""
> expect text 17 "c:\\priv"
> expect selected 26 "PRIV:"
> keys "%n:sales:{ENTER}"
> expect text 17 "c:\\data"
> expect selected 26 "SALES:"
> keys "%n:work:orders.db{ENTER}"
expect result ":work:orders.db"
QBGETOPENFILENAME host "" "" ""
> keys "%nwork:orders.db{ENTER}"
expect result "work:orders.db"

# An alias that is not in the table changes nothing: a beep, the dialog stays.
QBGETOPENFILENAME host ":work:" "" ""
> keys "%n:nosuch:x.db{ENTER}"
> expect beep
> expect text 17 "c:\\work"
> click "Cancel"
expect result ""

# An alias whose directory is missing cannot be listed either.
QBGETOPENFILENAME host ":work:" "" ""
> keys "%n:gone:{ENTER}"
> expect beep
> expect text 17 "c:\\work"
> click "Cancel"

# Listing a directory by path selects the alias that stands for it.
QBGETOPENFILENAME host "C:\\DATA" "" ""
> expect selected 26 "SALES:"
> dblclick 19 "[ARCHIVE]"
> expect selected 26 "ARCHIVE_OLD:"
> dblclick 19 "[..]"
> dblclick 19 "[..]"
> expect text 17 "c:\\"
> expect selected 26 none
> click "Cancel"
