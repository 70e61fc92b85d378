#include "quillbox/dialogs/select/ListExtent.h"

#include "quillbox/dialogs/select/ListLines.h"
#include "win/windows.h"

#include <algorithm>

namespace quillbox {
namespace {

constexpr uint16_t kExtentMargin = 10;

uint16_t width_in(win::HDC dc, const TextString& line)
{
    return win::LOWORD(win::GetTextExtent(dc, line.c_str(), line.length()));
}

// One device context for a run of measurements.
class ListDC {
public:
    explicit ListDC(win::HWND list) : m_list(list), m_dc(win::GetDC(list)) { }
    ~ListDC() { win::ReleaseDC(m_list, m_dc); }
    ListDC(const ListDC&) = delete;
    ListDC& operator=(const ListDC&) = delete;
    uint16_t width(const TextString& line) const { return width_in(m_dc, line); }

private:
    win::HWND m_list;
    win::HDC m_dc;
};

} // namespace

void ListExtent::grow(win::HWND list, const TextString& line)
{
    m_widest = std::max(m_widest, ListDC(list).width(line));
    apply(list);
}

void ListExtent::recheck(win::HWND list, const std::vector<TextString>& removed)
{
    ListDC dc(list);
    uint16_t widest_removed = 0;
    for (const TextString& line : removed)
        widest_removed = std::max(widest_removed, dc.width(line));
    if (removed.empty() || widest_removed < m_widest)
        return;
    m_widest = 0;
    const int count = list_count(list);
    for (int i = 0; i < count; ++i)
        m_widest = std::max(m_widest, dc.width(list_line(list, i)));
    apply(list);
}

void ListExtent::apply(win::HWND list) const
{
    win::SendMessage(list, win::LB_SETHORIZONTALEXTENT, static_cast<win::WPARAM>(m_widest + kExtentMargin), 0);
}

} // namespace quillbox
