// Fuzz target for the line reader over arbitrary file bytes, through the
// LineReader and through the text file exports.
//
// Input: byte 0 holds the settings (bits 0-2 how often the rest is
// repeated, bits 3-4 how often the end is tested between lines, bits 5-7
// pick where two readers of the same file take turns). The rest is the file.
//
// Checks: every way of reading gives the reference lines, at_end stays false
// however often it is asked until the lines are used up, and past the end
// only empty lines come.
#include "FuzzPrefix.h"
#include "ReferenceLines.h"
#include "quillbox.h"
#include "quillbox/text/LineReader.h"

#include <cstdint>

namespace {

const char* const kFuzzFile = "C:\\LINES.TXT";
std::string g_host_path;

std::vector<std::string> read_with_reader(int end_tests)
{
    quillbox::LineReader reader(kFuzzFile);
    std::vector<std::string> lines;
    while (!reader.at_end()) {
        for (int i = 0; i < end_tests; ++i)
            if (reader.at_end())
                std::abort();
        const std::string_view line = reader.next_line();
        lines.emplace_back(line);
    }
    if (!reader.next_line().empty() || !reader.read_line().empty())
        std::abort();
    return lines;
}

// Two handles on the same file, read in turns of a few lines each.
void read_with_exports(const std::vector<std::string>& expected, unsigned turn)
{
    const int16_t first = QBTEXTOPEN(kFuzzFile);
    const int16_t second = QBTEXTOPEN(kFuzzFile);
    if (first != 0 || second != 1)
        std::abort();
    size_t at[2] = {0, 0};
    const int16_t handles[2] = {first, second};
    for (unsigned step = 0; at[0] < expected.size() || at[1] < expected.size(); ++step) {
        const int who = ((step / (turn + 1)) % 2 == 0 && at[0] < expected.size()) || at[1] >= expected.size() ? 0 : 1;
        if (QBTEXTEOF(handles[who]) != 0 || expected[at[who]] != QBTEXTREADLINE(handles[who]))
            std::abort();
        ++at[who];
    }
    for (int16_t handle : handles) {
        if (QBTEXTEOF(handle) != 1 || *QBTEXTREADLINE(handle) != '\0')
            std::abort();
        QBTEXTCLOSE(handle);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_host_path = fuzz_support::make_fuzz_prefix(kFuzzFile);
    quillbox::construct_text_file_readers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    const uint8_t settings = data[0];
    const std::string contents = fuzz_support::repeated({reinterpret_cast<const char*>(data + 1), size - 1}, settings);
    fuzz_support::write_host_file(g_host_path, contents);
    const std::vector<std::string> expected = fuzz_support::reference_lines(contents);
    if (read_with_reader((settings >> 3) & 3) != expected)
        std::abort();
    read_with_exports(expected, settings >> 5);
    return 0;
}
