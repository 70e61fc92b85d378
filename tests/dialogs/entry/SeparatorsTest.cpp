// The Windows separators from WIN.INI, read when the library starts: numbers
// are entered with a decimal comma and a full stop between thousands.
#include "dialogs/entry/EntryScript.h"
#include "support/TestPrefix.h"

namespace {

TEST(EntrySeparatorsTest, EuropeanSeparatorsReadTheEntry)
{
    testing_support::TestPrefix prefix;
    prefix.write_file("win.ini", "[intl]\nsThousand=.\nsDecimal=,\n");
    EXPECT_SCRIPT_PASSES("GETINT host \"N\" &value 0 5000 0\n"
                         "> keys \"1.234~\"\n"
                         "expect &value 1234\n"
                         "GETINT host \"N\" &value 0 5000 0\n"
                         "> keys \"12,9~\"\n"
                         "expect &value 12\n"
                         "GETNUMBER host \"N\" 0 0 5000 0\n"
                         "> keys \"1.234,5~\"\n"
                         "expect result \"1.234,5\"\n"
                         "GETNUMBER host \"N\" 0 0 1000 0\n"
                         "> keys \"1.234,5~\"\n"
                         "> expect message \"Number is not in range.\" \"Please select a number between 0.00000000000000 and 1000.00000000000\"\n"
                         "> keys \"~\"\n"
                         "> keys \"999,5~\"\n"
                         "expect result \"999,5\"\n");
}

} // namespace
