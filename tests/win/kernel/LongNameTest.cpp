// Long host names through the DOS namespace, both ways: every entry of a
// tree is listed under its DOS name, every listed name opens its own file,
// aliases and long names lead back to the host entry, and host paths come
// out as DOS paths with aliases.
#include "KernelFixture.h"

#include <cstdio>
#include <map>
#include <vector>

namespace kernel_tests {
namespace {

namespace fs = std::filesystem;

// Host names, UTF-8. Each file holds its own host name.
const char* const kTreeFiles[] = {
    "with space.txt",
    "\xc3\xbcn\xc3\xaf" "code.txt",    // ünïcode.txt
    "LONGNAME_abcdefghijklmnop.txt",
    "\xe6\x97\xa5\xe6\x9c\xac.txt",    // 日本.txt
    "caf\xc3\xa9.txt",                 // café.txt
    "readme.txt",
    "README.TXT",
    "verylongdirectoryname/inner file.txt",
};

class LongNameTest : public KernelTest {
protected:
    void SetUp() override
    {
        for (const char* name : kTreeFiles)
            m_prefix.write_file(std::string("drive_c/TREE/") + name, name);
        for (int i = 1; i <= 11; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "collide_%02d_long.txt", i);
            m_prefix.write_file(std::string("drive_c/TREE/") + name, name);
        }
    }

    // Every name a search finds, with its attributes.
    static std::map<std::string, win::BYTE> listing(const char* pattern)
    {
        std::map<std::string, win::BYTE> names;
        win::find_t found {};
        for (unsigned result = win::_dos_findfirst(pattern, win::_A_SUBDIR, &found); result == 0;
             result = win::_dos_findnext(&found))
            names[found.name] = found.attrib;
        return names;
    }

