#include "text/reader/ReaderTestSupport.h"

#include "win/windows.h"

namespace {

using quillbox::LineReader;
using quillbox::TextString;
using reader_test::ReaderTest;
using Lines = std::vector<std::string>;

struct LineCase {
    const char* id;
    std::string contents;
    Lines lines;
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const LineCase& c, std::ostream* out)
{
    *out << c.id;
}

const std::string k511(511, 'x');
const std::string k512(512, 'y');
const std::string k600(600, 'z');

const LineCase kLineCases[] = {
    {"crlf_then_lf", "a\r\nb\n", {"a", "b"}},
    {"no_final_line_feed", "a\nb", {"a", "b"}},
    {"empty_line_in_between", "a\n\nb\n", {"a", "", "b"}},
    {"lone_cr_is_a_character", "a\rb\n", {"a\rb"}},
    {"final_cr_without_line_feed_stays", "a\r", {"a\r"}},
    {"only_the_cr_before_the_line_feed_goes", "a\r\r\n", {"a\r"}},
    {"empty_file", "", {}},
    {"single_line_feed", "\n", {""}},
    {"single_crlf", "\r\n", {""}},
    {"two_empty_crlf_lines", "\r\n\r\n", {"", ""}},
    {"line_longer_than_a_block", k600 + "\nb", {k600, "b"}},
    {"cr_ends_block_line_feed_starts_next", k511 + "\r\nz", {k511, "z"}},
    {"line_feed_is_last_byte_of_block", k511 + "\nz", {k511, "z"}},
    {"line_feed_is_first_byte_of_next_block", k512 + "\nz", {k512, "z"}},
    {"exact_block_without_line_feed", k512, {k512}},
    {"nul_bytes_are_left_out", std::string("a\0b\nc\n", 6), {"ab", "c"}},
    {"line_of_only_nuls_is_empty", std::string("\0\0\nx", 4), {"", "x"}},
    {"utf16_text_loses_its_nuls", std::string("h\0i\0\r\0\n\0", 8), {"hi\r", ""}},
};

class LineCases : public ReaderTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineCases, ReadsTheExpectedLinesThenReportsTheEnd)
{
    const LineCase& c = GetParam();
    LineReader reader(put_file("T.TXT", c.contents).c_str());
    EXPECT_EQ(read_all(reader), c.lines);
    EXPECT_TRUE(reader.at_end());
    EXPECT_STREQ(reader.read_line().c_str(), "");
}

INSTANTIATE_TEST_SUITE_P(Files, LineCases, ::testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ReaderTest, ReadLineAloneEndsWithEmptyTextsWithoutAnAtEndCall)
{
    LineReader reader(put_file("T.TXT", "a\nb\n").c_str());
    EXPECT_STREQ(reader.read_line().c_str(), "a");
    EXPECT_STREQ(reader.read_line().c_str(), "b");
    EXPECT_STREQ(reader.read_line().c_str(), "");
    EXPECT_TRUE(reader.at_end());
    EXPECT_STREQ(reader.read_line().c_str(), "");
}

TEST_F(ReaderTest, AtEndNeitherConsumesNorSkipsALine)
{
    LineReader reader(put_file("T.TXT", "a\nb").c_str());
    EXPECT_FALSE(reader.at_end());
    EXPECT_FALSE(reader.at_end());
    EXPECT_STREQ(reader.read_line().c_str(), "a");
    EXPECT_FALSE(reader.at_end());
    EXPECT_STREQ(reader.read_line().c_str(), "b");
    EXPECT_TRUE(reader.at_end());
}

// A line the library's texts cannot hold comes out in pieces of the longest
// text, so nothing of it, and nothing after it, is lost.
TEST_F(ReaderTest, OverlongLineComesOutInPiecesOfTheTextLimit)
{
    const int32_t limit = TextString::kMaxLength;
    const std::string line = std::string(size_t(limit), 'a') + std::string(size_t(limit), 'b') + "cd";
    EXPECT_EQ(read_file(line + "\r\nnext\n"),
              (Lines {std::string(size_t(limit), 'a'), std::string(size_t(limit), 'b'), "cd", "next"}));
}

