# Without an open port nothing is sent, nothing is read and closing is
# harmless.
QBCOMREAD
expect result ""
QBCOMWRITE "nobody listens"
expect result 0
QBCOMCLOSE
expect result 1
QBCOMCLOSE
expect result 1
# A failed open leaves no port behind.
QBCOMOPEN "COM9" 9600 8 1 0 1024 1024
> click "OK"
expect result 0
QBCOMREAD
expect result ""
