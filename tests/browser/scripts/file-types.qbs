# File types and typed pattern lists, and their effect on the filter.
QBSETDIRECTORIES "C:\\PRIV" "C:\\WORK" "" "" "C:\\ENGINE\\IDAPI.CFG"

# The filter index chosen before the call selects the type; another type
# chosen in the list lists its pattern list at once.
QBGETOPENFILENAME_SETFILTER 0
QBGETOPENFILENAME host ":work:" "" "Tables\n*.db\nText\n*.txt\nTables and text\n*.db,*.txt"
> expect items 21 "Tables" "Text" "Tables and text"
> expect selected 21 "Tables"
> expect text 16 "*.db"
> expect items 18 "CUSTOMER.DB" "ORDERS.DB"
> choose 21 "Text"
> expect text 16 "*.txt"
> expect items 18 "NOTES.TXT"
> choose 21 "Tables and text"
> expect items 18 "CUSTOMER.DB" "NOTES.TXT" "ORDERS.DB"
# Going into another directory keeps the pattern.
> dblclick 19 "[REPORTS]"
> expect text 16 "*.db,*.txt"
> expect items 18 "Q1.DB" "Q2.TXT"
> click "Cancel"
QBGETOPENFILENAME_GETFILTER
expect result 2
QBGETOPENFILENAME_GETFILTERNAME
expect result "Tables and text"

# A typed pattern list that no filter has lists both kinds, keeps the dialog
# open with the text selected, and leaves no filter chosen.
QBGETOPENFILENAME host ":work:" "" "Tables\n*.db\nText\n*.txt\nTables and text\n*.db,*.txt"
> expect selected 21 "Tables and text"
> keys "%n*.db,*.px~"
> expect items 18 "CUSTOMER.DB" "ITEMS.PX" "ORDERS.DB"
> expect selected 21 none
> expect text 16 "*.db,*.px"
# The same text again is the pattern shown: OK does nothing more.
> keys "~"
> expect items 18 "CUSTOMER.DB" "ITEMS.PX" "ORDERS.DB"
# A typed pattern list that a filter has exactly chooses that filter.
> keys "%n*.txt~"
> expect selected 21 "Text"
> expect items 18 "NOTES.TXT"
# A pattern with a directory in front lists that directory.
> keys "%nc:\\data\\*.px~"
> expect text 17 "c:\\data"
> expect items 18 "OLD.PX"
> expect selected 26 "SALES:"
> expect selected 21 none
> keys "%n:work:*.db,*.txt~"
> expect text 17 "c:\\work"
> expect items 18 "CUSTOMER.DB" "NOTES.TXT" "ORDERS.DB"
> click "Cancel"
QBGETOPENFILENAME_GETFILTER
expect result -1
QBGETOPENFILENAME_GETFILTERNAME
expect result "Tables"

# Patterns match ignoring case; a pattern that matches nothing gives an empty list.
QBGETOPENFILENAME host ":work:*.Db" "" ""
> expect items 18 "CUSTOMER.DB" "ORDERS.DB"
> keys "%n*.xyz~"
> expect items 18
> click "Cancel"
