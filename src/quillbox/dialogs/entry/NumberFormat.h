// The number format of the entry dialogs: fixed-point with as many decimals
// as fill 15 places together with the characters before the point (a minus
// sign counts), so 2.5 is written 2.50000000000000 and -5 -5.0000000000000.
// Used for the initial value of GETNUMBER and for the bounds in its messages.
#pragma once

#include "quillbox/text/TextString.h"

namespace quillbox {

// A value whose integer part alone is 15 characters or longer gets no
// decimals and no point. Infinities and NaN are written as the stream
// writes them ("inf", "-inf", "nan").
TextString format_entry_number(double value);

} // namespace quillbox
