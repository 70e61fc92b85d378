# The small host utilities through the command, as a host script uses them.

# The private directory is empty until the host hands the directories over.
QBPRIVDIR
expect result ""
QBSETDIRECTORIES "C:\\PDOXWIN\\PRIV" "C:\\WORK" "C:\\THIRD" "C:\\FOURTH" "C:\\IDAPI\\IDAPI.CFG"
QBPRIVDIR
expect result "C:\\PDOXWIN\\PRIV"
QBSETDIRECTORIES null "C:\\WORK" null null null
QBPRIVDIR
expect result ""

# Enabling answers whether the window was disabled before.
QBENABLEWINDOW host
expect result 0
QBDISABLEWINDOW host
QBENABLEWINDOW host
expect result 1
# With the debug flag set, disabling leaves the window alone.
QBDEBUG 1
QBDISABLEWINDOW host
QBENABLEWINDOW host
expect result 0
QBDEBUG 0

QBCOPYTOCLIPBOARD host "copied & pasted"
expect result 1

# Loading: the handle (or the error code, 2 for not found) goes to &h.
QBLOADLIBRARY "NOSUCH.DLL" &h=7
expect result 0
expect &h 2
QBLOADLIBRARY "C:\\WINDOWS\\SYSTEM\\CTL3DV2.DLL" &h
expect result 1
QBFREELIBRARY 0
QBFREELIBRARY 2
