// The immutable product of one compilation, shared by copies of a Pattern.
#pragma once

#include "quillbox/text/pattern/PatternProgram.h"

#include <string>

namespace quillbox {

struct CompiledPattern {
    explicit CompiledPattern(std::string nodes) : node_string(std::move(nodes)), program(node_string) {}

    std::string node_string; // the nodes, NUL node included (may hold NULs)
    PatternProgram program;  // decoded from node_string
};

} // namespace quillbox
