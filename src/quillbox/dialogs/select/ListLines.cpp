#include "quillbox/dialogs/select/ListLines.h"

#include "win/windows.h"

#include <string>

namespace quillbox {

TextString list_line(win::HWND list, int index)
{
    const auto item = static_cast<win::WPARAM>(index);
    const win::LRESULT length = win::SendMessage(list, win::LB_GETTEXTLEN, item, 0);
    if (length <= 0)
        return TextString();
    std::string text(static_cast<size_t>(length) + 1, '\0');
    win::SendMessage(list, win::LB_GETTEXT, item, reinterpret_cast<win::LPARAM>(text.data()));
    return TextString(text.c_str());
}

int list_count(win::HWND list)
{
    const win::LRESULT count = win::SendMessage(list, win::LB_GETCOUNT, 0, 0);
    return count > 0 ? static_cast<int>(count) : 0;
}

} // namespace quillbox
