// USER services of the system layer: windows, classes, messages and the
// queue, hooks, the dialog manager, MessageBox and MessageBeep, the clipboard,
// WinHelp, cursors, the caret, timers and input.
//
// One UI thread, one queue per process. Window handles are 16-bit: a slot
// number and a generation count, so a handle of a destroyed window never
// names another window (until 15 generations of the same slot have passed).
// Every function taking an HWND checks it first: a stale or null handle gives
// the neutral result (0, FALSE, empty) and never touches freed memory.
//
// Message numbers are those of Windows 3.x. The control messages (BM_, EM_,
// LB_, CB_, DM_, STM_) are the Windows 3.x ones, numbered from WM_USER. Two
// later additions are numbered as later Windows numbers them: BM_CLICK and the
// SBM_ scroll bar messages.
//
// Packing of long parameters (low 32 bits, as Windows 3.x packs them):
//   WM_COMMAND      wParam = id, lParam = MAKELONG(control hwnd, notification)
//   WM_VSCROLL/HSCROLL wParam = code, lParam = MAKELONG(position, scroll bar hwnd)
//   WM_CTLCOLOR     wParam = HDC, lParam = MAKELONG(control hwnd, CTLCOLOR_*)
//   WM_PARENTNOTIFY wParam = event, lParam = MAKELONG(child hwnd, child id)
//   mouse messages  wParam = MK_* flags, lParam = MAKELONG(x, y) client coords
//                   (WM_NC* mouse: wParam = HT* code, lParam = screen coords)
//   WM_KEYDOWN etc. wParam = VK_*, lParam = repeat count | (scan << 16) | flags
//                   (bit 29 Alt down, bit 30 previous state, bit 31 released)
//   EM_SETSEL       lParam = MAKELONG(start, end); end -1 (0xFFFF) = the end
//   EM_GETSEL       result MAKELONG(start, end)
//   LB_SELITEMRANGE wParam = select, lParam = MAKELONG(first, last)
//   WM_GETDLGCODE   lParam = MSG* of the message being looked at, or 0
//   WM_SETFONT      wParam = HFONT, lParam = redraw flag
//   WM_ACTIVATE     wParam = WA_*, lParam = MAKELONG(other window, minimized)
//   WM_TIMER        wParam = timer id, lParam = TIMERPROC or 0
// Pointers travel in the full LPARAM (WM_SETTEXT, WM_GETTEXT, LB_ADDSTRING,
// WM_CREATE's CREATESTRUCT*, the MSG* of a WH_MSGFILTER hook ...).
#pragma once

