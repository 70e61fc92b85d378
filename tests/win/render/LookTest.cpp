// The two looks: Windows 3.1's white dialogs with black frames, and the 3-D
// look (grey dialog, sunken fields) for dialogs the 3-D module marked, by
// hand or by its automatic subclassing.
#include "RenderFixture.h"

#include "win/windows.h"

namespace render_test {
namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kShadow = RGB(128, 128, 128);

class Looks : public RenderTest {
protected:
    // The dialog's background just inside its client area, and the pixel
    // just outside the top-left corner of the edit.
    void look_at(HWND dialog, COLORREF* background, COLORREF* beside_edit)
    {
        const Bitmap picture = render::render_window(dialog);
        POINT origin{0, 0};
        ClientToScreen(dialog, &origin);
        RECT window{};
        GetWindowRect(dialog, &window);
        *background = color_at(picture, origin.x - window.left + 2, origin.y - window.top + 2);
        const Box edit = box_in(dialog, GetDlgItem(dialog, 102));
        *beside_edit = color_at(picture, edit.left - 1, edit.top - 1);
    }
};

TEST_F(Looks, ClassicIsWhiteAndTheThreeDLookGreyWithSunkenFields)
{
    COLORREF background = 0, beside = 0;
    look_at(open_template("GETSTR"), &background, &beside);
    EXPECT_EQ(background, kWhite);
    EXPECT_EQ(beside, kWhite);
    look_at(open_template("GETSTR", true), &background, &beside);
    EXPECT_EQ(background, kFace);
    EXPECT_EQ(beside, kShadow) << "the outer edge of the sunken edit lies on the dialog";
}

TEST_F(Looks, AutomaticSubclassingGivesNewDialogsTheThreeDLook)
{
    const HINSTANCE module = LoadLibrary("CTL3DV2.DLL");
    ASSERT_GT(module, 32);
    using InstanceFunction = BOOL (*)(HINSTANCE);
    auto call = [module, this](const char* name) {
        reinterpret_cast<InstanceFunction>(GetProcAddress(module, name))(m_library);
    };
    call("Ctl3dRegister");
    call("Ctl3dAutoSubclass");
    HWND dialog = open_template("GETSTR");
    EXPECT_NE(GetProp(dialog, "Ctl3d"), 0);
    EXPECT_NE(GetProp(GetDlgItem(dialog, 102), "Ctl3d"), 0);
    COLORREF background = 0, beside = 0;
    look_at(dialog, &background, &beside);
    EXPECT_EQ(background, kFace);

    call("Ctl3dUnregister");
    HWND later = open_template("GETSTR");
    EXPECT_EQ(GetProp(later, "Ctl3d"), 0);
    look_at(later, &background, &beside);
    EXPECT_EQ(background, kWhite);
    FreeLibrary(module);
}

// Unloaded without unregistering, the module must leave nothing of its code
// behind: a dialog created and painted afterwards would call into it.
TEST_F(Looks, UnloadingTheModuleTakesItsObserverAndLookSourceWithIt)
{
    const HINSTANCE module = LoadLibrary("CTL3DV2.DLL");
    ASSERT_GT(module, 32);
    if (module_usage(module) != 1) {
        FreeLibrary(module);
        GTEST_SKIP() << "another test of this program holds the 3-D module";
    }
    using InstanceFunction = BOOL (*)(HINSTANCE);
    reinterpret_cast<InstanceFunction>(GetProcAddress(module, "Ctl3dRegister"))(m_library);
    reinterpret_cast<InstanceFunction>(GetProcAddress(module, "Ctl3dAutoSubclass"))(m_library);
    FreeLibrary(module);

    COLORREF background = 0, beside = 0;
    look_at(open_template("GETSTR"), &background, &beside);
    EXPECT_EQ(background, kWhite);
}

} // namespace
} // namespace render_test
