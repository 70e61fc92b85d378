#!/bin/sh
# QUILLBOX_TRACE: the trace on standard error, off by default, never a password.
. "$(dirname "$0")/lib.sh" "$1"

steps enter <<'END'
keys "{END} Smith~"
END
check "no trace unless asked for" 0 "Ann Smith" -- entry --entry-text Ann --script enter
if grep -q "WM_" "$work/err"; then echo "FAIL a trace without QUILLBOX_TRACE"; failures=$((failures + 1)); fi

export QUILLBOX_TRACE=messages,input,bogus
check "the trace shows the dialog's messages" 0 "Ann Smith" "send WM_INITDIALOG" -- entry --entry-text Ann --script enter
check "the trace shows the input" 0 "Ann Smith" "input key down VK_RETURN" -- entry --entry-text Ann --script enter
check "an unknown channel is named" 0 "Ann Smith" 'unknown channel "bogus"' -- entry --entry-text Ann --script enter
if [ "$(grep -c 'unknown channel' "$work/err")" != 1 ]; then echo "FAIL the unknown channel is warned about more than once"; failures=$((failures + 1)); fi

steps pw <<'END'
keys "s3cret~"
END
check "a traced password dialog still answers" 0 "s3cret" "dispatch WM_CHAR" -- password --script pw
if grep -q "s3cret\|'s'\|'S'" "$work/err"; then echo "FAIL the password shows in the trace"; failures=$((failures + 1)); fi
unset QUILLBOX_TRACE

finish
