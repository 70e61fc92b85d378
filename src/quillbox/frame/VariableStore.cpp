#include "quillbox/frame/VariableStore.h"

#include "quillbox.h"
#include "quillbox/frame/ModuleInitialisers.h"

#include <cstring>

namespace quillbox {

constinit ModuleObject<VariableStore> g_variable_store;

void construct_variable_store()
{
    g_variable_store.construct();
}

void destroy_variable_store()
{
    g_variable_store.destroy();
}

void VariableStore::set(const char* name, const char* value)
{
    // The name as stored: cut to the text limit like every other text.
    TextString key(name);
    m_entries.detach(key.c_str());
    m_entries.add(key, TextString(value));
}

const char* VariableStore::get(const char* name) const
{
    if (!name)
        name = "";
    // Names are stored cut to the text limit; only a longer name needs the cut copy.
    const TextString* value = strnlen(name, TextString::kMaxLength + 1) <= TextString::kMaxLength
        ? m_entries.find(name)
        : m_entries.find(TextString(name).c_str());
    return value ? value->c_str() : "";
}

// atol's reading: leading white space, a sign, the digits up to the first
// other character.
int32_t VariableStore::get_long(const char* name) const
{
    return TextString(get(name)).to_int32();
}

} // namespace quillbox

using quillbox::g_variable_store;

extern "C" {

void QBSETSTRINGVAR(const char* name, const char* value)
{
    g_variable_store->set(name, value);
}

void QBSETINTVAR(const char* name, int16_t value)
{
    g_variable_store->set(name, quillbox::TextString(value).c_str());
}

void QBSETLONGVAR(const char* name, int32_t value)
{
    g_variable_store->set(name, quillbox::TextString(value).c_str());
}

const char* QBGETSTRINGVAR(const char* name)
{
    return g_variable_store->get(name);
}

int16_t QBGETINTVAR(const char* name)
{
    return static_cast<int16_t>(g_variable_store->get_long(name));
}

int32_t QBGETLONGVAR(const char* name)
{
    return g_variable_store->get_long(name);
}

} // extern "C"
