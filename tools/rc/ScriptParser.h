// The parser of resource scripts. One statement per line; "#" starts a
// comment outside strings:
//
//   define NAME EXPR                        a style constant of the script
//   dialog "NAME"                           starts a template
//     at X, Y                               position (dialog units)
//     size CX, CY                           required
//     style EXPR                            e.g. DS_MODALFRAME | WS_POPUP
//     caption "TEXT"
//     font POINTS, "FACE"                   adds DS_SETFONT
//     menu "NAME" / class "NAME"            rarely used
//     control ID "CLASS" "TEXT" at X, Y size CX, CY [style EXPR] [hidden]
//   end
//
// EXPR is one or more terms joined by "|": Windows style names, names given
// with define, and integers (decimal or 0x hex). A control's style always
// holds WS_CHILD and WS_VISIBLE; "hidden" leaves WS_VISIBLE out. Strings know
// the escapes \" \\ \t \n.
#pragma once

#include "Script.h"

#include <string>
#include <string_view>
#include <vector>

namespace rc {

struct ParseResult {
    Script script;
    std::vector<std::string> errors; // "FILE:LINE: message", in the order found
    bool ok() const { return errors.empty(); }
};

// Parses text; file_name only appears in the messages.
ParseResult parse_script(std::string_view text, std::string_view file_name);

} // namespace rc
