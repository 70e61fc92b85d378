# A browser without aliases as the very first call of the library: its alias
# table is still empty, so the fallback start path ":work:" cannot be
# listed, and the current directory is listed instead.
QBGETOPENFILENAMEW host "" "" ""
> expect template "GETOPEN_FILENAMEW"
> expect text 17 "c:\\"
> expect items 20 "[-c-]" "[-z-]"
> click "Cancel"
expect result ""
