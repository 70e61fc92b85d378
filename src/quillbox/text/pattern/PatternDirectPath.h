// PatternDirectPath: the shape of a program whose attempts need no
// backtracking at all, so that the matcher can answer them directly.
//
// The shape, tag marks allowed between the parts and at the end:
//   literal prefix     one or more literal steps (PatternProgram::literal_prefix)
//   run (optional)     one literal, class or dot step under a star or plus
//   closing literal    (optional, only after a run) one literal step whose
//                      characters, under the search's case, are all outside
//                      the run's node
// An attempt at q then has one candidate only. The run from q + prefix stops
// at its first non-member e; a star's candidates below e hold run members,
// which the closing literal never matches, so the backtracking would refute
// them all and end at e, where the closing literal must match (or, without
// one, the attempt succeeds as soon as a plus has its one character). Every
// tag mark stands at one of three places of that single path, so the tag
// state the walk leaves is worked out once, in terms of those places.
#pragma once

#include "quillbox/text/TextScan.h"
#include "quillbox/text/pattern/CharTable.h"

#include <cstdint>

namespace quillbox {

class PatternProgram;

// The places of the path, in the order of the walk: after the prefix, at
// the end of the run, after the closing literal.
enum class TagPlace : uint8_t { AfterPrefix, AfterRun, AfterClosing };

// The tag state at the end of the path, as places (see the matcher's walk:
// odd marks open the reported part, even marks close it, the end being the
// character before the mark).
struct DirectTags {
    bool open = false;
    bool paired = false;
    TagPlace open_start = TagPlace::AfterPrefix;
    TagPlace pair_start = TagPlace::AfterPrefix;
    TagPlace pair_end = TagPlace::AfterPrefix; // the mark's place; the end is before it
};

struct DirectPath {
    bool usable = false;
    bool has_run = false;
    bool plus = false;          // the run needs one character
    CharTable run_members;      // the run's node under the search's case
    text_scan::Probe run_stop;  // with stop_usable: matches exactly the non-members
    bool stop_usable = false;
    bool has_closing = false;
    uint8_t closing[2] = {};    // the closing literal's characters (twice when one)
    DirectTags tags;
};

// The direct path of program for searches of the given case; not usable
// when the program has any other shape.
DirectPath direct_path_of(const PatternProgram& program, bool case_sensitive);

} // namespace quillbox
