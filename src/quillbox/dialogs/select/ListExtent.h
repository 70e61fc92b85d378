// ListExtent: keeps a list box's horizontal extent at the pixel width of its
// widest line plus 10, so its horizontal scroll bar reaches the end of every
// line.
//
// Lines are measured with GetTextExtent on the list box's own device context
// (GetDC, released after each measurement). The widest width measured so far
// is kept; a line added can only widen it, a line removed makes the list be
// measured again only when it was the widest.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>
#include <vector>

namespace quillbox {

class ListExtent {
public:
    // Back to nothing measured, as when the dialog opens.
    void reset() { m_widest = 0; }
    uint16_t widest() const { return m_widest; }

    // After line was added to list.
    void grow(win::HWND list, const TextString& line);
    // After the lines were removed from list: measures what is left once,
    // and only when one of them was at least as wide as the widest.
    void recheck(win::HWND list, const std::vector<TextString>& removed);

private:
    void apply(win::HWND list) const;

    uint16_t m_widest = 0; // pixels
};

} // namespace quillbox
