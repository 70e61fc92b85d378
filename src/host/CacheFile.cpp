// Layout: "QBCACHE1", the identity's length (8 bytes), the identity, zeros
// to a multiple of 8, the payload's length (8 bytes), the payload. The
// payload's length is written last, when the file is complete.
#include "host/CacheFile.h"

#include "win/kernel/kernel.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace host {
namespace {

constexpr char kMagic[8] = {'Q', 'B', 'C', 'A', 'C', 'H', 'E', '1'};

uint64_t padded(uint64_t length)
{
    return (length + 7) / 8 * 8;
}

uint64_t fnv1a(std::string_view text)
{
    uint64_t hash = 0xcbf29ce484222325ull;
    for (char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3ull;
    return hash;
}

// Creates every folder of path; true when it exists afterwards.
bool make_folders(const std::string& path)
{
    for (size_t slash = path.find('/', 1); ; slash = path.find('/', slash + 1)) {
        const std::string folder = path.substr(0, slash);
        if (::mkdir(folder.c_str(), 0755) != 0 && errno != EEXIST)
            return false;
        if (slash == std::string::npos)
            return true;
    }
}

bool write_all(int fd, const void* data, size_t bytes)
{
    const char* at = static_cast<const char*>(data);
    while (bytes > 0) {
        const ssize_t written = ::write(fd, at, bytes);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        at += written;
        bytes -= static_cast<size_t>(written);
    }
    return true;
}

} // namespace

std::string file_identity(const std::string& path)
{
    char real[PATH_MAX];
    struct stat status {};
    if (!::realpath(path.c_str(), real) || ::stat(real, &status) != 0)
        return {};
    return std::string(real) + '\n' + std::to_string(status.st_size) + '\n'
        + std::to_string(static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec);
}

std::string cache_file_path(const std::string& identity, const std::string& part)
{
    // The identity's first line names the table; its size and time stay out
    // of the name, so that a new version of the table replaces the old file.
    const std::string table = identity.substr(0, identity.find('\n'));
    char name[40];
    std::snprintf(name, sizeof name, "%016llx-%016llx", static_cast<unsigned long long>(fnv1a(table)),
                  static_cast<unsigned long long>(fnv1a(part)));
    return win::prefix_directory() + "/cache/tables/" + name;
}

CacheWriter::CacheWriter(std::string path, const std::string& identity)
    : m_path(std::move(path))
{
    const size_t slash = m_path.rfind('/');
    if (slash == std::string::npos || !make_folders(m_path.substr(0, slash))) {
        m_failed = true;
        return;
    }
    m_temporary = m_path + ".XXXXXX";
    m_fd = ::mkstemp(m_temporary.data());
    const uint64_t length = identity.size();
    const uint64_t zero = 0;
    m_failed = m_fd < 0 || !write_all(m_fd, kMagic, sizeof kMagic) || !write_all(m_fd, &length, sizeof length)
        || !write_all(m_fd, identity.data(), identity.size())
        || !write_all(m_fd, &zero, padded(identity.size()) - identity.size())
        || !write_all(m_fd, &zero, sizeof zero); // the payload's length, once known
}

CacheWriter::~CacheWriter()
{
    if (m_fd >= 0) {
        ::close(m_fd);
        ::unlink(m_temporary.c_str());
    }
}

bool CacheWriter::append(const void* data, size_t bytes)
{
    m_failed = m_failed || !write_all(m_fd, data, bytes);
    m_payload += bytes;
    return !m_failed;
}

bool CacheWriter::align()
{
    const uint64_t zero = 0;
    return append(&zero, padded(m_payload) - m_payload);
}

bool CacheWriter::commit()
{
    struct stat target {};
    if (::lstat(m_path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        m_failed = true;
    if (m_failed)
        return false;
    // The payload's length sits just before the payload.
    const off_t end = ::lseek(m_fd, 0, SEEK_CUR);
    const off_t payload_at = end - static_cast<off_t>(m_payload);
    if (::pwrite(m_fd, &m_payload, sizeof m_payload, payload_at - static_cast<off_t>(sizeof m_payload))
            != static_cast<ssize_t>(sizeof m_payload)
        || ::fsync(m_fd) != 0 || ::close(m_fd) != 0) {
        m_failed = true;
        return false;
    }
    m_fd = -1;
    if (::rename(m_temporary.c_str(), m_path.c_str()) != 0) {
        ::unlink(m_temporary.c_str());
        return false;
    }
    return true;
}

CacheMapping::~CacheMapping()
{
    if (m_address)
        ::munmap(m_address, m_length);
}

bool CacheMapping::open(const std::string& path, const std::string& identity)
{
    if (m_address) // opened again: the earlier file goes
        ::munmap(m_address, m_length);
    m_address = nullptr;
    m_payload = {};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return false;
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0;
    void* address = regular ? ::mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_SHARED, fd, 0) : MAP_FAILED;
    ::close(fd);
    if (address == MAP_FAILED)
        return false;
    m_address = address;
    m_length = static_cast<size_t>(status.st_size);
    const char* bytes = static_cast<const char*>(address);
    uint64_t identity_length = 0, payload_length = 0;
    if (m_length < sizeof kMagic + 16 || std::memcmp(bytes, kMagic, sizeof kMagic) != 0)
        return false;
    std::memcpy(&identity_length, bytes + sizeof kMagic, sizeof identity_length);
    const uint64_t identity_at = sizeof kMagic + 8;
    if (identity_length != identity.size() || identity_at + padded(identity_length) + 8 > m_length
        || std::memcmp(bytes + identity_at, identity.data(), identity.size()) != 0)
        return false;
    const uint64_t length_at = identity_at + padded(identity_length);
    std::memcpy(&payload_length, bytes + length_at, sizeof payload_length);
    if (payload_length != m_length - length_at - 8)
        return false;
    m_payload = std::string_view(bytes + length_at + 8, payload_length);
    return true;
}

} // namespace host
