// Texts far beyond what a TextString holds, lines beyond the 1023 characters
// an item text is read back with, and more items than any list shows at
// once, played as scripts against the shared object.
#include "script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

constexpr size_t kHuge = 100000;
constexpr size_t kTextLimit = 32767;

std::string script_text(const std::string& text)
{
    std::string out = "\"";
    for (char c : text)
        out += c == '\n' ? std::string("\\n") : c == '\t' ? std::string("\\t") : std::string(1, c);
    return out + "\"";
}

void run(const std::string& script)
{
    std::ostringstream transcript;
    script::ScriptRunner runner(transcript);
    EXPECT_TRUE(runner.run_text(script, "long")) << runner.failure();
}

std::string lines(size_t count, const std::string& stem, const char* suffix = "")
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += (i ? "\n" : "") + stem + std::to_string(i) + suffix;
    return text;
}

// A 100,000-character item is kept as its first 32767 characters; OK reads
// the combo box's text back as at most 1023.
TEST(LongInputTest, SingleChoiceCutsTheResultTo1023)
{
    const std::string huge(kHuge, 'x');
    run("GETSTRINGFROMLIST host " + script_text(huge) + " " + script_text(huge) + " " + script_text(huge) + "\n" +
        "> expect caption " + script_text(std::string(kTextLimit, 'x')) + "\n" +
        "> expect items 104 " + script_text(std::string(kTextLimit, 'x')) + "\n" +
        "> click \"OK\"\n" +
        "expect result " + script_text(std::string(1023, 'x')) + "\n");
}

TEST(LongInputTest, TwoColumnListCutsALongAnswerWithoutOverrunning)
{
    const std::string long_line = std::string(5000, 'y') + "\tsecond";
    run("GETTWOCOLUMNLIST host \"T\" " + script_text(long_line + "\nshort") + " \"\" " + script_text(std::string(kHuge, 'h')) + "\n" +
        "> choose 105 " + script_text(long_line) + "\n" +
        "> click \"OK\"\n" +
        "expect result " + script_text(std::string(1023, 'y')) + "\n");
}

// Lines move between the two lists whole, however long: the result holds
// exactly the lines that went right.
TEST(LongInputTest, MultiSelectionMovesLongLinesWhole)
{
    const std::string long_line(5000, 'z');
    run("GETMULTSELECTIONLIST host \"T\" " + script_text("short\n" + long_line) + " \"\" &cancelled\n" +
        "> dblclick 101 " + script_text(long_line) + "\n" +
        "> expect items 101 \"short\"\n" +
        "> expect items 102 " + script_text(long_line) + "\n" +
        "> click \"OK\"\n" +
        "expect result " + script_text(long_line) + "\n" +
        "expect &cancelled 0\n");
}

TEST(LongInputTest, MultiSelectionOfHugeTextsEndsAtTheTextLimit)
{
    const std::string huge(kHuge, 'w');
    run("GETMULTSELECTIONLIST host " + script_text(huge) + " " + script_text(huge) + " " + script_text(huge) + " &cancelled\n" +
        "> expect items 101\n" +
        "> click \"OK\"\n" +
        "expect result " + script_text(std::string(kTextLimit, 'w')) + "\n");
}

// 100,000 characters of "a,1" lines: the first 32767 characters make 8192
// properties on 586 pages; the last page holds two.
TEST(LongInputTest, CheckBoxesPageThroughThousandsOfProperties)
{
    std::string huge;
    while (huge.size() < kHuge)
        huge += "a,1\n";
    std::string expected;
    for (int i = 0; i < 8192; ++i)
        expected += i ? "\na,1" : "a,1";
    run("QBGETCHECKBOXES host " + script_text(std::string(kHuge, 't')) + " " + script_text(huge) + "\n" +
        "> keys \"{PGDN 600}\"\n" +
        "> expect visible 202 1\n" +
        "> expect visible 203 0\n" +
        "> expect visible 101 0\n" +
        "> click \"&Prev\"\n" +
        "> expect visible 214 1\n" +
        "> click \"OK\"\n" +
        "expect result " + script_text(expected) + "\n");
}

// More lines than the lists show: the robot scrolls to them as a person
// would, and the answer is the line picked.
TEST(LongInputTest, ListsOfThousandsOfLines)
{
    const std::string many = lines(3000, "line");
    run("QBSETLISTSORTTYPE 0\n"
        "GETSTRINGFROMLIST host \"T\" " + script_text(many) + " \"line2999\"\n" +
        "> expect selected 104 \"line2999\"\n" +
        "> choose 104 \"line1500\"\n" +
        "> click \"OK\"\n" +
        "expect result \"line1500\"\n" +
        "QBSETLISTSORTTYPE 0\n" +
        "GETTWOCOLUMNLIST host \"T\" " + script_text(many) + " \"line2998\" \"\"\n" +
        "> dblclick 105 \"line2998\"\n" +
        "expect result \"line2998\"\n" +
        "QBSETLISTSORTTYPE 2\n" +
        "GETTWOCOLUMNLIST host \"T\" " + script_text(lines(3000, "")) + " \"\" \"\"\n" +
        "> dblclick 105 \"#3000\"\n" +
        "expect result \"2999\"\n" +
        "GETMULTSELECTIONLIST host \"T\" " + script_text(many) + " " + script_text(lines(1500, "line")) + " &cancelled\n" +
        "> dblclick 101 \"line2999\"\n" +
        "> click \"Cancel\"\n" +
        "expect &cancelled 1\n");
}

} // namespace
