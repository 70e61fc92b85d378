// Scripts against a pseudo-terminal: the message boxes a user sees when the
// port is in use or refuses its settings, through the script language's
// expectations, with the library loaded as hosts load it.
#include "script/ScriptRunner.h"
#include "win/comm/PseudoTerminal.h"

#include <gtest/gtest.h>

#include <sys/file.h>

#include <sstream>

namespace {

using testing_support::map_ports;
using testing_support::PseudoTerminal;

class SerialScriptTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_line.ready());
        map_ports(m_prefix, {{"COM1", m_line.slave_path()}});
    }

    bool run(const std::string& script)
    {
        std::ostringstream transcript;
        script::ScriptRunner runner(transcript);
        bool passed = runner.run_text(script, "session");
        m_transcript = transcript.str();
        m_failure = runner.failure();
        return passed;
    }

    testing_support::TestPrefix m_prefix;
    PseudoTerminal m_line;
    std::string m_transcript;
    std::string m_failure;
};

TEST_F(SerialScriptTest, APortInUseShowsTheDriversCodeInTheCaption)
{
    int other = ::open(m_line.slave_path().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::flock(other, LOCK_EX | LOCK_NB), 0);
    EXPECT_TRUE(run("QBCOMOPEN \"COM1\" 9600 8 1 0 1024 1024\n"
                    "> expect message \"DArizid Error-2\" \"Error Opening CommPort\"\n"
                    "> click \"OK\"\n"
                    "expect result 0\n"))
        << m_failure << "\n" << m_transcript;
    ::close(other);
}

TEST_F(SerialScriptTest, RefusedSettingsShowTheirMessageAndLeaveThePortOpen)
{
    EXPECT_TRUE(run("QBCOMOPEN \"COM1\" 9600 4 1 0 1024 1024\n"
                    "> expect message \"DArizid Error\" \"Error setting CommState\"\n"
                    "> keys \"~\"\n"
                    "expect result 0\n"
                    "QBCOMWRITE \"still open\"\n"
                    "QBCOMCLOSE\n"
                    "expect result 1\n"))
        << m_failure << "\n" << m_transcript;
    EXPECT_EQ(m_line.receive(10), "still open");
}

TEST_F(SerialScriptTest, ASessionOpensWritesAndCloses)
{
    EXPECT_TRUE(run("QBCOMOPEN \"COM1\" 2400 7 2 2 256 256\n"
                    "expect result 1\n"
                    "QBCOMWRITE \"ATDT555\\r\"\n"
                    "QBCOMCLOSE\n"
                    "expect result 1\n"))
        << m_failure << "\n" << m_transcript;
    EXPECT_EQ(m_line.receive(8), "ATDT555\r");
}

} // namespace
