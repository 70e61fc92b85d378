// WM_CTLCOLOR: every control asks its parent for its colours when it is
// painted, a dialog asks itself, and what comes back is what is drawn;
// DefWindowProc answers with the system colours; the 3-D module greys what
// the dialog leaves to it.
#include "RenderFixture.h"

#include "win/kernel/resource/DialogTemplate.h"
#include "win/user/LayerControl.h"

#include "SampleContent.h"
#include "win/user/TemplateBuilder.h"

#include <algorithm>

namespace render_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kInk = RGB(255, 0, 0);

// A colour per CTLCOLOR_ type, none of them a system colour.
COLORREF color_for(WORD type) { return RGB(20 + 30 * type, 120, 90); }

// Pixels of box in the ink's red, blended (anti-aliased text) or not.
long count_ink(const Bitmap& picture, const Box& box)
{
    long count = 0;
    const Box b = box.intersect(Box{0, 0, picture.width, picture.height});
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const COLORREF c = color_at(picture, x, y);
            count += GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 70 ? 1 : 0;
        }
    return count;
}

struct Asked {
    HWND control;
    WORD type;
};
std::vector<Asked> g_asked;
bool g_answer_static_only = false;

HBRUSH brush_for(WORD type)
{
    static std::vector<HBRUSH> brushes;
    while (brushes.size() <= type)
        brushes.push_back(CreateSolidBrush(color_for(static_cast<WORD>(brushes.size()))));
    return brushes[type];
}

// Answers every type with its colour and red text, drawn transparently.
BOOL coloring_proc(HWND, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_INITDIALOG)
        return TRUE;
    if (message != WM_CTLCOLOR)
        return FALSE;
    const WORD type = HIWORD(static_cast<DWORD>(lParam));
    g_asked.push_back({static_cast<HWND>(LOWORD(static_cast<DWORD>(lParam))), type});
    if (g_answer_static_only && type != CTLCOLOR_STATIC)
        return FALSE;
    SetTextColor(static_cast<HDC>(wParam), kInk);
    SetBkMode(static_cast<HDC>(wParam), TRANSPARENT);
    return static_cast<BOOL>(brush_for(type));
}

struct ColorCase {
    const char* name;
    BYTE atom;
    DWORD style;
    const char* text;
    WORD type;
    bool shows_brush; // the brush's colour shows inside the control
    bool shows_ink;   // its text is drawn in the colour set on the device context
};

const ColorCase kCases[] = {
    {"static text", kClassAtomStatic, SS_LEFT, "Static", CTLCOLOR_STATIC, true, true},
    {"edit", kClassAtomEdit, WS_BORDER, "Edit", CTLCOLOR_EDIT, true, true},
    {"list box", kClassAtomListBox, WS_BORDER, "", CTLCOLOR_LISTBOX, true, true},
    {"drop-down list", kClassAtomComboBox, CBS_DROPDOWNLIST, "", CTLCOLOR_LISTBOX, true, true},
    {"check box", kClassAtomButton, BS_CHECKBOX, "Check", CTLCOLOR_BTN, true, true},
    {"group box", kClassAtomButton, BS_GROUPBOX, "Group", CTLCOLOR_BTN, true, true},
    {"scroll bar", kClassAtomScrollBar, SBS_HORZ, "", CTLCOLOR_SCROLLBAR, true, false},
    // Windows 3.1's push buttons ask, and keep the system's button colours.
    {"push button", kClassAtomButton, BS_PUSHBUTTON, "Push", CTLCOLOR_BTN, false, false},
};

class ControlColors : public RenderTest {
protected:
    void SetUp() override
    {
        RenderTest::SetUp();
        g_asked.clear();
        g_answer_static_only = false;
    }

    HWND open_with(const ColorCase& c, DLGPROC proc)
    {
        user::TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 160, 80, "Colours", "MS Sans Serif", 8);
        b.add(10, 10, 120, c.atom == kClassAtomComboBox ? 60 : 40, 100, WS_CHILD | WS_VISIBLE | c.style, c.atom,
              c.text);
        // The focus goes to the tab stop, away from the control: focused, an
        // edit or a combo box would show its text in the highlight colours.
        b.add(130, 60, 24, 14, IDOK, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON, kClassAtomButton, "OK");
        const std::vector<BYTE> bytes = b.bytes();
        HWND dialog = CreateDialogIndirectParam(m_library, bytes.data(), bytes.size(), 0, proc, 0);
        EXPECT_NE(dialog, 0) << user_last_error();
        ShowWindow(dialog, SW_SHOWNORMAL);
        return dialog;
    }

    static bool was_asked(HWND control, WORD type)
    {
        return std::any_of(g_asked.begin(), g_asked.end(),
                           [&](const Asked& a) { return a.control == control && a.type == type; });
    }
};

