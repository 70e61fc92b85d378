#include "quillbox/dialogs/entry/LoginPairs.h"

#include "quillbox/dialogs/entry/SecretText.h"
#include "quillbox/text/TextTokenizer.h"

namespace quillbox {
namespace {

// ASCII letters folded, as the library's case-insensitive comparisons fold.
unsigned char folded(char c)
{
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

bool names_match(const char* line_name, int line_name_length, const TextString& user_name)
{
    if (line_name_length != user_name.length())
        return false;
    unsigned difference = 0;
    for (int i = 0; i < line_name_length; ++i)
        difference |= static_cast<unsigned>(folded(line_name[i]) ^ folded(user_name[static_cast<int16_t>(i)]));
    return difference == 0;
}

bool line_matches(const TextString& line, const TextString& user_name, const TextString& password)
{
    const int16_t tab = line.find("\t");
    if (tab < 0)
        return false;
    const bool name = names_match(line.c_str(), tab, user_name);
    const bool secret = equal_in_constant_time(line.characters(static_cast<int16_t>(tab + 1)), line.length() - tab - 1,
                                               password.c_str(), password.length());
    return name & secret;
}

} // namespace

bool login_pair_matches(const TextString& pairs, const TextString& user_name, const TextString& password)
{
    if (user_name.contains("\t"))
        return false;
    bool matched = false;
    TextTokenizer lines(pairs.c_str(), "\n");
    TextString line;
    while (lines.next(line)) {
        matched |= line_matches(line, user_name, password);
        wipe_text(line);
    }
    return matched;
}

} // namespace quillbox
