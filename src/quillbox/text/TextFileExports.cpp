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

#include <array>

namespace quillbox {
namespace {

constexpr int16_t kReaderCount = 10;

struct TextFileReaders {
    std::array<LineReader, kReaderCount> readers;
    TextString line; // the line last returned by QBTEXTREADLINE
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
    quillbox::TextString& line = quillbox::g_text_files->line;
    reader->read_line(line);
    return line.c_str();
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
