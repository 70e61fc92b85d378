// The check of a login against the caller's accepted pairs: lines separated
// by line feeds, each a user name, one tab and that user's password.
//
// A line is split at its first tab. The user name matches ignoring letter
// case; the password must match exactly, and it is compared in time that
// does not depend on where it differs. Every line is compared, so the time
// does not tell which line matched or whether one did. A line without a tab
// matches nothing, and neither does a typed user name that contains a tab:
// the typed text can never move the boundary between name and password.
#pragma once

#include "quillbox/text/TextString.h"

namespace quillbox {

// True when one line of pairs holds exactly this user name (ignoring case)
// and this password. Every copy of a line made on the way is wiped.
bool login_pair_matches(const TextString& pairs, const TextString& user_name, const TextString& password);

} // namespace quillbox
