// The lines a progress dialog reads, and reading them from a pipe without
// blocking: whole lines only, across reads, to the end of input.
#include "cli/commands/progress/ProgressInput.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cerrno>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

struct LineCase {
    const char* id;
    const char* line;
    int percentage;     // -1: none
    const char* text;   // null: none
};

class ProgressLineTest : public testing::TestWithParam<LineCase> {};

TEST_P(ProgressLineTest, SetsWhatTheLineSays)
{
    const LineCase& c = GetParam();
    const cli::ProgressUpdate update = cli::parse_progress_line(c.line);
    EXPECT_EQ(update.percentage.value_or(-1), c.percentage);
    ASSERT_EQ(update.text.has_value(), c.text != nullptr);
    if (c.text) {
        EXPECT_EQ(*update.text, c.text);
    }
}

INSTANTIATE_TEST_SUITE_P(Lines, ProgressLineTest, testing::Values(
    LineCase {"Number", "42", 42, nullptr},
    LineCase {"IntegerPartOfADecimal", "42.9", 42, nullptr},
    LineCase {"TrailingWordsAfterTheNumber", "7 files", 7, nullptr},
    LineCase {"Zero", "0", 0, nullptr},
    LineCase {"OverAHundredIsAHundred", "250", 100, nullptr},
    LineCase {"ManyDigitsDoNotOverflow", "99999999999999999999", 100, nullptr},
    LineCase {"MinusIsNoNumber", "-5", -1, nullptr},
    LineCase {"LeadingSpaceIsNoNumber", " 5", -1, nullptr},
    LineCase {"Empty", "", -1, nullptr},
    LineCase {"Word", "done", -1, nullptr},
    LineCase {"TextTrimmed", "#  Copying a.txt  ", -1, "Copying a.txt"},
    LineCase {"TextAfterTheFirstHash", "x # a # b", -1, "a # b"},
    LineCase {"HashBeatsANumberInFront", "50 # half", -1, "half"},
    LineCase {"EmptyText", "#", -1, ""}),
    [](const testing::TestParamInfo<LineCase>& info) { return info.param.id; });

// A pipe whose read end the reader owns.
class LineReaderTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(pipe(m_ends), 0); }
    void TearDown() override
    {
        if (m_ends[1] >= 0)
            close(m_ends[1]);
    }
    void write_text(const std::string& text) { ASSERT_EQ(write(m_ends[1], text.data(), text.size()), static_cast<ssize_t>(text.size())); }
    void close_writer()
    {
        close(m_ends[1]);
        m_ends[1] = -1;
    }
    bool read(cli::LineReader& reader)
    {
        return reader.read_available([this](std::string_view line) { m_lines.emplace_back(line); });
    }

    int m_ends[2] {-1, -1};
    std::vector<std::string> m_lines;
};

TEST_F(LineReaderTest, NothingArrivedReturnsAtOnce)
{
    cli::LineReader reader(m_ends[0]);
    EXPECT_FALSE(read(reader));
    EXPECT_FALSE(reader.ended());
    reader.close();
}

TEST_F(LineReaderTest, ALineSplitOverReadsComesWholeWithoutItsLineEnd)
{
    cli::LineReader reader(m_ends[0]);
    write_text("12\r\n# Copy");
    EXPECT_TRUE(read(reader));
    EXPECT_EQ(m_lines, (std::vector<std::string> {"12"}));
    write_text("ing\n\n");
    EXPECT_TRUE(read(reader));
    EXPECT_EQ(m_lines, (std::vector<std::string> {"12", "# Copying", ""}));
    reader.close();
}

TEST_F(LineReaderTest, TheEndOfInputEndsTheLastLine)
{
    cli::LineReader reader(m_ends[0]);
    write_text("50\n# last");
    close_writer();
    while (!reader.ended())
        ASSERT_TRUE(read(reader));
    EXPECT_EQ(m_lines, (std::vector<std::string> {"50", "# last"}));
    EXPECT_FALSE(read(reader));
}

TEST_F(LineReaderTest, ClosingMakesTheWritersNextWriteFail)
{
    std::signal(SIGPIPE, SIG_IGN);
    cli::LineReader reader(m_ends[0]);
    reader.close();
    EXPECT_EQ(write(m_ends[1], "1\n", 2), -1);
    EXPECT_EQ(errno, EPIPE);
}

} // namespace
