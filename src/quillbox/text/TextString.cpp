// TextString: construction, assignment, access and changes.
//
// Every change goes through assign_characters, append_characters or splice,
// which cut the result at room_limit() and handle texts that point into the
// string's own storage (a new representation is filled before the old one
// is released; in place, memmove is used).
#include "quillbox/text/TextString.h"

#include "quillbox/text/TextRep.h"
#include "quillbox/text/TextSearch.h"
#include "quillbox/text/TextSlice.h"
#include "quillbox/text/TextStreamBuffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ostream>

namespace quillbox {

namespace {

// Length of an outside text, null counting as empty. Anything longer than
// the limit is cut anyway, so counting stops just past it.
int32_t text_length(const char* text)
{
    // Counting one past the limit keeps the work bounded for very long texts, while the later cut
    // to room_limit() still sees that the text was too long.
    return text ? static_cast<int32_t>(strnlen(text, TextString::kMaxLength + 1)) : 0;
}

int16_t non_negative(int16_t value)
{
    return value < 0 ? 0 : value;
}

} // namespace

// --- Representation management ----------------------------------------------

bool TextString::is_shared() const noexcept
{
    // The common empty representation counts as shared whatever its reference count, so code that
    // tests this before writing never writes into it.
    return m_rep == empty_text_rep() || m_rep->refs > 1;
}

// Tells whether text points into this string's own block, the terminator's place included. The
// addresses are compared as integers because ordering pointers into unrelated blocks is not
// defined by the language.
bool TextString::owns(const char* text) const noexcept
{
    const auto address = reinterpret_cast<std::uintptr_t>(text);
    const auto begin = reinterpret_cast<std::uintptr_t>(m_rep->chars());
    return text && address >= begin && address <= begin + static_cast<std::uintptr_t>(m_rep->capacity);
}

int16_t TextString::room_limit() const noexcept
{
    return is_fixed_capacity() ? m_initial_capacity : kMaxLength;
}

// Picks the capacity for a new block. With an unshared block of 20 and a growth step of 8, needing
// 22 gives 28 and needing 40 gives 40. A shared block's capacity is ignored and the initial
// capacity serves as the minimum. A fixed string gets its fixed capacity even when needed is
// larger, so callers must cut their text first.
int16_t TextString::capacity_for(int32_t needed) const noexcept
{
    const int32_t limit = room_limit();
    if (is_fixed_capacity())
        return static_cast<int16_t>(limit);
    int32_t capacity = needed;
    if (!is_shared())
        capacity = std::max<int32_t>(m_rep->capacity + m_growth_step, needed);
    else
        capacity = std::max<int32_t>(m_initial_capacity, needed);
    return static_cast<int16_t>(std::min(capacity, limit));
}

void TextString::release() noexcept
{
    if (m_rep != empty_text_rep() && --m_rep->refs == 0)
        free_text_rep(m_rep);
    // Falling back to the empty representation keeps m_rep usable at all times, so length() and
    // c_str() need no null test.
    m_rep = empty_text_rep();
}

// Takes over the caller's reference to rep without raising its count. The old block may be freed
// here, so anything still to be read from it must be copied first.
void TextString::adopt(TextRep* rep) noexcept
{
    release();
    m_rep = rep;
}

void TextString::share_with(const TextString& other) noexcept
{
    TextRep* rep = other.m_rep;
    if (rep != empty_text_rep())
        ++rep->refs;
    // The new reference is counted before the old one is dropped. If both strings hold the same
    // block, or are the same object, releasing first could free the block about to be kept.
    release();
    m_rep = rep;
}

// The caller must have made sure that the block is unshared and that n is at most its capacity;
// the terminator goes directly after the last character.
void TextString::set_length_unchecked(int32_t n) noexcept
{
    m_rep->length = static_cast<int16_t>(n);
    m_rep->chars()[n] = '\0';
}

void TextString::make_unique()
{
    if (!is_shared())
        return;
    TextRep* rep = allocate_text_rep(capacity_for(length()));
    // A fixed string gets its fixed capacity whatever the present length, so the copy is bounded
    // by the new block as well.
    const int32_t keep = std::min<int32_t>(length(), rep->capacity);
    std::memcpy(rep->chars(), c_str(), static_cast<std::size_t>(keep));
    adopt(rep);
    set_length_unchecked(keep);
}

void TextString::assign_characters(const char* text, int32_t count)
{
    count = std::min<int32_t>(count, room_limit());
    // text is not read on this path and may be null. A shared block is let go, while an unshared
    // one is only marked empty, so that its capacity can be used again.
    if (count <= 0) {
        if (is_shared())
            release();
        else
            set_length_unchecked(0);
        return;
    }
    if (!is_shared() && m_rep->capacity >= count) {
        // strip_where passes a pointer into this very block, so source and target may overlap.
        std::memmove(m_rep->chars(), text, static_cast<std::size_t>(count));
        set_length_unchecked(count);
        return;
    }
    TextRep* rep = allocate_text_rep(capacity_for(count));
    // The text may lie in the old block, so it is copied before adopt can free that block.
    std::memcpy(rep->chars(), text, static_cast<std::size_t>(count));
    adopt(rep);
    set_length_unchecked(count);
}

void TextString::append_characters(const char* text, int32_t count)
{
    const int32_t old_length = length();
    // The sum is formed in 32 bits, where two 16-bit lengths cannot overflow, and then cut: 95
    // characters plus 20 under a limit of 100 give a total of 100, of which 5 are added.
    const int32_t total = std::min<int32_t>(old_length + std::max<int32_t>(count, 0), room_limit());
    if (total <= old_length)
        return;
    const int32_t added = total - old_length;
    if (!is_shared() && m_rep->capacity >= total) {
        // Appending a string to itself works because count was measured beforehand: the old
        // terminator is overwritten here and could no longer end the source.
        std::memmove(m_rep->chars() + old_length, text, static_cast<std::size_t>(added));
        set_length_unchecked(total);
        return;
    }
    TextRep* rep = allocate_text_rep(capacity_for(total));
    std::memcpy(rep->chars(), c_str(), static_cast<std::size_t>(old_length));
    std::memcpy(rep->chars() + old_length, text, static_cast<std::size_t>(added));
    adopt(rep);
    set_length_unchecked(total);
}

// Replaces removed characters at position with count characters of text and returns how many of
// them fitted. The range must lie within the string. The cut falls on the end of the result: with
// length 10, limit 12, position 4 and removed 2, a text of 6 gives total 12, kept 6 and tail 2, so
// two of the four old tail characters are lost. A text of 9 gives kept 8 and tail 0.
int32_t TextString::splice(int32_t position, int32_t removed, const char* text, int32_t count)
{
    const int32_t old_length = length();
    const int32_t total = std::min<int32_t>(old_length - removed + count, room_limit());
    const int32_t kept = std::min<int32_t>(count, total - position);
    const int32_t tail = total - position - kept;
    // Also the way out for a null text given to insert: its count is 0, so nothing is read from
    // it.
    if (kept == 0 && removed == 0)
        return 0;
    if (total == 0) {
        assign_characters(nullptr, 0);
        return 0;
    }
    // Text from the own block is excluded even when the room suffices, because moving the tail
    // could overwrite it before it is copied.
    if (!is_shared() && !owns(text) && m_rep->capacity >= total) {
        char* chars = m_rep->chars();
        // The tail has to move before the new text is written, or a longer replacement would
        // overwrite its first characters. The two ranges can overlap.
        std::memmove(chars + position + kept, chars + position + removed, static_cast<std::size_t>(tail));
        std::memcpy(chars + position, text, static_cast<std::size_t>(kept));
        set_length_unchecked(total);
        return kept;
    }
    // When only a text from the own block forced the copy, the capacity stays as it is; growth is
    // for lack of room.
    const int16_t capacity = (!is_shared() && m_rep->capacity >= total) ? m_rep->capacity : capacity_for(total);
    TextRep* rep = allocate_text_rep(capacity);
    const char* chars = c_str();
    std::memcpy(rep->chars(), chars, static_cast<std::size_t>(position));
    std::memcpy(rep->chars() + position, text, static_cast<std::size_t>(kept));
    std::memcpy(rep->chars() + position + kept, chars + position + removed, static_cast<std::size_t>(tail));
    // Both text and chars may point into the old block, so all three pieces are copied before this
    // call.
    adopt(rep);
    set_length_unchecked(total);
    return kept;
}

// --- Construction -------------------------------------------------------------

TextString::TextString() noexcept
    : m_rep(empty_text_rep())
    , m_initial_capacity(0)
    , m_growth_step(kGrowthStep)
    , m_flags(0)
{
}

TextString::TextString(int16_t initial_capacity, int16_t growth_step) noexcept
    : m_rep(empty_text_rep())
    , m_initial_capacity(non_negative(initial_capacity))
    , m_growth_step(non_negative(growth_step))
    , m_flags(0)
{
}

TextString::TextString(const char* text, int16_t initial_capacity, int16_t growth_step)
    : TextString(initial_capacity, growth_step)
{
    // The delegated constructor has already set capacity and growth step, which the cut and the
    // allocation in assign_characters depend on.
    assign_characters(text, text_length(text));
}

// Copies share storage only. Capacity settings and the case flag start from the defaults, so a
// copy of a case-insensitive string is case-sensitive.
TextString::TextString(const TextString& other)
    : TextString()
{
    share_with(other);
}

TextString::TextString(const TextString& other, int16_t initial_capacity, int16_t growth_step)
    : TextString(initial_capacity, growth_step)
{
    // A fixed string must copy, because a shared block could hold more characters than its
    // capacity allows.
    if (is_fixed_capacity())
        assign_characters(other.c_str(), other.length());
    else
        share_with(other);
}

TextString::TextString(TextString&& other) noexcept
    : TextString()
{
    // Only the characters move. An output stream stays with other, since its buffer refers to the
    // string that created it.
    m_rep = other.m_rep;
    other.m_rep = empty_text_rep();
}

TextString::TextString(int16_t value)
    : TextString(static_cast<int32_t>(value))
{
}

TextString::TextString(int32_t value)
    : TextString()
{
    // The longest value, -2147483648, takes 11 characters and a terminator.
    char digits[16];
    const int count = std::snprintf(digits, sizeof digits, "%d", static_cast<int>(value));
    assign_characters(digits, count);
}

TextString::~TextString()
{
    release();
}

// --- Assignment ---------------------------------------------------------------

TextString& TextString::operator=(const TextString& other)
{
    if (this != &other)
        assign(other);
    return *this;
}

TextString& TextString::operator=(TextString&& other) noexcept
{
    if (this == &other)
        return *this;
    if (is_fixed_capacity()) {
        // Cannot allocate more than the fixed capacity, which exists already
        // or is allocated now; a copy keeps the cut rule.
        assign_characters(other.c_str(), other.length());
        return *this;
    }
    // If both strings share one block, this merely lowers its count; other still holds the
    // reference that is taken over next.
    release();
    m_rep = other.m_rep;
    other.m_rep = empty_text_rep();
    return *this;
}

TextString& TextString::operator=(const char* text)
{
    assign(text);
    return *this;
}

TextString& TextString::operator=(const TextSlice& slice)
{
    assign(slice);
    return *this;
}

TextString& TextString::operator=(char character)
{
    assign_characters(&character, 1);
    return *this;
}

void TextString::assign(const char* text)
{
    assign_characters(text, text_length(text));
}

void TextString::assign(const char* text, int16_t count)
{
    // Stops at the terminator or after count characters, whichever comes first, so a text of at
    // least count characters needs no terminator.
    const int32_t n = (text && count > 0) ? static_cast<int32_t>(strnlen(text, static_cast<std::size_t>(count))) : 0;
    assign_characters(text, n);
}

void TextString::assign(const TextString& other)
{
    if (this == &other)
        return;
    if (is_fixed_capacity())
        assign_characters(other.c_str(), other.length());
    else
        share_with(other);
}

void TextString::assign(const TextSlice& slice)
{
    // The slice may belong to this string: assigning characters 2 to 4 of "abcdef" to it leaves
    // "cde", as assign_characters allows overlapping sources.
    assign_characters(slice.characters(), slice.effective_length());
}

void TextString::clear()
{
    // Gives up the block itself, whereas assigning an empty text to an unshared string keeps it.
    release();
}

// --- Access ---------------------------------------------------------------------

int16_t TextString::length() const noexcept
{
    return m_rep->length;
}

int16_t TextString::capacity() const noexcept
{
    // A fixed string reports its capacity even before any block of that size has been allocated.
    return is_fixed_capacity() ? m_initial_capacity : m_rep->capacity;
}

const char* TextString::c_str() const noexcept
{
    return m_rep->chars();
}

const char* TextString::characters(int16_t position) const noexcept
{
    // A position outside the text becomes the terminator's, so the result can always be read as a
    // text.
    if (position < 0 || position > length())
        position = length();
    return c_str() + position;
}

char TextString::operator[](int16_t position) const noexcept
{
    return (position >= 0 && position < length()) ? c_str()[position] : '\0';
}

char* TextString::writable_character(int16_t position)
{
    if (position < 0 || position >= length())
        return nullptr;
    // Without an own copy, writing through the pointer would change every string that shares the
    // block. A later change to this string may replace the block and leave the pointer dangling.
    make_unique();
    return m_rep->chars() + position;
}

void TextString::set_length(int16_t n)
{
    // A length out of range is ignored, not cut to the limit.
    if (n < 0 || n > room_limit())
        return;
    int32_t old_length = length();
    if (is_shared() || m_rep->capacity < n) {
        // A shrinking copy keeps only the first n characters.
        old_length = std::min<int32_t>(old_length, n);
        TextRep* rep = allocate_text_rep(capacity_for(n));
        std::memcpy(rep->chars(), c_str(), static_cast<std::size_t>(old_length));
        adopt(rep);
        set_length_unchecked(old_length);
    }
    // New places are filled with zero characters: going from 3 to 5 makes length() 5, although
    // c_str() still reads as a text of 3.
    if (n > old_length)
        std::memset(m_rep->chars() + old_length, 0, static_cast<std::size_t>(n - old_length));
    set_length_unchecked(n);
}

TextSlice TextString::slice(int16_t start, int16_t length)
{
    return TextSlice(*this, start, length);
}

// --- Changes ----------------------------------------------------------------------

TextString& TextString::append(const char* text)
{
    append_characters(text, text_length(text));
    return *this;
}

TextString& TextString::append(const char* text, int16_t count)
{
    const int32_t n = (text && count > 0) ? static_cast<int32_t>(strnlen(text, static_cast<std::size_t>(count))) : 0;
    append_characters(text, n);
    return *this;
}

TextString& TextString::append(const TextString& other)
{
    if (length() == 0 && !is_fixed_capacity())
        share_with(other); // an assignment: shares, keeps this object's flag
    else
        append_characters(other.c_str(), other.length());
    return *this;
}

TextString& TextString::append(const TextSlice& slice)
{
    append_characters(slice.characters(), slice.effective_length());
    return *this;
}

TextString& TextString::append(char character)
{
    append_characters(&character, 1);
    return *this;
}

bool TextString::insert(int16_t position, const char* text)
{
    if (position < 0 || position > length())
        return false;
    // False also when the text is empty or none of it fitted; a text inserted only in part still
    // gives true.
    return splice(position, 0, text, text_length(text)) > 0;
}

bool TextString::insert(int16_t position, char character)
{
    if (position < 0 || position > length())
        return false;
    // A full string can still take a character before its end: with a fixed capacity of 5,
    // inserting x at 2 in "abcde" gives "abxcd" and returns true.
    return splice(position, 0, &character, 1) > 0;
}

void TextString::remove(int16_t position, int16_t count)
{
    if (position < 0 || position >= length() || count <= 0)
        return;
    // The count is limited to what follows position: in a text of 10, removing 5 from position 7
    // takes 3.
    splice(position, std::min<int32_t>(count, length() - position), "", 0);
}

void TextString::assign_slice(int16_t start, int16_t length, const char* text)
{
    if (start < 0 || start > this->length())
        return;
    // A negative length becomes 0, which makes the call a plain insertion; with start at the end
    // of the string it appends.
    const int32_t effective = std::clamp<int32_t>(std::min<int32_t>(length, this->length() - start), 0, this->length());
    const int32_t count = text_length(text);
    if (effective == 0 && count == 0)
        return;
    splice(start, effective, text ? text : "", count);
}

namespace {

// Converts every character through table from the first one it changes on;
// a string without such characters is not touched (and not copied).
int32_t first_changed(const char* chars, int32_t length, const std::array<unsigned char, 256>& table)
{
    for (int32_t i = 0; i < length; ++i) {
        const auto c = static_cast<unsigned char>(chars[i]);
        if (table[c] != c)
            return i;
    }
    return -1;
}

} // namespace

void TextString::to_lower()
{
    const int32_t from = first_changed(c_str(), length(), text_search::kLowerTable);
    if (from < 0)
        return;
    // The pointer is fetched only after this call, which may replace the block. The index from
    // stays valid because the copy keeps the characters in place.
    make_unique();
    char* chars = m_rep->chars();
    for (int32_t i = from; i < length(); ++i)
        chars[i] = static_cast<char>(text_search::kLowerTable[static_cast<unsigned char>(chars[i])]);
}

void TextString::to_upper()
{
    const int32_t from = first_changed(c_str(), length(), text_search::kUpperTable);
    if (from < 0)
        return;
    make_unique();
    char* chars = m_rep->chars();
    for (int32_t i = from; i < length(); ++i)
        chars[i] = static_cast<char>(text_search::kUpperTable[static_cast<unsigned char>(chars[i])]);
}

void TextString::fill_to_width(int16_t width, int16_t mode, char fill)
{
    const int32_t old_length = length();
    const int32_t target = std::min<int32_t>(width, room_limit());
    if (target <= old_length)
        return;
    if (is_shared() || m_rep->capacity < target) {
        TextRep* rep = allocate_text_rep(capacity_for(target));
        std::memcpy(rep->chars(), c_str(), static_cast<std::size_t>(old_length));
        // From here until the end length() no longer gives the old length, so the code below
        // relies on old_length.
        adopt(rep);
    }
    const int32_t missing = target - old_length;
    // Any mode other than after or centre puts the whole fill in front. Centring 4 characters in a
    // width of 9 leaves 5 missing: 2 go before and 3 after.
    const int32_t before = mode == kFillAfter ? 0 : mode == kFillCentre ? missing / 2 : missing;
    char* chars = m_rep->chars();
    // The text must move out of the way before the front fill is written over its old place.
    std::memmove(chars + before, chars, static_cast<std::size_t>(old_length));
    std::memset(chars, fill, static_cast<std::size_t>(before));
    std::memset(chars + before + old_length, fill, static_cast<std::size_t>(missing - before));
    set_length_unchecked(target);
}

// Narrows the range begin..end from the chosen sides and keeps what lies between; strip_table
// needs 256 entries, one per byte value. For "  ab " and both sides, begin is 2 and end is 4. If
// every character is stripped the two meet, and the assignment below empties the string.
void TextString::strip_where(int16_t mode, const bool* strip_table)
{
    if (mode != kStripStart && mode != kStripEnd && mode != kStripBoth)
        return;
    const auto* chars = reinterpret_cast<const unsigned char*>(c_str());
    int32_t begin = 0;
    int32_t end = length();
    if (mode != kStripEnd) {
        while (begin < end && strip_table[chars[begin]])
            ++begin;
    }
    if (mode != kStripStart) {
        while (end > begin && strip_table[chars[end - 1]])
            --end;
    }
    if (begin == 0 && end == length())
        return; // unchanged: keep (and keep sharing) the storage
    assign_characters(c_str() + begin, end - begin);
}

void TextString::strip_character(int16_t mode, char character)
{
    bool table[256] = {};
    // The cast matters where char is signed: a byte above 127 would otherwise give a negative
    // index.
    table[static_cast<unsigned char>(character)] = true;
    strip_where(mode, table);
}

void TextString::strip_set(int16_t mode, const char* set)
{
    bool table[256] = {};
    // A null or empty set leaves the table blank, so nothing is stripped. The zero character
    // cannot be part of a set, but strip_character accepts it.
    for (const char* c = set; c && *c; ++c)
        table[static_cast<unsigned char>(*c)] = true;
    strip_where(mode, table);
}

// --- Case flag and numbers ----------------------------------------------------------

void TextString::set_case_sensitive(bool sensitive) noexcept
{
    // The flag belongs to this object and not to the shared block, so strings with common storage
    // can differ in it.
    if (sensitive)
        m_flags = static_cast<uint16_t>(m_flags & ~kCaseInsensitiveFlag);
    else
        m_flags = static_cast<uint16_t>(m_flags | kCaseInsensitiveFlag);
}

bool TextString::is_case_sensitive() const noexcept
{
    return !folds_case();
}

int32_t TextString::to_int32() const noexcept
{
    // The terminator ends every loop here, so the length is not needed. "  -12x" gives -12, and a
    // text without leading digits gives 0.
    const char* c = c_str();
    while (*c == ' ' || (*c >= '\t' && *c <= '\r'))
        ++c;
    const bool negative = *c == '-';
    if (*c == '-' || *c == '+')
        ++c;
    // Unsigned arithmetic wraps where atol would overflow.
    uint32_t value = 0;
    // Too many digits wrap modulo 2^32: "4294967297" gives 1.
    for (; *c >= '0' && *c <= '9'; ++c)
        value = value * 10u + static_cast<uint32_t>(*c - '0');
    if (negative)
        value = 0u - value;
    return static_cast<int32_t>(value);
}

int16_t TextString::to_int16() const noexcept
{
    // Keeps the low 16 bits instead of limiting the value: 70000 becomes 4464.
    return static_cast<int16_t>(static_cast<uint16_t>(static_cast<uint32_t>(to_int32()) & 0xFFFFu));
}

// --- Output stream -------------------------------------------------------------------

std::ostream& TextString::output_stream()
{
    // Made on first use and then kept, so formatting set on the stream still holds at the next
    // call. The buffer refers to this object.
    if (!m_stream)
        m_stream = std::make_unique<TextStreamBuffer>(*this);
    return m_stream->stream();
}

std::ostream& TextString::output_stream(int16_t position)
{
    // Cuts the string at position so that writing continues there; a position outside the text
    // leaves it whole, and writing goes on at its end.
    if (position >= 0 && position < length())
        remove(position, static_cast<int16_t>(length() - position));
    return output_stream();
}

// --- Free functions ------------------------------------------------------------------

TextString to_lower(const char* text)
{
    TextString result(text);
    result.to_lower();
    return result;
}

TextString to_upper(const char* text)
{
    TextString result(text);
    result.to_upper();
    return result;
}

TextString operator+(const TextString& left, const TextString& right)
{
    TextString result(left);
    // The copy in result shares left's block, and adding characters moves it to a block of its
    // own. If left is empty, result can simply share right's.
    result.append(right);
    return result;
}

TextString operator+(const TextString& left, const char* right)
{
    TextString result(left);
    result.append(right);
    return result;
}

TextString operator+(const char* left, const TextString& right)
{
    TextString result(left);
    result.append(right);
    return result;
}

TextString operator+(const TextString& left, char right)
{
    TextString result(left);
    result.append(right);
    return result;
}

std::ostream& operator<<(std::ostream& out, const TextString& text)
{
    // Writes by length, so zero characters inside the text come out too; as an unformatted write
    // it ignores the stream's width and fill.
    return out.write(text.c_str(), text.length());
}

} // namespace quillbox
