# With the 3-D look on, every selection dialog still opens, fills and
# answers as before.
QBSET3D
GETSTRINGFROMLIST host "T" "b\na" "b"
> expect items 104 "a" "b"
> click "OK"
expect result "b"
GETTWOCOLUMNLIST host "T" "b\tx\na\ty" "a" "One\tTwo"
> expect text 201 "Two"
> click "OK"
expect result "a\ty"
GETMULTSELECTIONLIST host "T" "a\nb" "" &cancelled
> dblclick 101 "b"
> click "OK"
expect result "b"
QBGETCHECKBOXES host "T" "a,0"
> check 201
> click "OK"
expect result "a,1"
