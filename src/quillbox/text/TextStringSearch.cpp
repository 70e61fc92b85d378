// TextString: literal search, replacement, counting and comparison. Each of
// them honours the case flag of the string searched or on the left.
#include "quillbox/text/TextString.h"

#include "quillbox/text/TextRep.h"
#include "quillbox/text/TextSearch.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quillbox {

namespace {

using text_search::Case;

int32_t text_length(const char* text)
{
    return text ? static_cast<int32_t>(strnlen(text, TextString::kMaxLength + 1)) : 0;
}

// The occurrences a replacement first makes room for.
constexpr int32_t kFirstHits = 64;

Case case_of(const TextString& text)
{
    return text.is_case_sensitive() ? Case::Sensitive : Case::Insensitive;
}

// Copies pieces into a buffer, dropping whatever falls beyond its end.
class CutWriter {
public:
    CutWriter(char* buffer, int32_t limit)
        : m_buffer(buffer)
        , m_limit(limit)
    {
    }
    void put(const char* characters, int32_t count)
    {
        const int32_t n = std::min(count, m_limit - m_used);
        if (n > 0) {
            std::memmove(m_buffer + m_used, characters, static_cast<std::size_t>(n));
            m_used += n;
        }
    }

private:
    char* m_buffer;
    int32_t m_limit;
    int32_t m_used = 0;
};

} // namespace

// The storage is read directly: a scan of a short text costs little more
// than the calls around it.
int16_t TextString::find_characters(const char* text, int32_t text_length, int16_t from) const noexcept
{
    const int16_t own_length = m_rep->length;
    if (from < 0 || from > own_length)
        return kNotFound;
    if (text_length == 0)
        return from;
    return static_cast<int16_t>(text_search::find_forward(m_rep->chars(), own_length, from, text, text_length,
                                                          folds_case() ? Case::Insensitive : Case::Sensitive));
}

int16_t TextString::find(const char* text, int16_t from) const noexcept
{
    return find_characters(text, text_length(text), from);
}

int16_t TextString::find(const TextString& text, int16_t from) const noexcept
{
    return find_characters(text.c_str(), text.length(), from);
}

bool TextString::contains(const char* text, int16_t from) const noexcept
{
    return find(text, from) != kNotFound;
}

int16_t TextString::find_last(const char* text, int16_t from) const noexcept
{
    const int32_t n = text_length(text);
    if (n > length())
        return kNotFound;
    const int32_t last_start = length() - n;
    const int32_t start = (from < 0 || from > last_start) ? last_start : from;
    if (n == 0)
        return static_cast<int16_t>(start);
    return static_cast<int16_t>(text_search::find_backward(c_str(), start, text, n, case_of(*this)));
}

int16_t TextString::count(const char* text, int16_t from) const noexcept
{
    const int32_t n = text_length(text);
    if (n == 0 || from < 0 || from > length())
        return 0;
    const char* chars = c_str();
    const int32_t total = length();
    if (n == 1) {
        // One character: its occurrences never overlap, so count them all
        // in one vector pass.
        return static_cast<int16_t>(text_search::count_character(chars, from, total, text[0], case_of(*this)));
    }
    text_search::Finder finder(text, n, case_of(*this));
    return static_cast<int16_t>(finder.count(chars, total, from));
}

int16_t TextString::count_character(char character, int16_t from) const noexcept
{
    if (from >= length())
        return 0;
    const int32_t begin = from < 0 ? 0 : from + 1;
    return static_cast<int16_t>(text_search::count_character(c_str(), begin, length(), character, case_of(*this)));
}

