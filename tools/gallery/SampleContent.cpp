#include "SampleContent.h"

#include "win/user/controls/controls.h"

#include <fstream>
#include <regex>

namespace gallery {
namespace {

using namespace win;
using controls::ControlKind;

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

bool has_text(HWND hwnd) { return GetWindowTextLength(hwnd) > 0; }

void fill_static(HWND control)
{
    if (has_text(control))
        return;
    RECT r{};
    GetClientRect(control, &r);
    SetWindowText(control, r.bottom > 30 ? "This is a sample message. It is long enough to wrap over more "
                                            "than one line of the dialog, as messages do."
                                          : "Sample text");
}

void fill_edit(HWND control)
{
    const DWORD style = style_of(control);
    if (style & ES_PASSWORD)
        SetWindowText(control, "secret");
    else if (style & ES_MULTILINE)
        SetWindowText(control, "The first line of a sample text.\r\nA second line, long enough that a dialog "
                               "which wraps its lines shows it wrapped at a word boundary.\r\nThird line.\r\n"
                               "Fourth line.\r\nFifth line.\r\nSixth line.\r\nSeventh line.\r\nEighth line.\r\n"
                               "Ninth line.\r\nTenth line.\r\nEleventh line.\r\nTwelfth line.");
    else
        SetWindowText(control, "Sample entry");
}

void fill_list(HWND control)
{
    const DWORD style = style_of(control);
    const bool columns = (style & LBS_USETABSTOPS) != 0;
    static const char* const kNames[] = {"Amsterdam", "Berlin", "Copenhagen", "Dublin", "Edinburgh", "Florence",
                                         "Geneva", "Helsinki", "Istanbul", "Jerusalem", "Kyoto", "Lisbon",
                                         "Madrid", "Naples"};
    int number = 1;
    for (const char* name : kNames) {
        std::string item = name;
        if (columns)
            item += "\t" + std::to_string(number * 137) + "\tcolumn three of " + name;
        SendMessage(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
        ++number;
    }
    // Lists without WS_HSCROLL ignore the extent; the others show their bar.
    SendMessage(control, LB_SETHORIZONTALEXTENT, 400, 0);
    if (style & (LBS_MULTIPLESEL | LBS_EXTENDEDSEL)) {
        SendMessage(control, LB_SETSEL, TRUE, 1);
        SendMessage(control, LB_SETSEL, TRUE, 3);
    } else {
        SendMessage(control, LB_SETCURSEL, 1, 0);
    }
}

void fill_combo(HWND control)
{
    for (const char* item : {"First choice", "Second choice", "Third choice", "Fourth choice", "Fifth choice",
                             "Sixth choice", "Seventh choice", "Eighth choice", "Ninth choice"})
        SendMessage(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessage(control, CB_SETCURSEL, 0, 0);
}

void fill_buttons(HWND dialog)
{
    bool group_has_radio = false;
    int check_boxes = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        const DWORD style = style_of(child);
        const LRESULT code = SendMessage(child, WM_GETDLGCODE, 0, 0);
        if (style & WS_GROUP)
            group_has_radio = false;
        if (controls::control_kind(child) != ControlKind::Button)
            continue;
        if (code & DLGC_RADIOBUTTON) {
            if (!group_has_radio)
                SendMessage(child, BM_SETCHECK, BST_CHECKED, 0);
            group_has_radio = true;
        } else if ((style & BS_TYPEMASK) == BS_CHECKBOX || (style & BS_TYPEMASK) == BS_AUTOCHECKBOX) {
            if (check_boxes++ % 2 == 0)
                SendMessage(child, BM_SETCHECK, BST_CHECKED, 0);
        }
        if (!has_text(child) && (style & BS_TYPEMASK) != BS_GROUPBOX)
            SetWindowText(child, "Sample");
    }
}

} // namespace

std::vector<std::string> template_names(const std::string& script_path)
{
    std::ifstream in(script_path);
    std::vector<std::string> names;
    const std::regex line_pattern(R"(^dialog\s+"([^"]+)\")");
    std::smatch match;
    for (std::string line; std::getline(in, line);)
        if (std::regex_search(line, match, line_pattern))
            names.push_back(match[1]);
    return names;
}

BOOL sample_dialog_proc(HWND, UINT message, WPARAM, LPARAM)
{
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

void fill_with_samples(HWND dialog)
{
    if (!has_text(dialog))
        SetWindowText(dialog, "Sample Dialog");
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        switch (controls::control_kind(child)) {
        case ControlKind::Static: fill_static(child); break;
        case ControlKind::Edit: fill_edit(child); break;
        case ControlKind::ListBox: fill_list(child); break;
        case ControlKind::ComboBox: fill_combo(child); break;
        case ControlKind::ScrollBar:
            SetScrollRange(child, SB_CTL, 0, 100, FALSE);
            SetScrollPos(child, SB_CTL, 30, TRUE);
            break;
        default: break;
        }
    }
    fill_buttons(dialog);
}

} // namespace gallery
