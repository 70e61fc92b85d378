#include "win/commdlg/CommonDialogSupport.h"

#include <utility>

namespace win {
namespace commdlg {
namespace {

DWORD g_last_error = 0;
CommonDialogPlacement g_next_placement;

// The rectangle to centre on: the owner's window when it is shown, else the screen.
RECT centring_frame(HWND dialog)
{
    RECT frame{};
    HWND owner = GetWindow(dialog, GW_OWNER);
    if (owner && IsWindowVisible(owner))
        GetWindowRect(owner, &frame);
    else
        GetWindowRect(GetDesktopWindow(), &frame);
    return frame;
}

} // namespace

void set_last_error(DWORD error) { g_last_error = error; }

int run_dialog(const user::TemplateBuilder& builder, HWND owner, DLGPROC procedure, LPARAM state)
{
    std::vector<BYTE> bytes = builder.bytes();
    int result = DialogBoxIndirectParam(0, bytes.data(), bytes.size(), owner, procedure, state);
    if (result == -1)
        set_last_error(CDERR_DIALOGFAILURE);
    return result;
}

void place_common_dialog(HWND dialog)
{
    const CommonDialogPlacement placement = std::exchange(g_next_placement, CommonDialogPlacement{});
    if (!placement.caption.empty())
        SetWindowText(dialog, placement.caption.c_str());
    RECT rect{};
    GetWindowRect(dialog, &rect);
    POINT at = placement.position;
    if (!placement.positioned) {
        const RECT frame = centring_frame(dialog);
        at.x = static_cast<int16_t>(frame.left + (frame.right - frame.left - (rect.right - rect.left)) / 2);
        at.y = static_cast<int16_t>(frame.top + (frame.bottom - frame.top - (rect.bottom - rect.top)) / 2);
    }
    SetWindowPos(dialog, 0, at.x, at.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void set_dialog_state(HWND dialog, void* state)
{
    SetWindowLong(dialog, DWL_USER, reinterpret_cast<LONG_PTR>(state));
}

std::string item_text(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    auto length = SendMessage(control, WM_GETTEXTLENGTH, 0, 0);
    if (!control || length <= 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    GetDlgItemText(dialog, id, text.data(), static_cast<int>(text.size()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

namespace {

std::string indexed_text(HWND dialog, int id, int index, UINT get_length, UINT get_text)
{
    auto length = SendDlgItemMessage(dialog, id, get_length, static_cast<WPARAM>(index), 0);
    if (length < 0)
        return {};
    std::string text(static_cast<size_t>(length) + 1, '\0');
    SendDlgItemMessage(dialog, id, get_text, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(std::char_traits<char>::length(text.c_str()));
    return text;
}

} // namespace

std::string list_text(HWND dialog, int id, int index)
{
    return indexed_text(dialog, id, index, LB_GETTEXTLEN, LB_GETTEXT);
}

std::string combo_text(HWND dialog, int id, int index)
{
    return indexed_text(dialog, id, index, CB_GETLBTEXTLEN, CB_GETLBTEXT);
}

LPARAM text_parameter(const char* text) { return reinterpret_cast<LPARAM>(text); }

} // namespace commdlg

void set_next_common_dialog_placement(const CommonDialogPlacement& placement)
{
    commdlg::g_next_placement = placement;
}

DWORD CommDlgExtendedError()
{
    return commdlg::g_last_error;
}

} // namespace win
