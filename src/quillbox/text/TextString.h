// TextString: the library's one string type.
//
// Ownership: the characters, the length and the capacity live in a separately
// allocated, reference-counted representation. Copy construction and
// assignment between growable strings share that representation; every
// change first gives the changed string a representation of its own
// (copy-on-write), so a copy never copies characters until one side changes.
// All strings that never held characters share one static empty
// representation: creating an empty string allocates nothing.
//
// Limits: 8-bit characters, always NUL-terminated; lengths, positions and
// counts are int16_t, so a text holds at most kMaxLength (32767) characters.
// A change that would grow a text past that limit is cut at the limit; the
// length never wraps. Position -1 means "not found".
//
// Capacity: a growable string that needs more room gets at least its old
// capacity plus the growth step (256 by default), or the room needed if that
// is more. A growth step of 0 makes a fixed-capacity string: its capacity is
// its initial capacity, and assignment, appending, insertion, filling and
// stream writes are cut off at that capacity (raw byte buffers use this).
//
// Case flag: each object carries its own flag; a case-insensitive string
// folds ASCII letters in every search and comparison made on it. The flag
// belongs to the object, not the value: assignment keeps the target's flag,
// and every newly constructed string (copies included) is case-sensitive.
//
// Output stream: output_stream() gives an std::ostream whose writes append to
// this string. It belongs to the object (not to the shared representation,
// so writing through one string's stream can never change a string that
// shares its characters) and keeps its formatting state (width, precision,
// fixed/scientific, fill) from one write to the next for the object's life.
//
// Not thread-safe: reference counts are plain integers, as every call
// arrives on the host's one thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <memory>

namespace quillbox {

class TextSlice;
class TextStreamBuffer;
struct TextRep;

class TextString {
public:
    static constexpr int16_t kMaxLength = 32767;
    static constexpr int16_t kGrowthStep = 256;
    static constexpr int16_t kNotFound = -1;
    static constexpr int16_t kReplaceAllCount = 0x7fff;

    // Modes of fill_to_width: where the fill characters go.
    static constexpr int16_t kFillBefore = 0; // right-aligned (also any unknown mode)
    static constexpr int16_t kFillAfter = 1;  // left-aligned
    static constexpr int16_t kFillCentre = 2; // d/2 before, (d+1)/2 after

    // Modes of strip_character and strip_set: which ends are stripped.
    static constexpr int16_t kStripStart = 0;
    static constexpr int16_t kStripEnd = 1;
    static constexpr int16_t kStripBoth = 2; // any other mode strips nothing

    // --- Construction (every result starts case-sensitive) ---------------

    // Empty and growable; allocates nothing.
    TextString() noexcept;
    // Empty with an initial capacity for the first allocation; a growth step
    // of 0 makes a fixed-capacity string of that capacity.
    TextString(int16_t initial_capacity, int16_t growth_step) noexcept;
    // From a NUL-terminated text; a null pointer counts as empty. A fixed
    // string keeps only the first initial_capacity characters.
    TextString(const char* text, int16_t initial_capacity = 0, int16_t growth_step = kGrowthStep);
    // A null text where a text is required is rejected at compile time.
    TextString(std::nullptr_t) = delete;
    // Shares other's characters (growable) or copies them, cut to the
    // capacity (fixed). The new string is case-sensitive whatever other is.
    TextString(const TextString& other);
    TextString(const TextString& other, int16_t initial_capacity, int16_t growth_step);
    // Takes other's characters; other is left empty. Case-sensitive.
    TextString(TextString&& other) noexcept;
    // Decimal text of a number, "-" in front of a negative one.
    explicit TextString(int16_t value);
    explicit TextString(int32_t value);
    ~TextString();

    // --- Assignment (keeps this object's case flag, capacity rules) -------

    TextString& operator=(const TextString& other); // shares unless fixed
    TextString& operator=(TextString&& other) noexcept;
    TextString& operator=(const char* text);
    TextString& operator=(std::nullptr_t) = delete;
    TextString& operator=(const TextSlice& slice);
    TextString& operator=(char character);

    void assign(const char* text);                  // null: empty
    void assign(const char* text, int16_t count);   // at most count characters
    void assign(const TextString& other);           // shares unless fixed
    void assign(const TextSlice& slice);            // its effective characters
    void clear();                                    // back to empty

    // --- Access ------------------------------------------------------------

