// The clipboard: blocks of global memory by format, owned by the clipboard
// from SetClipboardData until they are replaced or emptied.
//
// CF_TEXT can be mirrored to the desktop's clipboard (set_clipboard_mirror):
// setting it publishes the text; asking for it takes the desktop's text when
// the desktop has one that differs.
#include "win/user/UserInternal.h"

#include "win/kernel/kernel.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace win::user {
namespace {

struct Clipboard {
    bool open = false;
    HWND opener = 0;
    HWND owner = 0;
    std::map<UINT, HANDLE> data; // 0: promised (delayed rendering)
    ClipboardMirror mirror;
};

Clipboard& clipboard()
{
    static Clipboard& instance = *new Clipboard; // never destroyed: unload entries may still use it
    return instance;
}

void free_block(HANDLE block)
{
    if (block)
        GlobalFree(block);
}

std::string text_of(HANDLE block)
{
    const char* bytes = static_cast<const char*>(GlobalLock(block));
    if (!bytes)
        return {};
    size_t size = GlobalSize(block);
    std::string text(bytes, strnlen(bytes, size));
    GlobalUnlock(block);
    return text;
}

HANDLE block_of(const std::string& text)
{
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, static_cast<DWORD>(text.size() + 1));
    char* bytes = static_cast<char*>(GlobalLock(block));
    if (!bytes) {
        free_block(block);
        return 0;
    }
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block);
    return block;
}

void store(UINT format, HANDLE block)
{
    auto& data = clipboard().data;
    auto it = data.find(format);
    if (it != data.end() && it->second != block)
        free_block(it->second);
    data[format] = block;
}

// Takes the desktop's text into CF_TEXT when it differs from ours.
void follow_desktop()
{
    Clipboard& c = clipboard();
    if (!c.mirror.fetch)
        return;
    std::string desktop;
    if (!c.mirror.fetch(&desktop))
        return;
    auto it = c.data.find(CF_TEXT);
    if (it != c.data.end() && it->second && text_of(it->second) == desktop)
        return;
    if (HANDLE block = block_of(desktop))
        store(CF_TEXT, block);
}

} // namespace

void reset_clipboard()
{
    for (auto& [format, block] : clipboard().data)
        free_block(block);
    clipboard() = Clipboard{};
}

} // namespace win::user

namespace win {

using namespace user;

BOOL OpenClipboard(HWND owner)
{
    Clipboard& c = clipboard();
    if (owner && !IsWindow(owner))
        return FALSE;
    if (c.open)
        return c.opener == owner ? TRUE : FALSE;
    c.open = true;
    c.opener = owner;
    return TRUE;
}

BOOL CloseClipboard()
{
    Clipboard& c = clipboard();
    if (!c.open)
        return FALSE;
    c.open = false;
    c.opener = 0;
    return TRUE;
}

BOOL EmptyClipboard()
{
    Clipboard& c = clipboard();
    if (!c.open)
        return FALSE;
    HWND previous = c.owner;
    for (auto& [format, block] : c.data)
        free_block(block);
    c.data.clear();
    c.owner = c.opener;
    if (previous && IsWindow(previous))
        SendMessage(previous, WM_DESTROYCLIPBOARD, 0, 0);
    return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data)
{
    Clipboard& c = clipboard();
    if (!c.open || format == 0)
        return 0;
    if (data && !GlobalSize(data))
        return 0;
    store(format, data);
    if (format == CF_TEXT && data && c.mirror.publish)
        c.mirror.publish(text_of(data));
    return data ? data : 0;
}

HANDLE GetClipboardData(UINT format)
{
    Clipboard& c = clipboard();
    if (!c.open)
        return 0;
    if (format == CF_TEXT)
        follow_desktop();
    auto it = c.data.find(format);
    if (it == c.data.end())
        return 0;
    if (!it->second && IsWindow(c.owner)) {
        // Delayed rendering: the owner supplies the data now.
        SendMessage(c.owner, WM_RENDERFORMAT, format, 0);
        it = c.data.find(format);
        if (it == c.data.end())
            return 0;
    }
    return it->second;
}

BOOL IsClipboardFormatAvailable(UINT format)
{
    if (format == CF_TEXT)
        follow_desktop();
    return clipboard().data.count(format) ? TRUE : FALSE;
}

int CountClipboardFormats()
{
    return static_cast<int>(clipboard().data.size());
}

UINT EnumClipboardFormats(UINT format)
{
    Clipboard& c = clipboard();
    if (!c.open)
        return 0;
    auto it = c.data.upper_bound(format);
    return it == c.data.end() ? 0 : it->first;
}

HWND GetClipboardOwner()
{
    return IsWindow(clipboard().owner) ? clipboard().owner : 0;
}

HWND GetOpenClipboardWindow()
{
    return clipboard().open && IsWindow(clipboard().opener) ? clipboard().opener : 0;
}

void set_clipboard_mirror(ClipboardMirror mirror)
{
    clipboard().mirror = std::move(mirror);
}

} // namespace win
