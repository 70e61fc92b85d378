// The last error of USER, in plain words.
#include "win/user/UserInternal.h"

#include <cstdio>

namespace win::user {
namespace {

std::string& last_error()
{
    static std::string& text = *new std::string; // never destroyed
    return text;
}

} // namespace

void set_user_error(std::string text, bool to_stderr)
{
    if (to_stderr)
        std::fprintf(stderr, "quillbox: %s\n", text.c_str());
    last_error() = std::move(text);
}

} // namespace win::user

namespace win {

std::string user_last_error()
{
    return user::last_error();
}

void clear_user_error()
{
    user::last_error().clear();
}

} // namespace win
