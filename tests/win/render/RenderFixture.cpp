#include "RenderFixture.h"

#include "SampleContent.h"
#include "host/HostClasses.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"

namespace render_test {

void RenderTest::SetUp()
{
    reset_user_state();
    render::reset_renderer();
    ASSERT_TRUE(host::register_host_classes());
    m_library = LoadLibrary("QUILLBOX.DLL");
    ASSERT_GT(m_library, 32) << "libquillbox.so not found beside the system layer";
}

void RenderTest::TearDown()
{
    reset_user_state();
    render::reset_renderer();
    FreeLibrary(m_library);
}

HWND RenderTest::open_template(const std::string& name, bool three_d)
{
    HWND dialog = CreateDialogParam(m_library, name.c_str(), 0, gallery::sample_dialog_proc, 0);
    EXPECT_NE(dialog, 0) << name << ": " << user_last_error();
    if (!dialog)
        return 0;
    gallery::fill_with_samples(dialog);
    if (three_d)
        give_3d_look(dialog);
    ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

HWND RenderTest::open_built(const std::vector<BYTE>& bytes)
{
    HWND dialog = CreateDialogIndirectParam(m_library, bytes.data(), bytes.size(), 0, gallery::sample_dialog_proc, 0);
    EXPECT_NE(dialog, 0) << user_last_error();
    ShowWindow(dialog, SW_SHOWNORMAL);
    return dialog;
}

void give_3d_look(HWND dialog)
{
    static const HINSTANCE module = LoadLibrary("CTL3DV2.DLL");
    ASSERT_GT(module, 32) << "libctl3dv2.so not found beside the system layer";
    using InstanceFunction = BOOL (*)(HINSTANCE);
    using SubclassFunction = BOOL (*)(HWND, DWORD);
    // Registered under the module's own handle, so that the registrations a
    // test makes for the library stay as they are.
    reinterpret_cast<InstanceFunction>(GetProcAddress(module, "Ctl3dRegister"))(module);
    EXPECT_TRUE(reinterpret_cast<SubclassFunction>(GetProcAddress(module, "Ctl3dSubclassDlgEx"))(dialog, 0xFFFF));
    reinterpret_cast<InstanceFunction>(GetProcAddress(module, "Ctl3dUnregister"))(module);
}

Box box_in(HWND container, HWND hwnd)
{
    RECT outer{}, inner{};
    GetWindowRect(container, &outer);
    GetWindowRect(hwnd, &inner);
    return Box::of(inner).moved(-outer.left, -outer.top);
}

uint32_t pixel(const Bitmap& bitmap, int x, int y)
{
    return bitmap.pixels[static_cast<size_t>(y) * bitmap.stride + x];
}

COLORREF color_at(const Bitmap& bitmap, int x, int y) { return pixel(bitmap, x, y) & 0x00FFFFFF; }

long count_other(const Bitmap& bitmap, const Box& box, const std::vector<COLORREF>& backgrounds)
{
    const Box b = box.intersect(Box{0, 0, bitmap.width, bitmap.height});
    long count = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x) {
            const COLORREF c = color_at(bitmap, x, y);
            bool background = false;
            for (COLORREF each : backgrounds)
                background = background || each == c;
            count += background ? 0 : 1;
        }
    return count;
}

long count_color(const Bitmap& bitmap, const Box& box, COLORREF color)
{
    const Box b = box.intersect(Box{0, 0, bitmap.width, bitmap.height});
    long count = 0;
    for (int y = b.top; y < b.bottom; ++y)
        for (int x = b.left; x < b.right; ++x)
            count += color_at(bitmap, x, y) == color ? 1 : 0;
    return count;
}

bool same_pixels(const Bitmap& a, const Box& box_a, const Bitmap& b, const Box& box_b)
{
    if (box_a.width() != box_b.width() || box_a.height() != box_b.height())
        return false;
    for (int y = 0; y < box_a.height(); ++y)
        for (int x = 0; x < box_a.width(); ++x)
            if (pixel(a, box_a.left + x, box_a.top + y) != pixel(b, box_b.left + x, box_b.top + y))
                return false;
    return true;
}

std::string template_script() { return QUILLBOX_TEMPLATE_SCRIPT; }

} // namespace render_test
