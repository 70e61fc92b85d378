# QBGETCHECKBOXES: named yes/no properties in pages of 14 check boxes.

# Fifteen properties: two pages. The second page shows one box, hides the
# other thirteen, shows Prev and hides Next. States survive paging away and
# back; Page Up and Page Down turn the pages as Prev and Next do.
QBGETCHECKBOXES host "Options" "p1,1\np2,0\np3,1\np4,0\np5,0\np6,0\np7,0\np8,0\np9,0\np10,0\np11,0\np12,0\np13,0\np14,1\np15,1"
> expect template "CHECKBOXES"
> expect caption "Options"
> expect text 201 "p1"
> expect checked 201 1
> expect checked 202 0
> expect text 214 "p14"
> expect checked 214 1
> expect visible 102 0
> expect visible 101 1
> uncheck 201
> check 202
> click "&Next"
> expect text 201 "p15"
> expect checked 201 1
> expect visible 201 1
> expect visible 202 0
> expect visible 214 0
> expect visible 102 1
> expect visible 101 0
> uncheck 201
> keys "{PGDN}"
> expect text 201 "p15"
> keys "{PGUP}"
> expect text 201 "p1"
> expect checked 201 0
> expect checked 202 1
> keys "{PGUP}"
> expect text 201 "p1"
> keys "{PGDN}"
> expect checked 201 0
> click "&Prev"
> click "OK"
expect result "p1,0\np2,1\np3,1\np4,0\np5,0\np6,0\np7,0\np8,0\np9,0\np10,0\np11,0\np12,0\np13,0\np14,1\np15,0"

# Select All and Unselect All reach the pages not shown as well.
QBGETCHECKBOXES host "Options" "a,0\nb,0\nc,0\nd,0\ne,0\nf,0\ng,0\nh,0\ni,0\nj,0\nk,0\nl,0\nm,0\nn,0\no,0\np,0"
> click "&Select All"
> expect checked 201 1
> expect checked 214 1
> click "&Next"
> expect checked 201 1
> expect checked 202 1
> uncheck 202
> click "OK"
expect result "a,1\nb,1\nc,1\nd,1\ne,1\nf,1\ng,1\nh,1\ni,1\nj,1\nk,1\nl,1\nm,1\nn,1\no,1\np,0"
QBGETCHECKBOXES host "Options" "a,1\nb,1\nc,1\nd,1\ne,1\nf,1\ng,1\nh,1\ni,1\nj,1\nk,1\nl,1\nm,1\nn,1\no,1"
> keys "{PGDN}"
> click "&Unselect All"
> expect checked 201 0
> click "OK"
expect result "a,0\nb,0\nc,0\nd,0\ne,0\nf,0\ng,0\nh,0\ni,0\nj,0\nk,0\nl,0\nm,0\nn,0\no,0"

# The line format: the label is what stands before the last comma, the
# property is checked when the line ends in "1"; a line without a comma has
# an empty label. States come back as 0 or 1, in the input order.
QBGETCHECKBOXES host "Format" "a,b,1\nx,yes\nplain\ny,11\nz,true"
> expect text 201 "a,b"
> expect checked 201 1
> expect text 202 "x"
> expect checked 202 0
> expect text 203 ""
> expect checked 203 0
> expect checked 204 1
> expect visible 206 0
> expect visible 101 0
> expect visible 102 0
> click "OK"
expect result "a,b,1\nx,0\n,0\ny,1\nz,0"

# Runs of line feeds count as one; a trailing one gives a last, empty line.
QBGETCHECKBOXES host "Format" "a,1\n\n\nb,0\n"
> expect text 202 "b"
> expect text 203 ""
> expect visible 203 1
> click "OK"
expect result "a,1\nb,0\n,0"

# No properties: one empty page, an empty result after OK.
QBGETCHECKBOXES host "None" ""
> expect visible 201 0
> expect visible 101 0
> click "OK"
expect result ""

# Cancel, Escape and the close box give "*".
QBGETCHECKBOXES host "Options" "a,1"
> uncheck 201
> click "Cancel"
expect result "*"
QBGETCHECKBOXES host "Options" "a,1"
> keys "{ESC}"
expect result "*"
QBGETCHECKBOXES host "Options" "a,1"
> close
expect result "*"

# The wide template; the wide flag is used up by the call.
QBUSEWIDELIST
QBGETCHECKBOXES host "Wide" "a,1"
> expect template "CHECKBOXESWIDE"
> click "OK"
expect result "a,1"
QBGETCHECKBOXES host "Narrow" "a,1"
> expect template "CHECKBOXES"
> click "OK"

# The check-box dialog resets the list settings too.
QBSETLISTSORTTYPE 0
QBGETCHECKBOXES host "Options" "a,1"
> click "OK"
GETSTRINGFROMLIST host "T" "b\na" ""
> expect template "DROPDOWN_LIST"
> click "Cancel"

# Page Up and Page Down are the dialog's own: after it has gone they turn
# nothing in the next list dialog.
GETTWOCOLUMNLIST host "T" "a\nb\nc" "a" ""
> keys "{PGDN}"
> expect selected 105 "c"
> click "OK"
expect result "c"
