# The variable store through the command, as a host script uses it.
QBSETSTRINGVAR "A" "x"
QBGETSTRINGVAR "A"
expect result "x"
QBSETINTVAR "Count" -5
QBGETLONGVAR "Count"
expect result -5
QBGETSTRINGVAR "never set"
expect result ""
QBSETLONGVAR "Wide" 65536
QBGETINTVAR "Wide"
expect result 0