    int16_t length() const noexcept;
    bool empty() const noexcept { return length() == 0; }
    int16_t capacity() const noexcept;
    int16_t growth_step() const noexcept { return m_growth_step; }
    bool is_fixed_capacity() const noexcept { return m_growth_step == 0; }
    // The NUL-terminated characters; valid until this string, or one that
    // shares its storage, is next changed or destroyed.
    const char* c_str() const noexcept;
    // The characters from position on; a position outside 0..length gives
    // the terminating NUL (an empty text).
    const char* characters(int16_t position) const noexcept;
    char operator[](int16_t position) const noexcept; // NUL outside the text
    // Gives the string storage of its own, then a pointer to the character at
    // position (0..length-1) for in-place writing; nullptr for a position
    // outside the text (the terminating NUL stays out of reach).
    char* writable_character(int16_t position);
    // Makes room for n characters and, when the capacity allows, sets the
    // length to n with a NUL there. Characters beyond the old length read as
    // NUL. A fixed string keeps its length when n exceeds its capacity;
    // a negative n changes nothing.
    void set_length(int16_t n);
    // A view of (start, length) for extraction, comparison and slice
    // assignment; it must not outlive this string (see TextSlice.h).
    TextSlice slice(int16_t start, int16_t length);
    // True when both strings use the same storage (for tests and asserts).
    bool shares_storage_with(const TextString& other) const noexcept { return m_rep == other.m_rep; }

    // --- Changes -------------------------------------------------------------

    TextString& append(const char* text);
    TextString& append(const char* text, int16_t count);
    TextString& append(const TextString& other); // to an empty string: shares
    TextString& append(const TextSlice& slice);
    TextString& append(char character);
    TextString& operator+=(const char* text) { return append(text); }
    TextString& operator+=(const TextString& other) { return append(other); }
    TextString& operator+=(const TextSlice& slice) { return append(slice); }
    TextString& operator+=(char character) { return append(character); }
    // A number is not a character: write numbers through output_stream().
    TextString& append(int) = delete;
    TextString& operator+=(int) = delete;

    // Inserts before position (0..length; at length it appends). True when
    // something was inserted; any other position or an empty text: false.
    // Like every change, the result is cut at the limit (capacity when
    // fixed): text inserted into a full string pushes the last characters
    // out, text that would start beyond the limit is not inserted.
    bool insert(int16_t position, const char* text);
    bool insert(int16_t position, char character);
    // Removes count characters from position on, or as many as there are;
    // nothing when position is outside the text or count <= 0.
    void remove(int16_t position, int16_t count);
    // Slice assignment: replaces the effective characters of the range
    // (start, length) with text; in place when the lengths match, else by
    // removing them and inserting text at start. Nothing for a start outside
    // 0..length.
    void assign_slice(int16_t start, int16_t length, const char* text);

    void to_lower(); // A-Z only, in place
    void to_upper(); // a-z only, in place

    // Pads with fill up to width (a fixed string: up to its capacity, which
    // then takes the place of width); mode as kFill*. Nothing when the text is
    // already width long or longer. Filling with NUL is allowed.
    void fill_to_width(int16_t width, int16_t mode, char fill);
    // Removes the character, or every character of set, at the ends named by
    // mode (kStrip*). An unchanged string keeps its storage (no copy).
    void strip_character(int16_t mode, char character);
    void strip_set(int16_t mode, const char* set);

    // --- Literal search (honours this string's case flag) --------------------
    //
    // A null text counts as empty. Case-insensitive searches match as if both
    // texts were lower-cased (ASCII letters only) but allocate nothing.

    // First occurrence starting at or after from; an empty text is found at
    // from. -1 for a from outside 0..length.
    int16_t find(const char* text, int16_t from = 0) const noexcept;
    int16_t find(const TextString& text, int16_t from = 0) const noexcept;
    bool contains(const char* text, int16_t from = 0) const noexcept;
    // Last occurrence starting at or before from (anywhere for a negative
    // from); -1 when the text is longer than this string.
    int16_t find_last(const char* text, int16_t from = -1) const noexcept;
    // Replaces up to count occurrences from position on; returns the number
    // replaced. position is left just after the last inserted replacement, or
    // -1 when nothing was found. Results equal those of replacing one
    // occurrence at a time and resuming the search after the inserted text.
    // A count <= 0 changes nothing (position too); an empty text replaces
    // nothing: result 0, position -1.
    int16_t replace(const char* text, const char* replacement, int16_t& position, int16_t count);
    int16_t replace_all(const char* text, const char* replacement, int16_t& position);
    // Occurrences from position from on, without overlap; 0 for an empty
    // text (an empty text would otherwise be found without end).
    int16_t count(const char* text, int16_t from = 0) const noexcept;
    // Occurrences of character after position from (the one at from is not
    // counted); 0 when from is at or beyond the length; a negative from counts
    // the whole text. A letter matches both cases when case-insensitive.
    int16_t count_character(char character, int16_t from = 0) const noexcept;