#include "win/types.h"
#include "win/gdi/gdi.h"                         // POINT, SIZE, RECT, HBRUSH, fonts, GetDialogBaseUnits
#include "win/kernel/resource/DialogTemplate.h" // DS_SETFONT

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace win {

// ---- Types ----------------------------------------------------------------------
using ATOM = uint16_t;
using HMENU = uint16_t;
using HBITMAP = uint16_t;
using HTASK = uint16_t;
using LONG_PTR = intptr_t;

struct MSG {
    HWND hwnd = 0;
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    DWORD time = 0; // virtual clock, milliseconds
    POINT pt;       // pointer position in screen coordinates when posted (gdi.h: 16-bit x, y)
};

using WNDPROC = LRESULT (*)(HWND, UINT, WPARAM, LPARAM);
using DLGPROC = BOOL (*)(HWND, UINT, WPARAM, LPARAM);
using HOOKPROC = LRESULT (*)(int code, WPARAM, LPARAM);
using TIMERPROC = void (*)(HWND, UINT message, UINT id, DWORD time);
using WNDENUMPROC = BOOL (*)(HWND, LPARAM);

struct WNDCLASS {
    UINT style = 0;            // CS_*
    WNDPROC lpfnWndProc = nullptr;
    int cbClsExtra = 0;        // 0..1024
    int cbWndExtra = 0;        // 0..1024 bytes of per-window storage (Get/SetWindowWord/Long)
    HINSTANCE hInstance = 0;
    HICON hIcon = 0;
    HCURSOR hCursor = 0;
    HBRUSH hbrBackground = 0;  // a brush, or COLOR_* + 1
    LPCSTR lpszMenuName = nullptr;
    LPCSTR lpszClassName = nullptr;
};

struct CREATESTRUCT {
    void* lpCreateParams = nullptr; // CreateWindow's last argument; for dialog
                                    // controls the template's creation data (or null)
    HINSTANCE hInstance = 0;
    HMENU hMenu = 0;                // the control id for child windows
    HWND hwndParent = 0;
    int cy = 0, cx = 0, y = 0, x = 0;
    LONG style = 0;
    LPCSTR lpszName = nullptr;
    LPCSTR lpszClass = nullptr;
    DWORD dwExStyle = 0;
};

struct WINDOWPOS {
    HWND hwnd = 0;
    HWND hwndInsertAfter = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    UINT flags = 0;
};

// ---- Window messages ------------------------------------------------------------------
constexpr UINT WM_NULL = 0x0000;
constexpr UINT WM_CREATE = 0x0001;
constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_ACTIVATE = 0x0006;
constexpr UINT WM_SETFOCUS = 0x0007;
constexpr UINT WM_KILLFOCUS = 0x0008;
constexpr UINT WM_ENABLE = 0x000A;
constexpr UINT WM_SETREDRAW = 0x000B;
constexpr UINT WM_SETTEXT = 0x000C;
constexpr UINT WM_GETTEXT = 0x000D;
constexpr UINT WM_GETTEXTLENGTH = 0x000E;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_QUERYENDSESSION = 0x0011;
constexpr UINT WM_QUIT = 0x0012;
constexpr UINT WM_QUERYOPEN = 0x0013;
constexpr UINT WM_ERASEBKGND = 0x0014;
constexpr UINT WM_SYSCOLORCHANGE = 0x0015;
constexpr UINT WM_ENDSESSION = 0x0016;
constexpr UINT WM_SHOWWINDOW = 0x0018;
constexpr UINT WM_CTLCOLOR = 0x0019;
constexpr UINT WM_WININICHANGE = 0x001A;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_FONTCHANGE = 0x001D;
constexpr UINT WM_CANCELMODE = 0x001F;
constexpr UINT WM_SETCURSOR = 0x0020;
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
constexpr UINT WM_CHILDACTIVATE = 0x0022;
constexpr UINT WM_GETMINMAXINFO = 0x0024;
constexpr UINT WM_NEXTDLGCTL = 0x0028;
constexpr UINT WM_DRAWITEM = 0x002B;
constexpr UINT WM_MEASUREITEM = 0x002C;
constexpr UINT WM_DELETEITEM = 0x002D;
constexpr UINT WM_VKEYTOITEM = 0x002E;
constexpr UINT WM_CHARTOITEM = 0x002F;
constexpr UINT WM_SETFONT = 0x0030;
constexpr UINT WM_GETFONT = 0x0031;
constexpr UINT WM_QUERYDRAGICON = 0x0037;
constexpr UINT WM_COMPAREITEM = 0x0039;
constexpr UINT WM_WINDOWPOSCHANGING = 0x0046;
constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;
constexpr UINT WM_NCCREATE = 0x0081;
constexpr UINT WM_NCDESTROY = 0x0082;
constexpr UINT WM_NCCALCSIZE = 0x0083;
constexpr UINT WM_NCHITTEST = 0x0084;
constexpr UINT WM_NCPAINT = 0x0085;
constexpr UINT WM_NCACTIVATE = 0x0086;
constexpr UINT WM_GETDLGCODE = 0x0087;
constexpr UINT WM_NCMOUSEMOVE = 0x00A0;
constexpr UINT WM_NCLBUTTONDOWN = 0x00A1;
constexpr UINT WM_NCLBUTTONUP = 0x00A2;
constexpr UINT WM_NCLBUTTONDBLCLK = 0x00A3;
constexpr UINT WM_NCRBUTTONDOWN = 0x00A4;
constexpr UINT WM_NCRBUTTONUP = 0x00A5;
constexpr UINT WM_NCRBUTTONDBLCLK = 0x00A6;
constexpr UINT WM_NCMBUTTONDOWN = 0x00A7;
constexpr UINT WM_NCMBUTTONUP = 0x00A8;
constexpr UINT WM_NCMBUTTONDBLCLK = 0x00A9;
constexpr UINT WM_KEYFIRST = 0x0100;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_KEYUP = 0x0101;
constexpr UINT WM_CHAR = 0x0102;
constexpr UINT WM_DEADCHAR = 0x0103;
constexpr UINT WM_SYSKEYDOWN = 0x0104;
constexpr UINT WM_SYSKEYUP = 0x0105;
constexpr UINT WM_SYSCHAR = 0x0106;
constexpr UINT WM_SYSDEADCHAR = 0x0107;
constexpr UINT WM_KEYLAST = 0x0108;
constexpr UINT WM_INITDIALOG = 0x0110;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_SYSCOMMAND = 0x0112;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_HSCROLL = 0x0114;
constexpr UINT WM_VSCROLL = 0x0115;
constexpr UINT WM_INITMENU = 0x0116;
constexpr UINT WM_INITMENUPOPUP = 0x0117;
constexpr UINT WM_MENUSELECT = 0x011F;
constexpr UINT WM_MENUCHAR = 0x0120;
constexpr UINT WM_ENTERIDLE = 0x0121;
constexpr UINT WM_MOUSEFIRST = 0x0200;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_LBUTTONDBLCLK = 0x0203;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_RBUTTONDBLCLK = 0x0206;
constexpr UINT WM_MBUTTONDOWN = 0x0207;
constexpr UINT WM_MBUTTONUP = 0x0208;
constexpr UINT WM_MBUTTONDBLCLK = 0x0209;
constexpr UINT WM_MOUSELAST = 0x0209;
constexpr UINT WM_PARENTNOTIFY = 0x0210;
constexpr UINT WM_CUT = 0x0300;
constexpr UINT WM_COPY = 0x0301;
constexpr UINT WM_PASTE = 0x0302;
constexpr UINT WM_CLEAR = 0x0303;
constexpr UINT WM_UNDO = 0x0304;
constexpr UINT WM_RENDERFORMAT = 0x0305;
constexpr UINT WM_RENDERALLFORMATS = 0x0306;
constexpr UINT WM_DESTROYCLIPBOARD = 0x0307;
constexpr UINT WM_USER = 0x0400;

// WM_SIZE wParam
constexpr WPARAM SIZE_RESTORED = 0;
constexpr WPARAM SIZE_MINIMIZED = 1;
constexpr WPARAM SIZE_MAXIMIZED = 2;
// WM_ACTIVATE wParam
constexpr WPARAM WA_INACTIVE = 0;
constexpr WPARAM WA_ACTIVE = 1;
constexpr WPARAM WA_CLICKACTIVE = 2;
// WM_MOUSEACTIVATE results
constexpr LRESULT MA_ACTIVATE = 1;
constexpr LRESULT MA_ACTIVATEANDEAT = 2;
constexpr LRESULT MA_NOACTIVATE = 3;
// WM_CTLCOLOR types (high word of lParam)
constexpr WORD CTLCOLOR_MSGBOX = 0;
constexpr WORD CTLCOLOR_EDIT = 1;
constexpr WORD CTLCOLOR_LISTBOX = 2;
constexpr WORD CTLCOLOR_BTN = 3;
constexpr WORD CTLCOLOR_DLG = 4;
constexpr WORD CTLCOLOR_SCROLLBAR = 5;
constexpr WORD CTLCOLOR_STATIC = 6;

// WM_SYSCOMMAND wParam
constexpr WPARAM SC_SIZE = 0xF000;
constexpr WPARAM SC_MOVE = 0xF010;
constexpr WPARAM SC_MINIMIZE = 0xF020;
constexpr WPARAM SC_MAXIMIZE = 0xF030;
constexpr WPARAM SC_NEXTWINDOW = 0xF040;
constexpr WPARAM SC_PREVWINDOW = 0xF050;
constexpr WPARAM SC_CLOSE = 0xF060;
constexpr WPARAM SC_VSCROLL = 0xF070;
constexpr WPARAM SC_HSCROLL = 0xF080;
constexpr WPARAM SC_MOUSEMENU = 0xF090;
constexpr WPARAM SC_KEYMENU = 0xF100;
constexpr WPARAM SC_RESTORE = 0xF120;
constexpr WPARAM SC_TASKLIST = 0xF130;

// WM_NCHITTEST results
constexpr LRESULT HTERROR = -2;
constexpr LRESULT HTTRANSPARENT = -1;
constexpr LRESULT HTNOWHERE = 0;
constexpr LRESULT HTCLIENT = 1;
constexpr LRESULT HTCAPTION = 2;
constexpr LRESULT HTSYSMENU = 3;
constexpr LRESULT HTSIZE = 4;
constexpr LRESULT HTMENU = 5;
constexpr LRESULT HTHSCROLL = 6;
constexpr LRESULT HTVSCROLL = 7;
constexpr LRESULT HTMINBUTTON = 8;
constexpr LRESULT HTMAXBUTTON = 9;
constexpr LRESULT HTLEFT = 10;
constexpr LRESULT HTRIGHT = 11;
constexpr LRESULT HTTOP = 12;
constexpr LRESULT HTTOPLEFT = 13;
constexpr LRESULT HTTOPRIGHT = 14;
constexpr LRESULT HTBOTTOM = 15;
constexpr LRESULT HTBOTTOMLEFT = 16;
constexpr LRESULT HTBOTTOMRIGHT = 17;
constexpr LRESULT HTBORDER = 18;

// ---- Window and class styles --------------------------------------------------------
constexpr DWORD WS_OVERLAPPED = 0x00000000L;
constexpr DWORD WS_POPUP = 0x80000000L;
constexpr DWORD WS_CHILD = 0x40000000L;
constexpr DWORD WS_MINIMIZE = 0x20000000L;
constexpr DWORD WS_VISIBLE = 0x10000000L;
constexpr DWORD WS_DISABLED = 0x08000000L;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000L;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000L;
constexpr DWORD WS_MAXIMIZE = 0x01000000L;
constexpr DWORD WS_CAPTION = 0x00C00000L; // WS_BORDER | WS_DLGFRAME
constexpr DWORD WS_BORDER = 0x00800000L;
constexpr DWORD WS_DLGFRAME = 0x00400000L;
constexpr DWORD WS_VSCROLL = 0x00200000L;
constexpr DWORD WS_HSCROLL = 0x00100000L;
constexpr DWORD WS_SYSMENU = 0x00080000L;
constexpr DWORD WS_THICKFRAME = 0x00040000L;
constexpr DWORD WS_GROUP = 0x00020000L;
constexpr DWORD WS_TABSTOP = 0x00010000L;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000L;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000L;
constexpr DWORD WS_OVERLAPPEDWINDOW = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_POPUPWINDOW = WS_POPUP | WS_BORDER | WS_SYSMENU;
constexpr DWORD WS_CHILDWINDOW = WS_CHILD;

constexpr DWORD WS_EX_DLGMODALFRAME = 0x00000001L;
constexpr DWORD WS_EX_NOPARENTNOTIFY = 0x00000004L;
constexpr DWORD WS_EX_TOPMOST = 0x00000008L;
constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010L;
constexpr DWORD WS_EX_TRANSPARENT = 0x00000020L;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr UINT CS_KEYCVTWINDOW = 0x0004;
constexpr UINT CS_DBLCLKS = 0x0008;
constexpr UINT CS_OWNDC = 0x0020;
constexpr UINT CS_CLASSDC = 0x0040;
constexpr UINT CS_PARENTDC = 0x0080;
constexpr UINT CS_NOKEYCVT = 0x0100;
constexpr UINT CS_NOCLOSE = 0x0200;
constexpr UINT CS_SAVEBITS = 0x0800;
constexpr UINT CS_BYTEALIGNCLIENT = 0x1000;
constexpr UINT CS_BYTEALIGNWINDOW = 0x2000;
constexpr UINT CS_GLOBALCLASS = 0x4000;

constexpr int CW_USEDEFAULT = -32768;

// ---- Dialogs ---------------------------------------------------------------------
constexpr DWORD DS_ABSALIGN = 0x01L;
constexpr DWORD DS_SYSMODAL = 0x02L;
constexpr DWORD DS_LOCALEDIT = 0x20L;
// DS_SETFONT (0x40) comes with the template parser (win/kernel/resource/DialogTemplate.h).
constexpr DWORD DS_MODALFRAME = 0x80L;
constexpr DWORD DS_NOIDLEMSG = 0x100L;

constexpr UINT DM_GETDEFID = WM_USER + 0;
constexpr UINT DM_SETDEFID = WM_USER + 1;
constexpr WORD DC_HASDEFID = 0x534B; // high word of DM_GETDEFID's result

// WM_GETDLGCODE results
constexpr LRESULT DLGC_WANTARROWS = 0x0001;
constexpr LRESULT DLGC_WANTTAB = 0x0002;
constexpr LRESULT DLGC_WANTALLKEYS = 0x0004;
constexpr LRESULT DLGC_WANTMESSAGE = 0x0004;
constexpr LRESULT DLGC_HASSETSEL = 0x0008;
constexpr LRESULT DLGC_DEFPUSHBUTTON = 0x0010;
constexpr LRESULT DLGC_UNDEFPUSHBUTTON = 0x0020;
constexpr LRESULT DLGC_RADIOBUTTON = 0x0040;
constexpr LRESULT DLGC_WANTCHARS = 0x0080;
constexpr LRESULT DLGC_STATIC = 0x0100;
constexpr LRESULT DLGC_BUTTON = 0x2000;

// Extra bytes of the dialog class; DWL_ offsets into them.
constexpr int DLGWINDOWEXTRA = 30;
constexpr int16_t DWL_MSGRESULT = 0; // LONG: what DefDlgProc returns when the dialog procedure returned TRUE
constexpr int16_t DWL_DLGPROC = 4;   // the dialog procedure (Get/SetWindowLong give the full pointer)
constexpr int16_t DWL_USER = 8;      // free for the dialog procedure (room for a pointer)

// Dialog command ids
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;
constexpr int IDABORT = 3;
constexpr int IDRETRY = 4;
constexpr int IDIGNORE = 5;
constexpr int IDYES = 6;
constexpr int IDNO = 7;

// ---- Buttons -----------------------------------------------------------------------
constexpr DWORD BS_PUSHBUTTON = 0x00L;
constexpr DWORD BS_DEFPUSHBUTTON = 0x01L;
constexpr DWORD BS_CHECKBOX = 0x02L;
constexpr DWORD BS_AUTOCHECKBOX = 0x03L;
constexpr DWORD BS_RADIOBUTTON = 0x04L;
constexpr DWORD BS_3STATE = 0x05L;
constexpr DWORD BS_AUTO3STATE = 0x06L;
constexpr DWORD BS_GROUPBOX = 0x07L;
constexpr DWORD BS_USERBUTTON = 0x08L;
constexpr DWORD BS_AUTORADIOBUTTON = 0x09L;
constexpr DWORD BS_OWNERDRAW = 0x0BL;
constexpr DWORD BS_LEFTTEXT = 0x20L;
constexpr DWORD BS_TYPEMASK = 0x0FL;

constexpr UINT BM_GETCHECK = WM_USER + 0;
constexpr UINT BM_SETCHECK = WM_USER + 1;
constexpr UINT BM_GETSTATE = WM_USER + 2;
constexpr UINT BM_SETSTATE = WM_USER + 3;
constexpr UINT BM_SETSTYLE = WM_USER + 4; // wParam = new BS_ type, lParam = redraw
// A click as the user makes it (press, release, BN_CLICKED; auto buttons
// change their check first). The dialog manager sends it for mnemonics and
// for arrow keys landing on radio buttons.
constexpr UINT BM_CLICK = 0x00F5;

constexpr WPARAM BST_UNCHECKED = 0;
constexpr WPARAM BST_CHECKED = 1;
constexpr WPARAM BST_INDETERMINATE = 2;
constexpr LRESULT BST_PUSHED = 0x0004; // BM_GETSTATE
constexpr LRESULT BST_FOCUS = 0x0008;

constexpr WORD BN_CLICKED = 0;
constexpr WORD BN_PAINT = 1;
constexpr WORD BN_HILITE = 2;
constexpr WORD BN_UNHILITE = 3;
constexpr WORD BN_DISABLE = 4;
constexpr WORD BN_DOUBLECLICKED = 5;

// ---- Static controls ----------------------------------------------------------------
constexpr DWORD SS_LEFT = 0x00L;
constexpr DWORD SS_CENTER = 0x01L;
constexpr DWORD SS_RIGHT = 0x02L;
constexpr DWORD SS_ICON = 0x03L;
constexpr DWORD SS_BLACKRECT = 0x04L;
constexpr DWORD SS_GRAYRECT = 0x05L;
constexpr DWORD SS_WHITERECT = 0x06L;
constexpr DWORD SS_BLACKFRAME = 0x07L;
constexpr DWORD SS_GRAYFRAME = 0x08L;
constexpr DWORD SS_WHITEFRAME = 0x09L;
constexpr DWORD SS_SIMPLE = 0x0BL;
constexpr DWORD SS_LEFTNOWORDWRAP = 0x0CL;
constexpr DWORD SS_NOPREFIX = 0x80L;
constexpr DWORD SS_TYPEMASK = 0x1FL;

constexpr UINT STM_SETICON = WM_USER + 0;
constexpr UINT STM_GETICON = WM_USER + 1;

// ---- Edit controls ------------------------------------------------------------------
constexpr DWORD ES_LEFT = 0x0000L;
constexpr DWORD ES_CENTER = 0x0001L;
constexpr DWORD ES_RIGHT = 0x0002L;
constexpr DWORD ES_MULTILINE = 0x0004L;
constexpr DWORD ES_UPPERCASE = 0x0008L;
constexpr DWORD ES_LOWERCASE = 0x0010L;
constexpr DWORD ES_PASSWORD = 0x0020L;
constexpr DWORD ES_AUTOVSCROLL = 0x0040L;
constexpr DWORD ES_AUTOHSCROLL = 0x0080L;
constexpr DWORD ES_NOHIDESEL = 0x0100L;
constexpr DWORD ES_OEMCONVERT = 0x0400L;
constexpr DWORD ES_READONLY = 0x0800L;
constexpr DWORD ES_WANTRETURN = 0x1000L;

constexpr UINT EM_GETSEL = WM_USER + 0;
constexpr UINT EM_SETSEL = WM_USER + 1;
constexpr UINT EM_GETRECT = WM_USER + 2;
constexpr UINT EM_SETRECT = WM_USER + 3;
constexpr UINT EM_SETRECTNP = WM_USER + 4;
constexpr UINT EM_LINESCROLL = WM_USER + 6;
constexpr UINT EM_GETMODIFY = WM_USER + 8;
constexpr UINT EM_SETMODIFY = WM_USER + 9;
constexpr UINT EM_GETLINECOUNT = WM_USER + 10;
constexpr UINT EM_LINEINDEX = WM_USER + 11;
constexpr UINT EM_SETHANDLE = WM_USER + 12;
constexpr UINT EM_GETHANDLE = WM_USER + 13;
constexpr UINT EM_GETTHUMB = WM_USER + 14;
constexpr UINT EM_LINELENGTH = WM_USER + 17;
constexpr UINT EM_REPLACESEL = WM_USER + 18;
constexpr UINT EM_GETLINE = WM_USER + 20;
constexpr UINT EM_LIMITTEXT = WM_USER + 21;
constexpr UINT EM_CANUNDO = WM_USER + 22;
constexpr UINT EM_UNDO = WM_USER + 23;
constexpr UINT EM_FMTLINES = WM_USER + 24;
constexpr UINT EM_LINEFROMCHAR = WM_USER + 25;
constexpr UINT EM_SETTABSTOPS = WM_USER + 27;
constexpr UINT EM_SETPASSWORDCHAR = WM_USER + 28;
constexpr UINT EM_EMPTYUNDOBUFFER = WM_USER + 29;
constexpr UINT EM_GETFIRSTVISIBLELINE = WM_USER + 30;
constexpr UINT EM_SETREADONLY = WM_USER + 31;
constexpr UINT EM_GETPASSWORDCHAR = WM_USER + 34;

constexpr WORD EN_SETFOCUS = 0x0100;
constexpr WORD EN_KILLFOCUS = 0x0200;
constexpr WORD EN_CHANGE = 0x0300;
constexpr WORD EN_UPDATE = 0x0400;
constexpr WORD EN_ERRSPACE = 0x0500;
constexpr WORD EN_MAXTEXT = 0x0501;
constexpr WORD EN_HSCROLL = 0x0601;
constexpr WORD EN_VSCROLL = 0x0602;

// ---- List boxes ---------------------------------------------------------------------
constexpr DWORD LBS_NOTIFY = 0x0001L;
constexpr DWORD LBS_SORT = 0x0002L;
constexpr DWORD LBS_NOREDRAW = 0x0004L;
constexpr DWORD LBS_MULTIPLESEL = 0x0008L;
constexpr DWORD LBS_OWNERDRAWFIXED = 0x0010L;
constexpr DWORD LBS_OWNERDRAWVARIABLE = 0x0020L;
constexpr DWORD LBS_HASSTRINGS = 0x0040L;
constexpr DWORD LBS_USETABSTOPS = 0x0080L;
constexpr DWORD LBS_NOINTEGRALHEIGHT = 0x0100L;
constexpr DWORD LBS_MULTICOLUMN = 0x0200L;
constexpr DWORD LBS_WANTKEYBOARDINPUT = 0x0400L;
constexpr DWORD LBS_EXTENDEDSEL = 0x0800L;
constexpr DWORD LBS_DISABLENOSCROLL = 0x1000L;
constexpr DWORD LBS_STANDARD = LBS_NOTIFY | LBS_SORT | WS_VSCROLL | WS_BORDER;

constexpr UINT LB_ADDSTRING = WM_USER + 1;
constexpr UINT LB_INSERTSTRING = WM_USER + 2;
constexpr UINT LB_DELETESTRING = WM_USER + 3;
constexpr UINT LB_RESETCONTENT = WM_USER + 5;
constexpr UINT LB_SETSEL = WM_USER + 6;
constexpr UINT LB_SETCURSEL = WM_USER + 7;
constexpr UINT LB_GETSEL = WM_USER + 8;
constexpr UINT LB_GETCURSEL = WM_USER + 9;
constexpr UINT LB_GETTEXT = WM_USER + 10;
constexpr UINT LB_GETTEXTLEN = WM_USER + 11;
constexpr UINT LB_GETCOUNT = WM_USER + 12;
constexpr UINT LB_SELECTSTRING = WM_USER + 13;
constexpr UINT LB_DIR = WM_USER + 14;
constexpr UINT LB_GETTOPINDEX = WM_USER + 15;
constexpr UINT LB_FINDSTRING = WM_USER + 16;
constexpr UINT LB_GETSELCOUNT = WM_USER + 17;
constexpr UINT LB_GETSELITEMS = WM_USER + 18;
constexpr UINT LB_SETTABSTOPS = WM_USER + 19;
constexpr UINT LB_GETHORIZONTALEXTENT = WM_USER + 20;
constexpr UINT LB_SETHORIZONTALEXTENT = WM_USER + 21;
constexpr UINT LB_SETCOLUMNWIDTH = WM_USER + 22;
constexpr UINT LB_SETTOPINDEX = WM_USER + 24;
constexpr UINT LB_GETITEMRECT = WM_USER + 25;
constexpr UINT LB_GETITEMDATA = WM_USER + 26;
constexpr UINT LB_SETITEMDATA = WM_USER + 27;
constexpr UINT LB_SELITEMRANGE = WM_USER + 28;
constexpr UINT LB_SETCARETINDEX = WM_USER + 31;
constexpr UINT LB_GETCARETINDEX = WM_USER + 32;
constexpr UINT LB_SETITEMHEIGHT = WM_USER + 33;
constexpr UINT LB_GETITEMHEIGHT = WM_USER + 34;
constexpr UINT LB_FINDSTRINGEXACT = WM_USER + 35;

constexpr LRESULT LB_OKAY = 0;
constexpr LRESULT LB_ERR = -1;
constexpr LRESULT LB_ERRSPACE = -2;

constexpr WORD LBN_ERRSPACE = static_cast<WORD>(-2);
constexpr WORD LBN_SELCHANGE = 1;
constexpr WORD LBN_DBLCLK = 2;
constexpr WORD LBN_SELCANCEL = 3;
constexpr WORD LBN_SETFOCUS = 4;
constexpr WORD LBN_KILLFOCUS = 5;

// ---- Combo boxes --------------------------------------------------------------------
constexpr DWORD CBS_SIMPLE = 0x0001L;
constexpr DWORD CBS_DROPDOWN = 0x0002L;
constexpr DWORD CBS_DROPDOWNLIST = 0x0003L;
constexpr DWORD CBS_OWNERDRAWFIXED = 0x0010L;
constexpr DWORD CBS_OWNERDRAWVARIABLE = 0x0020L;
constexpr DWORD CBS_AUTOHSCROLL = 0x0040L;
constexpr DWORD CBS_OEMCONVERT = 0x0080L;
constexpr DWORD CBS_SORT = 0x0100L;
constexpr DWORD CBS_HASSTRINGS = 0x0200L;
constexpr DWORD CBS_NOINTEGRALHEIGHT = 0x0400L;
constexpr DWORD CBS_DISABLENOSCROLL = 0x0800L;

constexpr UINT CB_GETEDITSEL = WM_USER + 0;
constexpr UINT CB_LIMITTEXT = WM_USER + 1;
constexpr UINT CB_SETEDITSEL = WM_USER + 2;
constexpr UINT CB_ADDSTRING = WM_USER + 3;
constexpr UINT CB_DELETESTRING = WM_USER + 4;
constexpr UINT CB_DIR = WM_USER + 5;
constexpr UINT CB_GETCOUNT = WM_USER + 6;
constexpr UINT CB_GETCURSEL = WM_USER + 7;
constexpr UINT CB_GETLBTEXT = WM_USER + 8;
constexpr UINT CB_GETLBTEXTLEN = WM_USER + 9;
constexpr UINT CB_INSERTSTRING = WM_USER + 10;
constexpr UINT CB_RESETCONTENT = WM_USER + 11;
constexpr UINT CB_FINDSTRING = WM_USER + 12;
constexpr UINT CB_SELECTSTRING = WM_USER + 13;
constexpr UINT CB_SETCURSEL = WM_USER + 14;
constexpr UINT CB_SHOWDROPDOWN = WM_USER + 15;
constexpr UINT CB_GETITEMDATA = WM_USER + 16;
constexpr UINT CB_SETITEMDATA = WM_USER + 17;
constexpr UINT CB_GETDROPPEDCONTROLRECT = WM_USER + 18;
constexpr UINT CB_SETITEMHEIGHT = WM_USER + 19;
constexpr UINT CB_GETITEMHEIGHT = WM_USER + 20;
constexpr UINT CB_SETEXTENDEDUI = WM_USER + 21;
constexpr UINT CB_GETEXTENDEDUI = WM_USER + 22;
constexpr UINT CB_GETDROPPEDSTATE = WM_USER + 23;
constexpr UINT CB_FINDSTRINGEXACT = WM_USER + 24;

constexpr LRESULT CB_OKAY = 0;
constexpr LRESULT CB_ERR = -1;
constexpr LRESULT CB_ERRSPACE = -2;

constexpr WORD CBN_ERRSPACE = static_cast<WORD>(-1);
constexpr WORD CBN_SELCHANGE = 1;
constexpr WORD CBN_DBLCLK = 2;
constexpr WORD CBN_SETFOCUS = 3;
constexpr WORD CBN_KILLFOCUS = 4;
constexpr WORD CBN_EDITCHANGE = 5;
constexpr WORD CBN_EDITUPDATE = 6;
constexpr WORD CBN_DROPDOWN = 7;
constexpr WORD CBN_CLOSEUP = 8;
constexpr WORD CBN_SELENDOK = 9;
constexpr WORD CBN_SELENDCANCEL = 10;

// ---- Scroll bars ---------------------------------------------------------------------
constexpr DWORD SBS_HORZ = 0x0000L;
constexpr DWORD SBS_VERT = 0x0001L;
constexpr DWORD SBS_TOPALIGN = 0x0002L;
constexpr DWORD SBS_LEFTALIGN = 0x0002L;
constexpr DWORD SBS_BOTTOMALIGN = 0x0004L;
constexpr DWORD SBS_RIGHTALIGN = 0x0004L;
constexpr DWORD SBS_SIZEBOX = 0x0008L;

constexpr int SB_HORZ = 0;
constexpr int SB_VERT = 1;
constexpr int SB_CTL = 2;
constexpr int SB_BOTH = 3;

constexpr WPARAM SB_LINEUP = 0;
constexpr WPARAM SB_LINELEFT = 0;
constexpr WPARAM SB_LINEDOWN = 1;
constexpr WPARAM SB_LINERIGHT = 1;
constexpr WPARAM SB_PAGEUP = 2;
constexpr WPARAM SB_PAGELEFT = 2;
constexpr WPARAM SB_PAGEDOWN = 3;
constexpr WPARAM SB_PAGERIGHT = 3;
constexpr WPARAM SB_THUMBPOSITION = 4;
constexpr WPARAM SB_THUMBTRACK = 5;
constexpr WPARAM SB_TOP = 6;
constexpr WPARAM SB_LEFT = 6;
constexpr WPARAM SB_BOTTOM = 7;
constexpr WPARAM SB_RIGHT = 7;
constexpr WPARAM SB_ENDSCROLL = 8;

// Messages to a SCROLLBAR control; Set/GetScrollPos and Set/GetScrollRange
// with SB_CTL send these to the control.
constexpr UINT SBM_SETPOS = 0x00E0;           // wParam = pos, lParam = redraw; result: old pos
constexpr UINT SBM_GETPOS = 0x00E1;
constexpr UINT SBM_SETRANGE = 0x00E2;         // wParam unused, lParam = MAKELONG(min, max)
constexpr UINT SBM_GETRANGE = 0x00E3;         // result MAKELONG(min, max)
constexpr UINT SBM_ENABLE_ARROWS = 0x00E4;
constexpr UINT SBM_SETRANGEREDRAW = 0x00E6;   // as SBM_SETRANGE, then redraw

// ---- Message boxes ---------------------------------------------------------------------
constexpr UINT MB_OK = 0x0000;
constexpr UINT MB_OKCANCEL = 0x0001;
constexpr UINT MB_ABORTRETRYIGNORE = 0x0002;
constexpr UINT MB_YESNOCANCEL = 0x0003;
constexpr UINT MB_YESNO = 0x0004;
constexpr UINT MB_RETRYCANCEL = 0x0005;
constexpr UINT MB_ICONHAND = 0x0010;
constexpr UINT MB_ICONSTOP = MB_ICONHAND;
constexpr UINT MB_ICONQUESTION = 0x0020;
constexpr UINT MB_ICONEXCLAMATION = 0x0030;
constexpr UINT MB_ICONASTERISK = 0x0040;
constexpr UINT MB_ICONINFORMATION = MB_ICONASTERISK;
constexpr UINT MB_DEFBUTTON1 = 0x0000;
constexpr UINT MB_DEFBUTTON2 = 0x0100;
constexpr UINT MB_DEFBUTTON3 = 0x0200;
constexpr UINT MB_APPLMODAL = 0x0000;
constexpr UINT MB_SYSTEMMODAL = 0x1000;
constexpr UINT MB_TASKMODAL = 0x2000;
constexpr UINT MB_NOFOCUS = 0x8000;
constexpr UINT MB_TYPEMASK = 0x000F;
constexpr UINT MB_ICONMASK = 0x00F0;
constexpr UINT MB_DEFMASK = 0x0F00;
constexpr UINT MB_MODEMASK = 0x3000;
constexpr UINT MB_MISCMASK = 0xC000;

// ---- Virtual keys and mouse-key flags ------------------------------------------------
constexpr WORD VK_LBUTTON = 0x01;
constexpr WORD VK_RBUTTON = 0x02;
constexpr WORD VK_CANCEL = 0x03;
constexpr WORD VK_MBUTTON = 0x04;
constexpr WORD VK_BACK = 0x08;
constexpr WORD VK_TAB = 0x09;
constexpr WORD VK_CLEAR = 0x0C;
constexpr WORD VK_RETURN = 0x0D;
constexpr WORD VK_SHIFT = 0x10;
constexpr WORD VK_CONTROL = 0x11;
constexpr WORD VK_MENU = 0x12; // Alt
constexpr WORD VK_PAUSE = 0x13;
constexpr WORD VK_CAPITAL = 0x14;
constexpr WORD VK_ESCAPE = 0x1B;
constexpr WORD VK_SPACE = 0x20;
constexpr WORD VK_PRIOR = 0x21;
constexpr WORD VK_NEXT = 0x22;
constexpr WORD VK_END = 0x23;
constexpr WORD VK_HOME = 0x24;
constexpr WORD VK_LEFT = 0x25;
constexpr WORD VK_UP = 0x26;
constexpr WORD VK_RIGHT = 0x27;
constexpr WORD VK_DOWN = 0x28;
constexpr WORD VK_SELECT = 0x29;
constexpr WORD VK_PRINT = 0x2A;
constexpr WORD VK_EXECUTE = 0x2B;
constexpr WORD VK_SNAPSHOT = 0x2C;
constexpr WORD VK_INSERT = 0x2D;
constexpr WORD VK_DELETE = 0x2E;
constexpr WORD VK_HELP = 0x2F;
// '0'..'9' are 0x30..0x39 and 'A'..'Z' are 0x41..0x5A, as their characters.
constexpr WORD VK_NUMPAD0 = 0x60;
constexpr WORD VK_NUMPAD1 = 0x61;
constexpr WORD VK_NUMPAD2 = 0x62;
constexpr WORD VK_NUMPAD3 = 0x63;
constexpr WORD VK_NUMPAD4 = 0x64;
constexpr WORD VK_NUMPAD5 = 0x65;
constexpr WORD VK_NUMPAD6 = 0x66;
constexpr WORD VK_NUMPAD7 = 0x67;
constexpr WORD VK_NUMPAD8 = 0x68;
constexpr WORD VK_NUMPAD9 = 0x69;
constexpr WORD VK_MULTIPLY = 0x6A;
constexpr WORD VK_ADD = 0x6B;
constexpr WORD VK_SEPARATOR = 0x6C;
constexpr WORD VK_SUBTRACT = 0x6D;
constexpr WORD VK_DECIMAL = 0x6E;
constexpr WORD VK_DIVIDE = 0x6F;
constexpr WORD VK_F1 = 0x70;
constexpr WORD VK_F2 = 0x71;
constexpr WORD VK_F3 = 0x72;
constexpr WORD VK_F4 = 0x73;
constexpr WORD VK_F5 = 0x74;
constexpr WORD VK_F6 = 0x75;
constexpr WORD VK_F7 = 0x76;
constexpr WORD VK_F8 = 0x77;
constexpr WORD VK_F9 = 0x78;
constexpr WORD VK_F10 = 0x79;
constexpr WORD VK_F11 = 0x7A;
constexpr WORD VK_F12 = 0x7B;
constexpr WORD VK_F13 = 0x7C;
constexpr WORD VK_F14 = 0x7D;
constexpr WORD VK_F15 = 0x7E;
constexpr WORD VK_F16 = 0x7F;
constexpr WORD VK_NUMLOCK = 0x90;
constexpr WORD VK_SCROLL = 0x91;
// US keyboard punctuation
constexpr WORD VK_OEM_1 = 0xBA;      // ; :
constexpr WORD VK_OEM_PLUS = 0xBB;   // = +
constexpr WORD VK_OEM_COMMA = 0xBC;  // , <
constexpr WORD VK_OEM_MINUS = 0xBD;  // - _
constexpr WORD VK_OEM_PERIOD = 0xBE; // . >
constexpr WORD VK_OEM_2 = 0xBF;      // / ?
constexpr WORD VK_OEM_3 = 0xC0;      // ` ~
constexpr WORD VK_OEM_4 = 0xDB;      // [ {
constexpr WORD VK_OEM_5 = 0xDC;      // \ |
constexpr WORD VK_OEM_6 = 0xDD;      // ] }
constexpr WORD VK_OEM_7 = 0xDE;      // ' "

constexpr WPARAM MK_LBUTTON = 0x0001;
constexpr WPARAM MK_RBUTTON = 0x0002;
constexpr WPARAM MK_SHIFT = 0x0004;
constexpr WPARAM MK_CONTROL = 0x0008;
constexpr WPARAM MK_MBUTTON = 0x0010;

// ---- Window relations, window words, showing and placing --------------------------------
constexpr UINT GW_HWNDFIRST = 0;
constexpr UINT GW_HWNDLAST = 1;
constexpr UINT GW_HWNDNEXT = 2;
constexpr UINT GW_HWNDPREV = 3;
constexpr UINT GW_OWNER = 4;
constexpr UINT GW_CHILD = 5;

constexpr int16_t GWL_WNDPROC = -4;
constexpr int16_t GWW_HINSTANCE = -6;
constexpr int16_t GWL_HINSTANCE = -6;
constexpr int16_t GWW_HWNDPARENT = -8;
constexpr int16_t GWL_HWNDPARENT = -8;
constexpr int16_t GWW_ID = -12;
constexpr int16_t GWL_ID = -12;
constexpr int16_t GWL_STYLE = -16;
constexpr int16_t GWL_EXSTYLE = -20;

constexpr int16_t GCL_MENUNAME = -8;
constexpr int16_t GCW_HBRBACKGROUND = -10;
constexpr int16_t GCW_HCURSOR = -12;
constexpr int16_t GCW_HICON = -14;
constexpr int16_t GCW_HMODULE = -16;
constexpr int16_t GCW_CBWNDEXTRA = -18;
constexpr int16_t GCW_CBCLSEXTRA = -20;
constexpr int16_t GCL_WNDPROC = -24;
constexpr int16_t GCW_STYLE = -26;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOWMINIMIZED = 2;
constexpr int SW_SHOWMAXIMIZED = 3;
constexpr int SW_MAXIMIZE = 3;
constexpr int SW_SHOWNOACTIVATE = 4;
constexpr int SW_SHOW = 5;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWMINNOACTIVE = 7;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_DRAWFRAME = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOCOPYBITS = 0x0100;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;
constexpr UINT SWP_NOREPOSITION = 0x0200;

constexpr HWND HWND_TOP = 0;
constexpr HWND HWND_BOTTOM = 1;
constexpr HWND HWND_TOPMOST = 0xFFFF;
constexpr HWND HWND_NOTOPMOST = 0xFFFE;
constexpr HWND HWND_BROADCAST = 0xFFFF;

// ---- Queue ------------------------------------------------------------------------------
constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;
constexpr UINT PM_NOYIELD = 0x0002;

// ---- Hooks -------------------------------------------------------------------------------
constexpr int WH_MSGFILTER = -1;
constexpr int WH_JOURNALRECORD = 0;
constexpr int WH_JOURNALPLAYBACK = 1;
constexpr int WH_KEYBOARD = 2;
constexpr int WH_GETMESSAGE = 3;
constexpr int WH_CALLWNDPROC = 4;
constexpr int WH_CBT = 5;
constexpr int WH_SYSMSGFILTER = 6;
constexpr int WH_MOUSE = 7;
constexpr int WH_HARDWARE = 8;
constexpr int WH_DEBUG = 9;
constexpr int WH_SHELL = 10;

constexpr int HC_ACTION = 0;
constexpr int HC_GETNEXT = 1;
constexpr int HC_SKIP = 2;
constexpr int HC_NOREMOVE = 3;
constexpr int HC_NOREM = 3;
constexpr int HC_SYSMODALON = 4;
constexpr int HC_SYSMODALOFF = 5;

constexpr int MSGF_DIALOGBOX = 0;
constexpr int MSGF_MESSAGEBOX = 1;
constexpr int MSGF_MENU = 2;
constexpr int MSGF_MOVE = 3;
constexpr int MSGF_SIZE = 4;
constexpr int MSGF_SCROLLBAR = 5;
constexpr int MSGF_NEXTWINDOW = 6;
constexpr int MSGF_MAINLOOP = 8;
constexpr int MSGF_USER = 4096;

// ---- Directory listing -----------------------------------------------------------------------
constexpr UINT DDL_READWRITE = 0x0000;
constexpr UINT DDL_READONLY = 0x0001;
constexpr UINT DDL_HIDDEN = 0x0002;
constexpr UINT DDL_SYSTEM = 0x0004;
constexpr UINT DDL_DIRECTORY = 0x0010;
constexpr UINT DDL_ARCHIVE = 0x0020;
constexpr UINT DDL_POSTMSGS = 0x2000;
constexpr UINT DDL_DRIVES = 0x4000;
constexpr UINT DDL_EXCLUSIVE = 0x8000;

// ---- Clipboard, help, cursors, system metrics and colours ---------------------------------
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

constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_INDEX = 0x0003;
constexpr UINT HELP_CONTENTS = 0x0003;
constexpr UINT HELP_HELPONHELP = 0x0004;
constexpr UINT HELP_SETINDEX = 0x0005;
constexpr UINT HELP_SETCONTENTS = 0x0005;
constexpr UINT HELP_CONTEXTPOPUP = 0x0008;
constexpr UINT HELP_FORCEFILE = 0x0009;
constexpr UINT HELP_KEY = 0x0101;          // data = LPCSTR keyword
constexpr UINT HELP_COMMAND = 0x0102;      // data = LPCSTR macro
constexpr UINT HELP_PARTIALKEY = 0x0105;   // data = LPCSTR keyword
constexpr UINT HELP_MULTIKEY = 0x0201;
constexpr UINT HELP_SETWINPOS = 0x0203;

constexpr WORD kCursorArrow = 32512;
constexpr WORD kCursorIBeam = 32513;
constexpr WORD kCursorWait = 32514;
constexpr WORD kCursorCross = 32515;
constexpr WORD kCursorUpArrow = 32516;
constexpr WORD kCursorSize = 32640;
constexpr WORD kCursorIcon = 32641;
constexpr WORD kCursorSizeNWSE = 32642;
constexpr WORD kCursorSizeNESW = 32643;
constexpr WORD kCursorSizeWE = 32644;
constexpr WORD kCursorSizeNS = 32645;
inline const LPCSTR IDC_ARROW = MAKEINTRESOURCE(kCursorArrow);
inline const LPCSTR IDC_IBEAM = MAKEINTRESOURCE(kCursorIBeam);
inline const LPCSTR IDC_WAIT = MAKEINTRESOURCE(kCursorWait);
inline const LPCSTR IDC_CROSS = MAKEINTRESOURCE(kCursorCross);
inline const LPCSTR IDC_UPARROW = MAKEINTRESOURCE(kCursorUpArrow);
inline const LPCSTR IDC_SIZE = MAKEINTRESOURCE(kCursorSize);
inline const LPCSTR IDC_ICON = MAKEINTRESOURCE(kCursorIcon);
inline const LPCSTR IDC_SIZENWSE = MAKEINTRESOURCE(kCursorSizeNWSE);
inline const LPCSTR IDC_SIZENESW = MAKEINTRESOURCE(kCursorSizeNESW);
inline const LPCSTR IDC_SIZEWE = MAKEINTRESOURCE(kCursorSizeWE);
inline const LPCSTR IDC_SIZENS = MAKEINTRESOURCE(kCursorSizeNS);

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CXVSCROLL = 2;
constexpr int SM_CYHSCROLL = 3;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXDLGFRAME = 7;
constexpr int SM_CYDLGFRAME = 8;
constexpr int SM_CYVTHUMB = 9;
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CXICON = 11;
constexpr int SM_CYICON = 12;
constexpr int SM_CXCURSOR = 13;
constexpr int SM_CYCURSOR = 14;
constexpr int SM_CYMENU = 15;
constexpr int SM_CXFULLSCREEN = 16;
constexpr int SM_CYFULLSCREEN = 17;
constexpr int SM_MOUSEPRESENT = 19;
constexpr int SM_CYVSCROLL = 20;
constexpr int SM_CXHSCROLL = 21;
constexpr int SM_SWAPBUTTON = 23;
constexpr int SM_CXMIN = 28;
constexpr int SM_CYMIN = 29;
constexpr int SM_CXSIZE = 30;
constexpr int SM_CYSIZE = 31;
constexpr int SM_CXFRAME = 32;
constexpr int SM_CYFRAME = 33;
constexpr int SM_CXDOUBLECLK = 36;
constexpr int SM_CYDOUBLECLK = 37;

constexpr int COLOR_SCROLLBAR = 0;
constexpr int COLOR_BACKGROUND = 1;
constexpr int COLOR_ACTIVECAPTION = 2;
constexpr int COLOR_INACTIVECAPTION = 3;
constexpr int COLOR_MENU = 4;
constexpr int COLOR_WINDOW = 5;
constexpr int COLOR_WINDOWFRAME = 6;
constexpr int COLOR_MENUTEXT = 7;
constexpr int COLOR_WINDOWTEXT = 8;
constexpr int COLOR_CAPTIONTEXT = 9;
constexpr int COLOR_ACTIVEBORDER = 10;
constexpr int COLOR_INACTIVEBORDER = 11;
constexpr int COLOR_APPWORKSPACE = 12;
constexpr int COLOR_HIGHLIGHT = 13;
constexpr int COLOR_HIGHLIGHTTEXT = 14;
constexpr int COLOR_BTNFACE = 15;
constexpr int COLOR_BTNSHADOW = 16;
constexpr int COLOR_GRAYTEXT = 17;
constexpr int COLOR_BTNTEXT = 18;
constexpr int COLOR_INACTIVECAPTIONTEXT = 19;
constexpr int COLOR_BTNHIGHLIGHT = 20;

// =========================================================================================
// Functions
// =========================================================================================

// ---- Classes ------------------------------------------------------------------------------
// Class names ignore case. A class of the same name may not be registered
// twice (0). UnregisterClass fails while windows of the class exist.
ATOM RegisterClass(const WNDCLASS* wc);
BOOL UnregisterClass(LPCSTR class_name, HINSTANCE instance);
BOOL GetClassInfo(HINSTANCE instance, LPCSTR class_name, WNDCLASS* out);
int GetClassName(HWND hwnd, LPSTR buffer, int size);
WORD GetClassWord(HWND hwnd, int16_t index);
LONG_PTR GetClassLong(HWND hwnd, int16_t index); // GCL_WNDPROC gives the full pointer
LONG_PTR SetClassLong(HWND hwnd, int16_t index, LONG_PTR value);

// ---- Windows ------------------------------------------------------------------------------
// WS_CHILD windows need a valid parent (0 otherwise); for other windows the
// parent argument is the owner (its top-level ancestor becomes the owner).
// Messages at creation: WM_NCCREATE, WM_CREATE (CREATESTRUCT* in lParam; -1
// from WM_CREATE or 0 from WM_NCCREATE fails the creation), WM_SIZE, WM_MOVE,
// then WM_PARENTNOTIFY to the parent; WS_VISIBLE shows it at the end.
// Children are linked at the bottom of their siblings' z-order, so GW_CHILD,
// GW_HWNDNEXT walks them in creation order (a dialog's tab order).
HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param);
HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y,
                    int width, int height, HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param);
