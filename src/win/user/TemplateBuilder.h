// Writes dialog templates in the binary layout of DIALOG resources, for
// dialogs the layer builds in code (MessageBox) and for tests.
#pragma once

#include "win/types.h"

#include <string>
#include <vector>

namespace win::user {

class TemplateBuilder {
public:
    // face empty: no DS_SETFONT font (the style keeps whatever DS_SETFONT bit it has).
    TemplateBuilder(DWORD style, int x, int y, int cx, int cy, const std::string& caption,
                    const std::string& face = "", int point_size = 0, const std::string& class_name = "");
    // A control of a predefined class (0x80 button ... 0x85 combo box).
    TemplateBuilder& add(int x, int y, int cx, int cy, WORD id, DWORD style, BYTE class_atom, const std::string& text);
    // A control of a class given by name.
    TemplateBuilder& add(int x, int y, int cx, int cy, WORD id, DWORD style, const std::string& class_name,
                         const std::string& text);
    std::vector<BYTE> bytes() const;

private:
    struct Item {
        int x, y, cx, cy;
        WORD id;
        DWORD style;
        BYTE atom;
        std::string class_name;
        std::string text;
    };
    DWORD m_style;
    int m_x, m_y, m_cx, m_cy;
    std::string m_caption, m_face, m_class;
    int m_points;
    std::vector<Item> m_items;
};

} // namespace win::user
