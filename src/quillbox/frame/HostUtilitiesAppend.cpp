// QBAPPEND: a text file appended to another under a header line.
//
// The target gets, at its end: a line break when its last line is not ended,
// the header, CR LF and the source's bytes. A DOS end-of-file mark (Ctrl+Z)
// at the target's end is overwritten, so that the appended text is not
// hidden behind it.
//
// The append never damages what the target held: the source is opened before
// the target is touched, an existing target that cannot be opened is never
// re-created (that would cut it to 0 bytes), every transfer is checked, and
// on a failed read or write the target is cut back to its old length with its
// end-of-file mark restored. The copy is bounded by the source's length when
// it was opened, so a file appended to itself doubles once instead of growing
// without end. The result is 1 only when everything was written.
#include "quillbox.h"
#include "win/windows.h"

#include <algorithm>
#include <cstring>

namespace quillbox {
namespace {

constexpr win::UINT kCopyBufferSize = 2048;
constexpr win::UINT kTransferError = 0xFFFF;
constexpr char kEndOfFileMark = 26;
constexpr char kLineFeed = 10;
constexpr const char kLineBreak[] = "\r\n";

bool write_all(win::HFILE file, const char* bytes, size_t size)
{
    while (size > 0) {
        auto chunk = static_cast<win::UINT>(std::min<size_t>(size, kCopyBufferSize));
        if (win::_lwrite(file, bytes, chunk) != chunk)
            return false;
        bytes += chunk;
        size -= chunk;
    }
    return true;
}

// Whether a file of that name is there at all, readable or not: a target
// that exists must never go through _lcreat.
bool file_exists(const char* path)
{
    for (int16_t mode : {win::OF_READ, win::OF_WRITE}) {
        win::HFILE file = win::_lopen(path, mode);
        if (file != win::HFILE_ERROR) {
            win::_lclose(file);
            return true;
        }
    }
    win::find_t found {};
    unsigned all = win::_A_RDONLY | win::_A_HIDDEN | win::_A_SYSTEM | win::_A_SUBDIR | win::_A_ARCH;
    if (win::_dos_findfirst(path, all, &found) != 0)
        return false;
    win::_dos_findclose(&found);
    return true;
}

class FileAppend {
public:
    FileAppend(const char* target, const char* source, const char* header)
        : m_target_path(target), m_source_path(source), m_header(header)
    {
    }
    ~FileAppend()
    {
        if (m_target != win::HFILE_ERROR)
            win::_lclose(m_target);
        if (m_source != win::HFILE_ERROR)
            win::_lclose(m_source);
    }
    FileAppend(const FileAppend&) = delete;
    FileAppend& operator=(const FileAppend&) = delete;

    bool run()
    {
        if (!open_source() || !open_target())
            return false;
        if (write_header() && copy_source())
            return true;
        roll_back();
        return false;
    }

private:
    // The source and its length now; the copy takes no more than that.
    bool open_source()
    {
        m_source = win::_lopen(m_source_path, win::OF_READ);
        if (m_source == win::HFILE_ERROR)
            return false;
        m_source_length = win::_llseek(m_source, 0, win::FILE_END);
        return m_source_length >= 0 && win::_llseek(m_source, 0, win::FILE_BEGIN) == 0;
    }

    bool open_target()
    {
        m_target = win::_lopen(m_target_path, win::OF_READWRITE);
        if (m_target != win::HFILE_ERROR)
            return find_append_position();
        win::MessageBox(0, "Fail to open ", m_target_path, win::MB_OK);
        if (file_exists(m_target_path))
            return false;
        m_target = win::_lcreat(m_target_path, 0);
        m_start = 0;
        return m_target != win::HFILE_ERROR;
    }

    // Where the header goes: the end, or over an end-of-file mark there.
    bool find_append_position()
    {
        if (win::_llseek(m_target, -2, win::FILE_END) < 0) {
            // Shorter than 2 bytes: appended right after what is there.
            m_start = win::_llseek(m_target, 0, win::FILE_END);
            win::MessageBox(0, "Fail to seek to 2 before end ", m_target_path, win::MB_OK);
            return m_start >= 0;
        }
        char last[2];
        if (win::_lread(m_target, last, 2) != 2)
            return false;
        m_over_mark = last[1] == kEndOfFileMark;
        m_start = win::_llseek(m_target, m_over_mark ? -1 : 0, win::FILE_END);
        // The byte the header follows decides whether the last line needs ending.
        m_needs_line_break = (m_over_mark ? last[0] : last[1]) != kLineFeed;
        return m_start >= 0;
    }

    bool write_header()
    {
        return (!m_needs_line_break || write_all(m_target, kLineBreak, 2))
            && write_all(m_target, m_header, std::strlen(m_header)) && write_all(m_target, kLineBreak, 2);
    }

    bool copy_source()
    {
        char buffer[kCopyBufferSize];
        win::LONG left = m_source_length;
        while (left > 0) {
            auto wanted = static_cast<win::UINT>(std::min<win::LONG>(left, kCopyBufferSize));
            win::UINT got = win::_lread(m_source, buffer, wanted);
            if (got == kTransferError)
                return false;
            if (got == 0)
                return true; // the source became shorter meanwhile: all of it is copied
            if (!write_all(m_target, buffer, got))
                return false;
            left -= static_cast<win::LONG>(got);
        }
        return true;
    }

    // The target as it was: cut back to the old end, the mark put back.
    void roll_back()
    {
        if (win::_llseek(m_target, m_start, win::FILE_BEGIN) != m_start)
            return;
        if (m_over_mark && !write_all(m_target, &kEndOfFileMark, 1))
            return;
        win::_lwrite(m_target, "", 0);
    }

    const char* m_target_path;
    const char* m_source_path;
    const char* m_header;
    win::HFILE m_target = win::HFILE_ERROR;
    win::HFILE m_source = win::HFILE_ERROR;
    win::LONG m_source_length = 0;
    win::LONG m_start = 0;          // where the appended bytes begin
    bool m_over_mark = false;       // the header overwrites an end-of-file mark
    bool m_needs_line_break = false;
};

} // namespace
} // namespace quillbox

extern "C" {

// 1 when the header and the whole source were appended; 0 when the source
// cannot be read, the target can be neither opened nor created, or a
// transfer fails (the target then holds what it held before).
int16_t QBAPPEND(const char* target, const char* source, const char* header)
{
    quillbox::FileAppend append(target ? target : "", source ? source : "", header ? header : "");
    return append.run() ? 1 : 0;
}

} // extern "C"
