#include "quillbox/dialogs/entry/EntryChecks.h"

#include "quillbox/dialogs/entry/NumberFormat.h"
#include "quillbox/text/DecimalNumber.h"

namespace quillbox {
namespace {

constexpr const char* kRangePrompt = "Please select a number between ";

void normalise_separators(TextString& number, NumberSeparators separators)
{
    // An empty profile setting leaves NUL, which no text contains.
    if (separators.thousands != '\0') {
        const char thousands[] = {separators.thousands, '\0'};
        int16_t position = 0;
        number.replace_all(thousands, "", position);
    }
    if (separators.decimal != '\0' && separators.decimal != '.') {
        const char decimal[] = {separators.decimal, '\0'};
        int16_t position = 0;
        number.replace_all(decimal, ".", position);
    }
}

// atol's reading of a text that starts with an optional minus sign and a
// digit, but without its overflow: false when the value leaves 32 bits.
bool read_long(const char* text, int32_t& value)
{
    const bool negative = *text == '-';
    if (negative || *text == '+')
        ++text;
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        magnitude = magnitude * 10 + (*text - '0');
        if (magnitude > limit)
            return false;
    }
    value = static_cast<int32_t>(negative ? -magnitude : magnitude);
    return true;
}

} // namespace

bool find_entry_number(const TextString& entry, const Pattern& pattern, NumberSeparators separators,
                       TextString& number)
{
    int16_t position = 0;
    if (!pattern.search_text(entry, &number, position))
        return false;
    normalise_separators(number, separators);
    return true;
}

EntryCheck check_integer_entry(const TextString& entry, const Pattern& pattern, NumberSeparators separators,
                               int32_t lowest, int32_t highest, int32_t& value)
{
    TextString number;
    if (!find_entry_number(entry, pattern, separators, number))
        return EntryCheck::InvalidNumber;
    int32_t read = 0;
    if (!read_long(number.c_str(), read) || read < lowest || read > highest)
        return EntryCheck::NotInRange;
    value = read;
    return EntryCheck::Accepted;
}

EntryCheck check_number_entry(TextString& entry, const Pattern& pattern, NumberSeparators separators,
                              double lowest, double highest, double& value)
{
    if (entry[0] == '.')
        entry.assign_slice(0, 1, "0.");
    TextString number;
    if (!find_entry_number(entry, pattern, separators, number))
        return EntryCheck::InvalidNumber;
    const double read = read_decimal_number(number.c_str());
    // Written so that a NaN bound accepts nothing.
    if (!(lowest <= read) || read > highest)
        return EntryCheck::NotInRange;
    value = read;
    return EntryCheck::Accepted;
}

const char* entry_check_caption(EntryCheck check)
{
    return check == EntryCheck::InvalidNumber ? "Invalid Number" : "Number is not in range.";
}

TextString integer_range_message(int32_t lowest, int32_t highest)
{
    return kRangePrompt + TextString(lowest) + " and " + TextString(highest);
}

TextString number_range_message(double lowest, double highest)
{
    return kRangePrompt + format_entry_number(lowest) + " and " + format_entry_number(highest);
}

} // namespace quillbox
