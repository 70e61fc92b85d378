// The variable store: named string values that hosts and dialogs share.
//
// One NameValueList for the whole module, ordered by name (exact, byte by
// byte), at most one entry per name. Numbers are kept as decimal text. A text
// returned by get_string_variable() belongs to the store and stays valid until
// that name is set again or the module ends.
#pragma once

#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/NameValueList.h"

#include <cstdint>

namespace quillbox {

class VariableStore {
public:
    void set(const char* name, const char* value);
    // The stored characters, or a constant empty text for a missing name.
    const char* get(const char* name) const;
    int32_t get_long(const char* name) const;

private:
    NameValueList m_entries;
};

extern ModuleObject<VariableStore> g_variable_store;

} // namespace quillbox
