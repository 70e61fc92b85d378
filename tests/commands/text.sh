#!/bin/sh
# quillbox text count|replace|search|strip and quillbox scan-methods.
. "$(dirname "$0")/lib.sh" "$1"
nl='
'
check "count" 0 "3" -- text count banana a
check "count is case-sensitive" 0 "2" -- text count aAa a
check "count --ignore-case" 0 "3" -- text count aAa A --ignore-case
check "count --pattern" 0 "2" -- text count "abc axc ac" "a@c" --pattern
check "replace" 0 "aaaaaa" -- text replace aaa a aa
check "replace --pattern" 0 "X X ac" -- text replace "abc axc ac" "a@c" X --pattern
check "search: position" 0 "2" -- text search abcb b
check "search --from" 0 "4" -- text search abcb b --from 3
check "search --reverse" 0 "4" -- text search abcb b --reverse
check "search: not found is exit 1" 1 "" -- text search abc z
check "search --ignore-case" 0 "2" -- text search abc B --ignore-case
check "search --pattern prints the match" 0 "2${nl}bxxd" -- text search abxxd "b..d" --pattern
check "strip both ends" 0 "ab" -- text strip "  ab  "
check "strip --leading" 0 "ab  " -- text strip "  ab  " --leading
check "strip --trailing" 0 "  ab" -- text strip "  ab  " --trailing
check "strip --chars" 0 "ab" -- text strip "xxabyx" --chars xy
printf '  from stdin  \n' > "$work/stdin"
check "strip: - reads standard input" 0 "from stdin" -- text strip -
check "text: missing operands" 255 "" "usage: quillbox text count" -- text count a
check "text: unknown option" 255 "" "unknown option --bogus" -- text count a b --bogus
check "text: unknown command" 255 "" "unknown text command" -- text upper a
check "text: a bad --from" 255 "" "--from takes a position" -- text search a b --from x

cat > "$work/form.txt" <<'END'
;|BeginMethod|Main|type|
Type
	x = Smallint
endType
;|EndMethod|Main|type|
;|BeginMethod|Main|uses|
Uses ObjectPAL
	tqOld(a String) Logical
	other(b String)
endUses
;|EndMethod|Main|uses|
;|BeginMethod|Main|pushButton|
method pushButton(var eventInfo Event)
	tqGetList(arr)
endMethod
;|EndMethod|Main|pushButton|
END
printf 'tqOld\ntqOld(a String) Logical\ntqGetList\ntqGetList(var a tqArrayString) Logical\n' > "$work/catalogue.txt"
t=$(printf '\t')
check "scan-methods prints the Uses text" 0 "Uses ObjectPAL${nl}${t}tqGetList(var a tqArrayString) Logical${nl}${nl}${t}other(b String)${nl}endUses" \
    -- scan-methods form.txt --catalogue catalogue.txt --object main
check "scan-methods --type prints the Type text" 0 "Type${nl}${t}tqArrayString = Array[] String${nl}${t}x = Smallint${nl}endType" \
    -- scan-methods "$work/form.txt" --catalogue "$work/catalogue.txt" --object main --type
check "scan-methods: a missing catalogue" 255 "" "cannot read the catalogue" -- scan-methods form.txt --catalogue nothere.txt
check "scan-methods: no catalogue" 255 "" "usage: quillbox scan-methods" -- scan-methods form.txt
finish
