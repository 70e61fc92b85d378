// The prefix: created with defaults on first use, never overwriting what is
// there, and read with defaults whatever state system.ini is in.
#include "KernelFixture.h"

#include <cstdlib>
#include <fstream>

namespace kernel_tests {
namespace {

namespace fs = std::filesystem;

class PrefixTest : public KernelTest {};

TEST_F(PrefixTest, FirstUseCreatesFolderWithDefaultFiles)
{
    EXPECT_EQ(win::prefix_directory(), m_prefix.path());
    EXPECT_TRUE(fs::is_directory(drive_c()));
    EXPECT_EQ(m_prefix.read_file("win.ini"), "");
    std::string system_ini = m_prefix.read_file("system.ini");
    EXPECT_NE(system_ini.find("[Drives]\nC=" + drive_c() + "\nZ=/\n"), std::string::npos) << system_ini;
    for (const char* line : {"COM1=/dev/ttyS0", "COM4=/dev/ttyS3", "Backend=auto", ";Width=1024", ";Height=768",
             "[Modules]\n", "Path=\n", "[Help]\n", "Viewer=\n"})
        EXPECT_NE(system_ini.find(line), std::string::npos) << line;
}

TEST_F(PrefixTest, CreatesMissingPrefixFolder)
{
    std::string nested = host("deeper/prefix");
    win::set_prefix_directory(nested + "/");
    EXPECT_EQ(win::prefix_directory(), nested);
    EXPECT_TRUE(fs::is_regular_file(nested + "/system.ini"));
    EXPECT_TRUE(fs::is_regular_file(nested + "/win.ini"));
    EXPECT_TRUE(fs::is_directory(nested + "/drive_c"));
    win::set_prefix_directory(m_prefix.path());
}

TEST_F(PrefixTest, EmptyPathMeansTheEnvironmentsPrefix)
{
    win::set_prefix_directory("");
    EXPECT_EQ(win::prefix_directory(), std::getenv("QUILLBOX_PREFIX"));
    win::set_prefix_directory(m_prefix.path());
}

TEST_F(PrefixTest, ExistingFilesAreKeptAndOverlayTheDefaults)
{
    write_system_ini("[Display]\nWidth=640\n");
    m_prefix.write_file("win.ini", "[intl]\nsDecimal=,\n");
    EXPECT_EQ(win::system_setting("Display", "Width"), "640");
    EXPECT_EQ(win::system_setting("display", "HEIGHT"), "768");
    EXPECT_EQ(win::system_setting("Drives", "C"), drive_c());
    EXPECT_EQ(m_prefix.read_file("system.ini"), "[Display]\nWidth=640\n");
    EXPECT_EQ(m_prefix.read_file("win.ini"), "[intl]\nsDecimal=,\n");
}

TEST_F(PrefixTest, DefaultSettings)
{
    struct Case {
        const char* section;
        const char* key;
        const char* fallback;
        std::string expected;
    };
    const Case cases[] = {
        {"Drives", "C", "", drive_c()},
        {"drives", "z", "", "/"},
        {"Drives", "D", "none", "none"},
        {"Ports", "COM1", "", "/dev/ttyS0"},
        {"Ports", "COM3", "", "/dev/ttyS2"},
        {"Display", "Backend", "", "auto"},
        {"Display", "Width", "", "1024"},
        {"Modules", "Path", "", ""},
        {"Help", "Viewer", "less", ""}, // present in the file, empty: the file wins
        {"Nowhere", "Key", "fallback", "fallback"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::system_setting(c.section, c.key, c.fallback), c.expected) << c.section << "/" << c.key;
}

// Whatever happened to system.ini, the settings read as the defaults, and
// good lines of a damaged file still count.
TEST_F(PrefixTest, MissingUnreadableOrDamagedSystemIni)
{
    struct Case {
        const char* name;
        void (*damage)(const std::string& path);
        const char* width;
        const char* com1;
    };
    const Case cases[] = {
        {"missing", [](const std::string& path) { fs::remove(path); }, "1024", "/dev/ttyS0"},
        {"directory", [](const std::string& path) { fs::remove(path), fs::create_directory(path); }, "1024", "/dev/ttyS0"},
        {"empty", [](const std::string& path) { std::ofstream(path, std::ios::trunc); }, "1024", "/dev/ttyS0"},
        {"binary", [](const std::string& path) {
             std::ofstream(path, std::ios::binary) << std::string("\x7f" "ELF\0\0\x01\x02\xff\xfe=\n[\x80\x81]\x00", 16);
         }, "1024", "/dev/ttyS0"},
        {"damaged lines", [](const std::string& path) {
             std::ofstream(path, std::ios::binary)
                 << "garbage without equals\n"
                 << "[Display\nWidth=1\n"           // under a broken header: belongs nowhere
                 << "[Ports]\n=no key\nCOM1=/dev/ttyUSB0\n"
                 << std::string("COM2=\0zero\n", 11) // a NUL byte: skipped
                 << "[Display]   trailing junk\nHeight=600\n";
         }, "1024", "/dev/ttyUSB0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        win::prefix_directory();
        c.damage(host("system.ini"));
        EXPECT_EQ(win::system_setting("Display", "Width"), c.width);
        EXPECT_EQ(win::system_setting("Ports", "COM1"), c.com1);
        EXPECT_EQ(win::system_setting("Ports", "COM2"), "/dev/ttyS1");
        EXPECT_EQ(win::system_setting("Drives", "C"), drive_c());
        std::error_code ignored;
        fs::remove_all(host("system.ini"), ignored);
    }
    EXPECT_EQ(win::system_setting("Display", "Height"), "768");
}

TEST_F(PrefixTest, DamagedLinesDoNotHideGoodOnes)
{
    write_system_ini("[Display]   trailing junk\nHeight=600\n");
    EXPECT_EQ(win::system_setting("Display", "Height"), "600");
}

TEST_F(PrefixTest, EditsOfSystemIniTakeEffectAtTheNextCall)
{
    EXPECT_EQ(win::system_setting("Display", "Width"), "1024");
    write_system_ini("[Display]\nWidth=800\n[Drives]\nD=" + host("ddrive") + "\nZ=\n");
    EXPECT_EQ(win::system_setting("Display", "Width"), "800");
    EXPECT_EQ(win::dos_to_host_path("D:\\X"), host("ddrive/X"));
    EXPECT_EQ(win::dos_to_host_path("Z:\\etc"), "") << "an empty value switches a default drive off";
}

TEST_F(PrefixTest, RelativeDriveFoldersAreBelowThePrefix)
{
    write_system_ini("[Drives]\nE=data/e/\n");
    EXPECT_EQ(win::dos_to_host_path("E:\\F.TXT"), host("data/e/F.TXT"));
}

TEST_F(PrefixTest, NewPrefixResetsDrivesAndCurrentDirectories)
{
    fs::create_directories(host("drive_c/SUB"));
    ASSERT_EQ(win::_chdir("C:\\SUB"), 0);
    ASSERT_EQ(win::_chdrive(26), 0);
    ASSERT_EQ(win::_chdir("\\etc"), 0);

    testing_support::TestPrefix other;
    EXPECT_EQ(win::_getdrive(), 3);
    char buffer[64];
    EXPECT_STREQ(win::_getdcwd(3, buffer, sizeof buffer), "C:\\");
    EXPECT_STREQ(win::_getdcwd(26, buffer, sizeof buffer), "Z:\\");
    EXPECT_EQ(win::dos_to_host_path("C:\\X"), other.path() + "/drive_c/X");
}

TEST_F(PrefixTest, AFolderThatCannotServeIsNamedAndTheDefaultsHold)
{
    m_prefix.write_file("a-file", "x");
    struct Case {
        const char* id;
        std::string path;
        const char* problem;
    };
    const Case cases[] = {
        {"in-proc", "/proc/quillbox-nope", "cannot be created"},
        {"a-file", host("a-file"), "is not a folder"},
        {"below-a-file", host("a-file/prefix"), "cannot be created"},
    };
    for (const Case& c : cases) {
        win::set_prefix_directory(c.path);
        const std::string problem = win::prefix_problem();
        EXPECT_NE(problem.find("the prefix " + c.path + " " + c.problem), std::string::npos) << c.id << ": " << problem;
        EXPECT_EQ(win::system_setting("Display", "Width"), "1024") << c.id;
        EXPECT_EQ(win::system_setting("Drives", "Z"), "/") << c.id;
    }
    win::set_prefix_directory(m_prefix.path());
    EXPECT_EQ(win::prefix_problem(), "");
}

TEST_F(PrefixTest, TheLayerAloneReportsABadPrefixOnce)
{
    win::set_prefix_directory("/proc/quillbox-nope");
    testing::internal::CaptureStderr();
    win::prefix_directory();
    win::prefix_directory();
    win::system_setting("Display", "Width");
    const std::string told = testing::internal::GetCapturedStderr();
    EXPECT_NE(told.find("/proc/quillbox-nope cannot be created"), std::string::npos) << told;
    EXPECT_EQ(told.find("quillbox:"), told.rfind("quillbox:")) << "reported more than once: " << told;
    win::set_prefix_directory(m_prefix.path());
}

} // namespace
} // namespace kernel_tests
