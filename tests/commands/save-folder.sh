#!/bin/sh
# quillbox open --save and --directory: the layer's open-file dialog in its
# save and folder forms, answering Linux paths.
. "$(dirname "$0")/lib.sh" "$1"
mkdir -p "$work/docs/sub" "$work/docs/Mixed Case"
echo old > "$work/docs/old.txt"
docs=$(cd "$work/docs" && pwd -P)

steps ok_only <<'END'
click "OK"
END
steps new <<'END'
expect caption "Save As"
keys "Report.TXT{ENTER}"
END
steps existing <<'END'
keys "old.txt{ENTER}"
END
# Yes and No are the message box's: the dialog has neither.
steps replace <<'END'
keys "old.txt{ENTER}"
click "Yes"
END
steps keep <<'END'
keys "old.txt{ENTER}"
click "No"
expect caption "Save As"
keys "other.txt{ENTER}"
END
steps missing_folder <<'END'
keys "nowhere\\new.txt{ENTER}"
expect message "Save As" "nowhere\\new.txt\nPath does not exist.\nPlease verify the correct path was given."
click "OK"
keys "{ESC}"
END
steps listed <<'END'
expect caption "Choose Directory"
expect visible 1120 0
click "OK"
END
steps typed <<'END'
keys "sub{ENTER}"
END
steps walked <<'END'
dblclick 1121 "[sub]"
click "OK"
END
steps no_folder <<'END'
keys "old.txt{ENTER}"
expect message "Choose Directory" "old.txt\nPath does not exist.\nPlease verify the correct path was given."
click "OK"
keys "{ESC}"
END

check "save: a new name keeps the case it was typed in" 0 "$docs/Report.TXT" -- open --save --filename docs --script new
check "save: --filename's name is offered" 0 "$docs/draft.txt" -- open --save --filename docs/draft.txt --script ok_only
check "save: an existing file without --confirm-overwrite" 0 "$docs/old.txt" -- open --save --filename docs --script existing
check "save: --confirm-overwrite and Yes" 0 "$docs/old.txt" -- open --save --confirm-overwrite --filename docs --script replace
check "save: No keeps the dialog open" 0 "$docs/other.txt" -- open --save --confirm-overwrite --filename docs --script keep
check "save: a missing folder is refused in the dialog" 1 "" -- open --save --filename docs --script missing_folder
check "directory: OK chooses the folder listed" 0 "$docs" -- open --directory --filename docs --script listed
check "directory: a typed folder is chosen" 0 "$docs/sub" -- open --directory --filename docs --script typed
check "directory: a folder walked into is chosen" 0 "$docs/sub" -- open --directory --filename docs --script walked
check "directory: a file is no folder" 1 "" -- open --directory --filename docs --script no_folder
check "--save and --directory together are refused" 255 "" "do not go together" -- open --save --directory --script listed
check "--confirm-overwrite needs --save" 255 "" "--confirm-overwrite goes with --save" -- open --confirm-overwrite --script listed
check "--multiple does not go with --save" 255 "" "--multiple does not go with --save" -- open --save --multiple --script listed
finish
