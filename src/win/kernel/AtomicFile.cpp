#include "win/kernel/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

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

// The path a chain of symbolic links ends at (which may not exist yet), so
// that a rewrite replaces the file rather than the link; the path itself
// when it is no link.
std::string link_target(const std::string& path)
{
    std::string current = path;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return current;
        char target[PATH_MAX];
        ssize_t length = ::readlink(current.c_str(), target, sizeof target - 1);
        if (length <= 0)
            return current;
        std::string next(target, static_cast<size_t>(length));
        current = next.front() == '/' ? next : folder_of(current) + "/" + next;
    }
    return current;
}

bool fail_with(std::string* error, const std::string& message)
{
    if (error)
        *error = message;
    return false;
}

// Writes into what is there (a device, a FIFO, an open descriptor's file)
// without replacing it.
bool write_in_place(const std::string& path, std::string_view bytes, std::string* error)
{
    int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return fail_with(error, "cannot write " + path + ": " + std::strerror(errno));
    bool ok = write_all(fd, bytes);
    const int saved = errno;
    ok = ::close(fd) == 0 && ok;
    return ok || fail_with(error, "cannot write " + path + ": " + std::strerror(saved));
}

bool written_in_place(const struct stat& info)
{
    return S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) || S_ISFIFO(info.st_mode);
}

// "/dev/stdout", "/dev/fd/3", "/proc/self/fd/1": the file behind an open
// descriptor, which the descriptor's owner keeps using; replacing it would
// leave the owner writing into a file that no longer has a name.
bool names_a_descriptor(const std::string& path)
{
    for (const char* start : {"/dev/stdout", "/dev/stderr", "/dev/fd/", "/proc/self/fd/"})
        if (path.rfind(start, 0) == 0)
            return true;
    return false;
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

bool replace_file_atomically(const std::string& host_path, std::string_view bytes, std::string* error)
{
    if (names_a_descriptor(host_path))
        return write_in_place(host_path, bytes, error);
    const std::string target = link_target(host_path);
    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (exists && written_in_place(info))
        return write_in_place(target, bytes, error);
    if (!is_writable_target(host_path, error))
        return false;
    const mode_t mode = exists ? (info.st_mode & 07777) : default_file_mode();
    std::string temporary = write_temporary(target, bytes, mode);
    if (temporary.empty())
        return fail_with(error, "cannot write " + host_path + ": " + std::strerror(errno));
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        const int saved = errno;
        ::unlink(temporary.c_str());
        return fail_with(error, "cannot write " + host_path + ": " + std::strerror(saved));
    }
    sync_folder(folder_of(target));
    return true;
}

bool is_writable_target(const std::string& host_path, std::string* error)
{
    struct stat info {};
    if (names_a_descriptor(host_path) || ::stat(link_target(host_path).c_str(), &info) != 0 || S_ISREG(info.st_mode)
        || written_in_place(info))
        return true;
    return fail_with(error, "cannot write " + host_path + ": it is " + (S_ISDIR(info.st_mode) ? "a folder" : "no regular file")
                         + ", and is never replaced");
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
