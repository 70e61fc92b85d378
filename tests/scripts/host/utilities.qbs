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

# A failed load stores the error code (2: not found) through &h; freeing an
# error code or 0 does nothing. (Loads that succeed are tested in the frame
# tests, which give their references back.)
QBLOADLIBRARY "NOSUCH.DLL" &h=7
expect result 0
expect &h 2
QBFREELIBRARY 0
QBFREELIBRARY 2
