// QBAPPEND end to end: the library loaded as hosts load it, driven by scripts
// that answer its message boxes, with the files checked byte for byte.
#include "script/ScriptRunner.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

namespace {

using namespace std::string_literals;

constexpr const char* kOpenBox = "> expect message \"C:\\\\T.TXT\" \"Fail to open \"\n> click \"OK\"\n";
constexpr const char* kSeekBox = "> expect message \"C:\\\\T.TXT\" \"Fail to seek to 2 before end \"\n> click \"OK\"\n";

class HostAppendTest : public testing::Test {
protected:
    void put(const char* name, const std::string& contents) { m_prefix.write_file("drive_c/"s + name, contents); }
    std::string contents(const char* name) { return m_prefix.read_file("drive_c/"s + name); }
    bool exists(const char* name) { return std::filesystem::exists(m_prefix.path() + "/drive_c/" + name); }

    // QBAPPEND "C:\T.TXT" "C:\<source>" "<header>" with the steps for its
    // message boxes, expecting result.
    void append(const char* source, const char* header, const char* steps, int result)
    {
        std::string script = "QBAPPEND \"C:\\\\T.TXT\" \"C:\\\\"s + source + "\" \"" + header + "\"\n" + steps
            + "expect result " + std::to_string(result) + "\n";
        std::ostringstream transcript;
        script::ScriptRunner runner(transcript);
        EXPECT_TRUE(runner.run_text(script, "append")) << runner.failure() << "\n" << transcript.str();
    }

    testing_support::TestPrefix m_prefix;
};

struct AppendCase {
    const char* id;
    std::optional<std::string> target; // nullopt: no such file
    const char* steps;                  // the message boxes the call shows
    std::string expected;
};

class AppendCaseTest : public HostAppendTest, public testing::WithParamInterface<AppendCase> { };

TEST_P(AppendCaseTest, PutsTheHeaderOnALineOfItsOwnAndTheSourceAfterIt)
{
    const AppendCase& c = GetParam();
    if (c.target)
        put("T.TXT", *c.target);
    put("S.TXT", "one\r\ntwo\r\n");
    append("S.TXT", "Head", c.steps, 1);
    EXPECT_EQ(contents("T.TXT"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Targets, AppendCaseTest,
    testing::Values(
        AppendCase {"missing_is_created", std::nullopt, kOpenBox, "Head\r\none\r\ntwo\r\n"},
        AppendCase {"empty", ""s, kSeekBox, "Head\r\none\r\ntwo\r\n"},
        AppendCase {"one_byte_gets_no_line_break", "x"s, kSeekBox, "xHead\r\none\r\ntwo\r\n"},
        AppendCase {"ended_line", "a\r\n"s, "", "a\r\nHead\r\none\r\ntwo\r\n"},
        AppendCase {"unix_line_end", "a\n"s, "", "a\nHead\r\none\r\ntwo\r\n"},
        AppendCase {"unended_line", "ab"s, "", "ab\r\nHead\r\none\r\ntwo\r\n"},
        AppendCase {"mark_after_ended_line", "a\r\n\x1a"s, "", "a\r\nHead\r\none\r\ntwo\r\n"},
        AppendCase {"mark_after_unended_line", "ab\x1a"s, "", "ab\r\nHead\r\none\r\ntwo\r\n"},
        AppendCase {"mark_inside_stays", "a\x1a" "b\r\n"s, "", "a\x1a" "b\r\nHead\r\none\r\ntwo\r\n"}),
    [](const testing::TestParamInfo<AppendCase>& info) { return std::string(info.param.id); });

TEST_F(HostAppendTest, CopiesBinarySourcesLongerThanTheBufferExactly)
{
    std::string source;
    for (int i = 0; i < 5000; ++i)
        source += static_cast<char>(i * 7 % 256); // NULs, Ctrl+Z and line feeds among them
    put("T.TXT", "a\r\n");
    put("BIG.BIN", source);
    append("BIG.BIN", "", "", 1);
    EXPECT_EQ(contents("T.TXT"), "a\r\n\r\n" + source);
}

TEST_F(HostAppendTest, AFileAppendedToItselfDoublesOnce)
{
    put("T.TXT", "Line\r\n");
    append("T.TXT", "Again", "", 1);
    EXPECT_EQ(contents("T.TXT"), "Line\r\nAgain\r\nLine\r\n");
}

TEST_F(HostAppendTest, AliasesAndLongNamesReachTheHostFiles)
{
    put("verylongdirectoryname/target file.txt", "a\r\n");
    put("long source file.txt", "one\r\n");
    const std::string script = "QBAPPEND \"C:\\\\VERYLO~1\\\\TARGET~1.TXT\" \"c:\\\\long source file.txt\" \"Head\"\n"
                               "expect result 1\n"
                               "QBTEXTOPEN \"C:\\\\verylongdirectoryname\\\\TARGET~1.TXT\"\n"
                               "expect result 0\n" // the first handle
                               "QBTEXTREADLINE 0\n"
                               "expect result \"a\"\n"
                               "QBTEXTCLOSE 0\n";
    std::ostringstream transcript;
    script::ScriptRunner runner(transcript);
    EXPECT_TRUE(runner.run_text(script, "aliases")) << runner.failure() << "\n" << transcript.str();
    EXPECT_EQ(contents("verylongdirectoryname/target file.txt"), "a\r\nHead\r\none\r\n");
}

TEST_F(HostAppendTest, AMissingSourceLeavesTheTargetAsItWas)
{
    put("T.TXT", "a\r\n\x1a");
    append("NONE.TXT", "Head", "", 0);
    EXPECT_EQ(contents("T.TXT"), "a\r\n\x1a");

    // Nor is a missing target created for an append that cannot happen.
    std::filesystem::remove(m_prefix.path() + "/drive_c/T.TXT");
    append("NONE.TXT", "Head", "", 0);
    EXPECT_FALSE(exists("T.TXT"));
}

TEST_F(HostAppendTest, AnExistingTargetThatCannotBeOpenedIsNeverRecreated)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "file permissions do not bind the super-user";
    put("T.TXT", "keep me\r\n");
    put("S.TXT", "source\r\n");
    std::filesystem::permissions(m_prefix.path() + "/drive_c/T.TXT", std::filesystem::perms::owner_read);
    append("S.TXT", "Head", kOpenBox, 0);
    EXPECT_EQ(contents("T.TXT"), "keep me\r\n");
}

// Writes beyond a file-size limit fail (EFBIG) instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        signal(SIGXFSZ, m_handler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_saved {};
    sighandler_t m_handler = SIG_DFL;
};

TEST_F(HostAppendTest, AFailedWriteCutsTheTargetBackAndRestoresItsMark)
{
    put("T.TXT", "keep\r\n\x1a");
    put("BIG.TXT", std::string(9000, 'x'));
    {
        FileSizeLimit limit(4096);
        append("BIG.TXT", "Head", "", 0);
    }
    EXPECT_EQ(contents("T.TXT"), "keep\r\n\x1a");
}

TEST_F(HostAppendTest, AFailedWriteIntoACreatedTargetLeavesItEmpty)
{
    put("BIG.TXT", std::string(9000, 'x'));
    {
        FileSizeLimit limit(4096);
        append("BIG.TXT", "Head", kOpenBox, 0);
    }
    EXPECT_EQ(contents("T.TXT"), "");
}

} // namespace
