# A first session with the library: the variable store and the settings.
QBSETSTRINGVAR "Greeting" "Hello from the variable store"
QBGETSTRINGVAR "Greeting"
expect result "Hello from the variable store"
QBSETLONGVAR "Records" 65535
QBGETINTVAR "Records"
expect result -1
QBGETLONGVAR "Records"
expect result 65535
QBDEBUG 5
expect result 5
QBSETLISTSORTTYPE 2
expect result 2
