// The TextString forms of Pattern's operations.
#include "quillbox/text/pattern/Pattern.h"

#include "quillbox/text/TextString.h"

#include <algorithm>
#include <cstring>

namespace quillbox {

namespace {

PatternSubject subject_of(const TextString& text)
{
    return {text.c_str(), text.length(), text.is_case_sensitive()};
}

// The matched text, effective characters only (a match of length 1 at the end
// of the text covers nothing). Copied first: matched may be the subject.
void set_matched(TextString* matched, const TextString& subject, PatternMatch match)
{
    if (!matched)
        return;
    int16_t available = int16_t(std::max(0, subject.length() - match.position));
    TextString text;
    text.assign(subject.characters(match.position), std::min(match.length, available));
    *matched = text;
}

bool report_text(const TextString& subject, PatternMatch match, TextString* matched, int16_t& position)
{
    if (!match.found()) {
        if (matched)
            matched->clear();
        position = -1;
        return false;
    }
    set_matched(matched, subject, match);
    position = match.position;
    return true;
}

} // namespace

Pattern::Pattern(const TextString& text)
{
    compile(text);
}

bool Pattern::compile(const TextString& text)
{
    return compile(text.c_str(), text.length());
}

PatternMatch Pattern::search(const TextString& subject, int16_t from) const
{
    return search(subject_of(subject), from);
}

int16_t Pattern::count(const TextString& subject, int16_t from) const
{
    return count(subject_of(subject), from);
}

bool Pattern::search_text(const TextString& subject, TextString* matched, int16_t& position) const
{
    return report_text(subject, search(subject_of(subject), position), matched, position);
}

bool Pattern::reverse_search_text(const TextString& subject, TextString* matched, int16_t& position) const
{
    return report_text(subject, reverse_search(subject_of(subject), position), matched, position);
}

// Replacement, match by match:
//   no match                        position -1, stop
//   match (p, n)                    the n characters at p become the
//                                   replacement; resume at p + its length
//   match of length 0               resume one character further on, so
//                                   the same empty match is not taken again
//   match that reached the end      stop (position -1) when count is left:
//                                   only the inserted text follows, and an
//                                   anchor would match the end again and
//                                   again until the count ran out
//   result longer than 32767        stop before it (position -1)
int16_t Pattern::replace(TextString& subject, const char* replacement, int16_t& position, int16_t count) const
{
    if (count <= 0)
        return 0;
    if (!replacement)
        replacement = "";
    int32_t replacement_length = int32_t(std::strlen(replacement));
    int16_t replaced = 0;
    int32_t from = position;
    while (count > 0) {
        PatternMatch match = search(subject_of(subject), int16_t(std::min<int32_t>(from, TextString::kMaxLength)));
        if (!match.found() || from > TextString::kMaxLength) {
            position = -1;
            return replaced;
        }
        int32_t old_length = subject.length();
        int32_t covered = std::min<int32_t>(match.length, old_length - match.position);
        if (old_length - covered + replacement_length > TextString::kMaxLength) {
            position = -1;
            return replaced;
        }
        subject.assign_slice(match.position, int16_t(covered), replacement);
        ++replaced;
        --count;
        from = match.position + replacement_length + (match.length == 0 ? 1 : 0);
        from = std::min<int32_t>(from, subject.length());
        position = int16_t(from);
        if (count > 0 && match.position + match.length >= old_length) {
            position = -1;
            return replaced;
        }
    }
    return replaced;
}

} // namespace quillbox
