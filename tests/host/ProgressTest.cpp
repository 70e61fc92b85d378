// A long build's report, written into a file as a log would keep it: whole
// lines, no carriage returns rewriting them.
#include "host/Progress.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <thread>
#include <unistd.h>

namespace {

// Standard error goes to a file for the life of the object.
class CapturedStderr {
public:
    CapturedStderr() : m_path(testing::TempDir() + "quillbox-progress-" + std::to_string(::getpid()))
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        std::FILE* file = std::fopen(m_path.c_str(), "w");
        ::dup2(::fileno(file), STDERR_FILENO);
        std::fclose(file);
    }
    ~CapturedStderr()
    {
        restore();
        std::remove(m_path.c_str());
    }
    std::string text()
    {
        restore();
        std::ifstream in(m_path);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }

private:
    void restore()
    {
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    std::string m_path;
    int m_saved = -1;
};

TEST(ProgressTest, IntoAFileEachReportIsALine)
{
    CapturedStderr captured;
    {
        host::Progress progress("indexing Name", 100);
        progress.report(10); // within the quiet half second: nothing
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        progress.report(40);
    }
    const std::string text = captured.text();
    EXPECT_EQ(text.find('\r'), std::string::npos) << text;
    EXPECT_EQ(text.find("quillbox: indexing Name:  10%"), std::string::npos) << text;
    EXPECT_NE(text.find("quillbox: indexing Name:  40%\n"), std::string::npos) << text;
    EXPECT_NE(text.find("quillbox: indexing Name: done in 0."), std::string::npos) << text;
}

TEST(ProgressTest, AQuickBuildSaysNothing)
{
    CapturedStderr captured;
    {
        host::Progress progress("indexing City", 100);
        progress.report(100);
    }
    EXPECT_EQ(captured.text(), "");
}

} // namespace
