#include "quillbox/scanner/MethodCatalogue.h"

#include "quillbox/text/TextTokenizer.h"

namespace quillbox {
namespace {

bool has_upper_case(const char* text)
{
    for (; *text; ++text)
        if (*text >= 'A' && *text <= 'Z')
            return true;
    return false;
}

} // namespace

void MethodCatalogue::set(const TextString& name, const TextString& declaration)
{
    TextString key = to_lower(name.c_str());
    m_entries.detach(key.c_str());
    m_entries.add(key, declaration);
}

// Stored names are lower-case, and folding case changes A-Z and a-z only, so
// a name matches ignoring case exactly when its lower-case form is stored.
const TextString* MethodCatalogue::lookup(const char* name) const
{
    if (!name)
        name = "";
    const TextString* found = nullptr;
    if (has_upper_case(name))
        found = m_entries.find(to_lower(name).c_str());
    else
        found = m_entries.find(name);
    return (found && !found->empty()) ? found : nullptr;
}

MethodCatalogue parse_method_catalogue(const char* text)
{
    MethodCatalogue catalogue;
    TextTokenizer lines(text, "\n");
    TextString name;
    TextString declaration;
    while (lines.next(name) && lines.next(declaration))
        catalogue.set(name, declaration);
    return catalogue;
}

} // namespace quillbox
