// The file functions, checked against a plain in-memory model of the file,
// so that every read that straddles the buffer, every seek and every write or
// cut is compared byte for byte with what a file must contain.
#include "KernelFixture.h"

#include <sys/stat.h>

#include <random>

namespace kernel_tests {
namespace {

namespace fs = std::filesystem;

constexpr win::UINT kError = 0xFFFF;

std::string pattern_bytes(size_t size, unsigned seed)
{
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

class FileFunctionsTest : public KernelTest {
protected:
    std::string contents(const std::string& relative) const { return m_prefix.read_file(relative); }
};

TEST_F(FileFunctionsTest, SmallReadsThroughALargeFileSeeEveryByte)
{
    const std::string original = pattern_bytes(300'000, 1); // several buffers, ragged end
    m_prefix.write_file("drive_c/big.bin", original);
    // (65535 would be ambiguous: a full read of 65535 bytes returns 0xFFFF.)
    for (win::UINT chunk : {512u, 1u, 4095u, 65534u}) {
        SCOPED_TRACE(chunk);
        win::HFILE file = win::_lopen("C:\\BIG.BIN", win::OF_READ);
        ASSERT_NE(file, win::HFILE_ERROR);
        std::string read;
        std::string block(chunk, '\0');
        win::UINT got = 0;
        while ((got = win::_lread(file, block.data(), chunk)) > 0 && got != kError)
            read.append(block.data(), got);
        EXPECT_NE(got, kError);
        EXPECT_TRUE(read == original) << "read " << read.size() << " of " << original.size() << " bytes";
        EXPECT_EQ(win::_lread(file, block.data(), chunk), 0u) << "at the end";
        EXPECT_EQ(win::_lclose(file), 0);
    }
}

// A long random mix of seeks, reads, writes and cuts through two handles on
// the same file, each checked against the model.
TEST_F(FileFunctionsTest, RandomOperationsMatchTheModel)
{
    std::string model = pattern_bytes(200'000, 2);
    m_prefix.write_file("drive_c/model.bin", model);
    win::HFILE writer = win::_lopen("C:\\MODEL.BIN", win::OF_READWRITE | win::OF_SHARE_DENY_NONE);
    win::HFILE reader = win::_lopen("c:\\model.bin", win::OF_READ);
    ASSERT_NE(writer, win::HFILE_ERROR);
    ASSERT_NE(reader, win::HFILE_ERROR);
    int64_t positions[2] = {0, 0};
    std::mt19937 random(3);
    std::string scratch(140'000, '\0');

    for (int step = 0; step < 3000; ++step) {
        const int which = static_cast<int>(random() % 4 == 0); // mostly the writer
        const win::HFILE file = which ? reader : writer;
        int64_t& position = positions[which];
        SCOPED_TRACE("step " + std::to_string(step));
        switch (random() % 6) {
        case 0: { // seek
            const int16_t origin = static_cast<int16_t>(random() % 3);
            const int64_t base = origin == 0 ? 0 : origin == 1 ? position : static_cast<int64_t>(model.size());
            const int64_t offset = static_cast<int64_t>(random() % 260'000) - base;
            ASSERT_EQ(win::_llseek(file, static_cast<win::LONG>(offset), origin), base + offset);
            position = base + offset;
            break;
        }
        case 1:
        case 2: { // read, sizes around the buffer's
            const win::UINT count = static_cast<win::UINT>(random() % 3 == 0 ? 65535 - random() % 3 : random() % 2000);
            const win::UINT got = win::_lread(file, scratch.data(), count);
            const size_t expected = position >= static_cast<int64_t>(model.size())
                ? 0 : std::min<size_t>(count, model.size() - static_cast<size_t>(position));
            ASSERT_EQ(got, expected);
            if (got > 0) {
                ASSERT_EQ(scratch.compare(0, got, model, static_cast<size_t>(position), got), 0);
            }
            position += got;
            break;
        }
        case 3:
        case 4: { // write (the reader cannot)
            const std::string data = pattern_bytes(random() % 3000 + 1, static_cast<unsigned>(step));
            const win::UINT put = win::_lwrite(file, data.data(), static_cast<win::UINT>(data.size()));
            if (which) {
                ASSERT_EQ(put, kError);
                break;
            }
            ASSERT_EQ(put, data.size());
            if (model.size() < static_cast<size_t>(position))
                model.resize(static_cast<size_t>(position), '\0');
            model.replace(static_cast<size_t>(position), std::min(data.size(), model.size() - static_cast<size_t>(position)), data);
            position += put;
            break;
        }
        case 5: // cut at the position, rarely
            if (which || random() % 8 != 0)
                break;
            ASSERT_EQ(win::_lwrite(file, "", 0), 0u);
            model.resize(static_cast<size_t>(position), '\0');
            break;
        }
    }
    EXPECT_EQ(win::_lclose(writer), 0);
    EXPECT_EQ(win::_lclose(reader), 0);
    EXPECT_TRUE(contents("drive_c/model.bin") == model) << "the file differs from the model";
}

TEST_F(FileFunctionsTest, WriteThenReadBackAndCut)
{
    win::HFILE file = win::_lcreat("C:\\Notes.Txt", 0);
    ASSERT_NE(file, win::HFILE_ERROR);
    EXPECT_TRUE(fs::exists(host("drive_c/Notes.Txt"))) << "created with the case given";
    EXPECT_EQ(win::_lwrite(file, "hello, world", 12), 12u);
    EXPECT_EQ(win::_llseek(file, 0, win::FILE_BEGIN), 0);
    char buffer[32] = {};
    EXPECT_EQ(win::_lread(file, buffer, sizeof buffer), 12u);
    EXPECT_STREQ(buffer, "hello, world");
    EXPECT_EQ(win::_llseek(file, -7, win::FILE_END), 5);
    EXPECT_EQ(win::_lwrite(file, "", 0), 0u) << "a count of 0 cuts the file";
    EXPECT_EQ(win::_llseek(file, 0, win::FILE_END), 5);
    EXPECT_EQ(win::_llseek(file, 8, win::FILE_BEGIN), 8);
    EXPECT_EQ(win::_lwrite(file, "!", 1), 1u) << "past the end: the gap reads as zeros";
    EXPECT_EQ(win::_lclose(file), 0);
    EXPECT_EQ(contents("drive_c/Notes.Txt"), std::string("hello\0\0\0!", 9));
}

TEST_F(FileFunctionsTest, SeekingOutOfTheFileFails)
{
    m_prefix.write_file("drive_c/ten.txt", "0123456789");
    win::HFILE file = win::_lopen("C:\\TEN.TXT", win::OF_READ);
    ASSERT_NE(file, win::HFILE_ERROR);
    EXPECT_EQ(win::_llseek(file, 4, win::FILE_BEGIN), 4);
    EXPECT_EQ(win::_llseek(file, -5, win::FILE_CURRENT), -1);
    EXPECT_EQ(win::_llseek(file, -11, win::FILE_END), -1);
    EXPECT_EQ(win::_llseek(file, 0, 3), -1);
    char c = 0;
    EXPECT_EQ(win::_lread(file, &c, 1), 1u);
    EXPECT_EQ(c, '4') << "failed seeks leave the position";
    EXPECT_EQ(win::_llseek(file, 2, win::FILE_CURRENT), 7);
    EXPECT_EQ(win::_llseek(file, 0, win::FILE_END), 10);
    EXPECT_EQ(win::_llseek(file, 100, win::FILE_BEGIN), 100);
    EXPECT_EQ(win::_lread(file, &c, 1), 0u);
    win::_lclose(file);
}

TEST_F(FileFunctionsTest, AccessModes)
{
    m_prefix.write_file("drive_c/data.txt", "abc");
    char buffer[4] = {};
    win::HFILE reading = win::_lopen("C:\\DATA.TXT", win::OF_READ | win::OF_SHARE_DENY_WRITE);
    win::HFILE writing = win::_lopen("C:\\DATA.TXT", win::OF_WRITE | win::OF_SHARE_EXCLUSIVE);
    ASSERT_NE(reading, win::HFILE_ERROR);
    ASSERT_NE(writing, win::HFILE_ERROR);
    EXPECT_EQ(win::_lwrite(reading, "x", 1), kError);
    EXPECT_EQ(win::_lwrite(reading, "", 0), kError) << "nor cut it";
    EXPECT_EQ(win::_lread(writing, buffer, 1), kError);
    EXPECT_EQ(win::_lwrite(writing, "X", 1), 1u);
    EXPECT_EQ(win::_lread(reading, buffer, 3), 3u);
    EXPECT_STREQ(buffer, "Xbc");
    EXPECT_EQ(win::_lopen("C:\\DATA.TXT", 3), win::HFILE_ERROR);
    win::_lclose(reading);
    win::_lclose(writing);
}

TEST_F(FileFunctionsTest, CreateTruncatesTheFileFoundIgnoringCase)
{
    m_prefix.write_file("drive_c/Data/file.txt", "old contents");
    win::HFILE file = win::_lcreat("c:\\DATA\\FILE.TXT", 0);
    ASSERT_NE(file, win::HFILE_ERROR);
    EXPECT_EQ(win::_lwrite(file, "new", 3), 3u);
    win::_lclose(file);
    EXPECT_EQ(names_in(host("drive_c/Data")), std::set<std::string> {"file.txt"});
    EXPECT_EQ(contents("drive_c/Data/file.txt"), "new");
}

TEST_F(FileFunctionsTest, CreateReadOnly)
{
    win::HFILE file = win::_lcreat("C:\\LOCKED.TXT", win::_A_RDONLY);
    ASSERT_NE(file, win::HFILE_ERROR);
    EXPECT_EQ(win::_lwrite(file, "ok", 2), 2u) << "the creating handle may still write";
    win::_lclose(file);
    struct stat info {};
    ASSERT_EQ(stat(host("drive_c/LOCKED.TXT").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0222, 0u);
}

TEST_F(FileFunctionsTest, NamesThatCannotBeOpened)
{
    fs::create_directories(host("drive_c/Folder"));
    m_prefix.write_file("drive_c/a.txt", "a");
    for (const char* name : {static_cast<const char*>(nullptr), "", "C:\\MISSING.TXT", "C:\\FOLDER", "C:\\", "C:",
             "C:\\*.TXT", "C:\\A?TXT", "Q:\\A.TXT", "C:\\A:B", "C:\\NODIR\\A.TXT"}) {
        SCOPED_TRACE(name ? name : "null");
        EXPECT_EQ(win::_lopen(name, win::OF_READ), win::HFILE_ERROR);
        EXPECT_EQ(win::_lopen(name, win::OF_READWRITE), win::HFILE_ERROR);
        if (!name || std::string_view(name) != "C:\\MISSING.TXT") {
            EXPECT_EQ(win::_lcreat(name, 0), win::HFILE_ERROR);
        }
    }
    EXPECT_EQ(names_in(drive_c()), (std::set<std::string> {"Folder", "a.txt"}));
}

TEST_F(FileFunctionsTest, HandlesAreSmallReusedAndCheckedWhenClosed)
{
    m_prefix.write_file("drive_c/a.txt", "a");
    win::HFILE first = win::_lopen("C:\\A.TXT", win::OF_READ);
    win::HFILE second = win::_lopen("C:\\A.TXT", win::OF_READ);
    ASSERT_GE(first, 5);
    ASSERT_NE(second, first);
    ASSERT_LT(second, 100);
    EXPECT_EQ(win::_lclose(first), 0);
    EXPECT_EQ(win::_lclose(first), win::HFILE_ERROR);
    char c;
    EXPECT_EQ(win::_lread(first, &c, 1), kError);
    EXPECT_EQ(win::_lwrite(first, &c, 1), kError);
    EXPECT_EQ(win::_llseek(first, 0, win::FILE_BEGIN), -1);
    EXPECT_EQ(win::_lopen("C:\\A.TXT", win::OF_READ), first) << "the lowest free handle";
    for (win::HFILE bad : {win::HFILE(0), win::HFILE(-1), win::HFILE(4), win::HFILE(32767)}) {
        EXPECT_EQ(win::_lread(bad, &c, 1), kError);
        EXPECT_EQ(win::_lclose(bad), win::HFILE_ERROR);
    }
    EXPECT_EQ(win::_lread(second, nullptr, 1), kError);
    EXPECT_EQ(win::_lread(second, nullptr, 0), 0u);
    win::_lclose(first);
    win::_lclose(second);
}

TEST_F(FileFunctionsTest, DevicesAreReadUnbuffered)
{
    win::set_prefix_directory(m_prefix.path()); // Z: is the host root by default
    win::HFILE null_device = win::_lopen("Z:\\dev\\null", win::OF_READWRITE);
    ASSERT_NE(null_device, win::HFILE_ERROR);
    char buffer[8];
    EXPECT_EQ(win::_lread(null_device, buffer, sizeof buffer), 0u);
    EXPECT_EQ(win::_lwrite(null_device, "discard", 7), 7u);
    win::_lclose(null_device);
}

} // namespace
} // namespace kernel_tests
