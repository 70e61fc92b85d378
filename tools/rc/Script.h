// The resource script as the compiler reads it: dialog templates with their
// controls, before they are laid out as bytes. See ScriptParser.h for the text
// form and docs/resource-script.md for the whole language.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rc {

struct ControlSpec {
    int line = 0;              // where the control statement stands, for messages
    uint16_t id = 0;           // -1 in the script is 0xFFFF
    std::string class_name;    // as written: "button", "RunBtnII" ...
    std::string text;
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;        // the full style, WS_CHILD and WS_VISIBLE included
};

struct DialogSpec {
    int line = 0;
    std::string name;          // upper case, as the code looks it up
    int16_t x = 0, y = 0, cx = 0, cy = 0;
    uint32_t style = 0;        // DS_SETFONT is added when a font is given
    std::string caption;
    std::string menu;
    std::string class_name;
    uint16_t point_size = 0;
    std::string face;          // empty: no font
    std::vector<ControlSpec> controls;
};

struct Script {
    std::vector<DialogSpec> dialogs;
};

} // namespace rc
