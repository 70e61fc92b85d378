// The reader against a trivially correct reference over seeded random files,
// with line lengths around the block size and the text limit and with carriage
// returns, line feeds and NULs in every position.
#include "text/reader/ReaderTestSupport.h"

#include <random>

namespace {

using quillbox::TextString;
using reader_test::ReaderTest;
using Lines = std::vector<std::string>;

// Splits at every line feed, drops one carriage return before it, keeps a last
// line without a line feed, cuts over-long lines into pieces of the text
// limit, and leaves NULs out.
Lines reference_lines(const std::string& contents)
{
    Lines lines;
    // Pieces are cut from the raw bytes, before NULs are left out.
    auto emit = [&lines](std::string line) {
        std::erase(line, '\0');
        lines.push_back(std::move(line));
    };
    size_t start = 0;
    while (start < contents.size()) {
        size_t feed = contents.find('\n', start);
        size_t end = feed == std::string::npos ? contents.size() : feed;
        size_t content_end = end;
        if (feed != std::string::npos && content_end > start && contents[content_end - 1] == '\r')
            --content_end;
        const size_t limit = size_t(TextString::kMaxLength);
        while (content_end - start > limit) {
            emit(contents.substr(start, limit));
            start += limit;
        }
        emit(contents.substr(start, content_end - start));
        start = feed == std::string::npos ? contents.size() : feed + 1;
    }
    return lines;
}

std::string random_file(std::mt19937& random)
{
    static const size_t kLengths[] = {0, 1, 2, 510, 511, 512, 513, 1023, 1024, 1025, 5000, 32766, 32767, 32768, 32769, 40000};
    std::uniform_int_distribution<int> pick_length(0, int(std::size(kLengths)) + 4);
    std::uniform_int_distribution<int> pick_byte(0, 99);
    std::uniform_int_distribution<int> pick_lines(1, 12);
    std::string contents;
    for (int line = pick_lines(random); line > 0; --line) {
        const int choice = pick_length(random);
        size_t length = choice < int(std::size(kLengths)) ? kLengths[choice] : size_t(random() % 80);
        for (size_t i = 0; i < length; ++i) {
            const int b = pick_byte(random);
            contents += b < 2 ? '\r' : b < 3 ? '\0' : char('a' + b % 26);
        }
        const int ending = pick_byte(random);
        contents += ending < 50 ? "\n" : ending < 80 ? "\r\n" : ending < 90 ? "\r" : "";
    }
    return contents;
}

TEST(LineReaderReference, ReferenceSplitsTheKnownCases)
{
    EXPECT_EQ(reference_lines("a\r\nb\n"), (Lines {"a", "b"}));
    EXPECT_EQ(reference_lines("a\rb\n"), (Lines {"a\rb"}));
    EXPECT_EQ(reference_lines("a\r"), (Lines {"a\r"}));
    EXPECT_EQ(reference_lines(""), (Lines {}));
    EXPECT_EQ(reference_lines(std::string(size_t(TextString::kMaxLength) + 1, 'a')).size(), 2u);
    // A reader that kept the carriage return would differ from the reference.
    EXPECT_NE(reference_lines("a\r\n"), (Lines {"a\r"}));
}

TEST_F(ReaderTest, MatchesTheReferenceOnRandomFiles)
{
    std::mt19937 random(20240611);
    for (int round = 0; round < 60; ++round) {
        const std::string contents = random_file(random);
        ASSERT_EQ(read_file(contents), reference_lines(contents)) << "round " << round;
    }
}

} // namespace
