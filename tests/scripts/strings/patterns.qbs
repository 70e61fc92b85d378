# Pattern mode lasts for exactly one call; the host notation is rewritten
# (".." any run, "@" any character, "&" tag marks).
QBSTRINGSETREGX
QBSTRINGSEARCH "abxxd" "b..d" &pos=1
expect result "bxxd"
expect &pos 2
QBSTRINGSEARCH "abxxd" "b..d" &pos=1
expect result ""
expect &pos 1
QBSTRINGSETREGX
QBSTRINGSEARCH "ax12y" "x&[0-9]+&" &tag=1
expect result "12"
expect &tag 3
QBSTRINGSETREGX
QBSTRINGCOUNT "abc axc ac" "a@c"
expect result 2
QBSTRINGGETCOUNT
expect result 2
# An empty search text and stripping leave pattern mode set.
QBSTRINGSETREGX
QBSTRINGCOUNT "abc" ""
expect result 0
QBSTRINGSTRIP "  x  " " " 0
expect result "x"
QBSTRINGREPLACEALL "a1b22c" "[0-9]+" "#"
expect result "a#b#c"
QBSTRINGGETCOUNT
expect result 2
QBSTRINGREPLACEALL "a1b22c" "[0-9]+" "#"
expect result "a1b22c"
QBSTRINGSETREGX
QBSTRINGSEARCHR "a1b22c" "[0-9]+" &back=0
expect result "22"
expect &back 4
