// Filling a list from one text with a line per item, in the given or in
// numeric order, and the number form that numeric lists compare.
#include "quillbox/frame/DialogServices.h"

#include "quillbox/frame/Settings.h"
#include "quillbox/text/DecimalNumber.h"
#include "quillbox/text/TextTokenizer.h"

#include <algorithm>
#include <vector>

namespace quillbox {
namespace {

// Deletes every thousands separator and makes the first decimal separator a
// point, so that the decimal reading takes the number. Done once per text: a second pass
// would delete the point itself when the thousands separator is ".".
void take_out_separators(TextString& field)
{
    const char thousands[2] = {settings().thousands_separator, 0};
    const char decimal[2] = {settings().decimal_separator, 0};
    if (thousands[0]) {
        int16_t position = 0;
        field.replace_all(thousands, "", position);
    }
    if (decimal[0]) {
        int16_t position = 0;
        field.replace(decimal, ".", position, 1);
    }
}

// The text before the first tab, leading tabs skipped.
TextString first_field(const TextString& text)
{
    TextTokenizer fields(text.c_str(), "\t");
    TextString field;
    fields.next(field);
    return field;
}

struct NumericItem {
    TextString line;
    double value;
    size_t input_index;
};

void add_items_in_given_order(win::HWND dialog, const TextString& lines, int16_t id, win::UINT add_message)
{
    TextTokenizer items(lines.c_str(), "\n");
    TextString item;
    while (items.next(item))
        win::SendDlgItemMessage(dialog, id, add_message, 0, reinterpret_cast<win::LPARAM>(item.c_str()));
}

// Numeric order: by the number at the start of each line. The selection
// becomes the text of the last item whose number text begins with it.
void add_items_in_numeric_order(win::HWND dialog, const TextString& lines, int16_t id, win::UINT add_message,
                                TextString& selection)
{
    const TextString wanted = NormaliseNumberText(selection);
    std::vector<NumericItem> records;
    records.reserve(static_cast<size_t>(std::count(lines.c_str(), lines.c_str() + lines.length(), '\n')) + 1);
    TextTokenizer items(lines.c_str(), "\n");
    TextString item;
    while (items.next(item)) {
        TextString number = first_field(item);
        take_out_separators(number);
        records.push_back({item, read_decimal_number(number.c_str()), records.size()});
        if (!wanted.empty() && NormaliseNumberText(item).find(wanted.c_str()) == 0)
            selection = item;
    }
    // Equal values keep their input order, so a fill is repeatable.
    std::stable_sort(records.begin(), records.end(),
                     [](const NumericItem& a, const NumericItem& b) { return a.value < b.value; });
    for (const NumericItem& record : records)
        win::SendDlgItemMessage(dialog, id, add_message, 0, reinterpret_cast<win::LPARAM>(record.line.c_str()));
}

} // namespace

void FillList(win::HWND dialog, int16_t sort_type, const TextString& lines, int16_t id, win::UINT add_message,
              win::UINT select_message, TextString selection)
{
    if (sort_type == 2)
        add_items_in_numeric_order(dialog, lines, id, add_message, selection);
    else
        add_items_in_given_order(dialog, lines, id, add_message);
    if (select_message != 0)
        win::SendDlgItemMessage(dialog, id, select_message, static_cast<win::WPARAM>(-1),
                                reinterpret_cast<win::LPARAM>(selection.c_str()));
}

TextString NormaliseNumberText(const TextString& text)
{
    const bool has_tab = text.find("\t") >= 0;
    TextString first = text;
    TextString second;
    if (has_tab) {
        TextTokenizer fields(text.c_str(), "\t");
        fields.next(first);
        fields.next(second);
    }
    take_out_separators(first);
    if (first.find(".") >= 0) {
        first.strip_character(1, '0');
        if (first.length() > 0 && first[static_cast<int16_t>(first.length() - 1)] == '.')
            first.remove(static_cast<int16_t>(first.length() - 1), 1);
    }
    if (has_tab) {
        first += '\t';
        first += second;
    }
    return first;
}

} // namespace quillbox
