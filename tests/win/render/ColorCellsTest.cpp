// The colour dialog's cells, drawn by the dialog as owner-drawn buttons:
// each shows its colour in a black frame, the chosen cell carries the
// heavier mark, the focused one the dotted rectangle, and a click moves the
// mark.
#include "RenderFixture.h"

#include "win/commdlg/commdlg.h"
#include "win/robot/Robot.h"
#include "win/user/LayerControl.h"

#include <map>

namespace render_test {
namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr int kChosenAtStart = kColorBasicFirst + 19; // RGB(0, 128, 128)
constexpr int kClicked = kColorBasicFirst + 8;        // RGB(255, 0, 0)

struct Pictures {
    Bitmap at_start, after_click;
    HWND dialog = 0;
    std::map<int, Box> cells; // every cell's box in the pictures, by id
    Box cell(int id) const { return cells.at(id); }
};

// Runs the colour dialog, pictures it, clicks a cell, pictures it again and cancels.
Pictures run_color_dialog(const COLORREF (&custom)[16])
{
    COLORREF colors[16];
    std::copy(std::begin(custom), std::end(custom), colors);
    CHOOSECOLOR record;
    record.lStructSize = kChooseColorSize;
    record.rgbResult = RGB(0, 128, 128);
    record.lpCustColors = colors;
    record.Flags = CC_RGBINIT;
    Pictures pictures;
    int step = 0;
    const IdleHandler previous = set_idle_handler([&]() {
        const HWND dialog = GetActiveWindow();
        switch (step++) {
        case 0:
            pictures.dialog = dialog;
            for (int id = kColorBasicFirst; id < kColorBasicFirst + kColorBasicCount; ++id)
                pictures.cells[id] = box_in(dialog, GetDlgItem(dialog, id));
            for (int id = kColorCustomFirst; id < kColorCustomFirst + kColorCustomCount; ++id)
                pictures.cells[id] = box_in(dialog, GetDlgItem(dialog, id));
            pictures.at_start = render::render_window(dialog);
            robot::click_at(GetDlgItem(dialog, kClicked), robot::client_centre(GetDlgItem(dialog, kClicked)));
            return true;
        case 1: pictures.after_click = render::render_window(dialog); [[fallthrough]];
        default: PostMessage(dialog, WM_COMMAND, IDCANCEL, 0); return true;
        }
    });
    ChooseColor(&record);
    set_idle_handler(previous);
    return pictures;
}

COLORREF centre_of(const Bitmap& picture, const Box& cell)
{
    return color_at(picture, (cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2);
}

class ColorCells : public RenderTest {};

TEST_F(ColorCells, EveryCellShowsItsColourFramedAndTheChosenAndFocusedOnesTheirMarks)
{
    const COLORREF custom[16] = {RGB(10, 20, 30), RGB(200, 100, 50), kWhite, kWhite, kWhite, kWhite, kWhite, kWhite,
                                 kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, RGB(1, 2, 3)};
    const Pictures p = run_color_dialog(custom);
    ASSERT_NE(p.dialog, 0);
    ASSERT_GT(p.after_click.width, 0);
    const struct {
        int id;
        COLORREF color;
    } kCells[] = {
        {kColorBasicFirst, RGB(255, 128, 128)},  {kColorBasicFirst + 8, RGB(255, 0, 0)},
        {kChosenAtStart, RGB(0, 128, 128)},      {kColorBasicFirst + 40, RGB(0, 0, 0)},
        {kColorBasicFirst + 47, kWhite},         {kColorCustomFirst, RGB(10, 20, 30)},
        {kColorCustomFirst + 1, RGB(200, 100, 50)}, {kColorCustomFirst + 15, RGB(1, 2, 3)},
    };
    for (const auto& c : kCells) {
        SCOPED_TRACE(c.id);
        const Box cell = p.cell(c.id);
        EXPECT_EQ(centre_of(p.at_start, cell), c.color);
        const Box swatch = cell.inset(3);
        EXPECT_EQ(color_at(p.at_start, swatch.left, swatch.top), kBlack) << "the swatch's frame";
        EXPECT_EQ(color_at(p.at_start, swatch.right - 1, swatch.bottom - 1), kBlack);
    }
    auto marked = [](const Bitmap& picture, const Box& cell) {
        return color_at(picture, cell.left + 1, cell.top + 1) == kBlack && color_at(picture, cell.left + 2, cell.top + 2) == kBlack;
    };
    EXPECT_TRUE(marked(p.at_start, p.cell(kChosenAtStart))) << "the initial colour's cell is chosen";
    EXPECT_FALSE(marked(p.at_start, p.cell(kClicked)));
    EXPECT_TRUE(marked(p.after_click, p.cell(kClicked))) << "a click chooses the cell";
    EXPECT_FALSE(marked(p.after_click, p.cell(kChosenAtStart))) << "and takes the mark off the one before";

    // The dotted focus rectangle lies on the cell's outer edge, on the dialog's white.
    auto dots = [](const Bitmap& picture, const Box& cell) {
        return count_color(picture, Box{cell.left, cell.top, cell.right, cell.top + 1}, kBlack);
    };
    EXPECT_GT(dots(p.at_start, p.cell(kColorBasicFirst)), 0) << "the first cell has the focus";
    EXPECT_EQ(dots(p.at_start, p.cell(kClicked)), 0);
    EXPECT_GT(dots(p.after_click, p.cell(kClicked)), 0) << "the focus follows the click";
    EXPECT_EQ(dots(p.after_click, p.cell(kColorBasicFirst)), 0);
}

} // namespace
} // namespace render_test
