// Reading a number from text the way the C library's atof of a 16-bit
// program read it: optional white space, an optional sign, decimal digits
// with at most one point, and an optional exponent. Nothing else is a
// number here: no "nan", no "inf" or "infinity", no hexadecimal "0x...",
// and the host's locale never changes what the point is.
#pragma once

namespace quillbox {

// The value of the longest leading decimal number of text (after white
// space: space, tab, line feed, vertical tab, form feed, carriage return).
// 0 when there is none (also for a null text, "-", "." or "e5"). An
// exponent without digits ("1e", "1e+") is not part of the number.
// A magnitude too large for a double gives +-HUGE_VAL, as atof does; one
// too small gives 0 or a denormal.
double read_decimal_number(const char* text);

} // namespace quillbox
