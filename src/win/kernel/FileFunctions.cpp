// The file functions _lopen, _lcreat, _llseek, _lread, _lwrite and _lclose on
// DOS paths.
//
// Handles are small positive numbers, the lowest free one from 5 up (0 to 4
// are the standard devices on DOS), so that a handle is a plain index into the
// table of open files. A closed handle is invalid until it is handed out again.
//
// Opening: _lopen opens an existing file only (never a directory), for OF_READ,
// OF_WRITE or OF_READWRITE; the sharing flags are accepted and do not restrict
// other openers. _lcreat creates the file or cuts it to 0 bytes, open for
// reading and writing; attribute 1 (read only) makes the new file read-only.
// Names with wildcards are refused, as DOS refuses them.
#include "win/kernel/BufferedFile.h"
#include "win/kernel/DosPath.h"
#include "win/kernel/kernel.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <vector>

namespace win {
namespace {

constexpr int kFirstHandle = 5;
constexpr size_t kMaxOpenFiles = 4096;
constexpr UINT kTransferError = 0xFFFF;

// Never destroyed: a module may close its files from its unload entry.
std::vector<std::unique_ptr<BufferedFile>>& open_files()
{
    static auto* files = new std::vector<std::unique_ptr<BufferedFile>>;
    return *files;
}

BufferedFile* file_of(HFILE handle)
{
    auto& files = open_files();
    if (handle < kFirstHandle || static_cast<size_t>(handle - kFirstHandle) >= files.size())
        return nullptr;
    return files[handle - kFirstHandle].get();
}

HFILE add_file(int fd, bool readable, bool writable)
{
    auto& files = open_files();
    size_t slot = 0;
    while (slot < files.size() && files[slot])
        ++slot;
    if (slot >= kMaxOpenFiles) {
        ::close(fd);
        return HFILE_ERROR;
    }
    if (slot == files.size())
        files.emplace_back();
    files[slot] = std::make_unique<BufferedFile>(fd, readable, writable);
    return static_cast<HFILE>(kFirstHandle + slot);
}

// After a handle changed its file, no other handle may serve old bytes.
void drop_other_buffers(const BufferedFile& changed)
{
    for (auto& other : open_files())
        if (other && other.get() != &changed && other->same_file(changed))
            other->drop_buffer();
}

// The host path of a file name, empty when it cannot name a file.
std::string file_host_path(LPCSTR dos_path)
{
    if (!dos_path)
        return {};
    std::string_view text = dos_path;
    if (text.find_first_of("*?") != std::string_view::npos)
        return {};
    std::optional<DosPath> path = parse_dos_path(text);
    if (!path || path->components.empty())
        return {};
    return locate(*path).host_path;
}

} // namespace

HFILE _lopen(LPCSTR dos_path, int16_t mode)
{
    static constexpr int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
    const int access = mode & 0x0003;
    std::string host = file_host_path(dos_path);
    if (access > 2 || host.empty())
        return HFILE_ERROR;
    int fd = ::open(host.c_str(), kAccess[access] | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return HFILE_ERROR;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        ::close(fd);
        return HFILE_ERROR;
    }
    return add_file(fd, access != 1, access != 0);
}

HFILE _lcreat(LPCSTR dos_path, int16_t attribute)
{
    std::string host = file_host_path(dos_path);
    if (host.empty())
        return HFILE_ERROR;
    const mode_t permissions = (attribute & _A_RDONLY) ? 0444 : 0666;
    int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOCTTY, permissions);
    if (fd < 0)
        return HFILE_ERROR;
    HFILE handle = add_file(fd, true, true);
    if (BufferedFile* created = file_of(handle))
        drop_other_buffers(*created);
    return handle;
}

LONG _llseek(HFILE file, LONG offset, int16_t origin)
{
    BufferedFile* open = file_of(file);
    if (!open)
        return -1;
    std::optional<int64_t> position = open->seek(offset, origin);
    if (!position || *position > LONG_MAX)
        return -1;
    return static_cast<LONG>(*position);
}

UINT _lread(HFILE file, void* buffer, UINT count)
{
    BufferedFile* open = file_of(file);
    if (!open || (!buffer && count > 0))
        return kTransferError;
    std::optional<size_t> got = open->read(buffer, count);
    return got ? static_cast<UINT>(*got) : kTransferError;
}

// A count of 0 cuts the file at the current position, as on DOS.
UINT _lwrite(HFILE file, const void* buffer, UINT count)
{
    BufferedFile* open = file_of(file);
    if (!open || (!buffer && count > 0))
        return kTransferError;
    std::optional<size_t> put = count == 0 ? (open->truncate_here() ? std::optional<size_t>(0) : std::nullopt)
                                           : open->write(buffer, count);
    if (put)
        drop_other_buffers(*open);
    return put ? static_cast<UINT>(*put) : kTransferError;
}

HFILE _lclose(HFILE file)
{
    if (!file_of(file))
        return HFILE_ERROR;
    open_files()[file - kFirstHandle].reset();
    return 0;
}

} // namespace win
