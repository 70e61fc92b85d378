// ChooseColor: the colour dialog. The small part has the 48 basic colours
// and the 16 custom colours; the full part (unless CC_PREVENTFULLOPEN) defines
// a colour by red, green and blue or by hue, saturation and luminosity and
// adds it to the custom colours.
//
//   input                       | what happens
//   ----------------------------+-----------------------------------------------
//   click a basic colour        | it becomes the current colour
//   click a custom colour       | it becomes the current colour and the slot
//                               | "Add to Custom Colors" fills next
//   "Define Custom Colors >>"   | the full part opens
//   edit red / green / blue     | the current colour; hue, sat, lum follow
//   edit hue / sat / lum        | the current colour; red, green, blue follow
//   "Add to Custom Colors"      | the current colour into the slot, next slot
//   OK                          | rgbResult and the 16 custom colours written
//
// The cells are owner-drawn buttons: each is a swatch of its colour in a
// black frame; the cell last chosen carries a heavier black frame around
// the swatch, the focused cell the dotted focus rectangle at its edge. The
// sample beside the edits is a static whose background the dialog gives as
// the current colour (WM_CTLCOLOR).
#include "win/commdlg/CommonDialogSupport.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

namespace win::commdlg {
namespace {

constexpr std::array<COLORREF, kColorBasicCount> kBasicColors = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
    RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
    RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
    RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
    RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
    RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
    RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
    RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 64, 64),    RGB(255, 255, 255),
};

// Dialog units: the small part, and the full part beside it.
constexpr int kSmallWidth = 152;
constexpr int kFullWidth = 300;
constexpr int kHeight = 184;

struct ColorState {
    CHOOSECOLOR* record = nullptr;
    COLORREF current = 0;
    std::array<COLORREF, kColorCustomCount> custom {};
    int next_custom = 0;   // the slot "Add to Custom Colors" fills
    int chosen = 0;        // the id of the cell chosen last; 0: none
    HBRUSH sample = 0;     // the current colour's brush, for the sample
    bool full = false;
    bool updating = false; // the dialog is writing the edits itself
};

void add_cells(user::TemplateBuilder& b, int first_id, int count, int top)
{
    for (int i = 0; i < count; ++i) {
        int x = 6 + (i % 8) * 18, y = top + (i / 8) * 14;
        b.add(x, y, 14, 11, static_cast<WORD>(first_id + i), WS_CHILD | WS_VISIBLE | BS_OWNERDRAW | (i == 0 ? WS_TABSTOP | WS_GROUP : 0),
              kClassAtomButton, "");
    }
}

void add_number_edit(user::TemplateBuilder& b, int x, int y, int id, const char* label)
{
    b.add(x, y + 2, 30, 9, 0xFFFF, WS_CHILD | SS_RIGHT, kClassAtomStatic, label);
    b.add(x + 32, y, 22, 12, static_cast<WORD>(id), WS_CHILD | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, kClassAtomEdit, "");
}

// Built small; the full part is shown by growing the dialog.
user::TemplateBuilder color_template()
{
    user::TemplateBuilder b(kDialogStyle, 0, 0, kSmallWidth, kHeight, "Color", "MS Sans Serif", 8);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    b.add(6, 4, 140, 9, 0xFFFF, child | SS_LEFT, kClassAtomStatic, "&Basic Colors:");
    add_cells(b, kColorBasicFirst, kColorBasicCount, 14);
    b.add(6, 102, 140, 9, 0xFFFF, child | SS_LEFT | WS_GROUP, kClassAtomStatic, "&Custom Colors:");
    add_cells(b, kColorCustomFirst, kColorCustomCount, 112);
    b.add(6, 144, 140, 14, kColorDefine, child | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, kClassAtomButton, "&Define Custom Colors >>");
    b.add(6, 164, 44, 14, IDOK, child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, kClassAtomButton, "OK");
    b.add(54, 164, 44, 14, IDCANCEL, child | BS_PUSHBUTTON | WS_TABSTOP, kClassAtomButton, "Cancel");
    // The full part, hidden until it opens.
    b.add(160, 14, 60, 40, kColorSample, WS_CHILD | SS_CENTER | SS_NOPREFIX, kClassAtomStatic, "Color|Solid");
    add_number_edit(b, 156, 92, kColorHue, "Hu&e:");
    add_number_edit(b, 156, 108, kColorSaturation, "&Sat:");
    add_number_edit(b, 156, 124, kColorLuminosity, "&Lum:");
    add_number_edit(b, 224, 92, kColorRed, "&Red:");
    add_number_edit(b, 224, 108, kColorGreen, "&Green:");
    add_number_edit(b, 224, 124, kColorBlue, "Bl&ue:");
    b.add(160, 144, 134, 14, kColorAdd, WS_CHILD | BS_PUSHBUTTON | WS_TABSTOP | WS_GROUP, kClassAtomButton, "&Add to Custom Colors");
    return b;
}

