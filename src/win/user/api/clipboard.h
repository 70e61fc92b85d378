// The clipboard.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// ---- Clipboard --------------------------------------------------------------------------
constexpr UINT CF_TEXT = 1;
constexpr UINT CF_BITMAP = 2;
constexpr UINT CF_METAFILEPICT = 3;
constexpr UINT CF_SYLK = 4;
constexpr UINT CF_DIF = 5;
constexpr UINT CF_TIFF = 6;
constexpr UINT CF_OEMTEXT = 7;
constexpr UINT CF_DIB = 8;
constexpr UINT CF_PALETTE = 9;
constexpr UINT CF_OWNERDISPLAY = 0x0080;
constexpr UINT CF_DSPTEXT = 0x0081;
constexpr UINT CF_PRIVATEFIRST = 0x0200;
constexpr UINT CF_GDIOBJFIRST = 0x0300;

// HGLOBAL blocks from GlobalAlloc. After SetClipboardData the clipboard owns
// the block (it frees it on EmptyClipboard or when replaced); the caller must
// not free it. GetClipboardData returns the clipboard's block, which the
// caller may lock and read but not free. Only the window that opened the
// clipboard may empty or set it.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
HANDLE SetClipboardData(UINT format, HANDLE data); // data, or 0 on failure
HANDLE GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
int CountClipboardFormats();
UINT EnumClipboardFormats(UINT format);
HWND GetClipboardOwner();
HWND GetOpenClipboardWindow();

} // namespace win
