#include "cli/commands/progress/ProgressBar.h"

#include "win/render/ViewRegistry.h"

#include <algorithm>
#include <string>

namespace cli {
namespace {

using win::render::Box;
using win::render::Canvas;
using win::render::PaintTarget;

// Window words: the percentage, the marquee flag, the block's step, the font.
constexpr int16_t kPositionWord = 0;
constexpr int16_t kMarqueeWord = 2;
constexpr int16_t kStepWord = 4;
constexpr int16_t kFontWord = 6;
constexpr int kExtraBytes = 8;
// The block of marquee mode is a fifth of the bar and crosses it in 20 steps.
constexpr int kMarqueeSteps = 20;

constexpr win::COLORREF kFrame = win::RGB(0, 0, 0);
constexpr win::COLORREF kShadow = win::RGB(128, 128, 128);
constexpr win::COLORREF kLight = win::RGB(255, 255, 255);
constexpr win::COLORREF kField = win::RGB(255, 255, 255);
constexpr win::COLORREF kFill = win::RGB(0, 0, 128);
constexpr win::COLORREF kText = win::RGB(0, 0, 0);
constexpr win::COLORREF kTextOnFill = win::RGB(255, 255, 255);

int word(win::HWND bar, int16_t index) { return win::GetWindowWord(bar, index); }

void repaint(win::HWND bar) { win::InvalidateRect(bar, nullptr, win::FALSE); }

// The part of the inside the fill covers: from the left up to the
// percentage, or the marquee block at its step (to and fro).
Box filled_part(win::HWND bar, const Box& inside)
{
    if (!word(bar, kMarqueeWord))
        return {inside.left, inside.top, inside.left + inside.width() * word(bar, kPositionWord) / 100, inside.bottom};
    const int block = std::max(1, inside.width() / 5);
    const int step = word(bar, kStepWord) % (2 * kMarqueeSteps);
    const int along = step < kMarqueeSteps ? step : 2 * kMarqueeSteps - step;
    const int left = inside.left + (inside.width() - block) * along / kMarqueeSteps;
    return {left, inside.top, left + block, inside.bottom};
}

// The percentage is drawn twice, clipped: dark on the field, light on the fill.
void paint_percentage(const PaintTarget& t, const Canvas& c, const Box& inside, const Box& filled)
{
    const std::string text = win::render::text_of(t.hwnd);
    if (text.empty())
        return;
    const win::HFONT font = win::render::font_of(t.hwnd);
    const win::SIZE size = win::text_extent(font, text);
    const int x = inside.left + (inside.width() - size.cx) / 2;
    const int y = inside.top + (inside.height() - size.cy) / 2;
    c.clipped(inside).text(x, y, font, text, kText);
    c.clipped(filled).text(x, y, font, text, kTextOnFill);
}

void paint_progress_bar(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    const Box box = t.client_box();
    // A sunken well in a black frame, as Windows 3.1 draws fields on white.
    c.frame(box, kFrame);
    c.edges(box.inset(1), kShadow, kLight);
    const Box inside = box.inset(2);
    c.fill(inside, kField);
    const Box filled = filled_part(t.hwnd, inside).intersect(inside);
    c.fill(filled, kFill);
    paint_percentage(t, c, inside, filled);
}

win::LRESULT set_position(win::HWND bar, win::WPARAM wParam)
{
    const int previous = word(bar, kPositionWord);
    const int position = std::clamp(static_cast<int>(static_cast<int16_t>(wParam)), 0, 100);
    if (position == previous)
        return previous;
    win::SetWindowWord(bar, kPositionWord, static_cast<win::WORD>(position));
    if (!word(bar, kMarqueeWord))
        win::SetWindowText(bar, (std::to_string(position) + "%").c_str()); // the text repaints the bar
    return previous;
}

win::LRESULT set_marquee(win::HWND bar, bool on)
{
    if (on == (word(bar, kMarqueeWord) != 0))
        return win::TRUE;
    win::SetWindowWord(bar, kMarqueeWord, on);
    win::SetWindowText(bar, on ? "" : (std::to_string(word(bar, kPositionWord)) + "%").c_str());
    repaint(bar);
    return win::TRUE;
}

win::LRESULT step(win::HWND bar)
{
    if (word(bar, kMarqueeWord)) {
        win::SetWindowWord(bar, kStepWord, static_cast<win::WORD>((word(bar, kStepWord) + 1) % (2 * kMarqueeSteps)));
        repaint(bar);
    }
    return word(bar, kPositionWord);
}

win::LRESULT progress_bar_procedure(win::HWND bar, win::UINT message, win::WPARAM wParam, win::LPARAM lParam)
{
    switch (message) {
    case win::WM_CREATE: win::SetWindowText(bar, "0%"); return 0;
    case PBM_SETPOS: return set_position(bar, wParam);
    case PBM_GETPOS: return word(bar, kPositionWord);
    case PBM_STEPIT: return step(bar);
    case PBM_SETMARQUEE: return set_marquee(bar, wParam != 0);
    case win::WM_GETDLGCODE: return win::DLGC_STATIC;
    case win::WM_SETFONT:
        win::SetWindowWord(bar, kFontWord, static_cast<win::WORD>(wParam));
        if (lParam)
            repaint(bar);
        return 0;
    case win::WM_GETFONT: return word(bar, kFontWord);
    case win::WM_SETTEXT: {
        const win::LRESULT result = win::DefWindowProc(bar, message, wParam, lParam);
        repaint(bar);
        return result;
    }
    default: return win::DefWindowProc(bar, message, wParam, lParam);
    }
}

} // namespace

bool register_progress_bar()
{
    win::WNDCLASS existing {};
    if (win::GetClassInfo(0, kProgressBarClass, &existing))
        return true;
    win::WNDCLASS wc {};
    wc.style = win::CS_GLOBALCLASS;
    wc.lpfnWndProc = progress_bar_procedure;
    wc.cbWndExtra = kExtraBytes;
    wc.hCursor = win::LoadCursor(0, win::IDC_ARROW);
    wc.lpszClassName = kProgressBarClass;
    if (!win::RegisterClass(&wc))
        return false;
    win::render::register_view(kProgressBarClass, paint_progress_bar);
    return true;
}

} // namespace cli
