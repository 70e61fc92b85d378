// What the command changes in a dialog it shows, around the dialog's own
// template and procedure: a prompt above the controls, the labels of OK and
// Cancel, a message on unbroken lines, a larger size and more column
// headings. The dialog's behaviour stays its own; only its layout and texts
// change, once its WM_INITDIALOG has run, before it is first shown.
//
// One adjuster applies to the first dialog created while it lives (the
// command's dialog); dialogs nested in it (a message box about a value) are
// left as they are. One adjuster at a time.
#pragma once

#include "win/windows.h"

#include <string>
#include <vector>

namespace cli {

struct DialogAdjustments {
    std::string prompt;        // code page 1252, shown above the controls; "" for none
    std::string ok_label;      // the text of IDOK; "" keeps the template's
    std::string cancel_label;  // the text of IDCANCEL; "" keeps the template's
    bool no_wrap = false;      // message text 101 on its own lines, the dialog widened to fit
    int width = 0;             // the dialog's outer size in pixels at least; 0 keeps it
    int height = 0;
    bool keep_centre = true;   // grow around the centre (false: keep the top-left, as --position placed it)
    // Column headings of list box 105 from the third on (the template has
    // statics 200 and 201 for the first two); all columns then share its width.
    std::vector<std::string> more_headings;

    bool any() const;
};

class DialogAdjuster {
public:
    explicit DialogAdjuster(DialogAdjustments adjustments);
    ~DialogAdjuster();
    DialogAdjuster(const DialogAdjuster&) = delete;
    DialogAdjuster& operator=(const DialogAdjuster&) = delete;

private:
    int m_observer = 0;
};

} // namespace cli
