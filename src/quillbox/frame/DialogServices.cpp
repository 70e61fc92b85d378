#include "quillbox/frame/DialogServices.h"

#include "quillbox/frame/Settings.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr int kItemBufferSize = 1024;

using SubclassDialog = win::BOOL (*)(win::HWND, win::DWORD);
using Question = win::BOOL (*)();
using InstanceCall = win::BOOL (*)(win::HINSTANCE);

win::HCURSOR g_saved_cursor = 0;

win::FARPROC look_3d_function(win::LPCSTR name_or_ordinal)
{
    return win::GetProcAddress(settings().library_3d, name_or_ordinal);
}

bool look_3d_in_effect()
{
    auto enabled = reinterpret_cast<Question>(look_3d_function(win::MAKEINTRESOURCE(5)));
    return enabled && enabled();
}

void call_3d_with_instance(const char* name)
{
    if (auto function = reinterpret_cast<InstanceCall>(look_3d_function(name)))
        function(settings().instance);
}

void move_dialog(win::HWND dialog, int x, int y)
{
    win::SetWindowPos(dialog, 0, x, y, 0, 0, win::SWP_NOSIZE);
}

} // namespace

int RunDialog(const char* template_name, win::HWND owner, win::DLGPROC procedure)
{
    win::HINSTANCE instance = settings().instance;
    auto procedure_instance = win::MakeProcInstance(reinterpret_cast<win::FARPROC>(procedure), instance);
    int result = win::DialogBoxParam(instance, template_name, owner, reinterpret_cast<win::DLGPROC>(procedure_instance), 0);
    win::FreeProcInstance(procedure_instance);
    return result;
}

void Subclass3D(win::HWND dialog)
{
    if (!settings().look_3d)
        return;
    if (auto subclass = reinterpret_cast<SubclassDialog>(look_3d_function(win::MAKEINTRESOURCE(21))))
        subclass(dialog, 0x0000FFFF);
}

void Begin3DCommonDialog()
{
    if (!look_3d_in_effect())
        return;
    call_3d_with_instance("Ctl3dRegister");
    call_3d_with_instance("Ctl3dAutoSubclass");
}

void End3DCommonDialog()
{
    if (look_3d_in_effect())
        call_3d_with_instance("Ctl3dUnregister");
}

void PlaceDialog(win::HWND dialog)
{
    Settings& state = settings();
    if (state.dialog_x >= 0 && state.dialog_y >= 0) {
        win::RECT owner {};
        win::HWND parent = win::GetParent(dialog);
        if (parent)
            win::GetWindowRect(parent, &owner);
        move_dialog(dialog, owner.left + state.dialog_x, owner.top + state.dialog_y);
    } else {
        CentreDialogOnScreen(dialog);
    }
    state.dialog_x = -1;
    state.dialog_y = -1;
}

// The desktop's left and top count as 0; the halves truncate toward zero.
void CentreDialogOnScreen(win::HWND window)
{
    win::RECT desktop {};
    win::RECT rect {};
    win::GetWindowRect(win::GetDesktopWindow(), &desktop);
    win::GetWindowRect(window, &rect);
    move_dialog(window, (desktop.right - (rect.right - rect.left)) / 2, (desktop.bottom - (rect.bottom - rect.top)) / 2);
}

TextString GetItemText(win::HWND dialog, int16_t id)
{
    char buffer[kItemBufferSize] = {};
    win::GetDlgItemText(dialog, id, buffer, kItemBufferSize);
    return TextString(buffer);
}

TextString GetListSelection(win::HWND dialog, int16_t id, int16_t& index)
{
    index = static_cast<int16_t>(win::SendDlgItemMessage(dialog, id, win::LB_GETCURSEL, 0, 0));
    if (index < 0)
        return TextString();
    // Read whole, then cut: an item longer than 1023 characters never
    // overruns the buffer.
    win::LRESULT length = win::SendDlgItemMessage(dialog, id, win::LB_GETTEXTLEN, static_cast<win::WPARAM>(index), 0);
    std::string item(static_cast<size_t>(length > 0 ? length : 0) + 1, '\0');
    win::SendDlgItemMessage(dialog, id, win::LB_GETTEXT, static_cast<win::WPARAM>(index),
                            reinterpret_cast<win::LPARAM>(item.data()));
    TextString text;
    text.assign(item.c_str(), kItemBufferSize - 1);
    return text;
}

void SetCheckState(win::HWND dialog, int16_t id, int16_t state)
{
    win::SendDlgItemMessage(dialog, id, win::BM_SETCHECK, static_cast<win::WPARAM>(state), 0);
}

int16_t GetCheckState(win::HWND dialog, int16_t id)
{
    return static_cast<int16_t>(win::SendDlgItemMessage(dialog, id, win::BM_GETCHECK, 0, 0));
}

void BeginWaitCursor()
{
    g_saved_cursor = win::SetCursor(win::LoadCursor(0, win::IDC_WAIT));
}

void EndWaitCursor()
{
    win::SetCursor(g_saved_cursor);
}

} // namespace quillbox
