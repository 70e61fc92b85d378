// The column table of one table lookup: what the caller's column
// definitions say about each column of the page, built when QBTABLELOOKUP
// starts and freed when it returns.
//
// Definitions: one line per column (line feeds between lines), the fields of
// a line split by the field walk: field name, width in percent (empty: 100
// divided by the column count), search mark (non-empty: the label goes into
// the search-and-sort list), label (the heading). The column count is the
// number of line feeds plus one, at most kMaxColumns; lines are read with the
// tokenizer, so empty lines between columns are skipped but still counted,
// and the entries they leave unread are empty columns of width 0.
#pragma once

#include "quillbox/text/TextString.h"
#include "win/windows.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quillbox {

constexpr int16_t kMaxColumns = 12;
// The width of list box 105 in dialog units: widths in percent are of this.
constexpr int16_t kListWidthUnits = 298;

struct LookupColumn {
    TextString field_name;
    int16_t width = 0;        // percent of the list width
    TextString search_mark;   // non-empty: offered in the search-and-sort list
    TextString label;         // heading and search-and-sort entry
    win::HWND heading = 0;    // the heading window of the open dialog, 0 when none
};

class ColumnTable {
public:
    // Parses the definitions (null reads as empty).
    explicit ColumnTable(const char* definitions);

    int16_t count() const { return m_count; }
    LookupColumn& column(int16_t index) { return m_columns[static_cast<size_t>(index)]; }
    const LookupColumn& column(int16_t index) const { return m_columns[static_cast<size_t>(index)]; }

    // The first column whose field name equals name ignoring case, -1 when none.
    int16_t find_field(const TextString& name) const;
    // The first column whose label equals label ignoring case, -1 when none.
    int16_t find_label(const TextString& label) const;
    // The key column for a key field name: the first column of that field
    // name, else column 1 (the second column).
    int16_t key_column(const TextString& key_field) const;

    // The columns as the page shows them: the key column first (when a
    // column has the key field name), then in definition order every column
    // whose field name differs from it.
    std::vector<int16_t> display_order(const TextString& key_field) const;
    // The tab stop (dialog units) after each column in display order: the
    // running sum of width x 298 / 100, the product a 16-bit integer, the
    // sum in floating point, each stop truncated.
    std::vector<int16_t> tab_stops(const TextString& key_field) const;

private:
    int16_t m_count = 0;
    std::array<LookupColumn, kMaxColumns> m_columns;
};

// Whether two texts are equal when ASCII letters are compared without case.
bool same_text_ignoring_case(const TextString& a, const TextString& b);

// width x 298 as the 16-bit product the layout computes (it wraps above
// 109 percent).
int16_t width_units_product(int16_t width);

} // namespace quillbox
