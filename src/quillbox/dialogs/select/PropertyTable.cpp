#include "quillbox/dialogs/select/PropertyTable.h"

#include "quillbox/text/TextTokenizer.h"

namespace quillbox {

PropertyTable::PropertyTable(const TextString& lines)
{
    m_properties.reserve(static_cast<size_t>(lines.count_character('\n', -1)) + 1);
}

void PropertyTable::parse(const TextString& lines)
{
    TextTokenizer parts(lines.c_str(), "\n");
    TextString line;
    while (parts.next(line)) {
        Property property;
        const int16_t comma = line.find_last(",");
        if (comma >= 0) {
            property.label.assign(line.c_str(), comma);
            property.state = line[static_cast<int16_t>(line.length() - 1)] == '1' ? 1 : 0;
        }
        m_properties.push_back(property);
    }
}

TextString PropertyTable::result() const
{
    TextString text;
    for (size_t i = 0; i < m_properties.size(); ++i) {
        if (i > 0)
            text += '\n';
        text += m_properties[i].label;
        text += m_properties[i].state ? ",1" : ",0";
    }
    return text;
}

bool PropertyTable::next_page()
{
    if (m_page >= last_page())
        return false;
    ++m_page;
    return true;
}

bool PropertyTable::previous_page()
{
    if (m_page <= 0)
        return false;
    --m_page;
    return true;
}

int16_t PropertyTable::index_on_page(int slot) const
{
    const int index = m_page * kPropertiesPerPage + slot;
    return slot >= 0 && slot < kPropertiesPerPage && index < count() ? static_cast<int16_t>(index) : -1;
}

void PropertyTable::set_all(int16_t state)
{
    for (Property& property : m_properties)
        property.state = state ? 1 : 0;
}

} // namespace quillbox
