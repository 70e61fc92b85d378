// Whole-file writes by what is at the path: files are replaced, links
// followed, devices and pipes written in place, folders and sockets refused.
#include "KernelFixture.h"
#include "win/kernel/AtomicFile.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <future>
#include <sstream>

namespace kernel_tests {
namespace {

namespace fs = std::filesystem;

class AtomicFileTest : public KernelTest {
protected:
    std::string read(const std::string& path) const
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

TEST_F(AtomicFileTest, ARegularFileIsReplacedAndKeepsItsPermissions)
{
    const std::string path = host("a.txt");
    m_prefix.write_file("a.txt", "old");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(win::replace_file_atomically(path, "new"));
    EXPECT_EQ(read(path), "new");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    EXPECT_EQ(names_in(m_prefix.path()).count("a.txt.XXXXXX"), 0u);
}

TEST_F(AtomicFileTest, LinksAreFollowedAndKept)
{
    // A link to a file, a link to a link, and a dangling link: the file at the
    // end of each is written, the links stay links.
    m_prefix.write_file("target.txt", "old");
    fs::create_symlink("target.txt", host("link"));
    fs::create_symlink(host("link"), host("link-to-link"));
    fs::create_symlink("not-yet.txt", host("dangling"));
    for (const char* name : {"link", "link-to-link", "dangling"}) {
        ASSERT_TRUE(win::replace_file_atomically(host(name), name)) << name;
        EXPECT_TRUE(fs::is_symlink(host(name))) << name;
        EXPECT_EQ(read(host(name)), name);
    }
    EXPECT_EQ(read(host("target.txt")), "link-to-link");
    EXPECT_EQ(read(host("not-yet.txt")), "dangling");
}

TEST_F(AtomicFileTest, AFifoIsWrittenInPlace)
{
    const std::string fifo = host("pipe");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    auto reader = std::async(std::launch::async, [&] { return read(fifo); });
    ASSERT_TRUE(win::replace_file_atomically(fifo, "through the pipe"));
    EXPECT_EQ(reader.get(), "through the pipe");
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

TEST_F(AtomicFileTest, TheNullDeviceIsWrittenNeverReplaced)
{
    // Written through a link too, as /dev/stdout leads to whatever it is.
    fs::create_symlink("/dev/null", host("to-null"));
    for (const std::string& path : {std::string("/dev/null"), host("to-null")}) {
        std::string error;
        EXPECT_TRUE(win::is_writable_target(path, &error)) << error;
        EXPECT_TRUE(win::replace_file_atomically(path, "discarded", &error)) << error;
        struct stat info {};
        ASSERT_EQ(::lstat("/dev/null", &info), 0);
        ASSERT_TRUE(S_ISCHR(info.st_mode)) << "/dev/null was replaced: restore it with mknod -m 666 /dev/null c 1 3";
    }
    EXPECT_TRUE(fs::is_symlink(host("to-null")));
}

TEST_F(AtomicFileTest, FoldersAndSocketsAreRefusedAndKept)
{
    fs::create_directories(host("folder/inside"));
    fs::create_symlink(host("folder"), host("link-to-folder"));
    const std::string socket_path = host("socket");
    int socket_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(socket_fd, 0);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, socket_path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(socket_fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const std::string& path : {host("folder"), host("link-to-folder"), socket_path}) {
        std::string checked, written;
        EXPECT_FALSE(win::is_writable_target(path, &checked)) << path;
        EXPECT_FALSE(win::replace_file_atomically(path, "x", &written)) << path;
        EXPECT_NE(written.find(path), std::string::npos) << written;
        EXPECT_NE(written.find("never replaced"), std::string::npos) << written;
        EXPECT_EQ(checked, written);
    }
    ::close(socket_fd);
    EXPECT_TRUE(fs::is_directory(host("folder/inside")));
    EXPECT_TRUE(fs::is_socket(socket_path));
}

} // namespace
} // namespace kernel_tests