// Destroys owned windows, then sends WM_DESTROY to the window and its
// children (parent first) and WM_NCDESTROY (children first). Pending posted
// messages and timers of the destroyed windows are dropped.
BOOL DestroyWindow(HWND hwnd);
BOOL IsWindow(HWND hwnd);
BOOL IsChild(HWND parent, HWND hwnd);

LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT CallWindowProc(WNDPROC proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// Negative indexes: GWL_WNDPROC (full pointer), GWL_STYLE, GWL_EXSTYLE,
// GWL_ID, GWL_HINSTANCE, GWL_HWNDPARENT; non-negative: a 32-bit value in the
// window's extra bytes (sign-extended). Out of range: 0 and nothing written.
// For dialogs DWL_DLGPROC gives and takes the full procedure pointer.
LONG_PTR GetWindowLong(HWND hwnd, int16_t index);
LONG_PTR SetWindowLong(HWND hwnd, int16_t index, LONG_PTR value); // the previous value
// As Get/SetWindowLong, but a non-negative offset holds a whole pointer
// (sizeof(void*) bytes), for controls that keep their state object there.
LONG_PTR GetWindowLongPtr(HWND hwnd, int16_t index);
LONG_PTR SetWindowLongPtr(HWND hwnd, int16_t index, LONG_PTR value);
// 16-bit values: GWW_ID, GWW_HINSTANCE, GWW_HWNDPARENT or an extra-bytes offset.
WORD GetWindowWord(HWND hwnd, int16_t index);
WORD SetWindowWord(HWND hwnd, int16_t index, WORD value);

// Properties: named 16-bit values (names ignore case). SetProp replaces.
BOOL SetProp(HWND hwnd, LPCSTR name, HANDLE value);
HANDLE GetProp(HWND hwnd, LPCSTR name);   // 0 when there is none
HANDLE RemoveProp(HWND hwnd, LPCSTR name); // the value it had, 0 when none

// Text through WM_SETTEXT / WM_GETTEXT / WM_GETTEXTLENGTH. GetWindowText
// copies at most size - 1 characters and always NUL-terminates (size > 0).
BOOL SetWindowText(HWND hwnd, LPCSTR text);
int GetWindowText(HWND hwnd, LPSTR buffer, int size);
int GetWindowTextLength(HWND hwnd);

// ---- Relations ------------------------------------------------------------------------------
// GetParent: the parent of a child window, the owner of any other window.
HWND GetParent(HWND hwnd);
HWND SetParent(HWND child, HWND new_parent);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetTopWindow(HWND hwnd); // first child; 0 = the first top-level window
HWND GetNextWindow(HWND hwnd, UINT direction);
// Calls proc for every descendant, depth first, in z-order; stops on FALSE.
BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param);
// The desktop: a window covering the screen ([Display] Width and Height of
// system.ini, default 1024 x 768). Top-level windows are in screen coordinates.
HWND GetDesktopWindow();

