// LineReader: reads a text file line by line, in blocks of 512 bytes.
//
// Lines end at a line feed, with or without a carriage return before it; a
// carriage return alone is an ordinary character, and a last line without a
// line feed is still returned (a final carriage return then stays in it).
// A file that ends with a line feed reports its end right after its last
// line: no empty last line follows.
//
// Representation: the pending text is a byte buffer holding what was read
// from the file and not yet returned, from m_begin to m_end. Blocks are read
// through _lread straight onto its end; the unread rest moves to the front
// only when the room behind it is smaller than a block, so a refill copies
// nothing in the common case. The buffer grows only for a line longer than
// it, so the memory held stays near the longest line plus one block.
//
// Limits: a line holds at most TextString::kMaxLength characters. A longer
// line is returned in pieces of that length, so none of it is lost.
// NUL bytes cannot be represented in the library's texts; they are left out
// of the lines (the line feeds around them still count), so text stored with
// NUL padding stays readable.
//
// A reader made without a path has no open file and reports its end. A
// failed open and a read error both look like the end of the file.
// Destroying a reader closes its file.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quillbox {

class LineReader {
public:
    static constexpr int32_t kBlockSize = 512;

    LineReader() = default;
    // Opens path at once; see open().
    explicit LineReader(const char* path);
    ~LineReader();
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;

    // Closes the current file, if any, and opens path (DOS form, null: empty)
    // for reading. True when it opened; false leaves the reader at its end.
    bool open(const char* path);
    // Closes the file, if one is open; the reader is then at its end.
    void close();
    bool is_open() const noexcept { return m_file >= 0; }
    // The path of the file last opened (also when the open failed).
    const TextString& path() const noexcept { return m_path; }

    // True when no further line can be read. May read from the file.
    bool at_end() { return m_at_end || (unread() == 0 && at_end_after_refill()); }
    // The next line without its line end, into line (keeping line's case
    // flag and, where it can, its storage); an empty text when none is left.
    void read_line(TextString& line);
    TextString read_line();
    // The same line as a view of the reader's own storage, without NULs: it
    // stays valid until the reader is next used (read, tested, opened or
    // closed). Empty when none is left.
    std::string_view next_line();

private:
    // Reads the next block onto the pending text: true when bytes came.
    bool refill();
    bool at_end_after_refill();
    // Makes room for one block behind the pending text.
    void make_room();
    int32_t unread() const noexcept { return m_end - m_begin; }
    // Hands out count pending bytes from m_begin as a line, with its NULs
    // taken out in place, and moves m_begin to next.
    std::string_view take(int32_t count, int32_t next);
    // Where the first NUL at or after from lies in the pending text, or -1.
    int32_t find_nul(int32_t from) const noexcept;

    win::HFILE m_file = -1;
    TextString m_path;
    std::unique_ptr<char[]> m_buffer;
    int32_t m_capacity = 0;    // bytes of m_buffer
    int32_t m_begin = 0;       // first byte not yet returned
    int32_t m_end = 0;         // end of the bytes read
    int32_t m_searched = 0;    // m_begin..m_searched holds no line feed
    int32_t m_nul = -1;        // first NUL at or after m_begin, -1: none
    bool m_at_end = true;      // no more lines can come
};

} // namespace quillbox

namespace quillbox {

// The module-wide reader table of the text file exports (TextFileExports.cpp):
// built at module start, destroyed (closing every open file) at module end.
void construct_text_file_readers();
void destroy_text_file_readers();

} // namespace quillbox
