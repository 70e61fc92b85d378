// The [Folder] entries of pdoxwork.ini files and the folder setting in the profile.
#include "frame/LibraryFixture.h"
#include "quillbox/browser/BrowserState.h"
#include "quillbox/browser/FolderEntries.h"
#include "support/TestPrefix.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Entries = std::vector<std::string>;

Entries read(const char* directory, const char* patterns)
{
    Entries entries;
    for (const quillbox::TextString& entry : quillbox::ReadFolderEntries(quillbox::TextString(directory), patterns))
        entries.emplace_back(entry.c_str());
    return entries;
}

struct FolderCase {
    const char* id;
    const char* contents;
    const char* patterns;
    Entries expected;
};

class FolderEntriesTest : public testing::TestWithParam<FolderCase> {
protected:
    testing_support::TestPrefix m_prefix;
};

TEST_P(FolderEntriesTest, ListsTheMatchingEntriesOfTheFolderSection)
{
    m_prefix.write_file("drive_c/WORK/pdoxwork.ini", GetParam().contents);
    EXPECT_EQ(read("C:\\WORK", GetParam().patterns), GetParam().expected);
}

constexpr const char* kMixed = "[Other]\r\nhidden.db\r\n[Folder]\r\n  Orders.DB  a comment\r\nCUSTOMER.db\r\n"
                               "notes.txt\r\nREADME\r\nform.fsl\r\n\r\n[Next]\r\nafter.db\r\n";

INSTANTIATE_TEST_SUITE_P(Files, FolderEntriesTest,
    testing::Values(
        FolderCase {"every_entry", kMixed, "*.*", {"orders.db", "customer.db", "notes.txt", "readme", "form.fsl"}},
        FolderCase {"by_extension", kMixed, "*.db", {"orders.db", "customer.db"}},
        // Only the extension counts: a name before it is not compared.
        FolderCase {"name_part_ignored", kMixed, "cust*.db", {"orders.db", "customer.db"}},
        FolderCase {"pattern_list", kMixed, "*.txt,*.FSL", {"notes.txt", "form.fsl"}},
        FolderCase {"star_alone_takes_names_without_a_dot", kMixed, "*", {"readme"}},
        FolderCase {"no_folder_section", "[Other]\nx.db\n", "*.*", {}},
        FolderCase {"section_name_is_case_sensitive", "[folder]\nx.db\n", "*.*", {}},
        FolderCase {"rest_of_section_line_ignored", "[Folder] first\nx.db\n", "*.*", {"x.db"}},
        FolderCase {"section_to_end_of_file_without_line_end", "[Folder]\nx.db\ny.db", "*.*", {"x.db", "y.db"}},
        FolderCase {"line_of_spaces_is_the_empty_entry", "[Folder]\n   \nx.db\n", "*", {""}},
        FolderCase {"multi_dot_extension", "[Folder]\narchive.tar.gz\n", "*.tar.gz", {"archive.tar.gz"}}),
    [](const testing::TestParamInfo<FolderCase>& info) { return std::string(info.param.id); });

TEST(FolderEntriesFileTest, AMissingFileGivesNoEntries)
{
    testing_support::TestPrefix prefix;
    EXPECT_EQ(read("C:\\NOWHERE", "*.*"), Entries {});
}

TEST(FolderEntriesFileTest, ADirectoryEndingInABackslashNamesTheSameFile)
{
    testing_support::TestPrefix prefix;
    prefix.write_file("drive_c/pdoxwork.ini", "[Folder]\nroot.db\n");
    EXPECT_EQ(read("C:\\", "*.*"), Entries {"root.db"});
}

class FolderSettingTest : public LibraryTest {
protected:
    std::string profile_folder()
    {
        char buffer[32] = {};
        win::GetProfileString("Scrivo", "Folder", "(none)", buffer, sizeof buffer);
        return buffer;
    }

    testing_support::TestPrefix m_prefix;
};

TEST_F(FolderSettingTest, ReadsTheProfileOnlyAtTheFirstCallThatUsesFolders)
{
    win::WriteProfileString("Scrivo", "Folder", "1");
    EXPECT_EQ(QBUSEFOLDERS(5), 1);
    win::WriteProfileString("Scrivo", "Folder", "0");
    EXPECT_EQ(QBUSEFOLDERS(7), 7);
    EXPECT_EQ(quillbox::g_browser->folders.folder_value, 1);
}

TEST_F(FolderSettingTest, AFirstCallWithoutFoldersNeverReadsTheProfile)
{
    win::WriteProfileString("Scrivo", "Folder", "1");
    EXPECT_EQ(QBUSEFOLDERS(0), 0);
    EXPECT_EQ(QBUSEFOLDERS(1), 1);
    EXPECT_EQ(quillbox::g_browser->folders.folder_value, 0);
}

TEST_F(FolderSettingTest, TheModuleEndSavesTheValueOnlyWhenFoldersAreUsed)
{
    QBUSEFOLDERS(1);
    quillbox::g_browser->folders.folder_value = 3;
    WEP(0);
    EXPECT_EQ(profile_folder(), "3");

    quillbox::construct_module_objects();
    win::WriteProfileString("Scrivo", "Folder", "9");
    QBUSEFOLDERS(0);
    WEP(0);
    EXPECT_EQ(profile_folder(), "9");
    quillbox::construct_module_objects();
}

} // namespace
