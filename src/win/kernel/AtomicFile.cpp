#include "win/kernel/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

namespace win {
namespace {

std::string folder_of(const std::string& path)
{
    size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool write_all(int fd, std::string_view bytes)
{
    while (!bytes.empty()) {
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

void sync_folder(const std::string& folder)
{
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// The real file behind a symbolic link, so that a rewrite replaces the file
// rather than the link; the path itself otherwise.
std::string link_target(const std::string& path)
{
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
        return path;
    char resolved[PATH_MAX];
    return ::realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

mode_t default_file_mode()
{
    mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Writes bytes to a new temporary file beside target; its path, or empty.
std::string write_temporary(const std::string& target, std::string_view bytes, mode_t mode)
{
    std::string temporary = target + ".XXXXXX";
    int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0)
        return {};
    bool ok = ::fchmod(fd, mode) == 0 && write_all(fd, bytes) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

} // namespace

std::optional<std::string> read_config_file(const std::string& host_path)
{
    int fd = ::open(host_path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return std::nullopt;
    struct stat info {};
    std::optional<std::string> bytes;
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && static_cast<size_t>(info.st_size) <= kMaxConfigFileSize) {
        std::string data;
        char chunk[16384];
        for (;;) {
            ssize_t got = ::read(fd, chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                if (got == 0)
                    bytes = std::move(data);
                break;
            }
            data.append(chunk, static_cast<size_t>(got));
            if (data.size() > kMaxConfigFileSize)
                break; // grew while being read
        }
    }
    ::close(fd);
    return bytes;
}

bool replace_file_atomically(const std::string& host_path, std::string_view bytes)
{
    std::string target = link_target(host_path);
    struct stat info {};
    mode_t mode = ::stat(target.c_str(), &info) == 0 ? (info.st_mode & 07777) : default_file_mode();
    std::string temporary = write_temporary(target, bytes, mode);
    if (temporary.empty())
        return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    sync_folder(folder_of(target));
    return true;
}

bool create_file_once(const std::string& host_path, std::string_view bytes)
{
    struct stat info {};
    if (::lstat(host_path.c_str(), &info) == 0)
        return true;
    std::string temporary = write_temporary(host_path, bytes, default_file_mode());
    if (temporary.empty())
        return false;
    // link() fails when the name was taken meanwhile; either way one complete file exists.
    bool created = ::link(temporary.c_str(), host_path.c_str()) == 0 || errno == EEXIST;
    ::unlink(temporary.c_str());
    if (created)
        sync_folder(folder_of(host_path));
    return created;
}

} // namespace win
