// NameValueList: ordered add, find and detach over a multimap.
#include "quillbox/text/NameValueList.h"

namespace quillbox {

namespace {

const char* or_empty(const char* text)
{
    return text ? text : "";
}

} // namespace

void NameValueList::add(const TextString& name, const TextString& value)
{
    // The hint is the first element not less than name; an element inserted
    // just before it comes first among its equals.
    m_entries.emplace_hint(m_entries.lower_bound(name), name, value);
}

void NameValueList::add(const char* name, const char* value)
{
    add(TextString(name), TextString(value));
}

NameValueList::Entries::iterator NameValueList::first_named(const char* name)
{
    const char* key = or_empty(name);
    auto at = m_entries.lower_bound(key);
    return (at != m_entries.end() && std::strcmp(at->first.c_str(), key) == 0) ? at : m_entries.end();
}

NameValueList::Entries::const_iterator NameValueList::first_named(const char* name) const
{
    const char* key = or_empty(name);
    auto at = m_entries.lower_bound(key);
    return (at != m_entries.end() && std::strcmp(at->first.c_str(), key) == 0) ? at : m_entries.end();
}

bool NameValueList::detach(const char* name)
{
    auto at = first_named(name);
    if (at == m_entries.end())
        return false;
    m_entries.erase(at);
    return true;
}

TextString* NameValueList::find(const char* name)
{
    auto at = first_named(name);
    return at == m_entries.end() ? nullptr : &at->second;
}

const TextString* NameValueList::find(const char* name) const
{
    auto at = first_named(name);
    return at == m_entries.end() ? nullptr : &at->second;
}

bool NameValueList::Walk::next(TextString& name, TextString& value)
{
    if (m_at == m_end)
        return false;
    name = m_at->first;
    value = m_at->second;
    ++m_at;
    return true;
}

} // namespace quillbox
