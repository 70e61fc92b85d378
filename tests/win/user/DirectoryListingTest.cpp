// Directory listing into the standard list and combo boxes: what is listed,
// the current directory it leaves, the path display and DlgDirSelect's forms.
#include "UserFixture.h"

#include "support/TestPrefix.h"

#include "win/windows.h"

#include <cstring>
#include <filesystem>

namespace user_test {
namespace {

class DirectoryListingTest : public UserTest {
protected:
    void SetUp() override
    {
        UserTest::SetUp();
        WNDCLASS wc;
        if (!GetClassInfo(0, "LISTBOX", &wc) || !GetClassInfo(0, "COMBOBOX", &wc))
            GTEST_SKIP() << "the standard controls are not linked in";
        m_prefix = std::make_unique<testing_support::TestPrefix>();
        m_prefix->write_file("drive_c/DATA/A.TXT", "a");
        m_prefix->write_file("drive_c/DATA/B.DB", "b");
        m_prefix->write_file("drive_c/DATA/README", "r");
        m_prefix->write_file("drive_c/DATA/SUB/C.TXT", "c");
        set_prefix_directory(m_prefix->path());
        m_host = make_host();
        m_list = CreateWindow("LISTBOX", "", WS_CHILD | WS_VISIBLE | LBS_SORT, 0, 0, 100, 100, m_host, 19, 0, nullptr);
        m_static = CreateWindow("STATIC", "", WS_CHILD | WS_VISIBLE, 0, 110, 100, 12, m_host, 17, 0, nullptr);
        m_combo = CreateWindow("COMBOBOX", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 120, 0, 80, 100, m_host, 20,
                               0, nullptr);
        ASSERT_TRUE(m_list && m_static && m_combo);
    }
    void TearDown() override
    {
        UserTest::TearDown();
        m_prefix.reset();
    }

    std::vector<std::string> items(HWND list, UINT count_message, UINT text_message)
    {
        std::vector<std::string> result;
        LRESULT count = SendMessage(list, count_message, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            char text[64] = "";
            SendMessage(list, text_message, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text));
            result.push_back(text);
        }
        return result;
    }
    std::string text_of(HWND hwnd)
    {
        char text[128];
        GetWindowText(hwnd, text, sizeof text);
        return text;
    }
    std::string current_directory()
    {
        char text[128];
        return _getdcwd(0, text, sizeof text) ? text : "";
    }

    std::unique_ptr<testing_support::TestPrefix> m_prefix;
    HWND m_host = 0, m_list = 0, m_static = 0, m_combo = 0;
};

TEST_F(DirectoryListingTest, APathWithAPatternEntersTheDirectoryAndListsTheMatches)
{
    char spec[64] = "C:\\DATA\\*.TXT";
    EXPECT_EQ(DlgDirList(m_host, spec, 19, 17, DDL_READWRITE), 1);
    EXPECT_STREQ(spec, "*.TXT") << "the path keeps its file pattern";
    EXPECT_EQ(items(m_list, LB_GETCOUNT, LB_GETTEXT), std::vector<std::string>{"A.TXT"});
    EXPECT_EQ(text_of(m_static), "c:\\data");
    EXPECT_EQ(current_directory(), "C:\\DATA");
}

TEST_F(DirectoryListingTest, DirectoriesOnlyAndANamedDirectoryIsEntered)
{
    char spec[64] = "C:\\DATA";
    EXPECT_EQ(DlgDirList(m_host, spec, 19, 17, DDL_DIRECTORY | DDL_EXCLUSIVE), 1);
    EXPECT_EQ(items(m_list, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"[..]", "[SUB]"}));
    char sub[8] = "SUB";
    EXPECT_EQ(DlgDirList(m_host, sub, 19, 17, DDL_DIRECTORY | DDL_EXCLUSIVE), 1);
    EXPECT_EQ(current_directory(), "C:\\DATA\\SUB");
    EXPECT_EQ(text_of(m_static), "c:\\data\\sub");
    char up[8] = "..";
    EXPECT_EQ(DlgDirList(m_host, up, 19, 0, DDL_READWRITE), 1);
    EXPECT_EQ(current_directory(), "C:\\DATA");
    EXPECT_EQ(items(m_list, LB_GETCOUNT, LB_GETTEXT), (std::vector<std::string>{"A.TXT", "B.DB", "README"}));
}

TEST_F(DirectoryListingTest, APathThatDoesNotExistChangesNothing)
{
    char good[32] = "C:\\DATA\\*.*";
    ASSERT_EQ(DlgDirList(m_host, good, 19, 17, 0), 1);
    std::vector<std::string> before = items(m_list, LB_GETCOUNT, LB_GETTEXT);
    char bad[32] = "C:\\NOPE\\*.*";
    EXPECT_EQ(DlgDirList(m_host, bad, 19, 17, 0), 0);
    EXPECT_STREQ(bad, "C:\\NOPE\\*.*");
    EXPECT_EQ(current_directory(), "C:\\DATA");
    EXPECT_EQ(items(m_list, LB_GETCOUNT, LB_GETTEXT), before);
    char drive[8] = "Q:";
    EXPECT_EQ(DlgDirList(m_host, drive, 19, 17, 0), 0);
}

