// PropertyTable: the named yes/no properties of one check-box dialog, read
// from and written back to the line format of its callers.
//
// Line format: label, a comma, state. The label is everything before the
// last comma; the property is checked when the line's last character is
// "1". A line without a comma is a property with an empty label, unchecked.
// Lines are split at line feeds, runs of line feeds counting as one; a text
// that ends with a line feed has a last, empty line. The result writes every
// property as label "," 0|1 with "\n" between properties and none after the
// last.
//
// Pages: page p shows properties 14p to 14p + 13; there is always at least
// one page (page 0), also for an empty table.
#pragma once

#include "quillbox/text/TextString.h"

#include <cstdint>
#include <vector>

namespace quillbox {

constexpr int16_t kPropertiesPerPage = 14;

class PropertyTable {
public:
    // Room for one property per line of the text (line feeds + 1); nothing
    // read yet.
    explicit PropertyTable(const TextString& lines);

    // Reads the properties of lines, after any already read.
    void parse(const TextString& lines);
    // The properties in the line format, in their order.
    TextString result() const;

    int16_t count() const { return static_cast<int16_t>(m_properties.size()); }
    int16_t page() const { return m_page; }
    int16_t last_page() const { return count() > 0 ? static_cast<int16_t>((count() - 1) / kPropertiesPerPage) : 0; }
    // Moves one page on or back; false (and no change) past either end.
    bool next_page();
    bool previous_page();
    // The property in box `slot` (0..13) of the page shown; -1 when the page
    // has no property there.
    int16_t index_on_page(int slot) const;

    const TextString& label(int16_t index) const { return m_properties[static_cast<size_t>(index)].label; }
    int16_t state(int16_t index) const { return m_properties[static_cast<size_t>(index)].state; }
    void set_state(int16_t index, int16_t state) { m_properties[static_cast<size_t>(index)].state = state ? 1 : 0; }
    void set_all(int16_t state);

private:
    struct Property {
        TextString label;
        int16_t state = 0; // 0 unchecked, 1 checked
    };

    std::vector<Property> m_properties;
    int16_t m_page = 0;
};

} // namespace quillbox
