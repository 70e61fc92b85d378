// The checks GETINT and GETNUMBER run when the user presses OK, apart from
// the dialog so that they can be tried on plain texts.
//
// Both find the number with the number pattern ("-?[0-9].*": what follows
// any leading characters, from a digit or the minus sign right before it, to
// the end of the line), take the Windows thousands separators out of it and
// read its decimal separators as ".", and compare the value with the bounds.
#pragma once

#include "quillbox/text/TextString.h"
#include "quillbox/text/pattern/Pattern.h"

#include <cstdint>

namespace quillbox {

enum class EntryCheck { Accepted, InvalidNumber, NotInRange };

struct NumberSeparators {
    char thousands = ',';
    char decimal = '.';
};

// The text from the pattern's match on, with the separators normalised;
// false when the pattern finds nothing.
bool find_entry_number(const TextString& entry, const Pattern& pattern, NumberSeparators separators,
                       TextString& number);

// Reads the leading integer as atol does (12.7 and 12abc give 12). A value
// beyond the 32-bit range is never accepted, whatever the bounds: it is
// NotInRange rather than a wrapped or clamped value. value is set only when
// the entry is accepted.
EntryCheck check_integer_entry(const TextString& entry, const Pattern& pattern, NumberSeparators separators,
                               int32_t lowest, int32_t highest, int32_t& value);

// A leading "." of the entry itself becomes "0." first (whatever the decimal
// separator), then the number is read as atof reads it (exponent included;
// too large a magnitude reads as an infinity). value is set only when the
// entry is accepted.
EntryCheck check_number_entry(TextString& entry, const Pattern& pattern, NumberSeparators separators,
                              double lowest, double highest, double& value);

// The caption of the message that reports a failed check.
const char* entry_check_caption(EntryCheck check);
// "Please select a number between " lowest " and " highest, the bounds as
// plain decimals or in the entry number format.
TextString integer_range_message(int32_t lowest, int32_t highest);
TextString number_range_message(double lowest, double highest);

} // namespace quillbox
