// The views registered by class name and the look source: what the layers
// above the renderer hand it so that it paints their windows unnamed.
#include "RenderFixture.h"

#include "win/render/ViewRegistry.h"
#include "win/user/TemplateBuilder.h"

namespace render_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

void paint_red(const render::PaintTarget& t) { t.client_canvas().fill(t.client_box(), kRed); }
void paint_blue(const render::PaintTarget& t) { t.client_canvas().fill(t.client_box(), kBlue); }

// Puts the previous look source back when the test ends (the 3-D module's,
// when a test of this program loaded it).
class LookSourceGuard {
public:
    explicit LookSourceGuard(render::LookSource source) : m_previous(render::set_look_source(source)) {}
    ~LookSourceGuard() { render::set_look_source(m_previous); }
    LookSourceGuard(const LookSourceGuard&) = delete;
    LookSourceGuard& operator=(const LookSourceGuard&) = delete;

private:
    render::LookSource m_previous;
};

class Views : public RenderTest {
protected:
    // A shown top-level window of a class registered here (no background
    // brush: a view-less one is filled with the window colour).
    HWND make_window(const char* class_name)
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = class_name;
        EXPECT_NE(RegisterClass(&wc), 0);
        return CreateWindow(class_name, "", WS_POPUP | WS_VISIBLE, 10, 10, 60, 40, 0, 0, 0, nullptr);
    }

    // The colour in the middle of the window as it is painted now.
    COLORREF middle_of(HWND hwnd)
    {
        const Bitmap picture = render::render_window(hwnd);
        return color_at(picture, picture.width / 2, picture.height / 2);
    }

    // The dialog's background just inside its client area.
    COLORREF background_of(HWND dialog)
    {
        const Bitmap picture = render::render_window(dialog);
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        RECT window{};
        GetWindowRect(dialog, &window);
        return color_at(picture, origin.x - window.left + 2, origin.y - window.top + 2);
    }
};

TEST_F(Views, AViewPaintsItsClassWhateverCaseItWasRegisteredInUntilRemoved)
{
    for (const char* registered_as : {"ProbeView", "probeview", "PROBEVIEW"}) {
        SCOPED_TRACE(registered_as);
        const HWND window = make_window("ProbeView");
        render::register_view(registered_as, paint_red);
        EXPECT_EQ(middle_of(window), kRed);
        render::register_view("probeVIEW", paint_blue);
        EXPECT_EQ(middle_of(window), kBlue) << "registering again replaces the view";
        render::register_view(registered_as, nullptr);
        EXPECT_EQ(middle_of(window), kWhite) << "without a view: the plain window's fill";
        DestroyWindow(window);
        UnregisterClass("ProbeView", 0);
    }
}

// The look source decides the shapes only: the 3-D module's grey comes
// through the dialog's WM_CTLCOLOR, which stays.
TEST_F(Views, WithoutALookSourceAMarkedDialogKeepsItsGreyButLosesItsSunkenFields)
{
    HWND dialog = open_template("GETSTR", true);
    ASSERT_NE(dialog, 0);
    const Box edit = box_in(dialog, GetDlgItem(dialog, 102));
    auto beside_edit = [&] { return color_at(render::render_window(dialog), edit.left - 1, edit.top - 1); };
    EXPECT_EQ(background_of(dialog), kFace);
    EXPECT_EQ(beside_edit(), RGB(128, 128, 128)) << "the sunken edge's shadow";
    LookSourceGuard none(nullptr);
    EXPECT_EQ(background_of(dialog), kFace);
    EXPECT_EQ(beside_edit(), kFace) << "no edge: the classic shapes";
}

// A window painted as a dialog asks itself for its background
// (CTLCOLOR_DLG); a plain window of a class without a view stays white.
LRESULT red_dialog_proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    static const HBRUSH red = CreateSolidBrush(kRed);
    if (message == WM_CTLCOLOR && HIWORD(static_cast<DWORD>(lParam)) == CTLCOLOR_DLG)
        return red;
    return DefDlgProc(hwnd, message, wParam, lParam);
}

TEST_F(Views, WindowsTheDialogManagerMadeArePaintedAsDialogsWhateverTheirClass)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = red_dialog_proc;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.lpszClassName = "ProbeDialog";
    ASSERT_NE(RegisterClass(&wc), 0);
    const user::TemplateBuilder custom(WS_POPUP | WS_CAPTION | WS_VISIBLE, 10, 10, 120, 60, "Custom", "", 0,
                                       "ProbeDialog");
    HWND dialog = open_built(custom.bytes());
    ASSERT_NE(dialog, 0);
    EXPECT_EQ(background_of(dialog), kRed);
    EXPECT_EQ(middle_of(make_window("ProbePlain")), kWhite);
}

} // namespace
} // namespace render_test
