#include "text/reader/ReaderTestSupport.h"

#include "quillbox.h"
#include "win/windows.h"

namespace {

using reader_test::ReaderTest;

// The reader table is built as module start builds it, and torn down again.
class TextFileExportsTest : public ReaderTest {
protected:
    void SetUp() override { quillbox::construct_text_file_readers(); }
    void TearDown() override { quillbox::destroy_text_file_readers(); }
};

TEST_F(TextFileExportsTest, ReadsAFileLineByLineThroughAHandle)
{
    const int16_t handle = QBTEXTOPEN(put_file("A.TXT", "first\r\nsecond\n").c_str());
    ASSERT_EQ(handle, 0);
    EXPECT_EQ(QBTEXTEOF(handle), 0);
    EXPECT_STREQ(QBTEXTREADLINE(handle), "first");
    EXPECT_EQ(QBTEXTEOF(handle), 0);
    EXPECT_STREQ(QBTEXTREADLINE(handle), "second");
    EXPECT_EQ(QBTEXTEOF(handle), 1);
    EXPECT_STREQ(QBTEXTREADLINE(handle), "");
    QBTEXTCLOSE(handle);
}

TEST_F(TextFileExportsTest, TenReadersAtOnceThenMinusOneThenTheClosedHandleAgain)
{
    const std::string path = put_file("A.TXT", "line\n");
    for (int16_t expected = 0; expected < 10; ++expected)
        ASSERT_EQ(QBTEXTOPEN(path.c_str()), expected);
    EXPECT_EQ(QBTEXTOPEN(path.c_str()), -1);
    QBTEXTCLOSE(3);
    EXPECT_EQ(QBTEXTOPEN(path.c_str()), 3);
    EXPECT_EQ(QBTEXTOPEN(path.c_str()), -1);
}

TEST_F(TextFileExportsTest, ReadersKeepTheirOwnPositions)
{
    const int16_t a = QBTEXTOPEN(put_file("A.TXT", "a1\na2\n").c_str());
    const int16_t b = QBTEXTOPEN(put_file("B.TXT", "b1\nb2\n").c_str());
    EXPECT_STREQ(QBTEXTREADLINE(a), "a1");
    EXPECT_STREQ(QBTEXTREADLINE(b), "b1");
    EXPECT_STREQ(QBTEXTREADLINE(b), "b2");
    EXPECT_STREQ(QBTEXTREADLINE(a), "a2");
    EXPECT_EQ(QBTEXTEOF(b), 1);
    QBTEXTCLOSE(a);
    EXPECT_EQ(QBTEXTEOF(b), 1);
    EXPECT_EQ(QBTEXTEOF(a), 1);
}

TEST_F(TextFileExportsTest, MissingFileGetsAHandleThatStaysFree)
{
    const int16_t handle = QBTEXTOPEN("C:\\NOTHERE.TXT");
    EXPECT_EQ(handle, 0);
    EXPECT_EQ(QBTEXTEOF(handle), 1);
    EXPECT_STREQ(QBTEXTREADLINE(handle), "");
    EXPECT_EQ(QBTEXTOPEN("C:\\NOTHERE.TXT"), 0);
    EXPECT_EQ(QBTEXTOPEN(nullptr), 0);
    const int16_t real = QBTEXTOPEN(put_file("A.TXT", "x\n").c_str());
    EXPECT_EQ(real, 0);
    EXPECT_STREQ(QBTEXTREADLINE(real), "x");
}

struct OutOfRange {
    const char* id;
    int16_t handle;
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const OutOfRange& c, std::ostream* out)
{
    *out << c.id;
}

class OutOfRangeHandles : public TextFileExportsTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeHandles, ReadAsClosedAndTouchNoReader)
{
    const int16_t open = QBTEXTOPEN(put_file("A.TXT", "one\ntwo\n").c_str());
    ASSERT_EQ(open, 0);
    const int16_t handle = GetParam().handle;
    EXPECT_STREQ(QBTEXTREADLINE(handle), "");
    EXPECT_EQ(QBTEXTEOF(handle), 1);
    QBTEXTCLOSE(handle);
    EXPECT_STREQ(QBTEXTREADLINE(open), "one");
    EXPECT_EQ(QBTEXTEOF(open), 0);
}

INSTANTIATE_TEST_SUITE_P(Handles, OutOfRangeHandles,
                         ::testing::Values(OutOfRange {"minus_one", -1}, OutOfRange {"ten", 10},
                                           OutOfRange {"largest", 32767}, OutOfRange {"smallest", -32768}),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(TextFileExportsTest, HandleNeverOpenedReadsAsClosed)
{
    EXPECT_EQ(QBTEXTEOF(5), 1);
    EXPECT_STREQ(QBTEXTREADLINE(5), "");
    QBTEXTCLOSE(5);
}

TEST_F(TextFileExportsTest, ResultHoldsTheLineUntilTheNextRead)
{
    const std::string long_line(600, 'w');
    const int16_t handle = QBTEXTOPEN(put_file("A.TXT", long_line + "\nshort\n").c_str());
    const char* first = QBTEXTREADLINE(handle);
    EXPECT_EQ(std::string(first), long_line);
    const int16_t other = QBTEXTOPEN(put_file("B.TXT", "b\n").c_str());
    EXPECT_EQ(QBTEXTEOF(other), 0);
    EXPECT_EQ(std::string(first), long_line);
    EXPECT_STREQ(QBTEXTREADLINE(handle), "short");
}

// Module end closes every open file: afterwards the layer hands out the same
// lowest free handle as before any reader opened.
TEST_F(TextFileExportsTest, ModuleEndClosesOpenFiles)
{
    const std::string path = put_file("A.TXT", "line\n");
    const win::HFILE probe = win::_lopen(path.c_str(), win::OF_READ);
    ASSERT_NE(probe, win::HFILE_ERROR);
    win::_lclose(probe);
    for (int i = 0; i < 10; ++i)
        QBTEXTOPEN(path.c_str());
    quillbox::destroy_text_file_readers();
    const win::HFILE again = win::_lopen(path.c_str(), win::OF_READ);
    EXPECT_EQ(again, probe);
    win::_lclose(again);
    quillbox::construct_text_file_readers();
    EXPECT_EQ(QBTEXTOPEN(path.c_str()), 0);
}

} // namespace
