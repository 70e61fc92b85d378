// Windows and classes: creation and destruction, styles, window words and
// properties, text, relations, state, geometry and painting.
//
// One UI thread, one queue per process. Window handles are 16-bit: a slot
// number and a generation count, so a handle of a destroyed window never
// names another window (until 15 generations of the same slot have passed).
// Every function taking an HWND checks it first: a stale or null handle gives
// the neutral result (0, FALSE, empty) and never touches freed memory.
#pragma once

#include "win/user/api/messages.h"

namespace win {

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

} // namespace win
