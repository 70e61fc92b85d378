#include "quillbox/dialogs/select/ListTemplates.h"

namespace quillbox {
namespace {

// Sort type 1 and 0 have templates of their own; every other value is
// served by the numeric one.
enum class Order { Sorted, AsGiven, Numeric };

Order order_of(int16_t sort_type)
{
    if (sort_type == 1)
        return Order::Sorted;
    if (sort_type == 0)
        return Order::AsGiven;
    return Order::Numeric;
}

} // namespace

const char* single_choice_template(int16_t sort_type, int16_t wide_list)
{
    switch (order_of(sort_type)) {
    case Order::Sorted: return wide_list ? "DROPDOWN_LISTWIDE" : "DROPDOWN_LIST";
    case Order::AsGiven: return wide_list ? "DROPDOWN_LISTWIDENOSORT" : "DROPDOWN_LISTNOSORT";
    case Order::Numeric: break;
    }
    return "DROPDOWN_LISTINT";
}

const char* column_list_template(bool view_record_fields, bool one_column, int16_t sort_type, int16_t wide_list)
{
    if (view_record_fields)
        return "VIEWTABLEFIELDS";
    // [one column][wide][order]
    static constexpr const char* kNames[2][2][3] = {
        {{"TWOCOLUMNLIST", "TWOCOLUMNLIST_NOSORT", "TWOCOLUMNLISTINT"},
         {"TWOCOLUMNLISTWIDE", "TWOCOLUMNLISTWIDE_NOSORT", "TWOCOLUMNLISTINTWIDE"}},
        {{"LIST", "LIST_NOSORT", "LISTINT"}, {"LISTWIDE", "LISTWIDE_NOSORT", "LISTINT"}},
    };
    return kNames[one_column ? 1 : 0][wide_list ? 1 : 0][static_cast<int>(order_of(sort_type))];
}

const char* multi_selection_template(int16_t sort_type, int16_t wide_list)
{
    if (wide_list)
        return sort_type == 1 ? "GETMULTFROMLISTWIDE" : "GETMULTFROMLISTWIDENOSORT";
    return sort_type == 1 ? "GETMULTFROMLIST" : "GETMULTFROMLIST_NOSORT";
}

const char* check_boxes_template(int16_t wide_list)
{
    return wide_list ? "CHECKBOXESWIDE" : "CHECKBOXES";
}

} // namespace quillbox
