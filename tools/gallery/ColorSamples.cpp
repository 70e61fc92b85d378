#include "ColorSamples.h"

#include "win/kernel/resource/DialogTemplate.h"
#include "win/render/render.h"
#include "win/user/LayerControl.h"
#include "win/user/TemplateBuilder.h"

namespace gallery {
namespace {

using namespace win;

constexpr WORD kEdit = 10, kList = 11;

// One brush per colour for the life of the program, as a real
// application keeps them for its dialogs.
HBRUSH brush_of(COLORREF color)
{
    static HBRUSH face = CreateSolidBrush(sample_colors().face);
    static HBRUSH field = CreateSolidBrush(sample_colors().field);
    return color == sample_colors().face ? face : field;
}

BOOL colored_dialog_proc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, kEdit, "Coloured edit");
        for (const char* item : {"First item", "Second item", "Third item"})
            SendDlgItemMessage(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        SendDlgItemMessage(dialog, kList, LB_SETCURSEL, 1, 0);
        CheckDlgButton(dialog, 20, 1);
        CheckRadioButton(dialog, 22, 23, 22);
        return TRUE;
    }
    if (message != WM_CTLCOLOR)
        return FALSE;
    const auto dc = static_cast<HDC>(wParam);
    const WORD type = HIWORD(static_cast<DWORD>(lParam));
    const SampleColors& colors = sample_colors();
    const bool field = type == CTLCOLOR_EDIT || type == CTLCOLOR_LISTBOX;
    SetTextColor(dc, field ? colors.field_text : colors.face_text);
    SetBkColor(dc, field ? colors.field : colors.face);
    SetBkMode(dc, field ? OPAQUE : TRANSPARENT);
    return static_cast<BOOL>(brush_of(field ? colors.field : colors.face));
}

} // namespace

const SampleColors& sample_colors()
{
    static const SampleColors colors{RGB(0, 96, 128), RGB(255, 255, 128), RGB(255, 255, 224), RGB(0, 0, 160)};
    return colors;
}

HWND open_colored_dialog()
{
    using user::TemplateBuilder;
    TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE | DS_MODALFRAME, 20, 20, 180, 124,
                      "Colours from the Parent", "MS Sans Serif", 8);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    b.add(6, 6, 80, 9, 0xFFFF, child | SS_LEFT, kClassAtomStatic, "&Static text:");
    b.add(6, 16, 80, 12, kEdit, child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, kClassAtomEdit, "");
    b.add(6, 32, 80, 40, kList, child | WS_BORDER | WS_VSCROLL | WS_TABSTOP, kClassAtomListBox, "");
    b.add(94, 4, 80, 70, 0xFFFF, child | BS_GROUPBOX, kClassAtomButton, "Group");
    b.add(100, 16, 70, 12, 20, child | BS_AUTOCHECKBOX | WS_TABSTOP, kClassAtomButton, "&Checked");
    b.add(100, 30, 70, 12, 21, child | BS_AUTOCHECKBOX | WS_TABSTOP, kClassAtomButton, "C&lear");
    b.add(100, 44, 70, 12, 22, child | BS_AUTORADIOBUTTON | WS_TABSTOP | WS_GROUP, kClassAtomButton, "&One");
    b.add(100, 58, 70, 12, 23, child | BS_AUTORADIOBUTTON, kClassAtomButton, "&Two");
    b.add(6, 80, 168, 20, 0xFFFF, child | SS_CENTER, kClassAtomStatic,
          "The dialog answers WM_CTLCOLOR for itself and every control.");
    b.add(124, 104, 50, 14, IDOK, child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, kClassAtomButton, "OK");
    const std::vector<BYTE> bytes = b.bytes();
    const HWND dialog = CreateDialogIndirectParam(0, bytes.data(), bytes.size(), 0, colored_dialog_proc, 0);
    if (dialog)
        ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

bool snapshot_color_dialog(const std::string& path, DWORD flags, COLORREF initial, const COLORREF (&custom)[16],
                           std::string& error)
{
    COLORREF colors[16];
    std::copy(std::begin(custom), std::end(custom), colors);
    CHOOSECOLOR record;
    record.lStructSize = kChooseColorSize;
    record.rgbResult = initial;
    record.lpCustColors = colors;
    record.Flags = flags | CC_RGBINIT;
    bool written = false;
    const IdleHandler previous = set_idle_handler([&]() {
        const HWND dialog = GetActiveWindow();
        if (!written)
            written = render::write_snapshot(path, dialog, error);
        PostMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return true;
    });
    ChooseColor(&record);
    set_idle_handler(previous);
    if (!written && error.empty())
        error = "the colour dialog did not open";
    return written;
}

} // namespace gallery
