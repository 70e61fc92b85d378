#include "quillbox/dialogs/lookup/LookupTemplates.h"

#include <cstring>

namespace quillbox {
namespace {

bool is_set(const char* text)
{
    return text && *text;
}

} // namespace

const char* lookup_template(const LookupConfiguration& configuration)
{
    if (is_set(configuration.user_button4))
        return "TABLELOOKUPUSER4";
    const bool user_buttons = is_set(configuration.user_button1);
    if (configuration.no_detail && std::strcmp(configuration.no_detail, "1") == 0)
        return user_buttons ? "TABLELOOKUPUSER" : "TABLELOOKUP";
    if (user_buttons)
        return is_set(configuration.user_button3) ? "TABLELOOKUPUSERDETAIL3" : "TABLELOOKUPUSERDETAIL";
    return "TABLELOOKUPDETAIL";
}

} // namespace quillbox