TEST_F(ReaderTest, LineOfExactlyTheTextLimitStaysWholeWithItsCrlf)
{
    const std::string line(size_t(TextString::kMaxLength), 'q');
    EXPECT_EQ(read_file(line + "\r\n" + line), (Lines {line, line}));
}

TEST_F(ReaderTest, ReaderWithoutPathIsAtItsEnd)
{
    LineReader reader;
    EXPECT_FALSE(reader.is_open());
    EXPECT_TRUE(reader.at_end());
    EXPECT_STREQ(reader.read_line().c_str(), "");
}

TEST_F(ReaderTest, MissingFileFailsToOpenAndReadsAsEmpty)
{
    LineReader reader;
    EXPECT_FALSE(reader.open("C:\\NOTHERE.TXT"));
    EXPECT_STREQ(reader.path().c_str(), "C:\\NOTHERE.TXT");
    EXPECT_TRUE(reader.at_end());
    EXPECT_STREQ(reader.read_line().c_str(), "");
    EXPECT_FALSE(reader.open(nullptr));
    EXPECT_TRUE(reader.at_end());
}

TEST_F(ReaderTest, DirectoryDoesNotOpen)
{
    put_file("DIR\\INNER.TXT", "x\n");
    LineReader reader;
    EXPECT_FALSE(reader.open("C:\\DIR"));
    EXPECT_TRUE(reader.at_end());
}

TEST_F(ReaderTest, OpeningAgainStartsTheNewFileFromItsFirstLine)
{
    const std::string first = put_file("ONE.TXT", k600 + "\nrest of one\n");
    const std::string second = put_file("TWO.TXT", "two\n");
    LineReader reader(first.c_str());
    EXPECT_EQ(reader.read_line().length(), 600);
    EXPECT_TRUE(reader.open(second.c_str()));
    EXPECT_EQ(read_all(reader), (Lines {"two"}));
    EXPECT_TRUE(reader.open(first.c_str()));
    EXPECT_EQ(read_all(reader), (Lines {k600, "rest of one"}));
}

TEST_F(ReaderTest, CloseEndsTheReaderMidFile)
{
    LineReader reader(put_file("T.TXT", "a\nb\n").c_str());
    EXPECT_STREQ(reader.read_line().c_str(), "a");
    reader.close();
    EXPECT_FALSE(reader.is_open());
    EXPECT_TRUE(reader.at_end());
    EXPECT_STREQ(reader.read_line().c_str(), "");
    reader.close();
}

TEST_F(ReaderTest, NamesOnDriveCIgnoreCase)
{
    put_file("Mixed.Txt", "found\n");
    LineReader reader("c:\\MIXED.TXT");
    EXPECT_EQ(read_all(reader), (Lines {"found"}));
}

// The layer has a bounded number of file handles: a reader that forgot to
// close its file would run out of them long before this loop ends.
TEST_F(ReaderTest, DestroyingAndReopeningReadersReleasesTheirFiles)
{
    const std::string path = put_file("T.TXT", "a\n");
    LineReader kept;
    for (int i = 0; i < 5000; ++i) {
        LineReader reader(path.c_str());
        ASSERT_TRUE(reader.is_open()) << "iteration " << i;
        ASSERT_TRUE(kept.open(path.c_str())) << "iteration " << i;
    }
}

TEST_F(ReaderTest, ReadLineKeepsTheTargetsCaseFlag)
{
    LineReader reader(put_file("T.TXT", "Hello\n").c_str());
    TextString line;
    line.set_case_sensitive(false);
    reader.read_line(line);
    EXPECT_FALSE(line.is_case_sensitive());
    EXPECT_TRUE(line == "HELLO");
}

} // namespace
