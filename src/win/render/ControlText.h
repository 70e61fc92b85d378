// Control texts as they are drawn: "&" mnemonics underlined (or literal
// with SS_NOPREFIX), one line or word-wrapped, aligned in a box.
#pragma once

#include "win/render/Canvas.h"

#include <string_view>

namespace win::render {

enum class Align { Left, Centre, Right };
enum class Mnemonics { Underline, Literal };
enum class Wrapping { Words, None };

struct LabelStyle {
    Align align = Align::Left;
    bool centre_vertically = false;
    Mnemonics mnemonics = Mnemonics::Underline;
    Wrapping wrapping = Wrapping::None;
    // The background drawn behind each line's text first (an OPAQUE device
    // context's background colour); null: the text alone.
    const COLORREF* background = nullptr;
};

// Draws text in box (clipped to it) and returns the box its ink's lines cover.
Box draw_label(const Canvas& c, const Box& box, HFONT font, std::string_view text, COLORREF color,
               const LabelStyle& style);

} // namespace win::render
