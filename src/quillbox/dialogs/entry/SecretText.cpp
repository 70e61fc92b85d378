#include "quillbox/dialogs/entry/SecretText.h"

#include "win/windows.h"

#include <cstring>
#include <string.h>
#include <vector>

namespace quillbox {

void wipe_text(TextString& text)
{
    if (!text.empty())
        explicit_bzero(text.writable_character(0), static_cast<size_t>(text.length()));
    text.clear();
}

TextString read_secret_item(win::HWND dialog, int16_t id, int buffer_size)
{
    std::vector<char> buffer(static_cast<size_t>(buffer_size > 0 ? buffer_size : 1), '\0');
    win::GetDlgItemText(dialog, id, buffer.data(), static_cast<int>(buffer.size()));
    buffer.back() = '\0';
    TextString text(buffer.data());
    explicit_bzero(buffer.data(), buffer.size());
    return text;
}

// Every byte of the longer text is visited; a shorter side reads as NULs
// past its end, and a length difference alone makes the texts unequal.
bool equal_in_constant_time(const char* left, int left_length, const char* right, int right_length)
{
    const int longest = left_length > right_length ? left_length : right_length;
    unsigned difference = static_cast<unsigned>(left_length ^ right_length);
    for (int i = 0; i < longest; ++i) {
        const unsigned char a = i < left_length ? static_cast<unsigned char>(left[i]) : 0;
        const unsigned char b = i < right_length ? static_cast<unsigned char>(right[i]) : 0;
        difference |= static_cast<unsigned>(a ^ b);
    }
    return difference == 0;
}

} // namespace quillbox
