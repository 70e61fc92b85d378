// PNG snapshots of a window and of the desktop, read back pixel for pixel.
#include "RenderFixture.h"

#include "win/kernel/kernel.h"

#include <filesystem>
#include <fstream>

namespace render_test {
namespace {

class Snapshot : public RenderTest {
protected:
    std::string path(const std::string& name) const
    {
        return (std::filesystem::temp_directory_path() / ("quillbox-render-" + std::to_string(getpid()) + "-" + name)).string();
    }
};

TEST_F(Snapshot, AWindowSnapshotReadsBackAsTheWindowsPicture)
{
    HWND dialog = open_template("MSGSTOP");
    ASSERT_NE(dialog, 0);
    const std::string file = path("window.png");
    std::string error;
    ASSERT_TRUE(render::write_snapshot(file, dialog, error)) << error;
    Bitmap read;
    ASSERT_TRUE(render::read_png(file, read, error)) << error;
    const Bitmap expected = render::render_window(dialog);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    EXPECT_EQ(read.width, rect.right - rect.left);
    EXPECT_EQ(read.height, rect.bottom - rect.top);
    EXPECT_TRUE(same_pixels(read, {0, 0, read.width, read.height}, expected, {0, 0, expected.width, expected.height}));
    std::filesystem::remove(file);
}

// Snapshots are the layer's own pixels unless [Display] SnapshotScale = 2
// asks for twice the size, each pixel then a 2 x 2 block.
TEST_F(Snapshot, TheSnapshotScaleSettingDoublesThePictureByPixelReplication)
{
    HWND dialog = open_template("MSGSTOP");
    ASSERT_NE(dialog, 0);
    const Bitmap expected = render::render_window(dialog);
    const std::string ini = prefix_directory() + "/system.ini";
    const struct {
        const char* setting; // nullptr: not written
        int scale;
    } cases[] = {{nullptr, 1}, {"1", 1}, {"2", 2}, {"3", 1}, {"double", 1}};
    for (const auto& c : cases) {
        const char* label = c.setting ? c.setting : "(unset)";
        if (c.setting)
            std::ofstream(ini) << "[Display]\nSnapshotScale=" << c.setting << "\n";
        const std::string file = path("scaled.png");
        std::string error;
        ASSERT_TRUE(render::write_snapshot(file, dialog, error)) << error;
        Bitmap read;
        ASSERT_TRUE(render::read_png(file, read, error)) << error;
        std::filesystem::remove(file);
        ASSERT_EQ(read.width, expected.width * c.scale) << label;
        ASSERT_EQ(read.height, expected.height * c.scale) << label;
        int differing = 0;
        for (int y = 0; y < read.height; ++y)
            for (int x = 0; x < read.width; ++x)
                differing += read.pixels[static_cast<size_t>(y) * read.stride + x]
                    != expected.pixels[static_cast<size_t>(y / c.scale) * expected.stride + x / c.scale];
        EXPECT_EQ(differing, 0) << label;
    }
    std::filesystem::remove(ini);
}

TEST_F(Snapshot, TheDesktopSnapshotCoversTheScreenWithTheWindowWhereItIs)
{
    HWND dialog = open_template("GETSTR");
    ASSERT_NE(dialog, 0);
    const std::string file = path("desktop.png");
    std::string error;
    ASSERT_TRUE(render::write_snapshot(file, 0, error)) << error;
    Bitmap read;
    ASSERT_TRUE(render::read_png(file, read, error)) << error;
    EXPECT_EQ(read.width, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(read.height, GetSystemMetrics(SM_CYSCREEN));
    const Bitmap window = render::render_window(dialog);
    RECT rect{};
    GetWindowRect(dialog, &rect);
    EXPECT_TRUE(same_pixels(read, Box::of(rect), window, {0, 0, window.width, window.height}));
    EXPECT_EQ(color_at(read, read.width - 1, read.height - 1), RGB(192, 192, 192)) << "the desktop's colour";
    std::filesystem::remove(file);
}

TEST_F(Snapshot, TheDesktopShowsThePointerInTheCursorsShape)
{
    SetCursorPos(500, 400);
    const Box around{480, 380, 520, 420};
    SetCursor(0);
    const Bitmap none = render::render_desktop(true);
    EXPECT_EQ(count_color(none, around, RGB(0, 0, 0)), 0);
    SetCursor(LoadCursor(0, IDC_WAIT));
    const Bitmap wait = render::render_desktop(true);
    SetCursor(LoadCursor(0, IDC_ARROW));
    const Bitmap arrow = render::render_desktop(true);
    EXPECT_GT(count_color(wait, around, RGB(0, 0, 0)), 20);
    EXPECT_GT(count_color(arrow, around, RGB(0, 0, 0)), 20);
    EXPECT_FALSE(same_pixels(wait, around, arrow, around));
    // The hourglass is centred on the hot spot, the arrow starts there.
    EXPECT_GT(count_color(wait, Box{480, 380, 500, 400}, RGB(0, 0, 0)), 0);
    EXPECT_EQ(count_color(arrow, Box{480, 380, 500, 400}, RGB(0, 0, 0)), 0);
    EXPECT_EQ(count_color(render::render_window(0), around, RGB(0, 0, 0)), 0) << "a desktop snapshot of the window form has no pointer";
}

TEST_F(Snapshot, FailuresAreReportedNotWritten)
{
    std::string error;
    HWND dialog = open_template("GETSTR");
    ASSERT_NE(dialog, 0);
    EXPECT_FALSE(render::write_snapshot("/nonexistent-folder/x.png", dialog, error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos) << error;
    DestroyWindow(dialog);
    error.clear();
    EXPECT_FALSE(render::write_snapshot(path("stale.png"), dialog, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(std::filesystem::exists(path("stale.png")));
    HWND hidden = open_template("GETSTR");
    ShowWindow(hidden, SW_HIDE);
    EXPECT_FALSE(render::write_snapshot(path("hidden.png"), hidden, error));
    Bitmap nothing;
    EXPECT_FALSE(render::read_png(path("missing.png"), nothing, error));
}

} // namespace
} // namespace render_test
