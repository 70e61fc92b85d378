// The check of a login against the caller's accepted pairs: lines separated
// by line feeds, each a user name, one tab and that user's password.
//
// The typed user name, a tab and the typed password make the key; a line
// matches when it equals the key ignoring the case of ASCII letters, in the
// name and in the password alike (callers write their pairs for this rule:
// both typed in upper case match a mixed-case line). Since the whole line is
// compared, a typed name holding a tab matches only the line whose rest
// equals the typed password. Each comparison takes time that depends on the
// lengths only, never on where the first difference lies, and every line is
// compared, so the time does not tell which line matched or whether one did.
#pragma once

#include "quillbox/text/TextString.h"

namespace quillbox {

// True when one line of pairs equals user name + tab + password, ignoring
// case. The key and every copy of a line made on the way are wiped.
bool login_pair_matches(const TextString& pairs, const TextString& user_name, const TextString& password);

} // namespace quillbox
