# QBLOGIN: a user name and a password checked against the caller's pairs
# (name, tab, password; one pair a line), three tries.

# The template with the caller's caption; the user name matches ignoring
# case and the result is the name as typed.
QBLOGIN host "Sign in" "Alice\tWonder-1\nbob\tpw"
> expect template "LOGIN"
> expect caption "Sign in"
> expect focus 101
> keys "ALICE{TAB}"
> expect focus 102
> keys "Wonder-1"
> click "OK"
expect result "ALICE"
QBLOGIN host "Sign in" "Alice\tWonder-1\nbob\tpw\n"
> keys "bob{TAB}pw~"
expect result "bob"

# Three wrong tries: twice the request for the valid password of the typed
# user, with the password selected for the next try, then "Login failed."
QBLOGIN host "Sign in" "bob\tpw"
> keys "bob{TAB}nope~"
> expect message "Incorrect Password." "Enter the valid password for bob."
> click "OK"
> expect template "LOGIN"
> expect focus 102
> keys "still wrong~"
> expect message "Incorrect Password." "Enter the valid password for bob."
> keys "~"
> expect text 102 "still wrong"
> keys "pww~"
> expect message "Incorrect Password." "Login failed."
> keys "~"
expect result ""

# Name and password are both compared ignoring letter case; the result is
# the name as typed.
QBLOGIN host "Sign in" "Alice\tWonder-1"
> keys "ALICE{TAB}WONDER-1~"
expect result "ALICE"

# Tries count from 0 at every opening; the right pair on the second try
# after a failure is accepted.
QBLOGIN host "Sign in" "bob\tpw"
> keys "bob{TAB}x~"
> expect message "Incorrect Password." "Enter the valid password for bob."
> keys "~"
> keys "pw~"
expect result "bob"

# An unknown user gets the same message as a wrong password.
QBLOGIN host "Sign in" "bob\tpw"
> keys "eve{TAB}pw~"
> expect message "Incorrect Password." "Enter the valid password for eve."
> keys "~"
> click "Cancel"
expect result ""

# Cancel after a wrong try returns the empty result; so does Escape.
QBLOGIN host "Sign in" "bob\tpw"
> keys "bob{TAB}x~"
> keys "~"
> click "Cancel"
expect result ""
QBLOGIN host "Sign in" "bob\tpw"
> keys "bob{TAB}pw{ESC}"
expect result ""

# No pairs: every try fails, as does a name or password that is only part of
# a pair, or a pair typed without its tab.
QBLOGIN host "Sign in" ""
> keys "bob{TAB}pw~"
> expect message "Incorrect Password." "Enter the valid password for bob."
> keys "~"
> keys "~"
> keys "~"
> keys "~"
> expect message "Incorrect Password." "Login failed."
> keys "~"
expect result ""
QBLOGIN host "Sign in" "bob\tpw"
> keys "bo{TAB}pw~"
> keys "~"
> keys "+{TAB}{END}b{TAB}p~"
> keys "~"
> keys "+{TAB}{END}{BS}{TAB}{END}w~"
> expect message "Incorrect Password." "Login failed."
> keys "~"
expect result ""
QBLOGIN null null null
> expect caption ""
> keys "x{TAB}y~"
> keys "~"
> click "Cancel"
expect result ""
