#include "win/render/PaintDc.h"

#include "win/gdi/DrawTarget.h"
#include "win/user/user.h"

#include <memory>

namespace win::render {
namespace {

class CanvasTarget : public gdi::DrawTarget {
public:
    explicit CanvasTarget(const Canvas& canvas) : m_canvas(canvas) {}

    void fill(const RECT& rect, COLORREF color) override { m_canvas.fill(Box::of(rect), color); }
    void invert(const RECT& rect) override { m_canvas.invert(Box::of(rect)); }
    void focus_rect(const RECT& rect) override { m_canvas.focus_rect(Box::of(rect)); }
    void text(int x, int y, HFONT font, std::string_view text, COLORREF color) override
    {
        m_canvas.text(x, y, font, text, color);
    }

private:
    Canvas m_canvas;
};

} // namespace

PaintDc::PaintDc(HWND hwnd, const Canvas& client, HFONT font)
    : m_hwnd(hwnd), m_dc(gdi::create_target_dc(hwnd, std::make_shared<CanvasTarget>(client)))
{
    if (font)
        SelectObject(m_dc, font);
}

PaintDc::~PaintDc() { ReleaseDC(m_hwnd, m_dc); }

} // namespace win::render