// ---- State ----------------------------------------------------------------------------------
BOOL ShowWindow(HWND hwnd, int command); // nonzero when it was visible before
// Visible when the window and all its ancestors have WS_VISIBLE.
BOOL IsWindowVisible(HWND hwnd);
BOOL EnableWindow(HWND hwnd, BOOL enable); // nonzero when it was disabled before
BOOL IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd); // the previous focus; 0 removes the focus
HWND GetFocus();
HWND SetActiveWindow(HWND hwnd);
HWND GetActiveWindow();
HWND SetCapture(HWND hwnd);
void ReleaseCapture();
HWND GetCapture();
BOOL BringWindowToTop(HWND hwnd);

// ---- Geometry --------------------------------------------------------------------------------
BOOL GetWindowRect(HWND hwnd, RECT* rect); // screen coordinates
BOOL GetClientRect(HWND hwnd, RECT* rect); // (0, 0, width, height) of the client area
BOOL ClientToScreen(HWND hwnd, POINT* point);
BOOL ScreenToClient(HWND hwnd, POINT* point);
void MapWindowPoints(HWND from, HWND to, POINT* points, UINT count); // 0 = the screen
// Coordinates relative to the parent's client area (screen for top-level windows).
BOOL MoveWindow(HWND hwnd, int x, int y, int width, int height, BOOL repaint);
BOOL SetWindowPos(HWND hwnd, HWND insert_after, int x, int y, int cx, int cy, UINT flags);
// The window rectangle that a client rectangle needs with this style:
// caption SM_CYCAPTION - 1 above the client, frames as GetSystemMetrics gives.
BOOL AdjustWindowRect(RECT* rect, DWORD style, BOOL menu);
BOOL AdjustWindowRectEx(RECT* rect, DWORD style, BOOL menu, DWORD ex_style);
// The deepest visible, enabled window at a screen point (a disabled child
// gives its parent); 0 outside every window.
HWND WindowFromPoint(POINT screen_point);
// The child of parent (any state) containing a point of parent's client
// area; parent itself when no child does; 0 outside parent.
HWND ChildWindowFromPoint(HWND parent, POINT client_point);
int GetSystemMetrics(int index);

