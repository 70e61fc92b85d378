// MessageBox: a modal dialog built in code from a template in memory, with
// an icon, the text and the buttons of its type, centred on the screen.
//
//   Escape / close box   IDCANCEL when there is a Cancel button, IDOK for
//                        MB_OK, nothing otherwise (as Windows does)
//   MB_DEFBUTTONn        the n-th button is the default and has the focus
// The text control (id 0xFFFF) shows "&" as itself. The loop calls the
// message filters with MSGF_MESSAGEBOX.
#include "win/user/DialogManager.h"
#include "win/user/TemplateBuilder.h"
#include "win/user/UserInternal.h"

#include "win/kernel/resource/resource.h"

#include <algorithm>
#include <vector>

namespace win::user {
namespace {

constexpr WORD kTextId = 0xFFFF;
constexpr WORD kIconId = 20;
constexpr int kMaxTextWidth = 220; // dialog units
constexpr int kCharWidth = 4;      // an average character, in dialog units
constexpr int kLineHeight = 8;
constexpr int kButtonWidth = 40;
constexpr int kButtonHeight = 14;
constexpr int kButtonGap = 6;
constexpr int kMargin = 8;
constexpr int kIconWidth = 22;
constexpr int kIconHeight = 20;

struct Button {
    int id;
    const char* text;
};

struct BoxInfo {
    UINT type = 0;
    std::vector<Button> buttons;
    int default_id = IDOK;
};

std::vector<Button> buttons_for(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
    case MB_ABORTRETRYIGNORE: return {{IDABORT, "&Abort"}, {IDRETRY, "&Retry"}, {IDIGNORE, "&Ignore"}};
    case MB_YESNOCANCEL: return {{IDYES, "&Yes"}, {IDNO, "&No"}, {IDCANCEL, "Cancel"}};
    case MB_YESNO: return {{IDYES, "&Yes"}, {IDNO, "&No"}};
    case MB_RETRYCANCEL: return {{IDRETRY, "&Retry"}, {IDCANCEL, "Cancel"}};
    default: return {{IDOK, "OK"}};
    }
}

const char* icon_name(UINT type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return "#32513";
    case MB_ICONQUESTION: return "#32514";
    case MB_ICONEXCLAMATION: return "#32515";
    case MB_ICONASTERISK: return "#32516";
    default: return nullptr;
    }
}

// The lines of the text and the width of the longest, wrapped at the
// maximum width by an estimate of the average character.
void measure_text(const std::string& text, int* width, int* height)
{
    int lines = 0, longest = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        int length = static_cast<int>(end - start);
        if (length > 0 && text[end - 1] == '\r')
            --length;
        int units = length * kCharWidth;
        longest = std::max(longest, std::min(units, kMaxTextWidth));
        lines += std::max(1, (units + kMaxTextWidth - 1) / kMaxTextWidth);
        start = end + 1;
    }
    *width = std::max(longest, kCharWidth);
    *height = lines * kLineHeight;
}

std::vector<BYTE> build_template(const std::string& text, const std::string& caption, const BoxInfo& info)
{
    const char* icon = icon_name(info.type);
    int text_width = 0, text_height = 0;
    measure_text(text, &text_width, &text_height);
    int text_x = icon ? kMargin + kIconWidth + kMargin : kMargin + 2;
    int text_y = kMargin;
    if (icon && text_height < kIconHeight)
        text_y += (kIconHeight - text_height) / 2;
    int count = static_cast<int>(info.buttons.size());
    int row = count * kButtonWidth + (count - 1) * kButtonGap;
    int content_bottom = std::max(text_y + text_height, icon ? kMargin + kIconHeight : 0);
    int width = std::max({text_x + text_width + kMargin + 2, row + 2 * kMargin + 4,
                          static_cast<int>(caption.size()) * kCharWidth + 30});
    int button_y = content_bottom + kMargin;
    int height = button_y + kButtonHeight + kMargin - 1;

    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME | DS_ABSALIGN;
    TemplateBuilder builder(style, 0, 0, width, height, caption, "MS Sans Serif", 8);
    if (icon)
        builder.add(kMargin, kMargin, kIconWidth, kIconHeight, kIconId, WS_VISIBLE | SS_ICON, kClassAtomStatic, icon);
    builder.add(text_x, text_y, text_width, text_height, kTextId, WS_VISIBLE | SS_LEFT | SS_NOPREFIX | WS_GROUP,
                kClassAtomStatic, text);
    int x = (width - row) / 2;
    for (int i = 0; i < count; ++i) {
        const Button& b = info.buttons[static_cast<size_t>(i)];
        DWORD button_style = WS_VISIBLE | WS_TABSTOP | (i == 0 ? WS_GROUP : 0) |
                             (b.id == info.default_id ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON);
        builder.add(x, button_y, kButtonWidth, kButtonHeight, static_cast<WORD>(b.id), button_style,
                    kClassAtomButton, b.text);
        x += kButtonWidth + kButtonGap;
    }
    return builder.bytes();
}

bool has_button(const BoxInfo& info, int id)
{
    return std::any_of(info.buttons.begin(), info.buttons.end(), [id](const Button& b) { return b.id == id; });
}

void centre_on_screen(HWND dialog)
{
    RECT screen, box;
    GetWindowRect(GetDesktopWindow(), &screen);
    GetWindowRect(dialog, &box);
    int width = box.right - box.left, height = box.bottom - box.top;
    SetWindowPos(dialog, 0, (screen.right - width) / 2, (screen.bottom - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL message_box_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetWindowLongPtr(dialog, DWL_USER, lParam);
        centre_on_screen(dialog);
        auto* info = reinterpret_cast<BoxInfo*>(lParam);
        if (!(info->type & MB_NOFOCUS))
            dialog_set_focus(dialog, GetDlgItem(dialog, info->default_id));
        return FALSE;
    }
    if (message != WM_COMMAND)
        return FALSE;
    auto* info = reinterpret_cast<BoxInfo*>(GetWindowLongPtr(dialog, DWL_USER));
    if (!info)
        return FALSE;
    int id = wParam;
    if (id == IDCANCEL && !has_button(*info, IDCANCEL)) {
        if ((info->type & MB_TYPEMASK) == MB_OK)
            EndDialog(dialog, IDOK);
        return TRUE;
    }
    if (has_button(*info, id))
        EndDialog(dialog, id);
    return TRUE;
}

} // namespace
} // namespace win::user

namespace win {

using namespace user;

WORD dialog_color_type(HWND dialog)
{
    const DialogData* data = dialog_data(dialog);
    return data && data->proc == message_box_proc ? CTLCOLOR_MSGBOX : CTLCOLOR_DLG;
}

int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type)
{
    BoxInfo info;
    info.type = type;
    info.buttons = buttons_for(type);
    size_t default_index = std::min<size_t>((type & MB_DEFMASK) >> 8, info.buttons.size() - 1);
    info.default_id = info.buttons[default_index].id;
    std::vector<BYTE> bytes = build_template(text ? text : "", caption ? caption : "Error", info);
    DialogTemplate t;
    if (parse_dialog_template(bytes, t) != TemplateError::None)
        return 0;
    int result = run_dialog_box(0, t, "", owner, message_box_proc, reinterpret_cast<LPARAM>(&info), MSGF_MESSAGEBOX);
    return result < 0 ? 0 : result;
}

} // namespace win
