// The decimal reading of atof, without glibc's extensions.
#include "quillbox/text/DecimalNumber.h"

#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace quillbox {
namespace {

bool is_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

const char* skip_digits(const char* p)
{
    while (is_digit(*p))
        ++p;
    return p;
}

// The end of the number that starts at p (p itself when there is none).
const char* end_of_number(const char* p)
{
    const char* start = p;
    if (*p == '+' || *p == '-')
        ++p;
    const char* digits = p;
    p = skip_digits(p);
    bool has_digits = p != digits;
    if (*p == '.') {
        const char* fraction = p + 1;
        p = skip_digits(fraction);
        has_digits = has_digits || p != fraction;
    }
    if (!has_digits)
        return start;
    if (*p == 'e' || *p == 'E') {
        const char* exponent = p + 1;
        if (*exponent == '+' || *exponent == '-')
            ++exponent;
        if (is_digit(*exponent))
            p = skip_digits(exponent);
    }
    return p;
}

} // namespace

double read_decimal_number(const char* text)
{
    if (!text)
        return 0.0;
    while (is_space(*text))
        ++text;
    const char* end = end_of_number(text);
    if (end == text)
        return 0.0;
    // Only the checked digits reach strtod, in the C locale, so that it
    // rounds them correctly and can read nothing else.
    static const locale_t c_numbers = newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(0));
    const std::string number(text, end);
    return c_numbers ? strtod_l(number.c_str(), nullptr, c_numbers) : std::strtod(number.c_str(), nullptr);
}

} // namespace quillbox
