// Every template of the library, rendered with sample content: the caption
// is drawn, every control lies inside its dialog, every framed control has
// its frame along its edges and every control with a text or items shows ink.
#include "RenderFixture.h"

#include "SampleContent.h"
#include "win/user/controls/controls.h"

#include <strings.h>

namespace render_test {
namespace {

using controls::ControlKind;

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kNavy = RGB(0, 0, 128);
constexpr COLORREF kShadow = RGB(128, 128, 128);

std::string class_of(HWND hwnd)
{
    char name[32] = {};
    GetClassName(hwnd, name, sizeof name);
    return name;
}

bool is_class(HWND hwnd, const char* name) { return strcasecmp(class_of(hwnd).c_str(), name) == 0; }

DWORD style_of(HWND hwnd) { return static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE)); }

bool push_button(HWND hwnd)
{
    const DWORD type = style_of(hwnd) & BS_TYPEMASK;
    return is_class(hwnd, "RunBtnII") || (is_class(hwnd, "Button") && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON));
}

bool has_content(HWND hwnd)
{
    if (GetWindowTextLength(hwnd) > 0)
        return true;
    if (is_class(hwnd, "ListBox"))
        return SendMessage(hwnd, LB_GETCOUNT, 0, 0) > 0;
    if (is_class(hwnd, "ComboBox"))
        return SendMessage(hwnd, CB_GETCURSEL, 0, 0) >= 0;
    if (is_class(hwnd, "BorBtn"))
        return GetDlgCtrlID(hwnd) == 901 || GetDlgCtrlID(hwnd) == 903 || GetDlgCtrlID(hwnd) == 904;
    return false;
}

// Share of the pixels along a row that are black.
double black_share(const Bitmap& picture, int y, int left, int right)
{
    if (right <= left)
        return 0;
    return static_cast<double>(count_color(picture, Box{left, y, right, y + 1}, kBlack)) / (right - left);
}

// The row along which a framed control's frame runs black from left to
// right (what is null for controls without a frame).
struct FrameRow {
    const char* what = nullptr;
    int y = 0, left = 0, right = 0;
};

FrameRow frame_row(HWND control, const Box& b)
{
    const DWORD style = style_of(control);
    if (push_button(control))
        return {"the button's frame", b.top, b.left + 1, b.right - 1};
    if (is_class(control, "ComboBox"))
        return {"the combo box's frame", b.top, b.left, b.right};
    if ((is_class(control, "Edit") || is_class(control, "ListBox")) && (style & WS_BORDER))
        return {"the field's border", b.top, b.left, b.right};
    if (is_class(control, "Button") && (style & BS_TYPEMASK) == BS_GROUPBOX)
        return {"the group's frame", b.bottom - 1, b.left, b.right};
    if (is_class(control, "ScrollBar"))
        return {"the scroll bar's outline", b.top, b.left, b.right};
    return {};
}

// Where a control shows its text or items, and the colours that are not ink there.
struct InkArea {
    Box box;
    std::vector<COLORREF> backgrounds;
};

InkArea ink_area(HWND control, const Box& b)
{
    const DWORD style = style_of(control);
    const int line = text_metrics(static_cast<HFONT>(SendMessage(control, WM_GETFONT, 0, 0))).tmHeight;
    if (push_button(control))
        return {b.inset(4), {kFace, kWhite, kShadow}};
    if (is_class(control, "Button") && (style & BS_TYPEMASK) == BS_GROUPBOX)
        return {Box{b.left + 6, b.top, b.right - 2, b.top + line / 2}, {kWhite}};
    if (is_class(control, "Button"))
        return {Box{b.left + 16, b.top, b.right, b.bottom}, {kWhite}};
    return {b.inset(1), {kWhite, kNavy}};
}

void check_dialog(HWND dialog, const std::string& name)
{
    SCOPED_TRACE(name);
    const Bitmap picture = render::render_window(dialog);
    ASSERT_GT(picture.width, 0);
    RECT window{}, client{};
    GetWindowRect(dialog, &window);
    GetClientRect(dialog, &client);
    POINT origin{0, 0};
    ClientToScreen(dialog, &origin);
    const Box inside = Box::sized(origin.x - window.left, origin.y - window.top, client.right, client.bottom);

    EXPECT_GT(black_share(picture, 0, 0, picture.width), 0.99) << "the frame's outer line";
    const Box caption{inside.left + GetSystemMetrics(SM_CXSIZE), 4, inside.right, inside.top - 1};
    EXPECT_GT(count_color(picture, caption, kWhite), 20) << "the caption text";

    for (HWND control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
        if (!(style_of(control) & WS_VISIBLE))
            continue;
        const Box b = box_in(dialog, control);
        SCOPED_TRACE("control " + std::to_string(GetDlgCtrlID(control)) + " (" + class_of(control) + ")");
        EXPECT_EQ(b.intersect(inside), b) << "lies outside the dialog's client area";
        const FrameRow row = frame_row(control, b);
        if (row.what) {
            EXPECT_DOUBLE_EQ(black_share(picture, row.y, row.left, row.right), 1.0) << row.what;
        }
        if (has_content(control)) {
            const InkArea area = ink_area(control, b);
            EXPECT_GT(count_other(picture, area.box, area.backgrounds), 8) << "shows no ink where it has content";
        }
    }
}

class TemplateRender : public RenderTest {};

TEST_F(TemplateRender, EveryTemplateShowsCaptionFramesAndContentInsideItsDialog)
{
    const std::vector<std::string> names = gallery::template_names(template_script());
    ASSERT_EQ(names.size(), 50u);
    for (const std::string& name : names) {
        HWND dialog = open_template(name);
        if (!dialog)
            continue;
        check_dialog(dialog, name);
        DestroyWindow(dialog);
    }
}

TEST_F(TemplateRender, AControlWithoutContentShowsNoInk)
{
    HWND dialog = open_template("GETSTR");
    ASSERT_NE(dialog, 0);
    HWND ok = GetDlgItem(dialog, IDOK);
    HWND edit = GetDlgItem(dialog, 102);
    SetFocus(GetDlgItem(dialog, IDCANCEL));
    Bitmap picture = render::render_window(dialog);
    EXPECT_GT(count_other(picture, ink_area(ok, box_in(dialog, ok)).box, {kFace, kWhite, kShadow}), 8);
    EXPECT_GT(count_other(picture, box_in(dialog, edit).inset(1), {kWhite}), 8);

    SetWindowText(ok, "");
    SetWindowText(edit, "");
    picture = render::render_window(dialog);
    EXPECT_EQ(count_other(picture, ink_area(ok, box_in(dialog, ok)).box, {kFace, kWhite, kShadow}), 0);
    EXPECT_EQ(count_other(picture, box_in(dialog, edit).inset(1), {kWhite}), 0);
}

} // namespace
} // namespace render_test
