# COMMDLG_GETOPENFILENAME through the layer's open-file dialog. Controls:
# 1152 File Name, 1120 files, 1121 directories, 1088 the current directory,
# 1136 file types, 1137 drives.

# The initial path gives the directory and the name in the File Name box;
# the first filter pair is the type shown.
COMMDLG_GETOPENFILENAME host "Open a table" "Tables\n*.db\nText\n*.txt" "C:\\DATA\\SALES.DB"
> expect caption "Open a table"
> expect text 1088 "c:\\data"
> expect text 1152 "SALES.DB"
> expect items 1136 "Tables" "Text"
> expect selected 1136 "Tables"
> expect items 1120 "SALES.DB" "STOCK.DB"
> expect items 1121 "[..]" "[ARCHIVE]"
> click "OK"
expect result "c:\\data\\sales.db"

# A name without a directory opens in the current directory, which is where
# the last dialog listed; the types filter the list.
COMMDLG_GETOPENFILENAME host "" "Tables\n*.db\nText\n*.txt" "STOCK.DB"
> expect text 1088 "c:\\data"
> expect text 1152 "STOCK.DB"
> choose 1136 "Text"
> expect items 1120
> dblclick 1121 "[..]"
> expect text 1088 "c:\\"
> dblclick 1121 "[WORK]"
> expect items 1120 "NOTES.TXT"
> dblclick 1120 "NOTES.TXT"
expect result "c:\\work\\notes.txt"

# Drives; a typed pattern; a file that does not exist is refused.
COMMDLG_GETOPENFILENAME host "" "All files\n*.*" "C:\\WORK\\"
> expect text 1152 "*.*"
> expect items 1137 "[-c-]" "[-d-]"
> choose 1137 "[-d-]"
> expect text 1088 "d:\\"
> expect items 1120 "DISK.DB"
> focus 1152
> keys "{HOME}+{END}c:\\work\\*.px~"
> expect text 1088 "c:\\work"
> expect items 1120 "ITEMS.PX"
> keys "{HOME}+{END}nothing.db~"
> expect message "Open" "nothing.db\nFile not found.\nPlease verify the correct filename was given."
> click "OK"
> keys "{HOME}+{END}reports~"
> expect text 1088 "c:\\work\\reports"
> keys "{HOME}+{END}q1.db~"
expect result "c:\\work\\reports\\q1.db"

# Cancel gives the empty text; an empty filter text shows no types.
COMMDLG_GETOPENFILENAME host "Open" "" ""
> expect items 1136
> click "Cancel"
expect result ""