BOOL SetRect(RECT* rect, int left, int top, int right, int bottom);
BOOL SetRectEmpty(RECT* rect);
BOOL IsRectEmpty(const RECT* rect);
BOOL PtInRect(const RECT* rect, POINT point);
BOOL OffsetRect(RECT* rect, int dx, int dy);
BOOL InflateRect(RECT* rect, int dx, int dy);
BOOL IntersectRect(RECT* out, const RECT* a, const RECT* b);
BOOL UnionRect(RECT* out, const RECT* a, const RECT* b);
BOOL EqualRect(const RECT* a, const RECT* b);
BOOL CopyRect(RECT* out, const RECT* in);

// Painting is done by the renderer from the window tree, whatever the
// windows do with WM_PAINT. InvalidateRect marks a part of the client area
// (null: all of it) for the renderer and adds it to the window's update
// region; ValidateRect removes the update region (a rect that covers it,
// or null); UpdateWindow sends WM_PAINT to the window and its descendants
// that have an update region. BeginPaint gives a device context and the
// update rectangle (sending WM_ERASEBKGND first when an invalidation asked
// for erasing), hides the caret and validates; EndPaint releases both.
struct PAINTSTRUCT {
    HDC hdc = 0;
    BOOL fErase = FALSE;  // the background still needs erasing
    RECT rcPaint{};       // client coordinates
    BOOL fRestore = FALSE;
    BOOL fIncUpdate = FALSE;
    BYTE rgbReserved[16] = {};
};
BOOL InvalidateRect(HWND hwnd, const RECT* rect, BOOL erase);
BOOL ValidateRect(HWND hwnd, const RECT* rect);
void UpdateWindow(HWND hwnd);
// The update region's bounds (client coordinates); FALSE when it is empty.
BOOL GetUpdateRect(HWND hwnd, RECT* rect, BOOL erase);
HDC BeginPaint(HWND hwnd, PAINTSTRUCT* paint);
BOOL EndPaint(HWND hwnd, const PAINTSTRUCT* paint);

