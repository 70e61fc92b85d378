// The text file exports: ten line readers addressed by handles 0 to 9.
//
// A handle is the index of its reader. QBTEXTOPEN takes the first reader
// without an open file; a reader whose open failed has no file open, so it
// reports its end, reads empty lines and is free for the next QBTEXTOPEN.
// A handle outside 0..9 reads as closed: an empty line, end of file, and no
// action on close.
#include "quillbox.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/LineReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>

namespace quillbox {
namespace {

constexpr int16_t kReaderCount = 10;

struct TextFileReaders {
    // Provided (not defaulted), so that building the table at module start
    // leaves the line buffer as it is instead of zeroing it: it is written
    // before every return, and zeroing its 32 KB would touch eight pages in
    // every program that loads the module.
    TextFileReaders() {}

    std::array<LineReader, kReaderCount> readers;
    // The line last returned by QBTEXTREADLINE, NUL-terminated. A plain
    // buffer of the longest line: it only ever holds a copy.
    std::array<char, TextString::kMaxLength + 1> line;
};

constinit ModuleObject<TextFileReaders> g_text_files;

LineReader* reader_of(int16_t handle)
{
    if (handle < 0 || handle >= kReaderCount)
        return nullptr;
    return &g_text_files->readers[static_cast<size_t>(handle)];
}

} // namespace

void construct_text_file_readers()
{
    g_text_files.construct();
}

void destroy_text_file_readers()
{
    g_text_files.destroy();
}

} // namespace quillbox

using quillbox::reader_of;

extern "C" {

int16_t QBTEXTOPEN(const char* path)
{
    for (int16_t handle = 0; handle < quillbox::kReaderCount; ++handle) {
        quillbox::LineReader* reader = reader_of(handle);
        if (!reader->is_open()) {
            reader->open(path);
            return handle;
        }
    }
    return -1;
}

const char* QBTEXTREADLINE(int16_t handle)
{
    quillbox::LineReader* reader = reader_of(handle);
    if (!reader)
        return "";
    const std::string_view text = reader->next_line();
    const size_t length = std::min<size_t>(text.size(), quillbox::TextString::kMaxLength);
    char* line = quillbox::g_text_files->line.data();
    if (length > 0)
        std::memcpy(line, text.data(), length);
    line[length] = '\0';
    return line;
}

int16_t QBTEXTEOF(int16_t handle)
{
    quillbox::LineReader* reader = reader_of(handle);
    return (!reader || reader->at_end()) ? 1 : 0;
}

void QBTEXTCLOSE(int16_t handle)
{
    if (quillbox::LineReader* reader = reader_of(handle))
        reader->close();
}

} // extern "C"
