# Null texts read as empty and null pointers as 0; nothing is written
# through a null pointer.
GETCOMMUNICATIONINFO host null null null null null null
> expect caption ""
> expect checked 15 1
> expect checked 25 1
> expect checked 31 1
> expect checked 41 1
> expect selected 61 none
> choose 61 "COM2"
> click "OK"
expect result "COM2"
