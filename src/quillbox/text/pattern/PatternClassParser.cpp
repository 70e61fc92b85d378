#include "quillbox/text/pattern/PatternClassParser.h"

namespace quillbox {

// What each character does inside "[...]":
//   "^" first            negates the class (all 128 bits inverted)
//   "-" first            a literal "-" (after the optional "^")
//   "]"                  ends the class; "[]" is empty, "[^]" takes everything
//   x "-" y              the range x..y in either order; y is read with
//                        escapes and is the range's end even when it is "]"
//   x "-" at the end     x and a literal "-" (the pattern ends there)
//   "\" escape           one member, decoded as outside a class
ClassSet parse_class(PatternReader& reader)
{
    ClassSet set;
    bool negated = false;
    if (reader.peek() == '^') {
        reader.next();
        negated = true;
    }
    bool have_previous = false;
    uint8_t previous = 0;
    if (reader.peek() == '-') {
        reader.next();
        set.add('-');
        previous = '-';
        have_previous = true;
    }
    while (!reader.at_end()) {
        uint8_t c = reader.next();
        if (c == ']')
            break;
        if (c == '-' && have_previous) {
            if (reader.at_end()) {
                set.add('-');
                break;
            }
            uint8_t last = reader.next_with_escape();
            set.add_range(previous, last);
            previous = last;
            continue;
        }
        if (c == '\\')
            c = reader.read_escape();
        set.add(c);
        previous = c;
        have_previous = true;
    }
    if (negated)
        set.invert();
    return set;
}

} // namespace quillbox
