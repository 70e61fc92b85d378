// The multi-selection list keeps each list's horizontal extent at the width
// of its widest line plus 10, measured on the list's own device context.
#include "dialogs/select/SelectDialogFixture.h"
#include "quillbox.h"
#include "win/windows.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using ListExtentTest = SelectDialogTest;

const char* const kWide = "a much wider line than the others";
const char* const kMiddle = "a middling line";

int width_in_list(win::HWND list, const std::string& text)
{
    win::HDC dc = win::GetDC(list);
    const int width = win::LOWORD(win::GetTextExtent(dc, text.c_str(), static_cast<int>(text.size())));
    win::ReleaseDC(list, dc);
    return width;
}

// What the extent must be: the widest line now in the list, plus 10.
int fitting_extent(win::HWND list)
{
    int widest = 0;
    for (const std::string& line : win::robot::list_items(list))
        widest = std::max(widest, width_in_list(list, line));
    return widest + 10;
}

int extent_of(win::HWND list)
{
    return static_cast<int>(win::SendMessage(list, win::LB_GETHORIZONTALEXTENT, 0, 0));
}

// Checks both lists against what they hold at this moment.
DialogStep extents_fit()
{
    return DialogStep([](win::HWND dialog) {
        for (int id : {101, 102}) {
            win::HWND list = win::GetDlgItem(dialog, id);
            EXPECT_EQ(extent_of(list), fitting_extent(list)) << "list " << id;
        }
    });
}

TEST_F(ListExtentTest, ExtentsFollowTheWidestLineAsLinesMove)
{
    const std::string available = std::string("x\n") + kWide + "\n" + kMiddle + "\ny";
    int16_t cancelled = 5;
    std::string result = play(
        {extents_fit(),
         DialogStep([](win::HWND dialog) {
             EXPECT_GT(extent_of(win::GetDlgItem(dialog, 101)), extent_of(win::GetDlgItem(dialog, 102)));
         }),
         // The widest line goes right by double click, then back by " << ".
         (std::string("dblclick 101 \"") + kWide + "\"").c_str(), extents_fit(),
         (std::string("mark 102 \"") + kWide + "\"").c_str(), "click \" << \"", extents_fit(),
         // Marked lines moved together: the list they left no longer counts them.
         (std::string("mark 101 \"") + kWide + "\" \"" + kMiddle + "\"").c_str(), "click \" >>\"", extents_fit(),
         "click \"OK\""},
        [&] { return std::string(GETMULTSELECTIONLIST(m_owner, "T", available.c_str(), "y", &cancelled)); });
    EXPECT_EQ(result, std::string(kMiddle) + "\n" + kWide + "\ny"); // the sorted template
    EXPECT_EQ(cancelled, 0);
}

// A preselected line leaves the choices when the dialog opens; when it was
// the widest, the extent shrinks with it.
TEST_F(ListExtentTest, PreselectedWidestLineDoesNotWidenTheChoices)
{
    const std::string available = std::string("x\n") + kWide + "\ny";
    int16_t cancelled = 0;
    play({extents_fit(), "click \"Cancel\""},
         [&] { return std::string(GETMULTSELECTIONLIST(m_owner, "T", available.c_str(), kWide, &cancelled)); });
    EXPECT_EQ(cancelled, 1);
}

TEST_F(ListExtentTest, ListEmptiedHasTheMarginOnly)
{
    int16_t cancelled = 0;
    play({"dblclick 101 \"only\"",
          DialogStep([](win::HWND dialog) { EXPECT_EQ(extent_of(win::GetDlgItem(dialog, 101)), 10); }),
          "click \"OK\""},
         [&] { return std::string(GETMULTSELECTIONLIST(m_owner, "T", "only", "", &cancelled)); });
}

} // namespace
