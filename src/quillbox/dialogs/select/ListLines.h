// Reading list box lines whole.
//
// The length is asked first (LB_GETTEXTLEN), so a line of any length is read
// without a fixed buffer; the result is a TextString and so holds at most
// 32767 characters. Lines that move between lists must stay exactly what
// they were, or the move could not find and remove them again.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

namespace quillbox {

// The line at index of the list box; empty for an index that is not there.
TextString list_line(win::HWND list, int index);
// The number of lines, 0 for a window that is no list box.
int list_count(win::HWND list);

} // namespace quillbox
