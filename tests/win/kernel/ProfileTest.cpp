// The profile functions: Windows semantics on reading, and rewrites that keep
// everything they do not change and never leave a half-written file.
#include "KernelFixture.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstring>
#include <random>

namespace kernel_tests {
namespace {

namespace fs = std::filesystem;

const char* const kWinIni =
    "; the user's own comment\n"
    "[intl]\n"
    "sDecimal = ,\n"
    "sThousand=.\n"
    " iCountry =  49  \n"
    "\n"
    "[Scrivo]\n"
    "Folder=3\n"
    "Quoted=\"  padded  \"\n"
    "Empty=\n"
    "Negative=-2\n"
    "Junk=102abc\n"
    "Word=abc\n"
    "Big=70000\n"
    "Plus=+5\n"
    "\n"
    "[Second]\n"
    "A=1\n"
    "[INTL]\n"
    "Extra=from the second intl\n"
    "sDecimal=not this one\n";

class ProfileTest : public KernelTest {
protected:
    void SetUp() override { m_prefix.write_file("win.ini", kWinIni); }
    std::string win_ini() const { return m_prefix.read_file("win.ini"); }
};

TEST_F(ProfileTest, ReadsValuesIgnoringCaseAndBlanks)
{
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        const char* expected;
    };
    const Case cases[] = {
        {"intl", "sDecimal", "x", ","},
        {"INTL", "SDECIMAL", "x", ","},
        {" intl ", " sThousand\t", "x", "."},
        {"intl", "iCountry", "x", "49"},
        {"intl", "Extra", "x", "from the second intl"},
        {"intl", "missing", "fallback", "fallback"},
        {"nosuch", "sDecimal", "fallback", "fallback"},
        {"intl", "missing", nullptr, ""},
        {"Scrivo", "Quoted", "", "  padded  "},
        {"Scrivo", "Empty", "fallback", ""},
        {"Second", "a", "", "1"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(profile_string(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
}

TEST_F(ProfileTest, ReadsIntegersAsWindowsDoes)
{
    struct Case {
        const char* key;
        int16_t fallback;
        win::UINT expected;
    };
    const Case cases[] = {
        {"Folder", 9, 3},
        {"Junk", 9, 102},      // leading digits count
        {"Word", 9, 0},        // present but not a number: 0, not the default
        {"Empty", 9, 0},
        {"Negative", 9, 0xFFFE}, // 16-bit: reads back as (int16_t)-2
        {"Big", 9, 4464},      // 70000 in 16-bit arithmetic
        {"Plus", 9, 5},
        {"Missing", 9, 9},
        {"Missing", -1, 0xFFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::GetProfileInt("scrivo", c.key, c.fallback), c.expected) << c.key;
    EXPECT_EQ(win::GetProfileInt(nullptr, "Folder", 7), 7);
    EXPECT_EQ(win::GetProfileInt("Scrivo", nullptr, 7), 7);
}

TEST_F(ProfileTest, CutsToTheBuffer)
{
    char buffer[8];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(win::GetProfileString("Second", "A", "", buffer, 0), 0);
    EXPECT_EQ(buffer[0], '#');
    EXPECT_EQ(win::GetProfileString("Second", "A", "", nullptr, 8), 0);
    EXPECT_EQ(win::GetProfileString("Scrivo", "Word", "", buffer, 1), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(win::GetProfileString("Scrivo", "Word", "", buffer, 3), 2);
    EXPECT_STREQ(buffer, "ab");
    EXPECT_EQ(win::GetProfileString("intl", "Extra", "", buffer, sizeof buffer), 7);
    EXPECT_STREQ(buffer, "from th");
}

TEST_F(ProfileTest, DefaultMayShareTheCallersBuffer)
{
    char buffer[16] = "fallback";
    EXPECT_EQ(win::GetProfileString("intl", "missing", buffer, buffer, sizeof buffer), 8);
    EXPECT_STREQ(buffer, "fallback");
}

TEST_F(ProfileTest, NullKeyListsKeysNullSectionListsSections)
{
    char buffer[256];
    int16_t length = win::GetProfileString("scrivo", nullptr, "", buffer, sizeof buffer);
    const std::string keys("Folder\0Quoted\0Empty\0Negative\0Junk\0Word\0Big\0Plus\0", 48);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(length)), keys);
    EXPECT_EQ(buffer[length], '\0');

    length = win::GetProfileString("intl", nullptr, "", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(length)), std::string("sDecimal\0sThousand\0iCountry\0Extra\0", 34))
        << "both intl sections, sDecimal once";

    length = win::GetProfileString(nullptr, nullptr, "", buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, static_cast<size_t>(length)), std::string("intl\0Scrivo\0Second\0", 19));
    EXPECT_EQ(buffer[length], '\0');

    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(win::GetProfileString("nosuch", nullptr, "", buffer, sizeof buffer), 0);
    EXPECT_EQ(std::string(buffer, 2), std::string("\0\0", 2));
}

TEST_F(ProfileTest, CutListEndsInTwoNuls)
{
    char buffer[16];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(win::GetProfileString(nullptr, nullptr, "", buffer, 10), 8);
    EXPECT_EQ(std::string(buffer, 10), std::string("intl\0Scr\0\0", 10));
    EXPECT_EQ(buffer[10], '#');
}

TEST_F(ProfileTest, MissingWinIniGivesDefaults)
{
    win::prefix_directory(); // created now; removed below
    fs::remove(host("win.ini"));
    EXPECT_EQ(profile_string("intl", "sDecimal", "."), ".");
    EXPECT_EQ(win::GetProfileInt("Scrivo", "Folder", 0), 0u);
    EXPECT_FALSE(fs::exists(host("win.ini")));
}

TEST_F(ProfileTest, WriteReplacesValueKeepingTheRestOfTheFile)
{
    ASSERT_TRUE(win::WriteProfileString("INTL", "ICOUNTRY", "1"));
    std::string expected = kWinIni;
    expected.replace(expected.find(" iCountry =  49  "), 17, " iCountry =  1");
    EXPECT_EQ(win_ini(), expected);
    EXPECT_EQ(profile_string("intl", "iCountry"), "1");
}

TEST_F(ProfileTest, WriteAddsKeyAfterTheSectionsLastKey)
{
    ASSERT_TRUE(win::WriteProfileString("intl", "sList", ";"));
    std::string expected = kWinIni;
    expected.insert(expected.find("\n[Scrivo]"), "sList=;\n");
    EXPECT_EQ(win_ini(), expected);
}

TEST_F(ProfileTest, WriteAppendsNewSection)
{
    ASSERT_TRUE(win::WriteProfileString("New Section", "Key", "Value with = sign"));
    EXPECT_EQ(win_ini(), std::string(kWinIni) + "\n[New Section]\nKey=Value with = sign\n");
    EXPECT_EQ(profile_string("new section", "key"), "Value with = sign");
}

TEST_F(ProfileTest, WriteIntoEmptyAndMissingFiles)
{
    m_prefix.write_file("win.ini", "");
    ASSERT_TRUE(win::WriteProfileString("Scrivo", "Folder", "2"));
    EXPECT_EQ(win_ini(), "[Scrivo]\nFolder=2\n");
    fs::remove(host("win.ini"));
    ASSERT_TRUE(win::WriteProfileString("Scrivo", "Folder", "4"));
    EXPECT_EQ(win_ini(), "[Scrivo]\nFolder=4\n");
}

TEST_F(ProfileTest, NullValueDeletesKeyNullKeyDeletesSection)
{
    ASSERT_TRUE(win::WriteProfileString("intl", "sDecimal", nullptr));
    EXPECT_EQ(profile_string("intl", "sDecimal", "gone"), "gone") << "deleted from both intl sections";
    EXPECT_EQ(profile_string("intl", "sThousand"), ".");

    ASSERT_TRUE(win::WriteProfileString("Scrivo", nullptr, nullptr));
    EXPECT_EQ(win::GetProfileInt("Scrivo", "Folder", -1), 0xFFFF);
    std::string text = win_ini();
    EXPECT_EQ(text.find("Folder"), std::string::npos);
    EXPECT_NE(text.find("[Second]\nA=1\n"), std::string::npos);
    EXPECT_EQ(text.find("; the user's own comment\n"), 0u);
}

TEST_F(ProfileTest, DeletingWhatIsNotThereChangesNothing)
{
    auto before = fs::last_write_time(host("win.ini"));
    EXPECT_TRUE(win::WriteProfileString("intl", "nosuch", nullptr));
    EXPECT_TRUE(win::WriteProfileString("nosuch", nullptr, nullptr));
    EXPECT_TRUE(win::WriteProfileString("intl", "sThousand", ".")); // the same value
    EXPECT_EQ(win_ini(), kWinIni);
    EXPECT_EQ(fs::last_write_time(host("win.ini")), before);
}

// Text that would not read back as written (or would plant other keys) is refused.
TEST_F(ProfileTest, RefusesTextThatWouldCorruptTheFile)
{
    struct Case {
        const char* section;
        const char* key;
        const char* value;
    };
    const Case cases[] = {
        {"intl", "sDecimal", ".\n[Evil]\nKey=1"},
        {"intl", "sDecimal", "a\rb"},
        {"intl", "a=b", "1"},
        {"intl", "a\nb", "1"},
        {"intl", "   ", "1"},
        {"intl", ";comment", "1"},
        {"intl", "[x]", "1"},
        {"in]tl", "key", "1"},
        {"in\ntl", "key", "1"},
        {"", "key", "1"},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(win::WriteProfileString(c.section, c.key, c.value)) << c.section << "/" << c.key;
    EXPECT_FALSE(win::WriteProfileString(nullptr, "key", "1"));
    EXPECT_EQ(win_ini(), kWinIni);
}

TEST_F(ProfileTest, KeepsLineEndingsAndBytes)
{
    const std::string original = "[A]\r\nx=1\r\n\xff\xfe binary \x01 junk\r\n" + std::string("nul\0line=2\r\n", 12);
    m_prefix.write_file("win.ini", original);
    ASSERT_TRUE(win::WriteProfileString("A", "y", "\xe9t\xe9"));
    ASSERT_TRUE(win::WriteProfileString("B", "z", "3"));
    EXPECT_EQ(win_ini(), "[A]\r\nx=1\r\ny=\xe9t\xe9\r\n\xff\xfe binary \x01 junk\r\n" + std::string("nul\0line=2\r\n", 12) +
            "\r\n[B]\r\nz=3\r\n");
    EXPECT_EQ(profile_string("a", "Y"), "\xe9t\xe9");
}

TEST_F(ProfileTest, LastLineWithoutLineEnding)
{
    m_prefix.write_file("win.ini", "[A]\nx=1");
    ASSERT_TRUE(win::WriteProfileString("A", "y", "2"));
    EXPECT_EQ(win_ini(), "[A]\nx=1\ny=2\n");
}

TEST_F(ProfileTest, RewriteLeavesNoTemporaryFiles)
{
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(win::WriteProfileString("Scrivo", "Folder", std::to_string(i).c_str()));
    EXPECT_EQ(names_in(m_prefix.path()), (std::set<std::string> {"drive_c", "system.ini", "win.ini"}));
}

// A write that fails half-way (here: the file size limit stops the temporary
// file) leaves the old file exactly as it was, and no temporary file behind.
TEST_F(ProfileTest, FailedWriteLeavesTheOldFileIntact)
{
    win::prefix_directory();
    rlimit saved {};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    auto previous_handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = saved;
    limited.rlim_cur = std::strlen(kWinIni) + 8;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
    win::BOOL written = win::WriteProfileString("Scrivo", "Long", std::string(200, 'x').c_str());
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous_handler);

    EXPECT_FALSE(written);
    EXPECT_EQ(win_ini(), kWinIni);
    EXPECT_EQ(names_in(m_prefix.path()), (std::set<std::string> {"drive_c", "system.ini", "win.ini"}));
}

TEST_F(ProfileTest, UnreadableFileIsNeverReplaced)
{
    fs::remove(host("win.ini"));
    fs::create_directory(host("win.ini"));
    EXPECT_EQ(profile_string("intl", "sDecimal", "."), ".");
    EXPECT_FALSE(win::WriteProfileString("intl", "sDecimal", ","));
    EXPECT_TRUE(fs::is_directory(host("win.ini")));
}

// Whatever a file holds, reading it is safe and adding a section keeps every
// byte that was there.
TEST_F(ProfileTest, AnyFileKeepsItsBytesWhenASectionIsAdded)
{
    const std::string pieces[] = {"[", "]", "=", ";", " ", "\t", "\n", "\r\n", "\r", std::string("\0", 1), "key", "Sec",
        "\xff", "\"", "'"};
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        std::string original;
        for (int i = static_cast<int>(random() % 60); i > 0; --i) {
            if (random() % 4 == 0)
                original += static_cast<char>(random());
            else
                original += pieces[random() % std::size(pieces)];
        }
        SCOPED_TRACE("round " + std::to_string(round));
        m_prefix.write_file("win.ini", original);
        char buffer[64];
        win::GetProfileString(nullptr, nullptr, "", buffer, sizeof buffer);
        win::GetProfileString("Sec", nullptr, "", buffer, sizeof buffer);
        win::GetProfileString("Sec", "key", "", buffer, sizeof buffer);
        ASSERT_TRUE(win::WriteProfileString("Added Here", "Name", "value"));
        const std::string written = win_ini();
        ASSERT_EQ(written.compare(0, original.size(), original), 0);
        ASSERT_EQ(profile_string("added here", "name"), "value");
    }
}

TEST_F(ProfileTest, OversizedFileIsNeitherReadNorReplaced)
{
    std::string huge = "[intl]\nsDecimal=,\n" + std::string(17 * 1024 * 1024, ';');
    m_prefix.write_file("win.ini", huge);
    EXPECT_EQ(profile_string("intl", "sDecimal", "."), ".");
    EXPECT_FALSE(win::WriteProfileString("intl", "sDecimal", ";"));
    EXPECT_EQ(fs::file_size(host("win.ini")), huge.size());
}

TEST_F(ProfileTest, RewriteKeepsPermissionsAndFollowsLinks)
{
    fs::rename(host("win.ini"), host("real.ini"));
    fs::create_symlink(host("real.ini"), host("win.ini"));
    ASSERT_EQ(chmod(host("real.ini").c_str(), 0640), 0);
    ASSERT_TRUE(win::WriteProfileString("Scrivo", "Folder", "8"));
    EXPECT_TRUE(fs::is_symlink(host("win.ini")));
    EXPECT_NE(m_prefix.read_file("real.ini").find("Folder=8\n"), std::string::npos);
    struct stat info {};
    ASSERT_EQ(stat(host("real.ini").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(ProfileTest, PrivateProfileByBareNameLivesInThePrefix)
{
    ASSERT_TRUE(win::WritePrivateProfileString("Setup", "Done", "1", "MyApp.ini"));
    EXPECT_EQ(m_prefix.read_file("MyApp.ini"), "[Setup]\nDone=1\n");
    EXPECT_EQ(private_string("setup", "done", "MYAPP.INI"), "1");
    EXPECT_EQ(win::GetPrivateProfileInt("Setup", "Done", 0, "myapp.ini"), 1u);
    EXPECT_EQ(private_string("intl", "sDecimal", "WIN.INI"), ",") << "win.ini is a profile like any other";
}

TEST_F(ProfileTest, PrivateProfileByDosPath)
{
    m_prefix.write_file("drive_c/Data/pdoxwork.ini", "[Folder]\n:work:orders.db=1\n");
    EXPECT_EQ(private_string("folder", ":WORK:ORDERS.DB", "C:\\DATA\\PDOXWORK.INI"), "1");
    ASSERT_EQ(win::_chdir("C:\\Data"), 0);
    EXPECT_EQ(private_string("Folder", ":work:orders.db", ".\\pdoxwork.ini"), "1");
    ASSERT_TRUE(win::WritePrivateProfileString("Folder", "b.db", "2", "c:\\data\\PDOXWORK.INI"));
    EXPECT_EQ(m_prefix.read_file("drive_c/Data/pdoxwork.ini"), "[Folder]\n:work:orders.db=1\nb.db=2\n");
    EXPECT_FALSE(fs::exists(host("drive_c/data/PDOXWORK.INI")));
}

TEST_F(ProfileTest, PrivateProfileThatCannotBeNamed)
{
    for (const char* file : {static_cast<const char*>(nullptr), "", "Q:\\NOWHERE.INI", "..", "C:\\NODIR\\X.INI"}) {
        SCOPED_TRACE(file ? file : "null");
        EXPECT_EQ(private_string("a", "b", file, "fallback"), "fallback");
        EXPECT_EQ(win::GetPrivateProfileInt("a", "b", 5, file), 5u);
        EXPECT_FALSE(win::WritePrivateProfileString("a", "b", "c", file));
    }
}

} // namespace
} // namespace kernel_tests