// ---- Messages --------------------------------------------------------------------------------
// SendMessage calls the window procedure at once; 0 for a stale handle.
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// PostMessage queues; FALSE for a stale handle. hwnd 0 posts a message for no
// window (GetMessage returns it; DispatchMessage does nothing with it). A
// posted message whose window is destroyed before it is taken is dropped.
BOOL PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exit_code);
// Order of retrieval: posted messages, then input (keys and mouse, addressed
// when taken: keys to the focus, mouse to the capture or the window under
// the pointer), WM_QUIT, then due timers. When nothing is there GetMessage
// calls the idle handler (set_idle_handler) and looks again. With no idle
// handler, or one that returns false, it would wait forever: it returns FALSE
// as for WM_QUIT and records the error (user_last_error()).
// filter: 0 or one window; first/last: a message range, 0/0 for all.
BOOL GetMessage(MSG* msg, HWND filter, UINT first, UINT last);
// As GetMessage, never waiting and never calling the idle handler.
BOOL PeekMessage(MSG* msg, HWND filter, UINT first, UINT last, UINT remove);
// WM_KEYDOWN / WM_SYSKEYDOWN of a character key posts WM_CHAR / WM_SYSCHAR
// (US layout, Shift and Caps Lock applied; Ctrl+letter gives 1..26,
// Ctrl+Enter gives '\n'). TRUE when it posted one.
BOOL TranslateMessage(const MSG* msg);
// Calls the window procedure; WM_TIMER with a TIMERPROC calls the procedure.
LRESULT DispatchMessage(const MSG* msg);
DWORD GetMessageTime();
DWORD GetMessagePos(); // MAKELONG(x, y) in screen coordinates
BOOL InSendMessage();

