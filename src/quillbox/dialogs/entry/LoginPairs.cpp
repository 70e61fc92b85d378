#include "quillbox/dialogs/entry/LoginPairs.h"

#include "quillbox/dialogs/entry/SecretText.h"
#include "quillbox/text/TextTokenizer.h"

#include <algorithm>

namespace quillbox {
namespace {

// ASCII letters folded, as the library's case-insensitive comparisons fold.
unsigned char folded(char c)
{
    return static_cast<unsigned char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
}

// Equal ignoring case, looking at every character whatever differs first.
bool equal_ignoring_case(const TextString& line, const TextString& key)
{
    if (line.length() != key.length())
        return false;
    unsigned difference = 0;
    for (int16_t i = 0; i < line.length(); ++i)
        difference |= static_cast<unsigned>(folded(line[i]) ^ folded(key[i]));
    return difference == 0;
}

} // namespace

bool login_pair_matches(const TextString& pairs, const TextString& user_name, const TextString& password)
{
    // Room for the whole key in the first allocation, so that no smaller
    // buffer holding part of the password is released unwiped.
    const int room = std::min(user_name.length() + 1 + password.length(), 32767);
    TextString key(static_cast<int16_t>(room), TextString::kGrowthStep);
    key += user_name;
    key += "\t";
    key += password;
    bool matched = false;
    TextTokenizer lines(pairs.c_str(), "\n");
    TextString line;
    while (lines.next(line)) {
        matched |= equal_ignoring_case(line, key);
        wipe_text(line);
    }
    wipe_text(key);
    return matched;
}

} // namespace quillbox
