// The subject of a pattern search and what a search reports.
#pragma once

#include <cstdint>

namespace quillbox {

// A view of the text searched: characters 0..length-1 (the view never reads
// beyond them) and the case flag that literal nodes follow.
struct PatternSubject {
    const char* text = "";
    int16_t length = 0;
    bool case_sensitive = true;
};

// position -1 (length 0) when nothing was found. With tag marks, position and
// length are those of the tagged part; start is where the whole match began.
struct PatternMatch {
    int16_t position = -1;
    int16_t length = 0;
    int16_t start = -1;
    bool found() const { return position >= 0; }
};

} // namespace quillbox
