// libFuzzer target: pattern compilation, then search, reverse search, count
// and replacement of the compiled pattern over a subject from the same input.
//
// Input layout: byte 0 flags (bit 0: case-insensitive subject), byte 1 the
// pattern's length (capped by what is left), then the pattern's bytes (NULs
// included: compilation must stop at them), then the subject's bytes.
// Checks, besides the sanitizers: results lie within the subject, and the
// TextString forms agree with the view forms.
#include "quillbox/text/TextString.h"
#include "quillbox/text/pattern/Pattern.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

using quillbox::Pattern;
using quillbox::PatternMatch;
using quillbox::PatternSubject;
using quillbox::TextString;

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void check_match(const PatternMatch& match, int length)
{
    if (!match.found())
        return;
    check(match.length >= 0);
    check(match.position <= length);
    check(match.position + match.length <= length + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 2)
        return 0;
    bool case_sensitive = (data[0] & 1) == 0;
    size_t pattern_length = data[1];
    if (pattern_length > size - 2)
        pattern_length = size - 2;
    const char* pattern_text = reinterpret_cast<const char*>(data + 2);
    std::string subject_bytes(reinterpret_cast<const char*>(data + 2 + pattern_length), size - 2 - pattern_length);
    if (subject_bytes.size() > 2000)
        subject_bytes.resize(2000);

    Pattern pattern;
    pattern.compile(pattern_text, int32_t(pattern_length));
    // The subject as a TextString ends at its first NUL, as the library sees it.
    TextString subject(subject_bytes.c_str());
    subject.set_case_sensitive(case_sensitive);
    int length = subject.length();
    PatternSubject view {subject.c_str(), subject.length(), case_sensitive};

    for (int from = -1; from <= length + 1; from += 1 + length / 8) {
        PatternMatch match = pattern.search(view, int16_t(from));
        check_match(match, length);
        PatternMatch same = pattern.search(subject, int16_t(from));
        check(same.position == match.position && same.length == match.length);
        check_match(pattern.reverse_search(view, int16_t(from)), length);
    }
    check_match(pattern.reverse_search(view, -1), length);
    int16_t count = pattern.count(view, 0);
    check(count >= 0 && count <= length + 1);

    TextString matched;
    int16_t position = 0;
    if (pattern.search_text(subject, &matched, position))
        check(position >= 0 && position <= length && matched.length() <= length - position);
    else
        check(position == -1 && matched.empty());
    position = -1;
    pattern.reverse_search_text(subject, &matched, position);

    TextString replaced = subject;
    position = 0;
    int16_t replacements = pattern.replace_all(replaced, "<>", position);
    check(replacements >= 0 && replacements <= length + 1);
    check(replaced.length() <= TextString::kMaxLength);
    return 0;
}