bool is_basic(int id) { return id >= kColorBasicFirst && id < kColorBasicFirst + kColorBasicCount; }
bool is_custom(int id) { return id >= kColorCustomFirst && id < kColorCustomFirst + kColorCustomCount; }

COLORREF cell_color(const ColorState& state, int id)
{
    if (is_basic(id))
        return kBasicColors[static_cast<size_t>(id - kColorBasicFirst)];
    return state.custom[static_cast<size_t>(id - kColorCustomFirst)];
}

RECT inset(const RECT& r, int n)
{
    return RECT{static_cast<int16_t>(r.left + n), static_cast<int16_t>(r.top + n), static_cast<int16_t>(r.right - n),
                static_cast<int16_t>(r.bottom - n)};
}

// A cell: the swatch inside its frame, the chosen mark and the focus.
// ODA_FOCUS alone toggles the dotted rectangle, which DrawFocusRect draws
// and takes off alike.
BOOL draw_cell(const ColorState& state, const DRAWITEMSTRUCT& item)
{
    const int id = static_cast<int>(item.CtlID);
    if (item.CtlType != ODT_BUTTON || !(is_basic(id) || is_custom(id)))
        return FALSE;
    const RECT& cell = item.rcItem;
    const auto black = static_cast<HBRUSH>(COLOR_WINDOWFRAME + 1);
    if (item.itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        const HBRUSH swatch = CreateSolidBrush(cell_color(state, id));
        const RECT inside = inset(cell, 3);
        FillRect(item.hDC, &inside, swatch);
        DeleteObject(swatch);
        FrameRect(item.hDC, &inside, black);
    }
    // The mark goes on the dialog's background, which the cell leaves as it is.
    if ((item.itemAction & ODA_DRAWENTIRE) && state.chosen == id) {
        const RECT mark = inset(cell, 1), inner_mark = inset(cell, 2);
        FrameRect(item.hDC, &mark, black);
        FrameRect(item.hDC, &inner_mark, black);
    }
    const bool entire = (item.itemAction & ODA_DRAWENTIRE) != 0;
    if ((entire && (item.itemState & ODS_FOCUS)) || (!entire && (item.itemAction & ODA_FOCUS)))
        DrawFocusRect(item.hDC, &cell);
    return TRUE;
}

// The cell chosen last gets the mark; the one that had it loses it.
void choose_cell(HWND dialog, ColorState& state, int id)
{
    if (state.chosen)
        InvalidateRect(GetDlgItem(dialog, state.chosen), nullptr, TRUE);
    state.chosen = id;
    InvalidateRect(GetDlgItem(dialog, id), nullptr, TRUE);
}

// The sample shows the current colour as its background.
LRESULT sample_color(ColorState& state, HDC dc)
{
    if (state.sample)
        DeleteObject(state.sample);
    state.sample = CreateSolidBrush(state.current);
    SetBkMode(dc, TRANSPARENT);
    const int lightness = GetRValue(state.current) + GetGValue(state.current) + GetBValue(state.current);
    SetTextColor(dc, lightness > 3 * 128 ? RGB(0, 0, 0) : RGB(255, 255, 255));
    return state.sample;
}

void set_number(HWND dialog, int id, int value)
{
    SetDlgItemText(dialog, id, std::to_string(value).c_str());
}

int number_in(HWND dialog, int id, int highest)
{
    std::string text = item_text(dialog, id);
    return std::clamp(static_cast<int>(std::strtol(text.c_str(), nullptr, 10)), 0, highest);
}

// The edits of the full part show the current colour; their own notifications are ignored meanwhile.
void show_current(HWND dialog, ColorState& state, bool rgb = true, bool hls = true)
{
    state.updating = true;
    if (rgb) {
        set_number(dialog, kColorRed, GetRValue(state.current));
        set_number(dialog, kColorGreen, GetGValue(state.current));
        set_number(dialog, kColorBlue, GetBValue(state.current));
    }
    if (hls) {
        HlsColor value = rgb_to_hls(state.current);
        set_number(dialog, kColorHue, value.hue);
        set_number(dialog, kColorSaturation, value.saturation);
        set_number(dialog, kColorLuminosity, value.luminosity);
    }
    state.updating = false;
    InvalidateRect(GetDlgItem(dialog, kColorSample), nullptr, TRUE);
}

// Shows the full part: the dialog grows to its full width.
void open_full(HWND dialog, ColorState& state)
{
    state.full = true;
    RECT grow {0, 0, kFullWidth - kSmallWidth, 0};
    MapDialogRect(dialog, &grow);
    RECT window {};
    GetWindowRect(dialog, &window);
    SetWindowPos(dialog, 0, 0, 0, window.right - window.left + grow.right, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER);
    for (int id = kColorHue; id <= kColorAdd; ++id)
        if (HWND control = GetDlgItem(dialog, id))
            ShowWindow(control, SW_SHOW);
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgCtrlID(child) == 0xFFFF)
            ShowWindow(child, SW_SHOW);
    EnableWindow(GetDlgItem(dialog, kColorDefine), FALSE);
    show_current(dialog, state);
    SetFocus(GetDlgItem(dialog, kColorHue));
}

