// The columns a table host shows, as it told QBTABLELOOKUP about them: the
// same definitions text (one line per column: field name, tab, width, tab,
// search mark, tab, label), or all fields of the table when the host gives
// none. The host needs them to sort by the field the user picks (named by
// its label) and to send each line's fields in the order of the headings.
#pragma once

#include "host/TableSource.h"

#include <string>
#include <vector>

namespace host {

struct HostColumn {
    std::string field;   // field name as the definitions give it
    std::string width;   // percent, as text ("" = the dialog's default)
    bool searchable = false;
    std::string label;
};

// The columns of a definitions text (at most 12, as the dialog reads them;
// empty lines are skipped).
std::vector<HostColumn> parse_column_definitions(const std::string& definitions);
// The definitions text of columns, for QBTABLELOOKUP.
std::string column_definitions(const std::vector<HostColumn>& columns);
// Every field of the table (at most 12), searchable, labelled with its name.
std::vector<HostColumn> all_field_columns(const TableSource& source);

// Whether two texts are equal ignoring ASCII case.
bool same_name(const std::string& a, const std::string& b);

} // namespace host
