# The initial selection: preselected entries, typed names and the result.
QBSETDIRECTORIES "C:\\PRIV" "C:\\WORK" "" "" "C:\\ENGINE\\IDAPI.CFG"

# Single selection: the first item found becomes the selection and the File
# Name box shows its name; later items are not looked at.
QBGETOPENFILENAME host ":work:" "c:\\work\\missing.db\nc:\\work\\orders.db\nc:\\work\\notes.txt" ""
> expect selected 18 "ORDERS.DB"
> expect text 16 "orders.db"
> click "OK"
expect result "c:\\work\\orders.db"

# Nothing found: no selection, and the File Name box shows the last item's name.
QBGETOPENFILENAME host ":work:" "a.db\nsub\\b.db" ""
> expect selected 18 none
> expect text 16 "b.db"
> click "Cancel"

# Multiple selection: every item found is selected; OK returns them all.
QBGETOPENFILENAMES host ":work:" "c:\\work\\orders.db\nc:\\work\\none.db\nc:\\work\\customer.db\nc:\\work\\readme" ""
> expect marked 18 "CUSTOMER.DB" "ORDERS.DB" "README"
> expect text 16 "readme"
> click "OK"
expect result "c:\\work\\customer.db\nc:\\work\\orders.db\nc:\\work\\readme"

# Focus coming back to the File Name box clears a multiple selection.
QBGETOPENFILENAMES host ":work:" "" ""
> mark 18 "ORDERS.DB" "NOTES.TXT"
> expect marked 18 "NOTES.TXT" "ORDERS.DB"
> focus 16
> expect marked 18
> click "Cancel"

# Typed names: a file of the current directory gives its full path; a name
# that does not exist keeps the dialog open with the text selected; an
# empty box disables OK.
QBGETOPENFILENAME host ":work:" "" ""
> keys "%nnothing.db~"
> expect text 17 "c:\\work"
> expect text 16 "nothing.db"
> keys "%n{DEL}"
> expect enabled 1 0
> keys "orders.db"
> expect enabled 1 1
> keys "~"
expect result "c:\\work\\orders.db"

# A path with a drive is returned as typed, lower-cased.
QBGETOPENFILENAME host ":priv:" "" ""
> keys "%nC:\\DATA\\STOCK.DB~"
expect result "c:\\data\\stock.db"

# A start path naming one file: the file is taken without listing.
QBGETOPENFILENAME host "C:\\DATA\\STOCK.DB" "" ""
> expect text 16 ""
> click "Cancel"
