# Forward and backward search: positions count from 1 and are written only
# when something was found.
QBSTRINGSEARCH "abcb" "b" &pos=1
expect result "Y"
expect &pos 2
QBSTRINGSEARCH "abcb" "b" &pos=3
expect result "Y"
expect &pos 4
QBSTRINGSEARCH "abcb" "b" &pos=5
expect result ""
expect &pos 5
QBSTRINGSEARCH "abcb" "b" &pos=0
expect result ""
expect &pos 0
QBSTRINGSEARCHR "abcb" "b" &back=0
expect result "Y"
expect &back 4
QBSTRINGSEARCHR "abcb" "b" &back=3
expect result "Y"
expect &back 2
QBSTRINGSEARCHR "abcb" "b" &back=-1
expect result ""
expect &back -1
# A null position pointer finds nothing instead of crashing.
QBSTRINGSEARCH "abc" "b" null
expect result ""
