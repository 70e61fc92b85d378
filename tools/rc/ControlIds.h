// The control ids of resource scripts as a Markdown table, one row per
// template: what scripts' robot steps and expectations name (docs/scripts.md
// holds the table of the library's and the command's templates; a test
// checks that it is current).
#pragma once

#include "Script.h"

#include <ostream>
#include <string>
#include <vector>

namespace rc {

struct NamedScript {
    std::string title; // what the templates belong to: "the library", "the command"
    Script script;
};

// Writes one table per script: template, caption, then each control with an
// id as `ID` kind "text" (labels with id -1 are left out: steps reach them
// by their text).
void write_control_ids(const std::vector<NamedScript>& scripts, std::ostream& out);

} // namespace rc
