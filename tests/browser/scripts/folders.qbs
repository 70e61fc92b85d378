# Folder mode: the profile's folder setting ([Scrivo] Folder=1 in this
# prefix) makes the file list show the entries of the directory's
# pdoxwork.ini [Folder] section instead of its files.
QBSETDIRECTORIES "C:\\PRIV" "C:\\WORK" "" "" "C:\\ENGINE\\IDAPI.CFG"

# Before QBUSEFOLDERS the directory's files are listed.
QBGETOPENFILENAME host ":work:" "" ""
> expect items 18 "CUSTOMER.DB" "ITEMS.PX" "NOTES.TXT" "ORDERS.DB" "PDOXWORK.INI" "README"
> click "Cancel"

QBUSEFOLDERS 1
expect result 1

# The folder entries, lower-cased, first words only; a pattern list filters
# them by extension.
QBGETOPENFILENAMES host ":work:" "" "All\n*.*\nTables\n*.db"
> expect items 18 "c:\\data\\sales.db" "notes.txt" "orders.db" "readme"
> choose 21 "Tables"
> expect items 18 "c:\\data\\sales.db" "orders.db"
> choose 21 "All"
> mark 18 "orders.db" "c:\\data\\sales.db"
> click "OK"
expect result "c:\\data\\sales.db\nc:\\work\\orders.db"

# An entry with a path of its own is preselected by its whole text.
QBGETOPENFILENAMES host ":work:" "c:\\data\\sales.db\nc:\\work\\readme" ""
> expect marked 18 "c:\\data\\sales.db" "readme"
> click "OK"
expect result "c:\\data\\sales.db\nc:\\work\\readme"

# A directory without a folder file shows an empty list.
QBGETOPENFILENAME host ":sales:" "" ""
> expect text 17 "c:\\data"
> expect items 18
> dblclick 19 "[..]"
> dblclick 19 "[WORK]"
> expect items 18 "c:\\data\\sales.db" "notes.txt" "orders.db" "readme"
> click "Cancel"

# The profile is read once: a later call only changes whether the value is
# saved, and folder mode stays.
QBUSEFOLDERS 0
expect result 0
QBUSEFOLDERS 1
expect result 1
QBGETOPENFILENAMEW host "C:\\WORK" "" ""
> expect items 18 "c:\\data\\sales.db" "notes.txt" "orders.db" "readme"
> click "Cancel"

# Control 22 is the folder box: its click sets the folder value from its
# state and lists the directory again (in these templates 22 is a frame,
# never checked, so a click as a host sends it ends folder mode).
QBGETOPENFILENAMEW host "C:\\WORK" "" ""
> expect items 18 "c:\\data\\sales.db" "notes.txt" "orders.db" "readme"
> command 22
> expect items 18 "CUSTOMER.DB" "ITEMS.PX" "NOTES.TXT" "ORDERS.DB" "PDOXWORK.INI" "README"
> click "Cancel"
QBGETOPENFILENAME host "C:\\WORK" "" ""
> expect items 18 "CUSTOMER.DB" "ITEMS.PX" "NOTES.TXT" "ORDERS.DB" "PDOXWORK.INI" "README"
> click "Cancel"
