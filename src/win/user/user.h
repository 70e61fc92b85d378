// USER as the system layer's own code sees it: the Windows API of its areas
// (win/user/api/), what a driving program controls (LayerControl.h) and the
// hooks the display, the renderer and the robot use (LayerHooks.h).
//
// Private to src/win. A library, host program or test includes win/windows.h
// for the Windows API, and win/user/LayerControl.h for the layer's controls.
#pragma once

#include "win/user/api/buttons.h"
#include "win/user/api/clipboard.h"
#include "win/user/api/comboboxes.h"
#include "win/user/api/cursors.h"
#include "win/user/api/dialogs.h"
#include "win/user/api/dirlist.h"
#include "win/user/api/drawing.h"
#include "win/user/api/edits.h"
#include "win/user/api/help.h"
#include "win/user/api/hooks.h"
#include "win/user/api/input.h"
#include "win/user/api/listboxes.h"
#include "win/user/api/messagebox.h"
#include "win/user/api/messages.h"
#include "win/user/api/ownerdraw.h"
#include "win/user/api/scrollbars.h"
#include "win/user/api/statics.h"
#include "win/user/api/sysmetrics.h"
#include "win/user/api/windowing.h"
#include "win/user/LayerControl.h"
#include "win/user/ControlPaint.h"
#include "win/user/LayerHooks.h"
#include "win/kernel/resource/DialogTemplate.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>
