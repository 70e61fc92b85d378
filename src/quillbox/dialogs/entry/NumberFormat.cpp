#include "quillbox/dialogs/entry/NumberFormat.h"

#include <iomanip>
#include <locale>
#include <ostream>

namespace quillbox {
namespace {

constexpr int kFieldWidth = 30;
constexpr int kPlaces = 15;

// The value in fixed-point notation with the given decimals, right-aligned
// in the field and then stripped of its leading blanks. The classic locale
// keeps the host's locale from changing the point or adding grouping.
TextString fixed_text(double value, int decimals)
{
    TextString text;
    std::ostream& out = text.output_stream();
    out.imbue(std::locale::classic());
    out << std::fixed << std::setprecision(decimals) << std::setw(kFieldWidth) << value;
    text.strip_character(TextString::kStripStart, ' ');
    return text;
}

} // namespace

TextString format_entry_number(double value)
{
    TextString first = fixed_text(value, 6);
    int16_t point = first.find(".");
    int before_point = point >= 0 ? point : first.length();
    int decimals = kPlaces - before_point;
    return fixed_text(value, decimals > 0 ? decimals : 0);
}

} // namespace quillbox