    // --- Comparison ------------------------------------------------------------
    //
    // strcmp-like: negative, 0 or positive. Case-sensitive compares unsigned
    // bytes; case-insensitive folds a-z to A-Z on both sides (so '_' sorts
    // after 'Z'); bytes above 127 always compare exactly. This string's flag
    // decides.
    int compare(const char* text) const noexcept;
    int compare(const TextString& other) const noexcept;
    // At most n characters (strncmp-like); 0 for n <= 0.
    int compare_first(const char* text, int16_t n) const noexcept;

    void set_case_sensitive(bool sensitive) noexcept;
    bool is_case_sensitive() const noexcept;

    // --- Numbers ----------------------------------------------------------------

    // As atol: leading white space, optional sign, decimal digits up to the
    // first other character; 0 when there are none; wraps modulo 2^32 instead
    // of overflowing. to_int16 keeps the low 16 bits.
    int16_t to_int16() const noexcept;
    int32_t to_int32() const noexcept;

    // --- Output stream ----------------------------------------------------------

    // The stream that appends to this string (created on first use).
    std::ostream& output_stream();
    // The same stream after cutting the text at position (0..length; any
    // other position cuts nothing); later writes continue from there.
    std::ostream& output_stream(int16_t position);

private:
    friend class TextStreamBuffer;

    bool is_shared() const noexcept;
    bool folds_case() const noexcept { return (m_flags & kCaseInsensitiveFlag) != 0; }
    // True when text points into this string's own storage.
    bool owns(const char* text) const noexcept;
    // The most characters this string may hold: its capacity when fixed.
    int16_t room_limit() const noexcept;
    // The capacity of a new representation that must hold `needed` characters.
    int16_t capacity_for(int32_t needed) const noexcept;
    void release() noexcept;
    void adopt(TextRep* rep) noexcept;
    void share_with(const TextString& other) noexcept;
    void make_unique();
    void set_length_unchecked(int32_t n) noexcept;
    void assign_characters(const char* text, int32_t count);
    void append_characters(const char* text, int32_t count);
    // Replaces `removed` characters at position with count characters of
    // text, cutting the result at room_limit(); returns how many characters
    // of text were kept. Requires 0 <= position <= length and
    // 0 <= removed <= length - position.
    int32_t splice(int32_t position, int32_t removed, const char* text, int32_t count);
    void strip_where(int16_t mode, const bool* strip_table);
    int16_t find_characters(const char* text, int32_t text_length, int16_t from) const noexcept;

    static constexpr uint16_t kCaseInsensitiveFlag = 0x0001;

    TextRep* m_rep;
    int16_t m_initial_capacity;
    int16_t m_growth_step;
    uint16_t m_flags;
    std::unique_ptr<TextStreamBuffer> m_stream;
};

// Converted copies of a NUL-terminated text (null: empty); ASCII letters only.
TextString to_lower(const char* text);
TextString to_upper(const char* text);

// Concatenation: a new, case-sensitive string holding both operands.
TextString operator+(const TextString& left, const TextString& right);
TextString operator+(const TextString& left, const char* right);
TextString operator+(const char* left, const TextString& right);
TextString operator+(const TextString& left, char right);
TextString operator+(const TextString& left, int right) = delete;
TextString operator+(const TextString& left, const TextSlice& right);
TextString operator+(const TextSlice& left, const TextString& right);
TextString operator+(const TextSlice& left, const TextSlice& right);
TextString operator+(const TextSlice& left, const char* right);
TextString operator+(const char* left, const TextSlice& right);

// Relational operators through compare. The TextString's flag decides; for
// two TextStrings, the left one's.
bool operator==(const TextString& left, const TextString& right) noexcept;
bool operator!=(const TextString& left, const TextString& right) noexcept;
bool operator<(const TextString& left, const TextString& right) noexcept;
bool operator<=(const TextString& left, const TextString& right) noexcept;
bool operator>(const TextString& left, const TextString& right) noexcept;
bool operator>=(const TextString& left, const TextString& right) noexcept;
bool operator==(const TextString& left, const char* right) noexcept;
bool operator!=(const TextString& left, const char* right) noexcept;
bool operator<(const TextString& left, const char* right) noexcept;
bool operator<=(const TextString& left, const char* right) noexcept;
bool operator>(const TextString& left, const char* right) noexcept;
bool operator>=(const TextString& left, const char* right) noexcept;
bool operator==(const char* left, const TextString& right) noexcept;
bool operator!=(const char* left, const TextString& right) noexcept;
bool operator<(const char* left, const TextString& right) noexcept;
bool operator<=(const char* left, const TextString& right) noexcept;
bool operator>(const char* left, const TextString& right) noexcept;
bool operator>=(const char* left, const TextString& right) noexcept;

// Writes the characters (for test output and diagnostics).
std::ostream& operator<<(std::ostream& out, const TextString& text);

} // namespace quillbox
