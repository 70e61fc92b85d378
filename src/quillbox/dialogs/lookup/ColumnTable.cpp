#include "quillbox/dialogs/lookup/ColumnTable.h"

#include "quillbox/dialogs/lookup/FieldWalk.h"
#include "quillbox/text/TextTokenizer.h"

#include <cmath>
#include <cstring>

namespace quillbox {
namespace {

int16_t count_columns(const char* definitions)
{
    int32_t line_feeds = 0;
    for (const char* c = definitions; *c; ++c)
        line_feeds += *c == '\n';
    return static_cast<int16_t>(std::min<int32_t>(line_feeds + 1, kMaxColumns));
}

void read_column(const TextString& line, int16_t count, LookupColumn& column)
{
    FieldWalk fields(line.c_str());
    TextString width;
    fields.next(column.field_name);
    fields.next(width);
    fields.next(column.search_mark);
    fields.next(column.label);
    column.width = width.empty() ? static_cast<int16_t>(100 / count) : width.to_int16();
}

} // namespace

bool same_text_ignoring_case(const TextString& a, const TextString& b)
{
    TextString folded(a);
    folded.set_case_sensitive(false);
    return folded.compare(b) == 0;
}

int16_t width_units_product(int16_t width)
{
    return static_cast<int16_t>(static_cast<int32_t>(width) * kListWidthUnits);
}

ColumnTable::ColumnTable(const char* definitions)
{
    if (!definitions)
        definitions = "";
    m_count = count_columns(definitions);
    TextTokenizer lines(definitions, "\n");
    TextString line;
    for (int16_t i = 0; i < m_count && lines.next(line); ++i)
        read_column(line, m_count, m_columns[static_cast<size_t>(i)]);
}

int16_t ColumnTable::find_field(const TextString& name) const
{
    for (int16_t i = 0; i < m_count; ++i)
        if (same_text_ignoring_case(column(i).field_name, name))
            return i;
    return -1;
}

int16_t ColumnTable::find_label(const TextString& label) const
{
    for (int16_t i = 0; i < m_count; ++i)
        if (same_text_ignoring_case(column(i).label, label))
            return i;
    return -1;
}

int16_t ColumnTable::key_column(const TextString& key_field) const
{
    int16_t found = find_field(key_field);
    return found >= 0 ? found : 1;
}

std::vector<int16_t> ColumnTable::display_order(const TextString& key_field) const
{
    std::vector<int16_t> order;
    int16_t key = find_field(key_field);
    if (key >= 0)
        order.push_back(key);
    for (int16_t i = 0; i < m_count; ++i)
        if (!same_text_ignoring_case(column(i).field_name, key_field))
            order.push_back(i);
    return order;
}

std::vector<int16_t> ColumnTable::tab_stops(const TextString& key_field) const
{
    std::vector<int16_t> stops;
    double sum = 0;
    for (int16_t index : display_order(key_field)) {
        sum += width_units_product(column(index).width) / 100.0;
        stops.push_back(static_cast<int16_t>(std::trunc(sum)));
    }
    return stops;
}

} // namespace quillbox
