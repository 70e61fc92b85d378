// Pattern: one compiled pattern of the library's dialect (see
// PatternCompiler.h), with leftmost search, reverse search, replacement and
// counting over TextString subjects.
//
// Representation: the node string (PatternNodes.h) and its decoded program
// live in one immutable, shared object; copying a Pattern shares them, so a
// Pattern is a cheap handle that can be re-assigned a newly compiled one.
// A Pattern that was never compiled, or whose last compilation failed, is in
// error: its searches find nothing, replace and count give 0.
//
// Searches follow the case flag of the subject string: literal nodes fold
// a-z/A-Z when it is case-insensitive; classes never fold. Positions and
// lengths are int16_t counted from 0; -1 means not found. A search keeps no
// pointer into its subject: every result is returned by value.
//
// Not thread-safe in the sense of the library: one call at a time. The
// const searches themselves touch no shared state.
#pragma once

#include "quillbox/text/pattern/PatternMatch.h"

#include <cstdint>
#include <memory>
#include <string_view>

namespace quillbox {

class TextString;
struct CompiledPattern;

class Pattern {
public:
    static constexpr int16_t kReplaceAllCount = 0x7fff;

    // In error until a compilation succeeds.
    Pattern() = default;
    // create: compiles text (null: empty, which fails); see in_error().
    explicit Pattern(const char* text);
    explicit Pattern(const TextString& text);

    // Compiles text into this pattern: true on success. On failure the
    // pattern is left in error (whatever it held before is dropped).
    bool compile(const char* text);
    bool compile(const char* text, int32_t length);
    bool compile(const TextString& text);
    // assign: the handle's pattern becomes a newly compiled one.
    bool assign(const char* text) { return compile(text); }

    bool in_error() const { return !m_compiled; }
    int16_t error_flag() const { return in_error() ? 1 : 0; }
    // The compiled nodes with their terminating NUL node; empty in error.
    std::string_view node_string() const;

    // --- Searches over a view (the core the TextString forms use) ---------

    // The leftmost match starting at or after from (0..length).
    PatternMatch search(PatternSubject subject, int16_t from) const;
    // The reverse search over the characters 0..last (last -1: the whole
    // subject; beyond the end: the whole subject; below -1: nothing).
    PatternMatch reverse_search(PatternSubject subject, int16_t last) const;
    // Matches from position from on, without overlap (at most 32767).
    int16_t count(PatternSubject subject, int16_t from) const;

    // --- The TextString forms ---------------------------------------------------

    PatternMatch search(const TextString& subject, int16_t from) const;
    int16_t count(const TextString& subject, int16_t from) const;
    // Search for text: position in is the start; out, the match's position.
    // Found: true, *matched (when given) holds the matched text. Not found:
    // false, *matched emptied, position -1. matched keeps its case flag and
    // may be the subject itself.
    bool search_text(const TextString& subject, TextString* matched, int16_t& position) const;
    // The same for the reverse search; position in is the last character a
    // match may use, -1 for the end of the subject.
    bool reverse_search_text(const TextString& subject, TextString* matched, int16_t& position) const;
    // Replaces up to count matches, searching from position on; returns the
    // number replaced. position is left at -1 when the search ran out,
    // otherwise where the next search would resume (after the inserted text).
    // A null replacement counts as empty. count <= 0 changes nothing.
    int16_t replace(TextString& subject, const char* replacement, int16_t& position, int16_t count) const;
    int16_t replace_all(TextString& subject, const char* replacement, int16_t& position) const
    {
        return replace(subject, replacement, position, kReplaceAllCount);
    }

private:
    std::shared_ptr<const CompiledPattern> m_compiled;
};

} // namespace quillbox
