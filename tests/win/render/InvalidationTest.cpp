// Repainting only what changed: a change repaints the windows it touched and
// nothing else, and the pictures after any change are the pictures a
// repaint of everything gives.
#include "RenderFixture.h"

#include <functional>

namespace render_test {
namespace {

class Invalidation : public RenderTest {};

TEST_F(Invalidation, TypingACharacterRepaintsOnlyTheEdit)
{
    HWND dialog = open_template("GETSTR");
    ASSERT_NE(dialog, 0);
    HWND edit = GetDlgItem(dialog, 102);
    SetFocus(edit);
    SendMessage(edit, EM_SETSEL, 0, MAKELONG(0x7FFF, 0x7FFF)); // caret at the end, nothing selected
    render::update();
    render::take_repainted(dialog);
    EXPECT_EQ(render::update().pixels, 0) << "nothing changed, nothing is repainted";

    SendMessage(edit, WM_CHAR, 'x', 1);
    const render::FrameStats stats = render::update();
    const Box repainted = render::take_repainted(dialog);
    const Box edit_box = box_in(dialog, edit);
    EXPECT_GT(stats.pixels, 0);
    EXPECT_LE(stats.pixels, edit_box.area());
    EXPECT_EQ(repainted.intersect(edit_box), repainted);
}

struct Change {
    const char* name;
    const char* template_name;
    std::function<void(HWND dialog)> apply;
};

void type_into(HWND control, const char* text)
{
    SetFocus(control);
    for (const char* c = text; *c; ++c)
        SendMessage(control, WM_CHAR, static_cast<WPARAM>(*c), 1);
}

const Change kChanges[] = {
    {"typing", "GETSTR", [](HWND d) { type_into(GetDlgItem(d, 102), "abc"); }},
    {"selecting text", "GETSTR", [](HWND d) { SetFocus(GetDlgItem(d, 102)); SendMessage(GetDlgItem(d, 102), EM_SETSEL, 0, MAKELONG(3, 7)); }},
    {"focus to a button", "GETSTR", [](HWND d) { SetFocus(GetDlgItem(d, IDCANCEL)); }},
    {"button held down", "GETSTR", [](HWND d) { SendMessage(GetDlgItem(d, IDOK), BM_SETSTATE, TRUE, 0); }},
    {"caption text", "GETSTR", [](HWND d) { SetWindowText(d, "Another caption"); }},
    {"control moved", "GETSTR", [](HWND d) { MoveWindow(GetDlgItem(d, IDOK), 30, 30, 80, 30, TRUE); }},
    {"control hidden", "GETSTR", [](HWND d) { ShowWindow(GetDlgItem(d, IDCANCEL), SW_HIDE); }},
    {"control disabled", "GETSTR", [](HWND d) { EnableWindow(GetDlgItem(d, IDCANCEL), FALSE); }},
    {"check box checked", "CHECKBOXES", [](HWND d) { CheckDlgButton(d, 202, BST_CHECKED); }},
    {"list selection", "LIST", [](HWND d) { SendDlgItemMessage(d, 101, LB_SETCURSEL, 5, 0); }},
    {"list scrolled", "LIST", [](HWND d) { SendDlgItemMessage(d, 101, LB_SETTOPINDEX, 4, 0); }},
    {"radio button chosen", "COMMUNICATION", [](HWND d) { CheckRadioButton(d, 201, 208, 204); }},
    {"combo dropped", "DROPDOWN_LIST", [](HWND d) { SendDlgItemMessage(d, 104, CB_SHOWDROPDOWN, TRUE, 0); }},
    {"combo closed again", "DROPDOWN_LIST", [](HWND d) {
         SendDlgItemMessage(d, 104, CB_SHOWDROPDOWN, TRUE, 0);
         render::update();
         SendDlgItemMessage(d, 104, CB_SHOWDROPDOWN, FALSE, 0);
     }},
    {"dialog moved", "GETSTR", [](HWND d) { SetWindowPos(d, 0, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER); }},
    {"3-D look set", "GETSTR", [](HWND d) { give_3d_look(d); }},
};

TEST_F(Invalidation, AfterEveryChangeThePicturesAreThoseOfAFullRepaint)
{
    for (const Change& change : kChanges) {
        SCOPED_TRACE(change.name);
        HWND dialog = open_template(change.template_name);
        ASSERT_NE(dialog, 0);
        render::update();
        change.apply(dialog);
        const Bitmap window = render::render_window(dialog);
        const Bitmap desktop = render::render_desktop(false);
        render::invalidate_all();
        const Bitmap window_again = render::render_window(dialog);
        const Bitmap desktop_again = render::render_desktop(false);
        EXPECT_TRUE(same_pixels(window, {0, 0, window.width, window.height}, window_again,
                                {0, 0, window_again.width, window_again.height}));
        EXPECT_TRUE(same_pixels(desktop, {0, 0, desktop.width, desktop.height}, desktop_again,
                                {0, 0, desktop_again.width, desktop_again.height}));
        DestroyWindow(dialog);
        render::update();
    }
}

} // namespace
} // namespace render_test
