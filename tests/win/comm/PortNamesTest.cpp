// Port names: only COM1 to COM9 with a mapping in [Ports] reach a device.
// Every other name is refused before any path is looked at, and a mapping
// that is no terminal is refused before anything is opened; an inotify watch
// on the folders involved proves that nothing there was opened.
#include "win/comm/PseudoTerminal.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using namespace win;
using testing_support::map_ports;

// Records the opens of anything in one folder.
class OpenWatch {
public:
    explicit OpenWatch(const std::string& folder)
    {
        m_fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (m_fd >= 0)
            ::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN | IN_ACCESS | IN_MODIFY);
    }
    ~OpenWatch()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool ready() const { return m_fd >= 0; }
    // True when something in the folder was opened since the last call.
    bool touched()
    {
        char events[4096];
        bool any = false;
        while (::read(m_fd, events, sizeof events) > 0)
            any = true;
        return any;
    }

private:
    int m_fd = -1;
};

class PortNamesTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = m_prefix.path() + "/devices";
        std::filesystem::create_directories(m_folder);
        // Files named like ports and like the devices the names might be
        // taken for.
        for (const char* name : {"COM1", "COM5", "com1", "ttyS0", "file"})
            std::ofstream(m_folder + "/" + name) << "must stay untouched";
        ::mkfifo((m_folder + "/fifo").c_str(), 0600);
        m_previous = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
    }
    void TearDown() override { std::filesystem::current_path(m_previous); }

    testing_support::TestPrefix m_prefix;
    std::string m_folder;
    std::filesystem::path m_previous;
};

TEST_F(PortNamesTest, MalformedNamesAreRefusedWithoutTouchingAnyPath)
{
    map_ports(m_prefix, {{"COM1", m_folder + "/COM1"}});
    OpenWatch watch(m_folder);
    ASSERT_TRUE(watch.ready());
    watch.touched(); // the map written above
    std::string absolute = m_folder + "/COM1";
    const char* names[] = {"", "COM", "COM0", "COM10", "COM1 ", " COM1", "COM1:", "COMX", "LPT1", "AUX",
                           "ttyS0", "file", "fifo", "./COM1", "COM1/..", "C:\\COM1", absolute.c_str(),
                           "../devices/COM1"};
    for (const char* name : names)
        EXPECT_EQ(OpenComm(name, 64, 64), IE_BADID) << '"' << name << '"';
    EXPECT_EQ(OpenComm(nullptr, 64, 64), IE_BADID);
    EXPECT_FALSE(watch.touched());
}

TEST_F(PortNamesTest, UnmappedPortsAreRefusedWithoutTouchingAnyPath)
{
    // COM5 has no entry; COM2 is switched off; COM3 and COM4 name relative
    // paths, which depend on the current folder and are no device names.
    m_prefix.write_file("system.ini", "[Ports]\nCOM2=\nCOM3=COM1\nCOM4=devices/COM1\n");
    OpenWatch watch(m_folder);
    ASSERT_TRUE(watch.ready());
    watch.touched();
    for (const char* name : {"COM2", "COM3", "COM4", "COM5", "com9"})
        EXPECT_EQ(OpenComm(name, 64, 64), IE_BADID) << name;
    EXPECT_FALSE(watch.touched());
}

TEST_F(PortNamesTest, MappingsThatAreNoTerminalAreRefusedAsMissingHardware)
{
    map_ports(m_prefix, {{"COM1", m_folder + "/file"}, {"COM2", m_folder + "/fifo"}, {"COM3", m_folder},
                         {"COM4", m_folder + "/missing"}, {"COM5", "/dev/null"}});
    OpenWatch watch(m_folder);
    ASSERT_TRUE(watch.ready());
    watch.touched();
    for (const char* name : {"COM1", "COM2", "COM3", "COM4", "COM5"})
        EXPECT_EQ(OpenComm(name, 64, 64), IE_HARDWARE) << name;
    EXPECT_FALSE(watch.touched()) << "only character devices are opened";
    EXPECT_EQ(CloseComm(4), IE_NOPEN) << "/dev/null was opened, found no terminal and was closed";
}

TEST_F(PortNamesTest, ADefaultMappingNamesTheSerialDevices)
{
    // Without a [Ports] section COM1 stands for /dev/ttyS0 (which may or may
    // not exist here); COM5 has no default.
    m_prefix.write_file("system.ini", "");
    EXPECT_EQ(system_setting("Ports", "COM1"), "/dev/ttyS0");
    EXPECT_EQ(OpenComm("COM5", 64, 64), IE_BADID);
}

} // namespace