// ---- Timers (virtual clock) ------------------------------------------------------------------
// The clock starts at 0 and moves only through advance_virtual_time (the
// display backend advances it with real time, the robot and tests at will),
// so timer behaviour is deterministic. A due timer gives one WM_TIMER and is
// rescheduled elapse milliseconds after it was taken.
UINT SetTimer(HWND hwnd, UINT id, UINT elapse, TIMERPROC proc); // the id (hwnd 0: a new id), 0 on failure
BOOL KillTimer(HWND hwnd, UINT id);
DWORD GetTickCount();
DWORD GetCurrentTime();

// ---- Keyboard state, caret, pointer --------------------------------------------------------
// High bit (0x8000) set while down; low bit toggles with each press. As of
// the last input message taken from the queue.
int16_t GetKeyState(int vk);
// As of the last event injected.
int16_t GetAsyncKeyState(int vk);

BOOL CreateCaret(HWND hwnd, HBITMAP bitmap, int width, int height);
BOOL DestroyCaret();
BOOL SetCaretPos(int x, int y);
BOOL GetCaretPos(POINT* point);
BOOL ShowCaret(HWND hwnd);
BOOL HideCaret(HWND hwnd);
UINT GetCaretBlinkTime();
void SetCaretBlinkTime(UINT milliseconds);

BOOL GetCursorPos(POINT* point);
BOOL SetCursorPos(int x, int y);
UINT GetDoubleClickTime(); // 500 ms of the virtual clock

// ---- Dialogs ------------------------------------------------------------------------------
// DialogBoxParam loads the DIALOG resource of instance by name (or
// MAKEINTRESOURCE number), creates the dialog and its controls, sends
// WM_INITDIALOG (wParam = the first tab stop, lParam = param), disables the
// owner and runs the modal loop until EndDialog. Result: EndDialog's value;
// -1 when the template does not exist or cannot be read, when a control's
// class is not registered, or when the loop would wait forever (headless
// without idle handler; see user_last_error()); -1 as well when the dialog
// is destroyed without EndDialog (for instance with its owner).
int DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param);
int DialogBox(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc);
// The same from a binary template in memory (the DIALOG resource layout).
int DialogBoxIndirectParam(HINSTANCE instance, const void* dialog_template, size_t size, HWND owner,
                           DLGPROC proc, LPARAM param);
// Modeless: the dialog, or 0. IsDialogMessage in the host's loop gives it its keyboard interface.
HWND CreateDialogParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param);
HWND CreateDialogIndirectParam(HINSTANCE instance, const void* dialog_template, size_t size, HWND owner,
                               DLGPROC proc, LPARAM param);
// Ends a modal dialog (its loop returns result); hides a modeless one.
BOOL EndDialog(HWND dialog, int result);
// The window procedure of the dialog class ("#32770"): calls the dialog
// procedure first; when it returns FALSE handles the message itself.
LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
// The dialog keyboard interface for msg (Tab, arrows, Enter, Escape,
// mnemonics, as WM_GETDLGCODE allows). TRUE when msg was for dialog or one of
// its descendants, and so has been handled (dispatched if nothing else).
BOOL IsDialogMessage(HWND dialog, MSG* msg);

HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
LRESULT SendDlgItemMessage(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam);
BOOL SetDlgItemText(HWND dialog, int id, LPCSTR text);
int GetDlgItemText(HWND dialog, int id, LPSTR buffer, int size);
BOOL SetDlgItemInt(HWND dialog, int id, UINT value, BOOL is_signed);
// translated (may be null) is FALSE when the text is not a number in range.
UINT GetDlgItemInt(HWND dialog, int id, BOOL* translated, BOOL is_signed);
BOOL CheckDlgButton(HWND dialog, int id, UINT check);
UINT IsDlgButtonChecked(HWND dialog, int id);
BOOL CheckRadioButton(HWND dialog, int first_id, int last_id, int check_id);
// The next (or previous) visible, enabled WS_TABSTOP control after control,
// wrapping; control 0 starts before the first. control itself when it is the only one.
HWND GetNextDlgTabItem(HWND dialog, HWND control, BOOL previous);
// The next (or previous) visible, enabled control of control's WS_GROUP group, wrapping.
HWND GetNextDlgGroupItem(HWND dialog, HWND control, BOOL previous);
// Dialog units to pixels with the dialog's font (x * cx / 4, y * cy / 8, rounded).
// (GetDialogBaseUnits, the system font's base units, comes with GDI.)
BOOL MapDialogRect(HWND dialog, RECT* rect);

// ---- Directory listing ------------------------------------------------------------------------
// DlgDirList fills a list box (LB_RESETCONTENT, then LB_DIR) from a path with a
// file pattern ("C:\\DATA\\*.DB", "..", "C:", "*.TXT", empty for *.*): a
// drive or directory in it becomes the current drive and directory (a last
// component naming a directory is entered, listing *.*). The static control
// shows the current directory in lower case. path_spec is rewritten to its
// file pattern when that fits in it. 0 (nothing changed) for a path that
// does not exist. list_id or static_id 0: that part is left out.
// LB_DIR entries: files as found ("NAME.TXT"), directories "[NAME]" (with
// "[..]" below the root), drives "[-c-]".
int DlgDirList(HWND dialog, LPSTR path_spec, int list_id, int static_id, UINT file_type);
int DlgDirListComboBox(HWND dialog, LPSTR path_spec, int combo_id, int static_id, UINT file_type);
// The selected entry in the form a path takes: "NAME\\" for a directory,
// "c:" for a drive (TRUE), "NAME.EXT" for a file, "NAME." for a file without
// extension (FALSE). DlgDirSelect assumes a buffer of 128 bytes; the Ex forms
// take its size. No selection: an empty text and FALSE.
BOOL DlgDirSelect(HWND dialog, LPSTR buffer, int list_id);
BOOL DlgDirSelectEx(HWND dialog, LPSTR buffer, int size, int list_id);
BOOL DlgDirSelectComboBox(HWND dialog, LPSTR buffer, int combo_id);
BOOL DlgDirSelectComboBoxEx(HWND dialog, LPSTR buffer, int size, int combo_id);

