// The DOS namespace: drives, lookup ignoring case, relative paths, ".." that
// stops at the root, and the run time's drive and directory functions.
#include "KernelFixture.h"

namespace kernel_tests {
namespace {

namespace fs = std::filesystem;

class DosPathTest : public KernelTest {
protected:
    void SetUp() override
    {
        write_system_ini("[Drives]\nC=" + drive_c() + "\nD=" + host("ddrive") + "\nN=" + drive_c() + "/Data/Sub\nZ=\n");
        m_prefix.write_file("drive_c/Data/Sub/file.TXT", "x");
        m_prefix.write_file("drive_c/readme", "x");
        m_prefix.write_file("drive_c/Dup/Two.txt", "x");
        m_prefix.write_file("drive_c/Dup/TWO.TXT", "x");
        fs::create_directories(host("ddrive/Work"));
    }

    std::string cwd(int drive) const
    {
        char buffer[256];
        const char* result = win::_getdcwd(drive, buffer, sizeof buffer);
        return result ? result : "(null)";
    }
};

TEST_F(DosPathTest, MapsAbsolutePaths)
{
    struct Case {
        const char* dos;
        std::string host; // below the prefix; "" for no mapping
    };
    const Case cases[] = {
        {"C:\\DATA\\SUB\\FILE.TXT", "drive_c/Data/Sub/file.TXT"},
        {"c:/data/sub/file.txt", "drive_c/Data/Sub/file.TXT"},
        {"C:\\Data\\Sub\\File.Txt", "drive_c/Data/Sub/file.TXT"},
        {"C:\\DATA\\NEW.TXT", "drive_c/Data/NEW.TXT"},       // a new name keeps its case
        {"C:\\NOPE\\Deeper\\X.TXT", "drive_c/NOPE/Deeper/X.TXT"},
        {"C:\\DUP\\two.txt", "drive_c/Dup/TWO.TXT"},          // several candidates: the first in byte order
        {"C:\\Dup\\Two.txt", "drive_c/Dup/Two.txt"},          // an exact name wins
        {"C:\\DATA\\.\\SUB\\\\", "drive_c/Data/Sub"},
        {"C:\\DATA\\..\\README", "drive_c/readme"},
        {"C:\\..\\..\\README", "drive_c/readme"},              // ".." stops at the root
        {"C:\\DATA\\..\\..\\..\\system.ini", "drive_c/system.ini"},
        {"C:..\\..\\", "drive_c"},
        {"C:", "drive_c"},
        {"C:\\", "drive_c"},
        {"d:\\work\\a.db", "ddrive/Work/a.db"},
        {"N:\\FILE.TXT", "drive_c/Data/Sub/file.TXT"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::dos_to_host_path(c.dos), host(c.host)) << c.dos;
    EXPECT_EQ(win::dos_to_host_path("Z:\\etc"), "") << "this system.ini has no Z";
}

TEST_F(DosPathTest, RefusesMalformedAndUnmappedPaths)
{
    for (const char* dos : {"", "Q:\\X", "1:\\X", "C:\\A:B", ":work:orders.db", "\\\\server\\share\\x", "C:\\A\x01" "B",
             "C:\\A\nB"})
        EXPECT_EQ(win::dos_to_host_path(dos), "") << dos;
    EXPECT_EQ(win::dos_to_host_path(std::string(5000, 'a')), "");
    EXPECT_EQ(win::dos_full_path("Q:\\X"), "");
    EXPECT_EQ(win::dos_full_path("C:\\A:B"), "");
}

TEST_F(DosPathTest, RelativePathsUseTheCurrentDriveAndDirectory)
{
    ASSERT_EQ(win::_chdir("c:\\data"), 0);
    ASSERT_EQ(win::_chdir("D:\\WORK"), 0);
    struct Case {
        const char* dos;
        const char* host;
    };
    const Case cases[] = {
        {"SUB\\FILE.TXT", "drive_c/Data/Sub/file.TXT"},
        {".\\sub", "drive_c/Data/Sub"},
        {"..\\README", "drive_c/readme"},
        {"..\\..\\..\\README", "drive_c/readme"},
        {"\\README", "drive_c/readme"},
        {"/readme", "drive_c/readme"},
        {"C:SUB", "drive_c/Data/Sub"},
        {"D:a.db", "ddrive/Work/a.db"},
        {"D:..\\b.db", "ddrive/b.db"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::dos_to_host_path(c.dos), host(c.host)) << c.dos;
}

TEST_F(DosPathTest, FullPathFoldsDotsAndUpperCasesTheDrive)
{
    ASSERT_EQ(win::_chdir("C:\\DATA"), 0);
    struct Case {
        const char* dos;
        const char* full;
    };
    const Case cases[] = {
        {"c:\\x\\..\\y\\.\\z.txt", "C:\\y\\z.txt"},
        {"orders.db", "C:\\Data\\orders.db"}, // the current directory as found on disk
        {"..\\..\\x", "C:\\x"},
        {"d:", "D:\\"},
        {"\\", "C:\\"},
        {"c:/a/b/", "C:\\a\\b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::dos_full_path(c.dos), c.full) << c.dos;
}

TEST_F(DosPathTest, HostPathsBackToDos)
{
    struct Case {
        std::string host;
        const char* dos;
    };
    const Case cases[] = {
        {drive_c(), "C:\\"},
        {drive_c() + "/", "C:\\"},
        {drive_c() + "/Data", "C:\\Data"},
        {drive_c() + "/Data/x/../Sub/file.TXT", "N:\\file.TXT"}, // the drive with the longest root
        {host("ddrive/Work/a.db"), "D:\\Work\\a.db"},
        {host("elsewhere"), ""},
        {"/etc/passwd", ""},
        {drive_c() + "/back\\slash", ""},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(win::host_to_dos_path(c.host), c.dos) << c.host;
}

TEST_F(DosPathTest, DefaultDriveZIsTheHostRoot)
{
    write_system_ini("");
    EXPECT_EQ(win::dos_to_host_path("Z:\\etc\\..\\tmp"), "/tmp");
    EXPECT_EQ(win::host_to_dos_path("/usr/lib"), "Z:\\usr\\lib");
    EXPECT_EQ(win::host_to_dos_path(drive_c() + "/x"), "C:\\x");
}

TEST_F(DosPathTest, StartsOnDriveCAtItsRoot)
{
    EXPECT_EQ(win::_getdrive(), 3);
    EXPECT_EQ(cwd(0), "C:\\");
    EXPECT_EQ(cwd(3), "C:\\");
    EXPECT_EQ(cwd(4), "D:\\");
}

TEST_F(DosPathTest, ChdirRecordsTheDirectoryAsFoundOnDisk)
{
    EXPECT_EQ(win::_chdir("C:\\DATA\\SUB"), 0);
    EXPECT_EQ(cwd(3), "C:\\Data\\Sub");
    EXPECT_EQ(win::_chdir(".."), 0);
    EXPECT_EQ(cwd(0), "C:\\Data");
    EXPECT_EQ(win::_chdir("..\\..\\.."), 0);
    EXPECT_EQ(cwd(0), "C:\\");
    EXPECT_EQ(win::_chdir("D:\\work"), 0);
    EXPECT_EQ(win::_getdrive(), 3) << "changing D's directory leaves the current drive";
    EXPECT_EQ(cwd(4), "D:\\Work");
}

TEST_F(DosPathTest, ChdirFailsOnAnythingButADirectory)
{
    ASSERT_EQ(win::_chdir("C:\\DATA"), 0);
    for (const char* dos : {static_cast<const char*>(nullptr), "C:\\README", "C:\\NOPE", "Q:\\", "C:\\A:B", ""})
        EXPECT_EQ(win::_chdir(dos), -1) << (dos ? dos : "null");
    EXPECT_EQ(cwd(3), "C:\\Data");
}

TEST_F(DosPathTest, ChangesTheCurrentDrive)
{
    EXPECT_EQ(win::_chdrive(4), 0);
    EXPECT_EQ(win::_getdrive(), 4);
    EXPECT_EQ(win::dos_to_host_path("WORK"), host("ddrive/Work"));
    for (int drive : {0, 1, 17, 27, -3})
        EXPECT_EQ(win::_chdrive(drive), -1) << drive;
    EXPECT_EQ(win::_getdrive(), 4);
}

TEST_F(DosPathTest, GetdcwdRefusesWhatItCannotFill)
{
    char buffer[8];
    EXPECT_EQ(win::_getdcwd(3, buffer, 4), buffer) << "\"C:\\\" and its NUL fit exactly";
    EXPECT_EQ(win::_getdcwd(3, buffer, 3), nullptr);
    EXPECT_EQ(win::_getdcwd(3, nullptr, 64), nullptr);
    EXPECT_EQ(win::_getdcwd(17, buffer, sizeof buffer), nullptr);
    EXPECT_EQ(win::_getdcwd(27, buffer, sizeof buffer), nullptr);
    ASSERT_EQ(win::_chdir("C:\\DATA\\SUB"), 0);
    EXPECT_EQ(win::_getdcwd(3, buffer, sizeof buffer), nullptr) << "C:\\Data\\Sub needs 12 bytes";
}

TEST_F(DosPathTest, RemappingADriveSendsItBackToItsRoot)
{
    ASSERT_EQ(win::_chdir("C:\\DATA"), 0);
    ASSERT_EQ(win::_chdir("D:\\WORK"), 0);
    fs::create_directories(host("other"));
    write_system_ini("[Drives]\nC=" + drive_c() + "\nD=" + host("other") + "\n");
    EXPECT_EQ(cwd(4), "D:\\");
    EXPECT_EQ(cwd(3), "C:\\Data") << "C: kept its folder";
}

} // namespace
} // namespace kernel_tests
