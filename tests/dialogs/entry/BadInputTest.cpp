// Texts far beyond what a text holds, and dialogs that end without OK: the
// entry dialogs cut, never overrun, and never hand back an unaccepted entry.
#include "dialogs/entry/EntryScript.h"

#include <string>

namespace {

constexpr size_t kHuge = 100000;
constexpr size_t kTextLimit = 32767;  // the most a text holds
constexpr size_t kItemLimit = 1023;   // what a control's text is read with
constexpr size_t kLinesLimit = 32765; // the multi-line entry's buffer, NUL included

TEST(EntryBadInputTest, HugeTitleAndInitialTextAreCut)
{
    std::string script = "GETSTRING host " + quoted_run(kHuge, 't') + " " + quoted_run(kHuge, 'x') + " &cancelled\n"
        + "> expect caption " + quoted_run(kTextLimit, 't') + "\n"
        + "> expect text 102 " + quoted_run(kTextLimit, 'x') + "\n"
        + "> click \"OK\"\n"
        + "expect result " + quoted_run(kItemLimit, 'x') + "\n"
        + "expect &cancelled 0\n";
    EXPECT_SCRIPT_PASSES(script);
}

TEST(EntryBadInputTest, HugeMultiLineTextIsCutToItsBuffer)
{
    std::string script = "GETLINES host \"Lines\" " + quoted_run(kHuge, 'y') + " 1 &cancelled\n"
        + "> expect text 102 " + quoted_run(kTextLimit, 'y') + "\n"
        + "> click \"OK\"\n"
        + "expect result " + quoted_run(kLinesLimit, 'y') + "\n";
    EXPECT_SCRIPT_PASSES(script);
}

TEST(EntryBadInputTest, HugeSearchTextsAreCut)
{
    std::string script = "QBSEARCHFOR host " + quoted_run(kHuge, 'f') + " \"NY\" " + quoted_run(kHuge, 'v') + " \"\"\n"
        + "> expect text 514 " + quoted_run(kTextLimit, 'v') + "\n"
        + "> click \"OK\"\n"
        + "expect result \"NYN\\n" + std::string(kItemLimit, 'f') + "\\n" + std::string(kItemLimit, 'v') + "\"\n";
    EXPECT_SCRIPT_PASSES(script);
}

// The list is cut to the lines that fit whole: a pair whose password was cut
// would accept the part of the password that fitted.
TEST(EntryBadInputTest, HugePairListKeepsWholeLinesOnly)
{
    std::string filler = "z\\t" + std::string(32755, 'a') + "\\n"; // 32758 characters
    std::string cut_pair = filler + "bob\\tsecretpassword";            // the cut falls after "bob\tsecre"
    std::string script = "QBLOGIN host \"Login\" \"" + cut_pair + "\"\n"
        + "> keys \"bob{TAB}secre~\"\n"
        + "> expect message \"Incorrect Password.\" \"Enter the valid password for bob.\"\n"
        + "> keys \"~\"\n"
        + "> click \"Cancel\"\n"
        + "expect result \"\"\n"
        + "QBLOGIN host \"Login\" \"bob\\tpw\\n" + std::string(kHuge, 'x') + "\"\n"
        + "> keys \"bob{TAB}pw~\"\n"
        + "expect result \"bob\"\n";
    EXPECT_SCRIPT_PASSES(script);
}

// The steps run out while the message about a failed check is open: both
// dialogs end without OK, so the entry typed counts for nothing.
TEST(EntryBadInputTest, EntryEndedWithoutOkIsNotHandedBack)
{
    ScriptOutcome number = run_entry_script("GETNUMBER host \"N\" 0 1 10 0\n> keys \"55~\"\n");
    EXPECT_FALSE(number.passed);
    EXPECT_NE(number.transcript.find("GETNUMBER => \"\""), std::string::npos) << number.transcript;

    ScriptOutcome integer = run_entry_script("GETINT host \"N\" &value=3 1 10 1\n> keys \"{END}5~\"\n");
    EXPECT_FALSE(integer.passed);
    EXPECT_NE(integer.transcript.find("GETINT => 0\n  &value = 0"), std::string::npos) << integer.transcript;

    ScriptOutcome text = run_entry_script("GETSTRING host \"S\" \"abc\" &cancelled=0\n> keys \"d\"\n");
    EXPECT_FALSE(text.passed);
    EXPECT_NE(text.transcript.find("GETSTRING => \"\"\n  &cancelled = 1"), std::string::npos) << text.transcript;

    // A login that never reached OK is nobody's, also after someone logged in.
    ScriptOutcome login = run_entry_script("QBLOGIN host \"L\" \"bob\\tpw\"\n> keys \"bob{TAB}pw~\"\n"
                                           "QBLOGIN host \"L\" \"bob\\tpw\"\n> keys \"bob\"\n");
    EXPECT_FALSE(login.passed);
    EXPECT_NE(login.transcript.find("QBLOGIN => \"bob\"\n"), std::string::npos) << login.transcript;
    EXPECT_NE(login.transcript.find("QBLOGIN => \"\""), std::string::npos) << login.transcript;

    ScriptOutcome search = run_entry_script("QBSEARCHFOR host \"a\" \"YY\" \"v\" \"\"\n> keys \"w\"\n");
    EXPECT_FALSE(search.passed);
    EXPECT_NE(search.transcript.find("QBSEARCHFOR => \"\""), std::string::npos) << search.transcript;
}

} // namespace
