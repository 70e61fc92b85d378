# Count, replace, insert, remove and strip; the case setting lasts.
QBSTRINGCOUNT "banana" "a"
expect result 3
QBSTRINGREPLACEALL "aaa" "a" "aa"
expect result "aaaaaa"
QBSTRINGGETCOUNT
expect result 3
QBSTRINGREPLACE "aaa" "a" 2 "b"
expect result "aba"
QBSTRINGREPLACE "aaa" "a" 0 "b"
expect result "aaa"
QBSTRINGINSERT "abc" "x" 1
expect result "xabc"
QBSTRINGINSERT "abc" "x" 4
expect result "abcx"
QBSTRINGINSERT "abc" "x" 5
expect result "abc"
QBSTRINGREMOVE "abcde" 2 2
expect result "ade"
QBSTRINGREMOVE "abcde" -32768 2
expect result "abcde"
QBSTRINGSTRIP "  ab  " " " 0
expect result "ab"
QBSTRINGSTRIP "  ab  " " " 1
expect result "  ab"
QBSTRINGSTRIP "  ab  " " " 2
expect result "ab  "
QBSTRINGSETCASESENSITIVE 0
QBSTRINGSEARCH "abc" "B" &pos=1
expect result "Y"
expect &pos 2
QBSTRINGCOUNT "aAa" "A"
expect result 3
QBSTRINGSETCASESENSITIVE 1
QBSTRINGCOUNT "aAa" "A"
expect result 1
QBSTRINGCOUNT null "a"
expect result 0