// The step-by-step algorithm (find from position, assign the replacement to
// the found slice, resume after the inserted replacement; position ends just
// after the last replacement, or -1 when none was made) only ever searches
// the original characters that follow the last replaced occurrence, so its
// occurrences are the non-overlapping ones of the original text. The one
// exception is the cut at room_limit(): a step whose occurrence would end
// beyond the cut finds nothing there and ends the search. Collecting the
// occurrences first and building the result in one pass gives exactly the
// same text, count and position at linear cost.
int16_t TextString::replace(const char* text, const char* replacement, int16_t& position, int16_t count)
{
    if (count <= 0)
        return 0;
    const int32_t n = text_length(text);
    if (n == 0 || position < 0 || position > length()) {
        position = kNotFound;
        return 0;
    }
    const int32_t r = text_length(replacement);
    const int32_t old_length = length();
    const int32_t limit = room_limit();
    text_search::Finder finder(text, n, case_of(*this));
    const char* chars = c_str();

    // Every non-overlapping occurrence (up to count) in one pass, then the
    // step-by-step search's cut: it stops at the first occurrence whose end
    // would fall beyond room_limit() in the text built so far.
    const int32_t most = std::min<int32_t>(count, (old_length - position) / n);
    std::vector<int32_t> hits;
    int32_t found = 0;
    // In growing pieces: sized for the most occurrences possible, the list
    // would cost more to allocate than a sparse search costs to run.
    for (int32_t from = position; found < most;) {
        const int32_t want = std::min(most - found, std::max(found, kFirstHits));
        hits.resize(static_cast<std::size_t>(found + want));
        const int32_t got = finder.collect(chars, old_length, from, hits.data() + found, want);
        found += got;
        if (got < want)
            break;
        from = hits[static_cast<std::size_t>(found - 1)] + n;
    }
    int32_t kept = 0;
    int32_t delta = 0; // change of length so far
    while (kept < found && hits[static_cast<std::size_t>(kept)] + delta + n <= limit) {
        delta += r - n;
        ++kept;
    }
    if (kept == 0) {
        position = kNotFound;
        return 0;
    }
    const int32_t cursor = hits[static_cast<std::size_t>(kept - 1)] + n;
    position = static_cast<int16_t>(std::min<int32_t>(cursor + delta, kMaxLength));

    const int32_t total = std::min<int32_t>(old_length + delta, limit);
    const bool in_place = r <= n && !is_shared() && !owns(replacement);
    TextRep* rep = nullptr;
    if (!in_place) {
        const int16_t capacity = (!is_shared() && m_rep->capacity >= total) ? m_rep->capacity : capacity_for(total);
        rep = allocate_text_rep(capacity);
    }
    // In place the writer never overtakes the reader, as r <= n.
    char* out = in_place ? m_rep->chars() : rep->chars();
    const char* in = c_str();
    CutWriter writer(out, total);
    int32_t copied = 0;
    for (int32_t k = 0; k < kept; ++k) {
        const int32_t at = hits[static_cast<std::size_t>(k)];
        writer.put(in + copied, at - copied);
        writer.put(replacement, r);
        copied = at + n;
    }
    writer.put(in + copied, old_length - copied);
    if (!in_place)
        adopt(rep);
    set_length_unchecked(total);
    return static_cast<int16_t>(kept);
}

int16_t TextString::replace_all(const char* text, const char* replacement, int16_t& position)
{
    return replace(text, replacement, position, kReplaceAllCount);
}

int TextString::compare(const char* text) const noexcept
{
    return text_search::compare_texts(c_str(), text ? text : "", case_of(*this));
}

int TextString::compare(const TextString& other) const noexcept
{
    return compare(other.c_str());
}

int TextString::compare_first(const char* text, int16_t n) const noexcept
{
    return text_search::compare_texts_n(c_str(), text ? text : "", n, case_of(*this));
}

// --- Relational operators -------------------------------------------------------------

namespace {

// A plain text on the left: the TextString on the right decides about case.
int compare_reversed(const char* left, const TextString& right)
{
    return text_search::compare_texts(left ? left : "", right.c_str(), case_of(right));
}

} // namespace

bool operator==(const TextString& left, const TextString& right) noexcept { return left.compare(right) == 0; }
bool operator!=(const TextString& left, const TextString& right) noexcept { return left.compare(right) != 0; }
bool operator<(const TextString& left, const TextString& right) noexcept { return left.compare(right) < 0; }
bool operator<=(const TextString& left, const TextString& right) noexcept { return left.compare(right) <= 0; }
bool operator>(const TextString& left, const TextString& right) noexcept { return left.compare(right) > 0; }
bool operator>=(const TextString& left, const TextString& right) noexcept { return left.compare(right) >= 0; }

bool operator==(const TextString& left, const char* right) noexcept { return left.compare(right) == 0; }
bool operator!=(const TextString& left, const char* right) noexcept { return left.compare(right) != 0; }
bool operator<(const TextString& left, const char* right) noexcept { return left.compare(right) < 0; }
bool operator<=(const TextString& left, const char* right) noexcept { return left.compare(right) <= 0; }
bool operator>(const TextString& left, const char* right) noexcept { return left.compare(right) > 0; }
bool operator>=(const TextString& left, const char* right) noexcept { return left.compare(right) >= 0; }

bool operator==(const char* left, const TextString& right) noexcept { return compare_reversed(left, right) == 0; }
bool operator!=(const char* left, const TextString& right) noexcept { return compare_reversed(left, right) != 0; }
bool operator<(const char* left, const TextString& right) noexcept { return compare_reversed(left, right) < 0; }
bool operator<=(const char* left, const TextString& right) noexcept { return compare_reversed(left, right) <= 0; }
bool operator>(const char* left, const TextString& right) noexcept { return compare_reversed(left, right) > 0; }
bool operator>=(const char* left, const TextString& right) noexcept { return compare_reversed(left, right) >= 0; }

} // namespace quillbox
