// A prefix of its own for a fuzz target, removed at exit, and the host path
// of a file on its drive C.
#pragma once

#include "win/windows.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace fuzz_support {

inline std::string make_fuzz_prefix(const char* dos_file)
{
    static std::string prefix = (std::filesystem::temp_directory_path() / "quillbox-fuzz-XXXXXX").string();
    if (!mkdtemp(prefix.data()))
        std::abort();
    win::set_prefix_directory(prefix);
    std::filesystem::create_directories(std::filesystem::path(prefix) / "drive_c");
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(prefix, ignored);
    });
    return win::dos_to_host_path(dos_file);
}

inline void write_host_file(const std::string& host_path, const std::string& contents)
{
    FILE* file = std::fopen(host_path.c_str(), "wb");
    if (!file)
        std::abort();
    std::fwrite(contents.data(), 1, contents.size(), file);
    std::fclose(file);
}

// Repeats the text; settings pick how often (mostly once), so that a small
// input can still make lines longer than the text limit.
inline std::string repeated(std::string_view text, unsigned choice)
{
    static const int kRepeats[] = {1, 1, 1, 1, 1, 2, 8, 40};
    std::string result;
    for (int i = kRepeats[choice & 7]; i > 0; --i)
        result.append(text);
    return result;
}

} // namespace fuzz_support
