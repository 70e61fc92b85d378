// The module-wide state of the check-box dialog (QBGETCHECKBOXES and its
// dialog procedure GETPROPDIALOG).
//
// The texts and the cancelled flag live from module start to module end. The
// property table, the dialog and the page hook exist only while a call runs;
// the dialog is modal and never nests, so one copy of each is enough.
#pragma once

#include "quillbox/dialogs/select/PropertyTable.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <cstdint>
#include <optional>

namespace quillbox {

struct CheckBoxesState {
    TextString title;
    TextString lines;  // the caller's properties, one a line
    TextString result; // the properties with their final states, or "*"
    int16_t cancelled = 0; // set by Cancel, cleared by OK
    win::HWND dialog = 0;       // the open dialog, for the page hook
    win::HHOOK page_hook = 0;   // installed only while the dialog runs
    std::optional<PropertyTable> table; // only during a call
};

extern ModuleObject<CheckBoxesState> g_check_boxes;

} // namespace quillbox
