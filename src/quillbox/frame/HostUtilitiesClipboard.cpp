// QBCOPYTOCLIPBOARD: the host's text on the clipboard as CF_TEXT.
#include "quillbox.h"
#include "win/windows.h"

#include <cstring>

namespace quillbox {
namespace {

// A movable, zeroed block holding the text and its NUL; 0 when memory is short.
win::HGLOBAL text_block(const char* text)
{
    size_t size = std::strlen(text) + 1;
    win::HGLOBAL block = win::GlobalAlloc(win::GMEM_MOVEABLE | win::GMEM_ZEROINIT, static_cast<win::DWORD>(size));
    if (!block)
        return 0;
    void* bytes = win::GlobalLock(block);
    if (!bytes) {
        win::GlobalFree(block);
        return 0;
    }
    std::memcpy(bytes, text, size);
    win::GlobalUnlock(block);
    return block;
}

} // namespace
} // namespace quillbox

extern "C" {

// The whole text goes on the clipboard (it is not cut to the text limit).
// Result: CloseClipboard's, nonzero when the text was placed. When the block
// cannot be made, the clipboard cannot be opened or refuses the block, the
// result is 0 and the block is freed; a clipboard this call did not open is
// never closed.
int16_t QBCOPYTOCLIPBOARD(uint16_t owner, const char* text)
{
    win::HGLOBAL block = quillbox::text_block(text ? text : "");
    if (!block)
        return 0;
    if (!win::OpenClipboard(owner)) {
        win::GlobalFree(block);
        return 0;
    }
    win::EmptyClipboard();
    if (!win::SetClipboardData(win::CF_TEXT, block)) {
        win::GlobalFree(block);
        win::CloseClipboard();
        return 0;
    }
    return win::CloseClipboard();
}

} // extern "C"
