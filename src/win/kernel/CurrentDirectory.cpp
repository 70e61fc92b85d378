// The C run time's drive and directory functions on the DOS namespace.
#include "win/kernel/DosPath.h"
#include "win/kernel/kernel.h"

#include <sys/stat.h>

#include <cstring>

namespace win {
namespace {

// 1 = A ... 26 = Z; 0 for anything else.
char letter_of(int drive)
{
    return drive >= 1 && drive <= 26 ? static_cast<char>('A' + drive - 1) : 0;
}

} // namespace

int _getdrive() { return current_drive() - 'A' + 1; }

int _chdrive(int drive)
{
    char letter = letter_of(drive);
    if (!letter || drive_root(letter).empty())
        return -1;
    set_current_drive(letter);
    return 0;
}

// Unlike some run times, a null buffer is an error here rather than a request
// to allocate one: nothing the caller must free can come back.
char* _getdcwd(int drive, char* buffer, int size)
{
    char letter = drive == 0 ? current_drive() : letter_of(drive);
    if (!letter || !buffer || size <= 0 || drive_root(letter).empty())
        return nullptr;
    std::string text = format_dos_path({letter, current_directory(letter)});
    if (text.size() + 1 > static_cast<size_t>(size))
        return nullptr;
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return buffer;
}

// Changes the current directory of the drive the path names (the current
// drive stays), as DOS does. The directory is kept under its DOS names, so
// _getdcwd shows aliases where the host names are long.
int _chdir(const char* dos_path)
{
    if (!dos_path)
        return -1;
    std::optional<DosPath> path = parse_dos_path(dos_path);
    if (!path)
        return -1;
    HostLocation location = locate(*path);
    struct stat info {};
    if (!location.exists || ::stat(location.host_path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return -1;
    std::optional<std::vector<std::string>> names = dos_components(*path);
    if (!names)
        return -1;
    set_current_directory(path->drive, std::move(*names));
    return 0;
}

} // namespace win
