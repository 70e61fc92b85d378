// The field walk: the fields of one line split at single tabs.
//
// Unlike the tokenizer, no delimiter is skipped before the first field and
// exactly one tab is skipped between two fields, so empty fields keep their
// place: "a\t\tb" gives "a", "", "b"; "\ta" gives "", "a"; "a\t" gives "a",
// "". An empty line gives no field at all. The walk reads the caller's
// characters in place: the text must outlive the walk.
#pragma once

#include "quillbox/text/TextString.h"

namespace quillbox {

class FieldWalk {
public:
    // A null text counts as empty.
    explicit FieldWalk(const char* text, char delimiter = '\t') noexcept;

    // True with the next field copied into field; false when the walk is
    // over (field then keeps its value).
    bool next(TextString& field);

private:
    const char* m_position; // null once the last field has been taken
    char m_delimiter;
};

} // namespace quillbox
