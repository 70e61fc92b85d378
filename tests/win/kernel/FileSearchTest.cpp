// First-match file search: DOS wildcards over DOS and long names, attributes,
// the "." and ".." entries, and searches that end, are closed or go stale.
#include "KernelFixture.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>
#include <vector>

namespace kernel_tests {
namespace {

namespace fs = std::filesystem;

class FileSearchTest : public KernelTest {
protected:
    void SetUp() override
    {
        for (const char* name : {"README", "a.txt", "B.TXT", "abc.txt", "file1.txt", "file.txt", "data.db", "x.y.txt",
                 ".hidden", "longfilename.txt", "noext"})
            m_prefix.write_file(std::string("drive_c/F/") + name, name);
        fs::create_directories(host("drive_c/F/sub"));
    }

    // Every name a search finds, in order.
    static std::vector<std::string> find_all(const char* pattern, unsigned attributes)
    {
        std::vector<std::string> names;
        win::find_t found {};
        for (unsigned result = win::_dos_findfirst(pattern, attributes, &found); result == 0;
             result = win::_dos_findnext(&found))
            names.emplace_back(found.name);
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(FileSearchTest, WildcardsAndAttributes)
{
    struct Case {
        const char* pattern;
        unsigned attributes;
        Names expected;
    };
    const Names files = {"a.txt", "abc.txt", "B.TXT", "data.db", "file.txt", "file1.txt", "LONGFI~1.TXT", "noext", "README",
        "XY~1.TXT"};
    const Case cases[] = {
        {"C:\\F\\*.*", win::_A_NORMAL, files},
        {"C:\\F\\*", win::_A_NORMAL, files},
        {"C:\\F\\*.*", win::_A_SUBDIR,
            {".", "..", "a.txt", "abc.txt", "B.TXT", "data.db", "file.txt", "file1.txt", "LONGFI~1.TXT", "noext", "README",
                "sub", "XY~1.TXT"}},
        {"C:\\F\\*.*", win::_A_HIDDEN,
            {"a.txt", "abc.txt", "B.TXT", "data.db", "file.txt", "file1.txt", "HIDDEN~1", "LONGFI~1.TXT", "noext", "README",
                "XY~1.TXT"}},
        {"C:\\F\\*.TXT", win::_A_NORMAL, {"a.txt", "abc.txt", "B.TXT", "file.txt", "file1.txt", "LONGFI~1.TXT", "XY~1.TXT"}},
        {"C:\\F\\FILE?.TXT", win::_A_NORMAL, {"file.txt", "file1.txt"}},
        {"C:\\F\\?.TXT", win::_A_NORMAL, {"a.txt", "B.TXT"}},
        {"C:\\F\\??.TXT", win::_A_NORMAL, {"a.txt", "B.TXT"}},
        {"C:\\F\\?BC.*", win::_A_NORMAL, {"abc.txt"}},
        {"C:\\F\\X?Y.TXT", win::_A_NORMAL, {}}, // "?" never matches the dot
        {"C:\\F\\*.", win::_A_NORMAL, {"noext", "README"}},
        {"C:\\F\\*.", win::_A_SUBDIR, {"noext", "README", "sub"}},
        {"C:\\F\\README.*", win::_A_NORMAL, {"README"}},
        {"C:\\F\\b.txt", win::_A_NORMAL, {"B.TXT"}},
        {"c:/f/A*", win::_A_NORMAL, {"a.txt", "abc.txt"}},
        {"C:\\F\\*.xyz", win::_A_NORMAL, {}},
        {"C:\\F\\SUB", win::_A_NORMAL, {}}, // directories only with _A_SUBDIR
        {"C:\\F\\SUB", win::_A_SUBDIR, {"sub"}},
        {"C:\\F\\LONG*", win::_A_NORMAL, {"LONGFI~1.TXT"}}, // found under its alias
        {"C:\\F\\LONGFI~1.*", win::_A_NORMAL, {"LONGFI~1.TXT"}},
        {"C:\\F\\longfilename.txt", win::_A_NORMAL, {"LONGFI~1.TXT"}}, // by its long name
        {"C:\\F\\*.Y.TXT", win::_A_NORMAL, {"XY~1.TXT"}},
        {"C:\\*.*", win::_A_SUBDIR, {"F"}},   // no "." or ".." in a root
        {"C:\\F\\", win::_A_NORMAL, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find_all(c.pattern, c.attributes), c.expected) << c.pattern << " attributes " << c.attributes;
}

TEST_F(FileSearchTest, RelativePatternsUseTheCurrentDirectory)
{
    ASSERT_EQ(win::_chdir("C:\\F"), 0);
    EXPECT_EQ(find_all("*.DB", 0), Names {"data.db"});
    EXPECT_EQ(find_all("C:*.DB", 0), Names {"data.db"});
    EXPECT_EQ(find_all("sub\\..\\*.db", 0), Names {"data.db"});
    EXPECT_EQ(find_all("..\\*.*", win::_A_SUBDIR), Names {"F"});
}

TEST_F(FileSearchTest, ReportsAttributesSizeAndTime)
{
    ASSERT_EQ(chmod(host("drive_c/F/data.db").c_str(), 0444), 0);
    std::tm local {6, 5, 4, 3, 1, 101}; // 2001-02-03 04:05:06, local time
    local.tm_isdst = -1;
    timespec times[2] = {{std::mktime(&local), 0}, {std::mktime(&local), 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, host("drive_c/F/data.db").c_str(), times, 0), 0);

    win::find_t found {};
    ASSERT_EQ(win::_dos_findfirst("C:\\F\\DATA.DB", 0, &found), 0u);
    EXPECT_STREQ(found.name, "data.db");
    EXPECT_EQ(found.attrib, win::_A_RDONLY | win::_A_ARCH);
    EXPECT_EQ(found.size, 7u);
    EXPECT_EQ(found.wr_date, ((2001 - 1980) << 9) | (2 << 5) | 3);
    EXPECT_EQ(found.wr_time, (4 << 11) | (5 << 5) | 3);
    EXPECT_NE(win::_dos_findnext(&found), 0u);

    ASSERT_EQ(win::_dos_findfirst("C:\\F\\SUB", win::_A_SUBDIR, &found), 0u);
    EXPECT_EQ(found.attrib, win::_A_SUBDIR);
    ASSERT_EQ(win::_dos_findfirst("C:\\F\\.HIDDEN", win::_A_HIDDEN, &found), 0u);
    EXPECT_EQ(found.attrib, win::_A_HIDDEN | win::_A_ARCH);
}

TEST_F(FileSearchTest, FailuresReportNonZero)
{
    win::find_t found {};
    EXPECT_NE(win::_dos_findfirst("C:\\NOPE\\*.*", 0, &found), 0u);
    EXPECT_NE(win::_dos_findfirst("C:\\F\\README\\*.*", 0, &found), 0u);
    EXPECT_NE(win::_dos_findfirst("Q:\\*.*", 0, &found), 0u);
    EXPECT_NE(win::_dos_findfirst("C:\\F\\A:B", 0, &found), 0u);
    EXPECT_NE(win::_dos_findfirst(nullptr, 0, &found), 0u);
    EXPECT_NE(win::_dos_findfirst("C:\\F\\*.*", 0, nullptr), 0u);
    EXPECT_NE(win::_dos_findnext(nullptr), 0u);
    win::_dos_findclose(nullptr);
}

TEST_F(FileSearchTest, SearchesEndCloseAndGoStaleSafely)
{
    win::find_t found {};
    ASSERT_EQ(win::_dos_findfirst("C:\\F\\*.TXT", 0, &found), 0u);
    ASSERT_EQ(win::_dos_findnext(&found), 0u);
    win::_dos_findclose(&found);
    EXPECT_NE(win::_dos_findnext(&found), 0u) << "closed";
    win::_dos_findclose(&found); // twice is harmless

    win::find_t copy {};
    ASSERT_EQ(win::_dos_findfirst("C:\\F\\*.TXT", 0, &found), 0u);
    copy = found;
    while (win::_dos_findnext(&found) == 0) {
    }
    EXPECT_NE(win::_dos_findnext(&found), 0u) << "exhausted stays exhausted";
    EXPECT_NE(win::_dos_findnext(&copy), 0u) << "a copy of an ended search";

    win::find_t garbage {};
    garbage.search_state = reinterpret_cast<void*>(static_cast<uintptr_t>(0xDEADBEEF));
    EXPECT_NE(win::_dos_findnext(&garbage), 0u);
    win::_dos_findclose(&garbage);

    // Abandoned searches are dropped, oldest first; new ones still work.
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(win::_dos_findfirst("C:\\F\\*.*", 0, &found), 0u);
    EXPECT_EQ(win::_dos_findnext(&found), 0u);
}

TEST_F(FileSearchTest, LongPatternsStayFast)
{
    std::string pattern = "C:\\F\\";
    for (int i = 0; i < 2000; ++i)
        pattern += "*?";
    EXPECT_EQ(find_all(pattern.c_str(), 0), Names {});
    pattern = "C:\\F\\" + std::string(3000, '*') + ".TXT";
    EXPECT_EQ(find_all(pattern.c_str(), 0).size(), 7u);
}

} // namespace
} // namespace kernel_tests