    static std::string read_file(const std::string& dos_path)
    {
        win::HFILE file = win::_lopen(dos_path.c_str(), win::OF_READ);
        if (file == win::HFILE_ERROR)
            return "(cannot open)";
        char buffer[256];
        win::UINT got = win::_lread(file, buffer, sizeof buffer);
        win::_lclose(file);
        return got == 0xFFFF ? "(cannot read)" : std::string(buffer, got);
    }
};

TEST_F(LongNameTest, ListsEveryEntryUnderItsDosName)
{
    const auto names = listing("C:\\TREE\\*.*");
    const std::pair<const char*, const char*> expected[] = {
        {"WITHSP~1.TXT", "with space.txt"},
        {"\xfcn\xef" "code.txt", "valid 8.3 in 1252, not in UTF-8 bytes"},
        {"LONGNA~1.TXT", "LONGNAME"},
        {"__~1.TXT", "japanese"},
        {"caf\xe9.txt", "valid 8.3 in 1252"},
        {"README.TXT", "the case twin in capitals keeps its name"},
        {"README~1.TXT", "the other twin"},
        {"VERYLO~1", "directory"},
        {"COLLID~1.TXT", "first of eleven"},
        {"COLLID~4.TXT", "fourth of eleven"},
    };
    for (const auto& [dos, why] : expected)
        EXPECT_TRUE(names.count(dos)) << dos << " (" << why << ")";
    EXPECT_EQ(names.size(), 2 + 7 + 1 + 11u) << "., .., seven files, a directory, eleven collisions";
    EXPECT_EQ(names.at("VERYLO~1"), win::_A_SUBDIR);
}

TEST_F(LongNameTest, EveryListedNameOpensItsOwnFile)
{
    std::map<std::string, std::string> opened; // contents -> DOS name
    for (const auto& [dos, attrib] : listing("C:\\TREE\\*.*")) {
        if (attrib & win::_A_SUBDIR)
            continue;
        const std::string contents = read_file("C:\\TREE\\" + dos);
        EXPECT_TRUE(opened.emplace(contents, dos).second) << dos << " opens what " << opened[contents] << " opens";
        EXPECT_TRUE(fs::exists(host("drive_c/TREE/" + contents))) << dos << " opened \"" << contents << "\"";
    }
    EXPECT_EQ(opened.size(), 7 + 11u);
    EXPECT_EQ(read_file("C:\\TREE\\VERYLO~1\\INNERF~1.TXT"), "verylongdirectoryname/inner file.txt");
}

TEST_F(LongNameTest, DosNamesLeadToTheirHostEntries)
{
    struct Case {
        const char* dos;
        std::string host; // below drive_c/TREE
    };
    const Case cases[] = {
        {"C:\\TREE\\WITHSP~1.TXT", "with space.txt"},
        {"c:\\tree\\withsp~1.txt", "with space.txt"},                        // aliases ignore case
        {"C:\\TREE\\with space.txt", "with space.txt"},                      // the long name
        {"C:\\TREE\\WITH SPACE.TXT", "with space.txt"},                      // the long name ignoring case
        {"C:\\TREE\\\xdcN\xcf" "CODE.TXT", "\xc3\xbcn\xc3\xaf" "code.txt"},  // the long name in 1252 capitals
        {"C:\\TREE\\CAF\xc9.TXT", "caf\xc3\xa9.txt"},                        // 1252 case folding
        {"C:\\TREE\\__~1.TXT", "\xe6\x97\xa5\xe6\x9c\xac.txt"},
        {"C:\\TREE\\readme.txt", "readme.txt"},                              // an exact name wins
        {"C:\\TREE\\Readme.Txt", "README.TXT"},                              // else the twin listed so
        {"C:\\TREE\\README~1.TXT", "readme.txt"},
        {"C:\\TREE\\VERYLO~1\\INNERF~1.TXT", "verylongdirectoryname/inner file.txt"},
        {"C:\\TREE\\verylongdirectoryname\\INNER FILE.TXT", "verylongdirectoryname/inner file.txt"},
        {"C:\\TREE\\R\xc9SUM\xc9.TXT", "R\xc3\x89SUM\xc3\x89.TXT"},        // a new name, spelt in UTF-8
        {"C:\\TREE\\VERYLO~2\\X.TXT", "VERYLO~2/X.TXT"},                     // no such alias: a new name
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::dos_to_host_path(c.dos), host("drive_c/TREE/" + c.host)) << c.dos;
}

TEST_F(LongNameTest, HostPathsComeOutWithDosNames)
{
    struct Case {
        std::string host; // below drive_c/TREE
        const char* dos;
    };
    const Case cases[] = {
        {"with space.txt", "C:\\TREE\\WITHSP~1.TXT"},
        {"verylongdirectoryname/inner file.txt", "C:\\TREE\\VERYLO~1\\INNERF~1.TXT"},
        {"\xe6\x97\xa5\xe6\x9c\xac.txt", "C:\\TREE\\__~1.TXT"},
        {"caf\xc3\xa9.txt", "C:\\TREE\\caf\xe9.txt"},
        {"readme.txt", "C:\\TREE\\README~1.TXT"},
        {"not yet.txt", "C:\\TREE\\not yet.txt"},                        // missing: the long name
        {"\xe6\x97\xa5 missing.txt", ""},                                  // missing and no 1252 spelling
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::host_to_dos_path(host("drive_c/TREE/" + c.host)), c.dos) << c.host;
}

TEST_F(LongNameTest, CreatedFilesAndDirectoryChangesUseDosNames)
{
    win::HFILE file = win::_lcreat("C:\\TREE\\R\xe9SUM\xe9.TXT", 0);
    ASSERT_NE(file, win::HFILE_ERROR);
    win::_lclose(file);
    EXPECT_TRUE(fs::exists(host("drive_c/TREE/R\xc3\xa9SUM\xc3\xa9.TXT")));
    EXPECT_TRUE(listing("C:\\TREE\\R*.*").count("R\xe9SUM\xe9.TXT"));

    ASSERT_EQ(win::_chdir("C:\\TREE\\verylongdirectoryname"), 0);
    char buffer[256];
    ASSERT_NE(win::_getdcwd(3, buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "C:\\TREE\\VERYLO~1");
    EXPECT_EQ(read_file("INNERF~1.TXT"), "verylongdirectoryname/inner file.txt");
    EXPECT_EQ(read_file("..\\WITHSP~1.TXT"), "with space.txt");
    EXPECT_EQ(win::_chdir("C:\\TREE\\WITHSP~1.TXT"), -1) << "a file is no directory";
}

} // namespace
} // namespace kernel_tests
