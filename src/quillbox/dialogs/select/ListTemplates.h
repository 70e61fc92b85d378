// Which template each selection dialog runs, chosen from the one-shot list
// settings (sort type: 0 as given, 1 alphabetical, 2 numeric, anything else
// filled as given; wide-list flag: non-zero for the wider variant).
//
// The names encode the variant: "WIDE" wider lists, "NOSORT" a list without
// the control's sort style, "INT" numeric order (also without the sort
// style, since the filling orders the items itself).
#pragma once

#include <cstdint>

namespace quillbox {

// The drop-down single-choice list. Numeric (and unknown) sort types always
// take the narrow "DROPDOWN_LISTINT".
const char* single_choice_template(int16_t sort_type, int16_t wide_list);

// The one- and two-column list; the record view of the table lookup takes
// "VIEWTABLEFIELDS" whatever the settings.
const char* column_list_template(bool view_record_fields, bool one_column, int16_t sort_type, int16_t wide_list);

// The multi-selection list: sorted only for sort type 1 (there is no numeric
// order here).
const char* multi_selection_template(int16_t sort_type, int16_t wide_list);

// The check-box dialog: only the width varies.
const char* check_boxes_template(int16_t wide_list);

} // namespace quillbox
