// ChooseFont: the font dialog. Families come from fontconfig (and the
// Windows faces our font mapper stands in for); every family offers the same
// styles, drawn from its own faces or synthesized; sizes are typed or picked
// from the common ones. With CF_EFFECTS: strike-out, underline and one of
// the 16 colours. The sample shows the choice as it stands.
//
//   at OK                         | what happens
//   ------------------------------+----------------------------------------------
//   no family chosen              | CF_FORCEFONTEXIST: "There is no font ..."; stays
//   size not a number above 0     | "Size must be a number."; stays
//   size outside nSizeMin..Max    | CF_LIMITSIZE: "Size must be between ..."; stays
//   otherwise                     | the LOGFONT, size, colour and style written
#include "win/commdlg/CommonDialogSupport.h"
#include "win/gdi/FontFamilies.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace win::commdlg {
namespace {

struct FontStyle {
    const char* name;
    int16_t weight;
    bool italic;
};

constexpr FontStyle kStyles[] = {
    {"Regular", FW_NORMAL, false}, {"Italic", FW_NORMAL, true},  {"Semibold", FW_SEMIBOLD, false},
    {"Semibold Italic", FW_SEMIBOLD, true}, {"Bold", FW_BOLD, false}, {"Bold Italic", FW_BOLD, true},
};

constexpr int kSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

struct NamedColor {
    const char* name;
    COLORREF color;
};

constexpr NamedColor kColors[] = {
    {"Black", RGB(0, 0, 0)},         {"Maroon", RGB(128, 0, 0)},   {"Green", RGB(0, 128, 0)},
    {"Olive", RGB(128, 128, 0)},     {"Navy", RGB(0, 0, 128)},     {"Purple", RGB(128, 0, 128)},
    {"Teal", RGB(0, 128, 128)},      {"Gray", RGB(128, 128, 128)}, {"Silver", RGB(192, 192, 192)},
    {"Red", RGB(255, 0, 0)},         {"Lime", RGB(0, 255, 0)},     {"Yellow", RGB(255, 255, 0)},
    {"Blue", RGB(0, 0, 255)},        {"Fuchsia", RGB(255, 0, 255)}, {"Aqua", RGB(0, 255, 255)},
    {"White", RGB(255, 255, 255)},
};

struct FontState {
    CHOOSEFONT* record = nullptr;
    HFONT sample_font = 0;
    // What OK read, written to the record after the dialog ended.
    std::string face;
    const FontStyle* style = &kStyles[0];
    int tenths = 0;
    COLORREF color = 0;
    bool underline = false;
    bool strike_out = false;
};

user::TemplateBuilder font_template(DWORD flags)
{
    user::TemplateBuilder b(kDialogStyle, 0, 0, 274, 170, "Font", "MS Sans Serif", 8);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD list = child | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP | WS_GROUP;
    b.add(6, 3, 94, 9, 0xFFFF, child | SS_LEFT, kClassAtomStatic, "&Font:");
    b.add(6, 13, 94, 76, kFontFaceList, list | LBS_SORT, kClassAtomListBox, "");
    b.add(106, 3, 64, 9, 0xFFFF, child | SS_LEFT | WS_GROUP, kClassAtomStatic, "Font St&yle:");
    b.add(106, 13, 64, 76, kFontStyleList, list, kClassAtomListBox, "");
    b.add(176, 3, 32, 9, 0xFFFF, child | SS_LEFT | WS_GROUP, kClassAtomStatic, "&Size:");
    b.add(176, 13, 32, 12, kFontSizeEdit, child | WS_BORDER | WS_TABSTOP | WS_GROUP | ES_AUTOHSCROLL, kClassAtomEdit, "");
    b.add(176, 27, 32, 62, kFontSizeList, list, kClassAtomListBox, "");
    b.add(218, 6, 50, 14, IDOK, child | BS_DEFPUSHBUTTON | WS_TABSTOP | WS_GROUP, kClassAtomButton, "OK");
    b.add(218, 23, 50, 14, IDCANCEL, child | BS_PUSHBUTTON | WS_TABSTOP, kClassAtomButton, "Cancel");
    if (flags & CF_EFFECTS) {
        b.add(6, 92, 94, 72, 0xFFFF, child | BS_GROUPBOX | WS_GROUP, kClassAtomButton, "Effects");
        b.add(12, 104, 70, 10, kFontStrikeOut, child | BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, kClassAtomButton, "Stri&keout");
        b.add(12, 116, 70, 10, kFontUnderline, child | BS_AUTOCHECKBOX | WS_TABSTOP, kClassAtomButton, "&Underline");
        b.add(12, 130, 70, 9, 0xFFFF, child | SS_LEFT | WS_GROUP, kClassAtomStatic, "&Color:");
        b.add(12, 140, 80, 80, kFontColorList, child | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP | WS_GROUP, kClassAtomComboBox, "");
    }
    b.add(106, 92, 162, 40, 0xFFFF, child | BS_GROUPBOX | WS_GROUP, kClassAtomButton, "Sample");
    b.add(112, 104, 150, 24, kFontSample, child | SS_CENTER | SS_NOPREFIX, kClassAtomStatic, "AaBbYyZz");
    return b;
}

int selection(HWND dialog, int id) { return static_cast<int>(SendDlgItemMessage(dialog, id, LB_GETCURSEL, 0, 0)); }

// Points from a LOGFONT height: a negative one is the em, a positive one the
// cell, measured as CreateFont realizes it.
int points_from_height(const LOGFONT& logfont)
{
    if (logfont.lfHeight < 0)
        return (-logfont.lfHeight * 72 + 48) / 96;
    if (logfont.lfHeight == 0)
        return 10;
    HFONT font = CreateFontIndirect(&logfont);
    HDC dc = GetDC(0);
    HGDIOBJ previous = SelectObject(dc, font);
    TEXTMETRIC metrics {};
    GetTextMetrics(dc, &metrics);
    SelectObject(dc, previous);
    ReleaseDC(0, dc);
    DeleteObject(font);
    int em = metrics.tmHeight - metrics.tmInternalLeading;
    return std::max(1, (em * 72 + 48) / 96);
}

// The size box as tenths of a point; 0 when it is not a number above 0.
int typed_tenths(HWND dialog)
{
    std::string text = item_text(dialog, kFontSizeEdit);
    char* end = nullptr;
    double points = std::strtod(text.c_str(), &end);
    while (end && *end == ' ')
        ++end;
    if (text.empty() || !end || *end || !(points > 0) || points > 999)
        return 0;
    return static_cast<int>(std::lround(points * 10));
}

COLORREF chosen_color(HWND dialog)
{
    auto index = SendDlgItemMessage(dialog, kFontColorList, CB_GETCURSEL, 0, 0);
    return index >= 0 ? static_cast<COLORREF>(SendDlgItemMessage(dialog, kFontColorList, CB_GETITEMDATA, static_cast<WPARAM>(index), 0)) : 0;
}

LOGFONT logfont_of(const std::string& face, const FontStyle& style, int tenths, bool underline, bool strike_out)
{
    LOGFONT logfont {};
    logfont.lfHeight = static_cast<int16_t>(-((tenths * 96 + 360) / 720));
    logfont.lfWeight = style.weight;
    logfont.lfItalic = style.italic;
    logfont.lfUnderline = underline;
    logfont.lfStrikeOut = strike_out;
    logfont.lfCharSet = ANSI_CHARSET;
    std::strncpy(logfont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
    return logfont;
}

// The sample shows the family, style, size and effects chosen so far.
void update_sample(HWND dialog, FontState& state)
{
    int face = selection(dialog, kFontFaceList);
    int style = std::max(0, selection(dialog, kFontStyleList));
    int tenths = typed_tenths(dialog);
    std::string name = face >= 0 ? list_text(dialog, kFontFaceList, face) : "";
    LOGFONT logfont = logfont_of(name, kStyles[style], tenths > 0 ? tenths : 100, IsDlgButtonChecked(dialog, kFontUnderline) != 0,
                                 IsDlgButtonChecked(dialog, kFontStrikeOut) != 0);
    HFONT font = CreateFontIndirect(&logfont);
    SendDlgItemMessage(dialog, kFontSample, WM_SETFONT, font, TRUE);
    if (state.sample_font)
        DeleteObject(state.sample_font);
    state.sample_font = font;
}

void fill_faces(HWND dialog, const CHOOSEFONT& record)
{
    for (const std::string& family : font_family_names())
        SendDlgItemMessage(dialog, kFontFaceList, LB_ADDSTRING, 0, text_parameter(family.c_str()));
    if ((record.Flags & CF_INITTOLOGFONTSTRUCT) && !(record.Flags & CF_NOFACESEL) && record.lpLogFont->lfFaceName[0]) {
        char face[LF_FACESIZE] = {};
        std::memcpy(face, record.lpLogFont->lfFaceName, LF_FACESIZE - 1);
        auto found = SendDlgItemMessage(dialog, kFontFaceList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text_parameter(face));
        SendDlgItemMessage(dialog, kFontFaceList, LB_SETCURSEL, static_cast<WPARAM>(found), 0);
    }
}

void fill_styles(HWND dialog, const CHOOSEFONT& record)
{
    for (const FontStyle& style : kStyles)
        SendDlgItemMessage(dialog, kFontStyleList, LB_ADDSTRING, 0, text_parameter(style.name));
    int chosen = 0;
    if (record.Flags & CF_INITTOLOGFONTSTRUCT) {
        int weight = record.lpLogFont->lfWeight == 0 ? FW_NORMAL : record.lpLogFont->lfWeight;
        int level = weight >= 650 ? 2 : weight >= 550 ? 1 : 0;
        chosen = level * 2 + (record.lpLogFont->lfItalic ? 1 : 0);
    }
    if ((record.Flags & CF_USESTYLE) && record.lpszStyle) {
        auto found = SendDlgItemMessage(dialog, kFontStyleList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text_parameter(record.lpszStyle));
        if (found >= 0)
            chosen = static_cast<int>(found);
    }
    if (!(record.Flags & CF_NOSTYLESEL))
        SendDlgItemMessage(dialog, kFontStyleList, LB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
}

void fill_sizes(HWND dialog, const CHOOSEFONT& record)
{
    for (int size : kSizes)
        SendDlgItemMessage(dialog, kFontSizeList, LB_ADDSTRING, 0, text_parameter(std::to_string(size).c_str()));
    if (!(record.Flags & CF_INITTOLOGFONTSTRUCT) || (record.Flags & CF_NOSIZESEL))
        return;
    std::string points = std::to_string(points_from_height(*record.lpLogFont));
    SetDlgItemText(dialog, kFontSizeEdit, points.c_str());
    SendDlgItemMessage(dialog, kFontSizeList, LB_SETCURSEL,
                       static_cast<WPARAM>(SendDlgItemMessage(dialog, kFontSizeList, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), text_parameter(points.c_str()))), 0);
}

void fill_effects(HWND dialog, const CHOOSEFONT& record)
{
    if (!(record.Flags & CF_EFFECTS))
        return;
    int chosen = -1;
    for (const NamedColor& color : kColors) {
        auto index = SendDlgItemMessage(dialog, kFontColorList, CB_ADDSTRING, 0, text_parameter(color.name));
        SendDlgItemMessage(dialog, kFontColorList, CB_SETITEMDATA, static_cast<WPARAM>(index), static_cast<LPARAM>(color.color));
        if (color.color == record.rgbColors)
            chosen = static_cast<int>(index);
    }
    if (chosen < 0) { // a colour of the caller's own
        chosen = static_cast<int>(SendDlgItemMessage(dialog, kFontColorList, CB_ADDSTRING, 0, text_parameter("Custom")));
        SendDlgItemMessage(dialog, kFontColorList, CB_SETITEMDATA, static_cast<WPARAM>(chosen), static_cast<LPARAM>(record.rgbColors));
    }
    SendDlgItemMessage(dialog, kFontColorList, CB_SETCURSEL, static_cast<WPARAM>(chosen), 0);
    if (record.Flags & CF_INITTOLOGFONTSTRUCT) {
        CheckDlgButton(dialog, kFontStrikeOut, record.lpLogFont->lfStrikeOut ? BST_CHECKED : BST_UNCHECKED);
        CheckDlgButton(dialog, kFontUnderline, record.lpLogFont->lfUnderline ? BST_CHECKED : BST_UNCHECKED);
    }
}

BOOL on_init(HWND dialog, FontState& state)
{
    set_dialog_state(dialog, &state);
    const CHOOSEFONT& record = *state.record;
    SendDlgItemMessage(dialog, kFontSizeEdit, EM_LIMITTEXT, 5, 0);
    fill_faces(dialog, record);
    fill_styles(dialog, record);
    fill_sizes(dialog, record);
    fill_effects(dialog, record);
    update_sample(dialog, state);
    return TRUE;
}

void complain(HWND dialog, const std::string& text, int focus_id)
{
    MessageBox(dialog, text.c_str(), "Font", MB_OK | MB_ICONEXCLAMATION);
    SetFocus(GetDlgItem(dialog, focus_id));
    if (focus_id == kFontSizeEdit)
        SendDlgItemMessage(dialog, kFontSizeEdit, EM_SETSEL, 0, MAKELONG(0, 0xFFFF));
}

BOOL on_ok(HWND dialog, FontState& state)
{
    const CHOOSEFONT& record = *state.record;
    int face = selection(dialog, kFontFaceList);
    if (face < 0 && (record.Flags & CF_FORCEFONTEXIST)) {
        complain(dialog, "There is no font with that name.\nChoose a font from the list of fonts.", kFontFaceList);
        return TRUE;
    }
    int tenths = typed_tenths(dialog);
    if (tenths <= 0) {
        complain(dialog, "Size must be a number.", kFontSizeEdit);
        return TRUE;
    }
    if ((record.Flags & CF_LIMITSIZE) && (tenths < record.nSizeMin * 10 || tenths > record.nSizeMax * 10)) {
        complain(dialog, "Size must be between " + std::to_string(record.nSizeMin) + " and " + std::to_string(record.nSizeMax) + " points.",
                 kFontSizeEdit);
        return TRUE;
    }
    state.face = face >= 0 ? list_text(dialog, kFontFaceList, face) : "";
    state.style = &kStyles[std::max(0, selection(dialog, kFontStyleList))];
    state.tenths = tenths;
    state.color = (record.Flags & CF_EFFECTS) ? chosen_color(dialog) : record.rgbColors;
    state.underline = IsDlgButtonChecked(dialog, kFontUnderline) != 0;
    state.strike_out = IsDlgButtonChecked(dialog, kFontStrikeOut) != 0;
    EndDialog(dialog, IDOK);
    return TRUE;
}

BOOL on_command(HWND dialog, FontState& state, int id, WORD notification)
{
    switch (id) {
    case IDOK: return on_ok(dialog, state);
    case IDCANCEL: EndDialog(dialog, IDCANCEL); return TRUE;
    case kFontSizeList:
        if (notification == LBN_SELCHANGE) {
            SetDlgItemText(dialog, kFontSizeEdit, list_text(dialog, kFontSizeList, selection(dialog, kFontSizeList)).c_str());
            update_sample(dialog, state);
        }
        return TRUE;
    case kFontFaceList:
    case kFontStyleList:
        if (notification == LBN_SELCHANGE)
            update_sample(dialog, state);
        return TRUE;
    case kFontSizeEdit:
        if (notification == EN_CHANGE)
            update_sample(dialog, state);
        return TRUE;
    case kFontStrikeOut:
    case kFontUnderline:
        update_sample(dialog, state);
        return TRUE;
    default: return FALSE;
    }
}

BOOL font_procedure(HWND dialog, UINT message, WPARAM wparam, LPARAM lparam)
{
    if (message == WM_INITDIALOG) {
        const BOOL result = on_init(dialog, *reinterpret_cast<FontState*>(lparam));
        place_common_dialog(dialog);
        return result;
    }
    FontState* state = dialog_state<FontState>(dialog);
    if (message == WM_COMMAND && state)
        return on_command(dialog, *state, static_cast<int>(wparam), HIWORD(static_cast<DWORD>(lparam)));
    return FALSE;
}

void write_result(const FontState& state, CHOOSEFONT& record)
{
    const bool effects = record.Flags & CF_EFFECTS;
    LOGFONT logfont = logfont_of(state.face, *state.style, state.tenths, effects ? state.underline : record.lpLogFont->lfUnderline,
                                 effects ? state.strike_out : record.lpLogFont->lfStrikeOut);
    *record.lpLogFont = logfont;
    record.iPointSize = static_cast<int16_t>(state.tenths);
    if (effects)
        record.rgbColors = state.color;
    if ((record.Flags & CF_USESTYLE) && record.lpszStyle) {
        std::strncpy(record.lpszStyle, state.style->name, LF_FACESIZE - 1);
        record.lpszStyle[LF_FACESIZE - 1] = '\0';
    }
    record.nFontType = SCREEN_FONTTYPE | (state.style->weight >= FW_BOLD ? BOLD_FONTTYPE : REGULAR_FONTTYPE)
                       | (state.style->italic ? ITALIC_FONTTYPE : 0);
}

} // namespace
} // namespace win::commdlg

namespace win {

BOOL ChooseFont(CHOOSEFONT* record)
{
    using namespace commdlg;
    set_last_error(0);
    if (!record || record->lStructSize != kChooseFontSize) {
        set_last_error(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (record->Flags & CF_ENABLEHOOK) {
        set_last_error(CDERR_NOHOOK);
        return FALSE;
    }
    if (record->Flags & (CF_ENABLETEMPLATE | CF_ENABLETEMPLATEHANDLE)) {
        set_last_error(CDERR_NOTEMPLATE);
        return FALSE;
    }
    if (!record->lpLogFont) {
        set_last_error(CDERR_INITIALIZATION);
        return FALSE;
    }
    if ((record->Flags & CF_LIMITSIZE) && record->nSizeMax < record->nSizeMin) {
        set_last_error(CFERR_MAXLESSTHANMIN);
        return FALSE;
    }
    FontState state;
    state.record = record;
    int result = run_dialog(font_template(record->Flags), record->hwndOwner, font_procedure, reinterpret_cast<LPARAM>(&state));
    if (state.sample_font)
        DeleteObject(state.sample_font);
    if (result != IDOK)
        return FALSE;
    write_result(state, *record);
    return TRUE;
}

} // namespace win
