# The file browser in an empty prefix: Cancel and the getters afterwards, the
# F1 help hook, and the file-type list built from the caller's filters.

# Without a help file F1 does nothing; with one it opens the help file at
# the keyword "File Browser".
QBGETOPENFILENAME host "" "" ""
> keys "{F1}"
> expect text 17 "c:\\"
> click "Cancel"
expect result ""
QBSETHELPFILE "scrivo.hlp"
QBGETOPENFILENAMESW host "C:\\" "" ""
> keys "{F1}"
> expect help "scrivo.hlp" "File Browser"
> click "Cancel"
expect result ""

# Cancel empties drive and directory: the path is two backslashes, the alias empty.
QBGETOPENFILENAME_GETPATH
expect result "\\\\"
QBGETOPENFILENAME_GETALIAS
expect result ""

# Filters come in pairs; a last name without a pattern list is dropped.
QBGETOPENFILENAME_SETFILTER 1
QBGETOPENFILENAME host "C:\\" "" "Tables\n*.db\nText files\n*.txt,*.asc\nOrphan"
> expect items 21 "Tables" "Text files"
> expect selected 21 "Text files"
> expect text 16 "*.txt,*.asc"
> click "Cancel"
QBGETOPENFILENAME_GETFILTER
expect result 1
QBGETOPENFILENAME_GETFILTERNAME
expect result "Text files"

# Without filters the one filter is every file.
QBGETOPENFILENAME_SETFILTER 0
QBGETOPENFILENAMEW host "C:\\" "" null
> expect items 21 "Paradox Files (*.*)"
> expect text 16 "*.*"
> click "Cancel"
QBGETOPENFILENAME_GETFILTERNAME
expect result "Paradox Files (*.*)"

# A filter index beyond the filters of the call reads the first filter.
QBGETOPENFILENAME_SETFILTER 7
QBGETOPENFILENAME host "C:\\" "" "Tables\n*.db"
> expect selected 21 "Tables"
> expect text 16 "*.db"
> close
expect result ""
QBGETOPENFILENAME_GETFILTERNAME
expect result "Tables"
