#!/bin/sh
# quillbox message: the seven styles; exit 0 for OK, 1 otherwise.
. "$(dirname "$0")/lib.sh" "$1"
# style, --centre or not, the template and a control it shows (the icon, or Cancel)
while read -r style centre template icon; do
    steps "$template" <<END
expect template "$template"
expect message "Saving" "The disk is full."
expect visible $icon 1
click "OK"
END
    check "message --style $style $centre" 0 "" -- message --title Saving --text "The disk is full." --style "$style" $([ "$centre" = - ] || echo "$centre") --script "$template"
done <<'END'
attention - MSGATTENTION 903
attention --centre MSGATTENTION_CENTER 903
info - MSGINFO 904
info --centre MSGINFO_CENTER 904
stop - MSGSTOP 901
question - MSGOKCANCEL 2
question --centre MSGOKCANCEL_CENTER 2
END
check "message: question answered Cancel" 1 "" -- message --style question --text "Sure?" --script cancel
check "message: the close box" 1 "" -- message --text Hello --script close
check "message: a timeout" 5 "" -- message --text Hello --timeout 0
check "message: an unknown style" 255 "" "--style takes attention, info, stop or question" -- message --style loud --script ok
check "message: stop has no centred form" 255 "" "no centred form" -- message --style stop --centre --script ok
check "message: items are not taken" 255 "" "unexpected argument" -- message Hello --script ok
finish
