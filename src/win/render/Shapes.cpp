#include "win/render/Shapes.h"

namespace win::render {

void ring(const Canvas& c, const Box& box, double inner, double outer, COLORREF color, Arc arc)
{
    const double cx = (box.left + box.right) / 2.0, cy = (box.top + box.bottom) / 2.0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            const double dx = x + 0.5 - cx, dy = y + 0.5 - cy;
            const double d2 = dx * dx + dy * dy;
            if (d2 > outer * outer || (inner > 0 && d2 <= inner * inner))
                continue;
            const bool top_left = dx + dy < 0;
            if ((arc == Arc::TopLeft && !top_left) || (arc == Arc::BottomRight && top_left))
                continue;
            c.pixel(x, y, color);
        }
}

void pattern(const Canvas& c, int x, int y, std::initializer_list<std::string_view> rows,
             std::initializer_list<PatternColor> colors)
{
    int row = 0;
    for (std::string_view line : rows) {
        for (size_t column = 0; column < line.size(); ++column)
            for (const PatternColor& entry : colors)
                if (line[column] == entry.key)
                    c.pixel(x + static_cast<int>(column), y + row, entry.color);
        ++row;
    }
}

} // namespace win::render
