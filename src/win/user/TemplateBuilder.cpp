// The binary dialog template writer (layout in win/kernel/resource/DialogTemplate.h).
#include "win/user/TemplateBuilder.h"

namespace win::user {
namespace {

constexpr DWORD kSetFont = 0x40;

void put_word(std::vector<BYTE>& out, int value)
{
    out.push_back(static_cast<BYTE>(value & 0xFF));
    out.push_back(static_cast<BYTE>((value >> 8) & 0xFF));
}

void put_dword(std::vector<BYTE>& out, DWORD value)
{
    put_word(out, static_cast<int>(value & 0xFFFF));
    put_word(out, static_cast<int>(value >> 16));
}

void put_string(std::vector<BYTE>& out, const std::string& text)
{
    out.insert(out.end(), text.begin(), text.end());
    out.push_back(0);
}

} // namespace

TemplateBuilder::TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const std::string& caption,
                                 const std::string& face, int point_size, const std::string& class_name)
    : m_style(face.empty() ? style : style | kSetFont), m_x(x), m_y(y), m_cx(cx), m_cy(cy), m_caption(caption),
      m_face(face), m_class(class_name), m_points(point_size)
{
}

TemplateBuilder& TemplateBuilder::add(int x, int y, int cx, int cy, WORD id, DWORD style, BYTE class_atom,
                                      const std::string& text)
{
    m_items.push_back(Item{x, y, cx, cy, id, style, class_atom, "", text});
    return *this;
}

TemplateBuilder& TemplateBuilder::add(int x, int y, int cx, int cy, WORD id, DWORD style,
                                      const std::string& class_name, const std::string& text)
{
    m_items.push_back(Item{x, y, cx, cy, id, style, 0, class_name, text});
    return *this;
}

std::vector<BYTE> TemplateBuilder::bytes() const
{
    std::vector<BYTE> out;
    put_dword(out, m_style);
    out.push_back(static_cast<BYTE>(m_items.size()));
    put_word(out, m_x);
    put_word(out, m_y);
    put_word(out, m_cx);
    put_word(out, m_cy);
    out.push_back(0); // no menu
    put_string(out, m_class);
    put_string(out, m_caption);
    if (m_style & kSetFont) {
        put_word(out, m_points);
        put_string(out, m_face);
    }
    for (const Item& item : m_items) {
        put_word(out, item.x);
        put_word(out, item.y);
        put_word(out, item.cx);
        put_word(out, item.cy);
        put_word(out, item.id);
        put_dword(out, item.style);
        if (item.atom)
            out.push_back(item.atom);
        else
            put_string(out, item.class_name);
        put_string(out, item.text);
        out.push_back(0); // no creation data
    }
    return out;
}

} // namespace win::user
