#!/bin/sh
# zenity invocations as common shell scripts write them, each driven by the
# robot the way a person would answer, with the answer and exit code zenity
# documents for the same answer: the answer on standard output (rows and
# columns joined by "|"), nothing after Cancel; exit 0 OK or Yes, 1 Cancel,
# No or the close box, 5 timeout, 255 an error.
. "$(dirname "$0")/lib.sh" "$1"


# ---- Entries: --text is the prompt above the edit, never the answer.
steps name <<'END'
expect text 99 "Enter your name:"
expect text 102 "Ann"
keys "{END} Lee~"
END
check "entry with a prompt and an initial value" 0 "Ann Lee" -- \
    --entry --title "Name" --text "Enter your name:" --entry-text "Ann" --script name
steps prompt_only <<'END'
expect text 99 "Enter your name:"
expect text 102 ""
click "OK"
END
check "entry: OK at once answers the empty line, not the prompt" 0 "" -- \
    --entry --text "Enter your name:" --script prompt_only
check "entry: Cancel" 1 "" -- --entry --text "Enter your name:" --script cancel
steps secret <<'END'
expect template "GETPASSWORD"
expect text 99 "Password for ann:"
keys "s3cret~"
END
check "password" 0 "s3cret" -- --password --text "Password for ann:" --script secret
check "entry --hide-text is a password's edit" 0 "s3cret" -- \
    --entry --hide-text --text "Password for ann:" --script secret

# ---- Lists: the rows in the order given, any number of columns.
people="Smith 42 Paris Jones 13 Rome Adams 7 Oslo"
steps jones <<'END'
expect text 200 "Name"
expect text 201 "Age"
expect text 202 "City"
expect items 105 "Smith\t42\tParis" "Jones\t13\tRome" "Adams\t7\tOslo"
choose 105 "Jones\t13\tRome"
click "OK"
END
check "list with three columns: the first column" 0 "Jones" -- \
    --list --column Name --column Age --column City $people --script jones
check "list: --print-column ALL" 0 "Jones|13|Rome" -- \
    --list --column Name --column Age --column City --print-column ALL $people --script jones
check "list: --print-column 3" 0 "Rome" -- \
    --list --column Name --column Age --column City --print-column 3 $people --script jones
check "list: Cancel" 1 "" -- --list --column Name --column Age --column City $people --script cancel
steps two <<'END'
mark 101 "Smith" "Adams"
click " >>"
click "OK"
END
check "list --multiple: the rows joined by |" 0 "Smith|Adams" -- \
    --list --multiple --column Name Smith Jones Adams --script two
steps buy <<'END'
expect checked 201 1
expect checked 202 0
check 203
click "OK"
END
check "checklist: the checked rows' item column" 0 "Apples|Plums" -- \
    --list --checklist --column Buy --column Item TRUE Apples FALSE Pears FALSE Plums --script buy
check "checklist: --separator" 0 "Apples
Plums" -- --list --checklist --separator "
" --column Buy --column Item TRUE Apples FALSE Pears FALSE Plums --script buy
steps medium <<'END'
expect selected 105 "Medium"
click "OK"
END
check "radiolist: the TRUE row is chosen" 0 "Medium" -- \
    --list --radiolist --column Pick --column Size FALSE Small TRUE Medium FALSE Large --script medium

# ---- Questions and messages.
steps yes <<'END'
expect message "Question" "Delete the file?"
click "Yes"
END
check "question: Yes" 0 "" -- --question --text "Delete the file?" --script yes
steps no <<'END'
click "No"
END
check "question: No" 1 "" -- --question --text "Delete the file?" --script no
check "question: the close box" 1 "" -- --question --text "Delete the file?" --script close
steps labels <<'END'
expect text 1 "Delete"
expect text 2 "Keep"
click "Delete"
END
check "question: --ok-label and --cancel-label" 0 "" -- \
    --question --ok-label Delete --cancel-label Keep --text "Delete the file?" --script labels
steps info <<'END'
expect template "MSGINFO"
expect message "Information" "Backup complete."
click "OK"
END
check "info" 0 "" -- --info --text "Backup complete." --script info
steps error <<'END'
expect template "MSGSTOP"
expect message "Error" "Disk full."
click "OK"
END
check "error" 0 "" -- --error --text "Disk full." --script error
check "warning: the close box" 1 "" -- --warning --text "Low battery." --script close
check "info: --timeout" 5 "" -- --info --text "Backup complete." --timeout 0

# ---- A text file, shown or edited.
printf 'first line\nsecond line\n' > "$work/notes.txt"
steps view <<'END'
expect template "TEXTINFO"
expect text 101 "first line\r\nsecond line\r\n"
keys "xyz"
expect text 101 "first line\r\nsecond line\r\n"
click "OK"
END
check "text-info of a file: read-only, OK prints nothing" 0 "" -- --text-info --filename notes.txt --script view
check "text-info: Cancel" 1 "" -- --text-info --filename notes.txt --script cancel
steps edit <<'END'
keys "^{END}third line"
click "OK"
END
check "text-info --editable prints the edited text" 0 "first line
second line
third line" -- --text-info --editable --filename notes.txt --script edit
input "from a pipe"
check "text-info of standard input" 0 "from a pipe" -- --text-info --editable --script ok

# ---- Colour.
check "color-selection: rgb(R,G,B)" 0 "rgb(255,128,0)" -- --color-selection --color "#ff8000" --script ok
check "color-selection: --color in zenity's rgb() form" 0 "rgb(1,2,3)" -- \
    --color-selection --color "rgb(1,2,3)" --script ok
check "color-selection: Cancel" 1 "" -- --color-selection --script cancel

# ---- What zenity has and quillbox has not is refused by name.
check "a zenity dialog quillbox lacks" 255 "" "quillbox has no --calendar dialog" -- --calendar
check "a zenity option quillbox lacks" 255 "" "unknown option --hide-header" -- \
    --list --hide-header --column A a --script ok
check "--cancel-label on a message without Cancel" 255 "" "no Cancel button" -- \
    --info --cancel-label Never --script ok
finish