BOOL on_init(HWND dialog, ColorState& state)
{
    set_dialog_state(dialog, &state);
    for (int id = kColorBasicFirst; id < kColorBasicFirst + kColorBasicCount && !state.chosen; ++id)
        if (cell_color(state, id) == state.current)
            state.chosen = id;
    const DWORD flags = state.record->Flags;
    for (int id = kColorHue; id <= kColorBlue; ++id)
        SendDlgItemMessage(dialog, id, EM_LIMITTEXT, 3, 0);
    if (flags & CC_PREVENTFULLOPEN)
        EnableWindow(GetDlgItem(dialog, kColorDefine), FALSE);
    else if (flags & CC_FULLOPEN)
        open_full(dialog, state);
    show_current(dialog, state);
    return TRUE;
}

void on_edit_change(HWND dialog, ColorState& state, int id)
{
    if (state.updating)
        return;
    if (id >= kColorRed) {
        state.current = RGB(static_cast<BYTE>(number_in(dialog, kColorRed, 255)), static_cast<BYTE>(number_in(dialog, kColorGreen, 255)),
                            static_cast<BYTE>(number_in(dialog, kColorBlue, 255)));
        show_current(dialog, state, false, true);
    } else {
        HlsColor value {number_in(dialog, kColorHue, 239), number_in(dialog, kColorSaturation, 240),
                        number_in(dialog, kColorLuminosity, 240)};
        state.current = hls_to_rgb(value);
        show_current(dialog, state, true, false);
    }
}

BOOL on_command(HWND dialog, ColorState& state, int id, WORD notification)
{
    if (is_basic(id) || is_custom(id)) {
        if (is_custom(id))
            state.next_custom = id - kColorCustomFirst;
        state.current = cell_color(state, id);
        choose_cell(dialog, state, id);
        show_current(dialog, state);
        return TRUE;
    }
    switch (id) {
    case kColorDefine:
        if (!state.full && !(state.record->Flags & CC_PREVENTFULLOPEN))
            open_full(dialog, state);
        return TRUE;
    case kColorAdd:
        state.custom[static_cast<size_t>(state.next_custom)] = state.current;
        InvalidateRect(GetDlgItem(dialog, kColorCustomFirst + state.next_custom), nullptr, TRUE);
        state.next_custom = (state.next_custom + 1) % kColorCustomCount;
        return TRUE;
    case kColorHue:
    case kColorSaturation:
    case kColorLuminosity:
    case kColorRed:
    case kColorGreen:
    case kColorBlue:
        if (notification == EN_CHANGE)
            on_edit_change(dialog, state, id);
        return TRUE;
    case IDOK:
        EndDialog(dialog, IDOK);
        return TRUE;
    case IDCANCEL:
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    default: return FALSE;
    }
}

BOOL color_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        const BOOL result = on_init(dialog, *reinterpret_cast<ColorState*>(lparam));
        place_common_dialog(dialog);
        return result;
    }
    ColorState* state = dialog_state<ColorState>(dialog);
    if (!state)
        return FALSE;
    switch (message) {
    case WM_COMMAND: return on_command(dialog, *state, static_cast<int>(wparam), HIWORD(static_cast<DWORD>(lparam)));
    case WM_DRAWITEM: return draw_cell(*state, *reinterpret_cast<const DRAWITEMSTRUCT*>(lparam));
    case WM_CTLCOLOR:
        if (LOWORD(static_cast<DWORD>(lparam)) == GetDlgItem(dialog, kColorSample))
            return static_cast<BOOL>(sample_color(*state, static_cast<HDC>(wparam)));
        return FALSE;
    default: return FALSE;
    }
}

} // namespace
} // namespace win::commdlg

namespace win {

BOOL ChooseColor(CHOOSECOLOR* record)
{
    using namespace commdlg;
    set_last_error(0);
    if (!record || record->lStructSize != kChooseColorSize) {
        set_last_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (record->Flags & CC_ENABLEHOOK) {
        set_last_error(CDERR_NOHOOK);
        return FALSE;
    }
    if (record->Flags & (CC_ENABLETEMPLATE | CC_ENABLETEMPLATEHANDLE)) {
        set_last_error(CDERR_NOTEMPLATE);
        return FALSE;
    }
    if (!record->lpCustColors) {
        set_last_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    ColorState state;
    state.record = record;
    state.current = (record->Flags & CC_RGBINIT) ? record->rgbResult : RGB(0, 0, 0);
    std::copy(record->lpCustColors, record->lpCustColors + kColorCustomCount, state.custom.begin());
    int result = run_dialog(color_template(), record->hwndOwner, color_procedure, reinterpret_cast<LPARAM>(&state));
    if (state.sample)
        DeleteObject(state.sample);
    if (result != IDOK)
        return FALSE;
    record->rgbResult = state.current;
    std::copy(state.custom.begin(), state.custom.end(), record->lpCustColors);
    return TRUE;
}

} // namespace win