TEST_F(ControlColors, EachControlAsksItsParentAndIsDrawnWithTheAnswer)
{
    for (const ColorCase& c : kCases) {
        SCOPED_TRACE(c.name);
        g_asked.clear();
        HWND dialog = open_with(c, coloring_proc);
        HWND control = GetDlgItem(dialog, 100);
        if (c.atom == kClassAtomListBox)
            SendMessage(control, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Item"));
        if (c.atom == kClassAtomComboBox) {
            SendMessage(control, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Item"));
            SendMessage(control, CB_SETCURSEL, 0, 0);
        }
        const Bitmap picture = render::render_window(dialog);
        const Box box = box_in(dialog, control);
        EXPECT_TRUE(was_asked(control, c.type));
        EXPECT_TRUE(was_asked(dialog, CTLCOLOR_DLG)) << "the dialog asks itself for its background";
        EXPECT_EQ(count_color(picture, box, color_for(c.type)) > 0, c.shows_brush);
        EXPECT_EQ(count_ink(picture, box) > 0, c.shows_ink);
        DestroyWindow(dialog);
    }
}

TEST_F(ControlColors, TheDialogsOwnAnswerIsItsBackground)
{
    HWND dialog = open_with(kCases[0], coloring_proc);
    const Bitmap picture = render::render_window(dialog);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    RECT window{};
    GetWindowRect(dialog, &window);
    EXPECT_EQ(color_at(picture, origin.x - window.left + 2, origin.y - window.top + 2), color_for(CTLCOLOR_DLG));
}

// DefWindowProc's answer, which a dialog procedure returning FALSE gets.
TEST_F(ControlColors, DefWindowProcGivesTheSystemColoursAndBrushes)
{
    struct Default {
        WORD type;
        int brush_color;
    };
    const Default kDefaults[] = {{CTLCOLOR_MSGBOX, COLOR_WINDOW}, {CTLCOLOR_EDIT, COLOR_WINDOW},
                                 {CTLCOLOR_LISTBOX, COLOR_WINDOW}, {CTLCOLOR_BTN, COLOR_WINDOW},
                                 {CTLCOLOR_DLG, COLOR_WINDOW}, {CTLCOLOR_SCROLLBAR, COLOR_SCROLLBAR},
                                 {CTLCOLOR_STATIC, COLOR_WINDOW}};
    HWND dialog = open_with(kCases[0], gallery::sample_dialog_proc);
    const HDC dc = GetDC(dialog);
    for (const Default& d : kDefaults) {
        SCOPED_TRACE(d.type);
        SetTextColor(dc, kInk);
        SetBkColor(dc, kInk);
        SetBkMode(dc, TRANSPARENT);
        const auto brush = static_cast<HBRUSH>(SendMessage(dialog, WM_CTLCOLOR, dc, MAKELONG(dialog, d.type)));
        EXPECT_EQ(brush, GetSysColorBrush(d.brush_color));
        EXPECT_EQ(GetTextColor(dc), GetSysColor(COLOR_WINDOWTEXT));
        EXPECT_EQ(GetBkColor(dc), GetSysColor(COLOR_WINDOW));
        EXPECT_EQ(GetBkMode(dc), OPAQUE);
    }
    ReleaseDC(dialog, dc);
    EXPECT_TRUE(DeleteObject(GetSysColorBrush(COLOR_WINDOW)));
    LOGBRUSH still{};
    EXPECT_EQ(GetObject(GetSysColorBrush(COLOR_WINDOW), sizeof still, &still), static_cast<int>(sizeof still))
        << "a system colour brush outlives DeleteObject";
}

// The 3-D module answers for what the dialog leaves: grey for the dialog
// and its statics and buttons, the window's white for edits.
TEST_F(ControlColors, TheThreeDModuleGreysOnlyWhatTheDialogLeavesToIt)
{
    g_answer_static_only = true;
    user::TemplateBuilder b(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 160, 80, "Colours", "MS Sans Serif", 8);
    b.add(10, 10, 60, 12, 100, WS_CHILD | WS_VISIBLE | SS_LEFT, kClassAtomStatic, "Static");
    b.add(10, 30, 60, 12, 101, WS_CHILD | WS_VISIBLE | WS_BORDER, kClassAtomEdit, "");
    b.add(80, 10, 60, 12, 102, WS_CHILD | WS_VISIBLE | BS_CHECKBOX, kClassAtomButton, "Check");
    const std::vector<BYTE> bytes = b.bytes();
    HWND dialog = CreateDialogIndirectParam(m_library, bytes.data(), bytes.size(), 0, coloring_proc, 0);
    ASSERT_NE(dialog, 0);
    give_3d_look(dialog);
    ShowWindow(dialog, SW_SHOWNORMAL);
    const Bitmap picture = render::render_window(dialog);
    const Box static_box = box_in(dialog, GetDlgItem(dialog, 100));
    const Box edit_box = box_in(dialog, GetDlgItem(dialog, 101));
    const Box check_box = box_in(dialog, GetDlgItem(dialog, 102));
    EXPECT_GT(count_color(picture, static_box, color_for(CTLCOLOR_STATIC)), 0) << "the dialog's own answer wins";
    EXPECT_EQ(count_color(picture, static_box, kFace), 0);
    EXPECT_EQ(color_at(picture, edit_box.left + 3, edit_box.top + 3), kWhite);
    EXPECT_GT(count_color(picture, check_box, kFace), 0);
    EXPECT_EQ(count_color(picture, check_box, color_for(CTLCOLOR_BTN)), 0);
    EXPECT_EQ(color_at(picture, static_box.right + 2, static_box.top), kFace) << "the dialog's background";
}

} // namespace
} // namespace render_test
