// The file browser and the common dialog wrappers end to end: every script of
// tests/browser/scripts runs in a fresh prefix holding a directory tree on
// two drives, a database engine configuration file, a folder file and a
// profile with the folder setting, as a host and a person would meet them.
#include "browser/EngineConfigWriter.h"
#include "script/ScriptRunner.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

using browser_tests::engine_config_bytes;

// The tree every browser script finds:
//   C:\WORK     ORDERS.DB CUSTOMER.DB ITEMS.PX NOTES.TXT README PDOXWORK.INI, REPORTS\ (Q1.DB Q2.TXT)
//   C:\         X.DB
//   C:\PRIV     PRIV.DB
//   C:\DATA     SALES.DB STOCK.DB OLD.PX, ARCHIVE\ (Y2019.DB)
//   C:\ENGINE   IDAPI.CFG: SALES = C:\DATA, ARCHIVE_OLD = C:\DATA\ARCHIVE, DISK = D:\,
//               GONE = C:\GONE (missing), REMOTE (not STANDARD)
//   D:\         DISK.DB, TOOLS\ (SETUP.TXT)
// Drive Z is switched off so that nothing outside the prefix is listed.
void build_tree(const testing_support::TestPrefix& prefix)
{
    const std::string& root = prefix.path();
    prefix.write_file("system.ini", "[Drives]\nC=" + root + "/drive_c\nD=" + root + "/drive_d\nZ=\n");
    prefix.write_file("win.ini", "[Scrivo]\nFolder=1\n");
    for (const char* file : {"ORDERS.DB", "CUSTOMER.DB", "ITEMS.PX", "NOTES.TXT", "README", "REPORTS/Q1.DB", "REPORTS/Q2.TXT"})
        prefix.write_file(std::string("drive_c/WORK/") + file, "");
    prefix.write_file("drive_c/WORK/PDOXWORK.INI",
                      "[Folder]\r\nOrders.db\r\n  Notes.TXT  a comment\r\nC:\\DATA\\SALES.DB\r\nREADME\r\n\r\n[Other]\r\nitems.px\r\n");
    prefix.write_file("drive_c/PRIV/PRIV.DB", "");
    prefix.write_file("drive_c/X.DB", "");
    for (const char* file : {"SALES.DB", "STOCK.DB", "OLD.PX", "ARCHIVE/Y2019.DB"})
        prefix.write_file(std::string("drive_c/DATA/") + file, "");
    prefix.write_file("drive_d/DISK.DB", "");
    prefix.write_file("drive_d/TOOLS/SETUP.TXT", "");
    prefix.write_file("drive_c/ENGINE/IDAPI.CFG",
                      engine_config_bytes({{"SALES", "STANDARD", "C:\\DATA"},
                                           {"REMOTE", "ORACLE", ""},
                                           {"ARCHIVE_OLD", "standard", "C:\\DATA\\ARCHIVE"},
                                           {"DISK", "STANDARD", "D:\\"},
                                           {"GONE", "STANDARD", "C:\\GONE"}}));
}

std::vector<std::string> browser_scripts()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(BROWSER_SCRIPTS_DIR))
        if (entry.path().extension() == ".qbs")
            names.push_back(entry.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

class BrowserScriptTest : public testing::TestWithParam<std::string> {
protected:
    testing_support::TestPrefix m_prefix;
};

TEST_P(BrowserScriptTest, Passes)
{
    build_tree(m_prefix);
    std::ostringstream transcript;
    bool passed;
    {
        script::ScriptRunner runner(transcript);
        passed = runner.run_file(std::string(BROWSER_SCRIPTS_DIR) + "/" + GetParam() + ".qbs");
        EXPECT_TRUE(passed) << runner.failure() << "\n" << transcript.str();
    }
}

INSTANTIATE_TEST_SUITE_P(Scripts, BrowserScriptTest, testing::ValuesIn(browser_scripts()),
    [](const testing::TestParamInfo<std::string>& info) {
        std::string name = info.param;
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// The folder value chosen in a session is in the profile once the library is unloaded.
TEST(BrowserFolderSaveTest, TheFolderSettingIsWrittenBackAtUnload)
{
    testing_support::TestPrefix prefix;
    build_tree(prefix);
    std::ostringstream transcript;
    {
        script::ScriptRunner runner(transcript);
        ASSERT_TRUE(runner.run_text("QBUSEFOLDERS 1\nexpect result 1\n", "folders")) << runner.failure();
        prefix.write_file("win.ini", "[Scrivo]\nFolder=0\n");
    }
    EXPECT_NE(prefix.read_file("win.ini").find("Folder=1"), std::string::npos) << prefix.read_file("win.ini");
}

} // namespace
