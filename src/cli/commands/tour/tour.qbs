# The guided tour: every dialog of the library, opened with sample content
# and driven by the robot. `quillbox tour` plays it; each step is pictured.

SHOWMSGINFO host "Welcome" "This is the guided tour. Every dialog of the library opens in turn, and the robot fills it in as a person would." "MSGINFO"
> expect template "MSGINFO"
> click "OK"
expect result 1

GETSTRING host "Your name" "Ada" &cancelled
> keys "{END} Lovelace"
> expect text 102 "Ada Lovelace"
> click "OK"
expect result "Ada Lovelace"

GETPASSWORD host "Password" "" &cancelled
> keys "analytical"
> keys "~"
expect result "analytical"

GETLINES host "Notes" "First line" 1 &cancelled
> keys "^{END}~Second line{TAB}with a tab"
> keys "^~"
expect &cancelled 0

GETINT host "Copies" &copies=3 1 99 1
> keys "{END}{BS}120~"
> expect message "Number is not in range." "Please select a number between 1 and 99"
> keys "~"
> keys "{END}{BS 3}12~"
expect &copies 12

GETNUMBER host "Amount" 2.5 0 1000 1
> keys "{HOME}+{END}19.95~"
expect result "19.95"

QBLOGIN host "Sign in" "ada\tengine\ncharles\tdifference"
> keys "ada{TAB}engine"
> click "OK"
expect result "ada"

QBSEARCHFOR host "Name\nCity\nCountry" "" "London" "City"
> expect centred
> click "OK"

GETSTRINGFROMLIST host "Fruit" "pear\napple\nbanana\ncherry" "banana"
> choose 104 "cherry"
> click "OK"
expect result "cherry"

GETTWOCOLUMNLIST host "People" "Lovelace\t1815\nBabbage\t1791\nSomerville\t1780" "Babbage" "Name\tBorn"
> choose 105 "Somerville\t1780"
> click "OK"
expect result "Somerville\t1780"

GETMULTSELECTIONLIST host "Toppings" "ham\nolives\ncheese\nbasil\ntomato" "cheese" &cancelled
> mark 101 "olives" "basil"
> click " >>"
> click "OK"

QBGETCHECKBOXES host "Options" "Bold,1\nItalic,0\nUnderline,0\nShadow,1"
> check "Italic"
> uncheck "Shadow"
> click "OK"
expect result "Bold,1\nItalic,1\nUnderline,0\nShadow,0"

GETCOMMUNICATIONINFO host "Port settings" &baud=9600 &data=8 &stop=1 &parity=0 "COM2"
> click "OK"

# The table lookup pages through a generated table of 1,000 customers,
# asking the host for each page while the dialog is open.
host table "C:\\CUSTOMER.DB" "Name" columns "Name\t40\tx\tName\nCity\t30\tx\tCity\nCustNo\t30\t\tNo." generate 1000
QBTABLELOOKUP host "Customers" "" "Name\t40\tx\tName\nCity\t30\tx\tCity\nCustNo\t30\t\tNo." "Name"
> keys "par"
> keys "{DOWN}{DOWN}"
> keys "{PGDN}"
> click "OK"
QBGETSTRINGVAR "RecordNo"

# The file browser lists the table the lookup just used; the common dialogs
# for a file, a colour and a font follow.
QBGETOPENFILENAME_SETTITLE "Open a table"
QBGETOPENFILENAME host "C:\\" "" "Tables\n*.db\nAll files\n*.*"
> choose 18 #1
> click "OK"

COMMDLG_GETOPENFILENAME host "Open a file" "Tables\n*.db\nText\n*.txt" "C:\\"
> keys "{ESC}"

COMMDLG_CHOOSECOLOR host 0 &colour=255 "1\n2\n3"
> click "OK"

COMMDLG_CHOOSEFONT host 0 "MS Sans Serif" &bold=1 &italic=0 &underline=0 &strike=0 &size=10 &colour=0
> click "OK"

QBSET3D
GETSTRING host "The 3-D look" "Grey faces, sunken edits" &cancelled
> click "OK"

SHOWMSGINFO host "The end" "That was every dialog. Thank you for watching." "MSGINFO_CENTER"
> click "OK"