// ---- Hooks ---------------------------------------------------------------------------------
// Supported: WH_MSGFILTER and WH_SYSMSGFILTER (CallMsgFilter; the dialog and
// message-box loops call it with MSGF_DIALOGBOX / MSGF_MESSAGEBOX),
// WH_GETMESSAGE (lParam = MSG*, called as GetMessage/PeekMessage(PM_REMOVE)
// returns) and WH_KEYBOARD (wParam = vk, lParam = key flags, as a key
// message is taken; nonzero discards it). Other types: 0.
// The newest hook is called first. A hook procedure may unhook itself.
HHOOK SetWindowsHookEx(int type, HOOKPROC proc, HINSTANCE instance, HTASK task);
BOOL UnhookWindowsHookEx(HHOOK hook);
// The hook after hook in its chain (0 when there is none).
LRESULT CallNextHookEx(HHOOK hook, int code, WPARAM wParam, LPARAM lParam);
// WH_SYSMSGFILTER, then WH_MSGFILTER hooks: TRUE when one consumed msg.
BOOL CallMsgFilter(MSG* msg, int code);

// ---- Message box, beep, help -----------------------------------------------------------------
// A modal dialog of the layer with the buttons and icon of type; the result
// is the id of the button pressed (Escape and the close box give IDCANCEL
// when there is a Cancel button, IDOK for MB_OK). 0 when it cannot be
// created (or when the loop would wait forever). caption null: "Error".
int MessageBox(HWND owner, LPCSTR text, LPCSTR caption, UINT type);
void MessageBeep(UINT type);
// Recorded (help_record()); when [Help] Viewer of system.ini names a
// program, it is started with the file (and for HELP_KEY / HELP_PARTIALKEY
// the keyword) as arguments, without a shell. data: the keyword pointer for
// HELP_KEY, HELP_PARTIALKEY and HELP_COMMAND, else a number.
BOOL WinHelp(HWND hwnd, LPCSTR help_file, UINT command, LPARAM data);

// ---- Clipboard -------------------------------------------------------------------------------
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

// ---- Cursors ---------------------------------------------------------------------------------
// LoadCursor(0, IDC_*) gives the shared system cursor (the same handle every
// time); other instances and names: 0.
HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name);
HCURSOR SetCursor(HCURSOR cursor); // the previous cursor
HCURSOR GetCursor();
int ShowCursor(BOOL show);

// ---- Scroll bars ---------------------------------------------------------------------------
// SB_HORZ / SB_VERT: the window's own scroll bars (WS_HSCROLL / WS_VSCROLL);
// a range with min == max hides the bar. SB_CTL: hwnd is a SCROLLBAR
// control; these send it SBM_SETRANGE / SBM_SETPOS / SBM_GETPOS / SBM_GETRANGE.
void SetScrollRange(HWND hwnd, int bar, int min, int max, BOOL redraw);
int SetScrollPos(HWND hwnd, int bar, int pos, BOOL redraw); // the previous position
int GetScrollPos(HWND hwnd, int bar);
void GetScrollRange(HWND hwnd, int bar, int* min, int* max);
void ShowScrollBar(HWND hwnd, int bar, BOOL show);

// =========================================================================================
// Layer interfaces (not Windows API): for the display backend, the robot,
// the renderer, the host and tests.
// =========================================================================================

// ---- Idle handling and errors -----------------------------------------------------------
// Called whenever GetMessage (or a modal loop) finds the queue empty. It may
// inject input, post messages, advance the virtual clock or wait for real
// input; it is called again until a message arrives. Return false when it
// has nothing to give any more: the wait would be forever, and the loop fails
// (a modal dialog ends with -1). The handler may be entered recursively when
// what it does opens a nested dialog. An empty function removes it.
using IdleHandler = std::function<bool()>;
IdleHandler set_idle_handler(IdleHandler handler); // the previous handler
// Called first whenever the queue is idle, whatever idle handler is set: a
// display takes the real input that has arrived (without waiting) and shows
// what changed. When it queued something, the loop takes that before the
// idle handler is asked. An empty function removes it.
using IdleObserver = std::function<void()>;
IdleObserver set_idle_observer(IdleObserver observer); // the previous observer
// The last error of the layer's USER part in plain words ("" when none).
// The headless failure is also written to stderr.
std::string user_last_error();
void clear_user_error();

// ---- Virtual clock -----------------------------------------------------------------------
DWORD virtual_time();
void advance_virtual_time(DWORD milliseconds);
// When the next timer is due (virtual time); false when there is no timer.
bool next_timer_due(DWORD* when);

// ---- Input ---------------------------------------------------------------------------------
// Real input from the display backend and synthetic input from the robot
// enter here and go through the queue like any input: keys become
// WM_KEYDOWN / WM_KEYUP (WM_SYSKEYDOWN / WM_SYSKEYUP while Alt is down or
// when no window has the focus) for the focus window as the message is
// taken; TranslateMessage makes the characters. inject_char queues a WM_CHAR
// directly, for characters no key produces (do not inject both for one key).
void inject_key(WORD vk, bool down);
void inject_char(char ch);
enum class MouseButton { None, Left, Right, Middle };
enum class MouseAction { Move, Down, Up };
// Moves the pointer to screen_point, then presses or releases button. The
// message goes to the capture window, else the window under the pointer
// (client or non-client message as the hit test says); a second press
// within GetDoubleClickTime and 4 pixels of the first, on a window whose
// class has CS_DBLCLKS, becomes a WM_*BUTTONDBLCLK.
void inject_mouse(POINT screen_point, MouseButton button, MouseAction action);
// The key and Shift state that types ch on a US keyboard; false when no key does.
bool char_to_vk(char ch, WORD* vk, bool* shift);
// Input events waiting in the queue (not yet taken).
size_t pending_input_count();

// ---- Records for tests and the robot -------------------------------------------------------
struct BeepRecord {
    UINT type;
    DWORD time;
};
struct HelpRecord {
    HWND hwnd;
    std::string file;
    UINT command;
    std::string keyword; // for HELP_KEY, HELP_PARTIALKEY, HELP_COMMAND
    LPARAM data;
    bool viewer_started; // a viewer was configured and started
};
const std::vector<BeepRecord>& beep_record();
void clear_beep_record();
const std::vector<HelpRecord>& help_record();
void clear_help_record();

// ---- For the renderer -----------------------------------------------------------------------
// Visible and hidden top-level windows, topmost first.
std::vector<HWND> top_level_windows();
// Counts every change the renderer may need to show (create, destroy, move,
// show, text, style, invalidate, focus, caret...). Unchanged count: nothing to repaint.
DWORD window_change_count();
bool is_window_dirty(HWND hwnd); // changed since the renderer last painted it
// What changed in a window since the renderer painted it: nothing, all of
// it, or (partial) only the part of its client area that InvalidateRect named.
struct WindowDamage {
    bool any = false;
    bool partial = false;
    RECT part{}; // client coordinates, when partial
};
WindowDamage window_damage(HWND hwnd);
// The renderer has painted the window as it is now.
void window_painted(HWND hwnd);
struct CaretState {
    HWND hwnd;          // 0: no caret
    POINT position;     // client coordinates of hwnd
    SIZE size;
    bool visible;       // shown (ShowCaret more often than HideCaret)
};
CaretState caret_state();
// The IDC_ number of a system cursor handle (kCursorWait ...), 0 when unknown.
WORD cursor_shape(HCURSOR cursor);
// A window's scroll bar as the renderer draws it (SB_HORZ or SB_VERT).
struct ScrollBarState {
    bool shown;
    int min, max, pos;
};
ScrollBarState scroll_bar_state(HWND hwnd, int bar);

// ---- Dialogs --------------------------------------------------------------------------------
bool is_dialog(HWND hwnd);
// The name the dialog was loaded by ("#12" for a number, "" when built from memory).
std::string dialog_template_name(HWND dialog);
// The number of modal loops running (nested dialogs and message boxes).
int modal_depth();
// A DS_SETFONT template's font is created with GDI's CreateFont and its base
// units measured with dialog_base_units; the dialog deletes it when destroyed.
// The font a dialog was created with (what WM_SETFONT gave its controls), 0 for none.
HFONT dialog_font(HWND dialog);
// Called for every dialog the dialog manager creates, once its controls
// exist and before WM_INITDIALOG, in the order the observers were added. A
// module that styles dialogs (the 3-D module) installs one; it must remove
// it before its code is unloaded. Observers outlive reset_user_state.
using DialogCreatedObserver = std::function<void(HWND dialog)>;
int add_dialog_created_observer(DialogCreatedObserver observer); // an id for removal; 0 for an empty function
void remove_dialog_created_observer(int id);                      // unknown ids are ignored

// ---- The clipboard's desktop mirror ---------------------------------------------------------
// With a display, CF_TEXT follows the desktop's clipboard: publish is called
// when CF_TEXT is set, fetch when it is asked for and the layer holds none
// of its own newer than the desktop's. Empty functions: no mirror.
struct ClipboardMirror {
    std::function<void(const std::string& text)> publish;
    std::function<bool(std::string* text)> fetch;
};
void set_clipboard_mirror(ClipboardMirror mirror);

// ---- Standard controls ------------------------------------------------------------------------
// Registers BUTTON, STATIC, EDIT, LISTBOX, COMBOBOX and SCROLLBAR. Provided
// by the controls (src/win/user/controls); USER calls it once, before the first
// class lookup, when it is linked in.
void register_control_classes();

// ---- Reset ---------------------------------------------------------------------------------------
// Destroys every window, ends the clipboard, drops hooks, timers, queued
// messages and input, records and errors, and unregisters every class but the
// system ones (for tests and for the end of the layer).
void reset_user_state();

} // namespace win
