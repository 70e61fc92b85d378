// The lines a file holds as the line reader promises them, by the plainest
// means: split at line feeds, one carriage return before a line feed dropped,
// over-long lines cut into pieces of the text limit, NULs left out.
#pragma once

#include "quillbox/text/TextString.h"

#include <string>
#include <string_view>
#include <vector>

namespace fuzz_support {

inline std::vector<std::string> reference_lines(std::string_view contents)
{
    std::vector<std::string> lines;
    const size_t limit = size_t(quillbox::TextString::kMaxLength);
    auto emit = [&lines](std::string_view piece) {
        std::string line;
        for (char c : piece)
            if (c != '\0')
                line += c;
        lines.push_back(std::move(line));
    };
    size_t start = 0;
    while (start < contents.size()) {
        const size_t feed = contents.find('\n', start);
        size_t end = feed == std::string_view::npos ? contents.size() : feed;
        if (feed != std::string_view::npos && end > start && contents[end - 1] == '\r')
            --end;
        for (; end - start > limit; start += limit)
            emit(contents.substr(start, limit));
        emit(contents.substr(start, end - start));
        start = feed == std::string_view::npos ? contents.size() : feed + 1;
    }
    return lines;
}

} // namespace fuzz_support
