# Drives and directories: the drive list, changing drives and directories,
# and the process's current drive and directory afterwards.
QBSETDIRECTORIES "C:\\PRIV" "C:\\WORK" "" "" "C:\\ENGINE\\IDAPI.CFG"

QBGETOPENFILENAME host ":work:" "" ""
> expect items 20 "[-c-]" "[-d-]"
> expect selected 20 "[-c-]"
> choose 20 "[-d-]"
> expect text 17 "d:\\"
> expect selected 20 "[-d-]"
> expect items 19 "[TOOLS]"
> expect items 18 "DISK.DB"
> expect selected 26 "DISK:"
> dblclick 19 "[TOOLS]"
> expect text 17 "d:\\tools"
> expect items 19 "[..]"
> expect items 18 "SETUP.TXT"
> expect selected 26 none
# Drive C keeps its own current directory.
> choose 20 "[-c-]"
> expect text 17 "c:\\work"
> choose 20 "[-d-]"
> expect text 17 "d:\\tools"
> dblclick 18 "SETUP.TXT"
expect result "d:\\tools\\setup.txt"
QBGETOPENFILENAME_GETPATH
expect result "d:\\tools\\"

# A directory selected in the list is entered by Enter (OK) as well.
QBGETOPENFILENAME host "C:\\WORK" "" ""
> focus 19
> keys "{DOWN}{DOWN}"
> expect selected 19 "[REPORTS]"
> keys "~"
> expect text 17 "c:\\work\\reports"
> expect items 18 "Q1.DB" "Q2.TXT"
> dblclick 19 "[..]"
> expect text 17 "c:\\work"
> click "Cancel"

# Typed: a subdirectory's name lists it; a drive alone lists that drive.
QBGETOPENFILENAME host "C:\\WORK" "" ""
> keys "%nreports~"
> expect text 17 "c:\\work\\reports"
> expect text 16 "*.*"
> keys "%nd:~"
> expect text 17 "d:\\tools"
> keys "%nc:\\~"
> expect text 17 "c:\\"
> expect items 19 "[DATA]" "[ENGINE]" "[PRIV]" "[WORK]"
> click "Cancel"

# In the root directory the doubled backslash of the base is collapsed.
QBGETOPENFILENAME host "C:\\" "" ""
> expect items 18 "X.DB"
> keys "%nx.db~"
expect result "c:\\x.db"
QBGETOPENFILENAME_GETPATH
expect result "c:\\\\"
