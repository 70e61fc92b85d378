// NameValueList: (name, value) pairs of TextStrings kept in ascending order
// of the names.
//
// Names are ordered as strcmp orders them (unsigned bytes, case-sensitive;
// a prefix sorts first); values are never compared. Several elements may
// share a name; the newest comes first among them, and find and detach reach
// that newest one. The list owns its elements (copies of what was added,
// sharing the characters copy-on-write).
//
// Representation: an ordered multimap instead of a linked list, so add, find
// and detach cost O(log n); the ordering and matching rules are the list's.
// Callers that keep one element per name set an entry by detach then add.
#pragma once

#include "quillbox/text/TextString.h"

#include <cstdint>
#include <cstring>
#include <map>

namespace quillbox {

class NameValueList {
    struct NameOrder {
        using is_transparent = void;
        bool operator()(const TextString& a, const TextString& b) const noexcept { return std::strcmp(a.c_str(), b.c_str()) < 0; }
        bool operator()(const TextString& a, const char* b) const noexcept { return std::strcmp(a.c_str(), b) < 0; }
        bool operator()(const char* a, const TextString& b) const noexcept { return std::strcmp(a, b.c_str()) < 0; }
    };
    using Entries = std::multimap<TextString, TextString, NameOrder>;

public:
    // Iteration from the first element to the last: each element is a pair
    // of (const name, value).
    using const_iterator = Entries::const_iterator;

    // Inserts copies directly before the first element whose name is not
    // less than name (so first among equal names), or at the end. A null
    // name or value counts as empty.
    void add(const TextString& name, const TextString& value);
    void add(const char* name, const char* value);
    // Removes the first element whose name equals name; false when none.
    bool detach(const char* name);
    // The value of the first element whose name equals name, or nullptr.
    TextString* find(const char* name);
    const TextString* find(const char* name) const;
    void clear() noexcept { m_entries.clear(); }

    int32_t size() const noexcept { return static_cast<int32_t>(m_entries.size()); }
    bool empty() const noexcept { return m_entries.empty(); }
    const_iterator begin() const noexcept { return m_entries.begin(); }
    const_iterator end() const noexcept { return m_entries.end(); }

    // A walk over the list that yields copies of each name and value.
    class Walk {
    public:
        explicit Walk(const NameValueList& list) noexcept
            : m_at(list.begin())
            , m_end(list.end())
        {
        }
        // True with the next element copied out; false when the walk is over.
        bool next(TextString& name, TextString& value);

    private:
        const_iterator m_at;
        const_iterator m_end;
    };

private:
    Entries::iterator first_named(const char* name);
    Entries::const_iterator first_named(const char* name) const;

    Entries m_entries;
};

} // namespace quillbox
