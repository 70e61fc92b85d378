# GETPASSWORD: the password template (an ES_PASSWORD edit); the transcript
# shows the result as asterisks, expect result compares the real text.

GETPASSWORD host "Password" "" &cancelled
> expect template "GETPASSWORD"
> expect caption "Password"
> expect focus 102
> keys "s3cret!"
> expect text 102 "s3cret!"
> click "OK"
expect result "s3cret!"
expect &cancelled 0

# An initial text is shown (hidden) and can be typed over.
GETPASSWORD host "Password" "old" &cancelled
> expect text 102 "old"
> keys "{END}{BS 3}new~"
expect result "new"
expect &cancelled 0

GETPASSWORD host "Password" "old" &cancelled
> keys "typed"
> click "Cancel"
expect result ""
expect &cancelled 1

# OK with nothing typed: an empty password, not a cancel.
GETPASSWORD host "Password" null &cancelled
> click "OK"
expect result ""
expect &cancelled 0
