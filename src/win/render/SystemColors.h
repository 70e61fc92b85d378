// The colours the renderer paints with: the system colours (GetSysColor),
// indexed by the COLOR_ numbers of user.h.
#pragma once

#include "win/user/user.h"

namespace win::render {

// The colour of a COLOR_ index; black for an index that names none.
COLORREF sys_color(int index);

// The colour a class background brush stands for (a brush handle, or a
// COLOR_ index + 1); false when it paints nothing.
bool brush_color(HBRUSH brush, COLORREF* color);

} // namespace win::render