TEST_F(DirectoryListingTest, AnEmptySpecificationIsNeverWrittenPast)
{
    char spec[1] = "";
    EXPECT_EQ(DlgDirList(m_host, spec, 19, 0, 0), 1);
    EXPECT_STREQ(spec, "");
    EXPECT_EQ(DlgDirList(m_host, nullptr, 19, 0, 0), 1);
}

TEST_F(DirectoryListingTest, DlgDirSelectGivesTheEntryInTheFormAPathTakes)
{
    char spec[32] = "C:\\DATA\\*.*";
    DlgDirList(m_host, spec, 19, 0, DDL_DIRECTORY);
    struct Case {
        const char* entry;
        const char* expected;
        BOOL is_directory;
    };
    for (Case c : {Case{"[SUB]", "SUB\\", TRUE}, Case{"A.TXT", "A.TXT", FALSE}, Case{"README", "README.", FALSE}}) {
        LRESULT index = SendMessage(m_list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(c.entry));
        ASSERT_GE(index, 0) << c.entry;
        SendMessage(m_list, LB_SETCURSEL, static_cast<WPARAM>(index), 0);
        char buffer[128];
        EXPECT_EQ(DlgDirSelect(m_host, buffer, 19), c.is_directory) << c.entry;
        EXPECT_STREQ(buffer, c.expected);
    }
    SendMessage(m_list, LB_SETCURSEL, static_cast<WPARAM>(-1), 0);
    char buffer[8] = "junk";
    EXPECT_FALSE(DlgDirSelect(m_host, buffer, 19));
    EXPECT_STREQ(buffer, "");
    char tiny[3];
    SendMessage(m_list, LB_SETCURSEL, 0, 0);
    DlgDirSelectEx(m_host, tiny, sizeof tiny, 19);
    EXPECT_EQ(std::strlen(tiny), 2u);
}

TEST_F(DirectoryListingTest, LongNamesAreListedAndEnteredUnderTheirAliases)
{
    m_prefix->write_file("drive_c/TREE/with space.txt", "s");
    m_prefix->write_file("drive_c/TREE/LONGNAME_abcdefghijklmnop.txt", "l");
    m_prefix->write_file("drive_c/TREE/verylongdirectoryname/inner file.txt", "i");
    char spec[64] = "C:\\TREE\\*.*";
    EXPECT_EQ(DlgDirList(m_host, spec, 19, 17, DDL_DIRECTORY), 1);
    EXPECT_EQ(items(m_list, LB_GETCOUNT, LB_GETTEXT),
              (std::vector<std::string> {"[..]", "[VERYLO~1]", "LONGNA~1.TXT", "WITHSP~1.TXT"}));

    LRESULT directory = SendMessage(m_list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                    reinterpret_cast<LPARAM>("[VERYLO~1]"));
    SendMessage(m_list, LB_SETCURSEL, static_cast<WPARAM>(directory), 0);
    char selected[64];
    EXPECT_TRUE(DlgDirSelect(m_host, selected, 19));
    EXPECT_EQ(DlgDirList(m_host, selected, 19, 17, DDL_READWRITE), 1);
    EXPECT_EQ(items(m_list, LB_GETCOUNT, LB_GETTEXT), std::vector<std::string> {"INNERF~1.TXT"});
    EXPECT_EQ(text_of(m_static), "c:\\tree\\verylo~1");
    EXPECT_EQ(current_directory(), "C:\\TREE\\VERYLO~1");
}

TEST_F(DirectoryListingTest, TheDriveComboListsTheMappedDrives)
{
    char spec[1] = "";
    EXPECT_EQ(DlgDirListComboBox(m_host, spec, 20, 17, DDL_DRIVES | DDL_EXCLUSIVE), 1);
    std::vector<std::string> drives = items(m_combo, CB_GETCOUNT, CB_GETLBTEXT);
    EXPECT_NE(std::find(drives.begin(), drives.end(), "[-c-]"), drives.end());
    EXPECT_EQ(std::count_if(drives.begin(), drives.end(), [](const std::string& d) { return d[0] != '['; }), 0);
    SendMessage(m_combo, CB_SETCURSEL, static_cast<WPARAM>(std::find(drives.begin(), drives.end(), "[-c-]") - drives.begin()), 0);
    char buffer[16];
    EXPECT_TRUE(DlgDirSelectComboBox(m_host, buffer, 20));
    EXPECT_STREQ(buffer, "c:");
}

} // namespace
} // namespace user_test
