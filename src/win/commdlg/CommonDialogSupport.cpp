#include "win/commdlg/CommonDialogSupport.h"

namespace win {
namespace commdlg {
namespace {

DWORD g_last_error = 0;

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

DWORD CommDlgExtendedError()
{
    return commdlg::g_last_error;
}

} // namespace win
