// MethodCatalogue: method names paired with their ObjectPAL declarations.
//
// Serves both the catalogue a caller hands to the scanner and the methods the
// scanned code calls. Names are stored lower-cased (A-Z only), one entry per
// name, in ascending byte order of the stored names; iteration yields that
// order, which is the order the declarations are written out in.
//
// Lookups ignore letter case and give the declaration of the matching entry;
// an entry whose declaration is empty counts as absent. Representation: a
// NameValueList (an ordered map), so a set or a lookup costs O(log n).
#pragma once

#include "quillbox/text/NameValueList.h"
#include "quillbox/text/TextString.h"

namespace quillbox {

class MethodCatalogue {
public:
    using const_iterator = NameValueList::const_iterator;

    // Stores (name lower-cased, declaration), replacing an entry of that name.
    void set(const TextString& name, const TextString& declaration);
    // The non-empty declaration of name, any letter case; nullptr otherwise.
    // A null name counts as empty.
    const TextString* lookup(const char* name) const;
    bool contains(const char* name) const { return lookup(name) != nullptr; }

    int32_t size() const noexcept { return m_entries.size(); }
    const_iterator begin() const noexcept { return m_entries.begin(); }
    const_iterator end() const noexcept { return m_entries.end(); }

private:
    NameValueList m_entries;
};

// The catalogue argument of the scanner: names and declarations on alternate
// lines. Runs of line feeds count as one; a last name without a declaration
// is dropped; a later entry of a name replaces an earlier one. Null: empty.
MethodCatalogue parse_method_catalogue(const char* text);

} // namespace quillbox
