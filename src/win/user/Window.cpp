// Creating and destroying windows, and the tree they form.
#include "win/user/Window.h"

#include "win/user/DialogData.h"
#include "win/user/UserInternal.h"
#include "win/user/WindowTable.h"

#include <algorithm>

namespace win::user {
namespace {

DWORD g_change_count = 0;

// Top-level windows without a position get one in a cascade.
void default_geometry(int* x, int* y, int* width, int* height)
{
    static int cascade = 0;
    if (*x == CW_USEDEFAULT) {
        *x = 20 + 20 * (cascade % 10);
        *y = *x;
        ++cascade;
    }
    if (*width == CW_USEDEFAULT) {
        *width = GetSystemMetrics(SM_CXSCREEN) / 2;
        *height = GetSystemMetrics(SM_CYSCREEN) / 2;
    }
}

void notify_parents(HWND child, WORD event)
{
    Window* window = find_window(child);
    if (!window || !is_child_style(window->style) || (window->ex_style & WS_EX_NOPARENTNOTIFY))
        return;
    LPARAM packed = MAKELONG(child, window->id);
    HWND parent = window->parent;
    while (Window* p = find_window(parent)) {
        HWND next = is_child_style(p->style) && !(p->ex_style & WS_EX_NOPARENTNOTIFY) ? p->parent : 0;
        SendMessage(parent, WM_PARENTNOTIFY, event, packed);
        parent = next;
    }
}

// Enters a new window in the table and its parent's children (a child at
// the bottom of the z-order, a top-level window at the top).
HWND link_new_window(std::unique_ptr<Window> window)
{
    auto window_class = window->window_class;
    HWND parent_handle = window->parent;
    bool child = is_child_style(window->style);
    HWND hwnd = WindowTable::get().insert(std::move(window));
    if (!hwnd) {
        set_user_error("CreateWindow: no window handle left");
        return 0;
    }
    ++window_class->window_count;
    Window* parent = find_window(parent_handle);
    if (child)
        parent->children.push_back(hwnd);
    else
        parent->children.insert(parent->children.begin(), hwnd);
    note_change();
    return hwnd;
}

// WM_NCCREATE, WM_CREATE, WM_SIZE and WM_MOVE; false (and the window
// destroyed) when the window refused its creation or went away.
bool send_creation_messages(HWND hwnd, CREATESTRUCT& cs)
{
    LPARAM pointer = reinterpret_cast<LPARAM>(&cs);
    if (!SendMessage(hwnd, WM_NCCREATE, 0, pointer) ||
        (find_window(hwnd) && SendMessage(hwnd, WM_CREATE, 0, pointer) == -1)) {
        DestroyWindow(hwnd);
        return false;
    }
    if (!find_window(hwnd))
        return false;
    RECT client;
    GetClientRect(hwnd, &client);
    SendMessage(hwnd, WM_SIZE, SIZE_RESTORED, MAKELONG(client.right, client.bottom));
    if (Window* window = find_window(hwnd)) {
        Insets in = nonclient_insets(*window);
        SendMessage(hwnd, WM_MOVE, 0,
                    MAKELONG(static_cast<WORD>(window->x + in.left), static_cast<WORD>(window->y + in.top)));
    }
    return find_window(hwnd) != nullptr;
}

// WM_DESTROY to the window and then to every descendant, parents first.
void send_destroy(HWND hwnd)
{
    forget_window(hwnd);
    SendMessage(hwnd, WM_DESTROY, 0, 0);
    for (HWND child : children_of(hwnd)) {
        if (Window* c = find_window(child)) {
            c->destroying = true;
            send_destroy(child);
        }
    }
}

// WM_NCDESTROY children first, each handle going stale after its own. A
// child created during WM_DESTROY never had one and is left without parent.
void finish_destroy(HWND hwnd)
{
    for (HWND child : children_of(hwnd))
        if (Window* c = find_window(child); c && c->destroying)
            finish_destroy(child);
    SendMessage(hwnd, WM_NCDESTROY, 0, 0);
    Window* window = find_window(hwnd);
    if (!window)
        return;
    forget_window(hwnd);
    if (Window* parent = find_window(window->parent)) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    }
    for (HWND child : window->children) // children created during destruction
        if (Window* c = find_window(child))
            c->parent = 0;
    purge_window_messages(hwnd);
    purge_window_timers(hwnd);
    forget_caret_of(hwnd);
    if (window->window_class)
        --window->window_class->window_count;
    WindowTable::get().remove(hwnd);
    note_change();
}

} // namespace

Window::Window() = default;
Window::~Window() = default;

bool is_child_style(DWORD style)
{
    return (style & WS_CHILD) && !(style & WS_POPUP);
}

Window* find_window(HWND hwnd)
{
    return WindowTable::get().find(hwnd);
}

bool is_top_level(const Window& window)
{
    return window.parent != 0 && window.parent == desktop_handle();
}

HWND top_level_of(HWND hwnd)
{
    HWND desktop = desktop_handle();
    for (Window* window = find_window(hwnd); window && hwnd != desktop; window = find_window(hwnd)) {
        if (window->parent == desktop)
            return hwnd;
        hwnd = window->parent;
    }
    return 0;
}

bool is_within(HWND ancestor, HWND hwnd)
{
    if (!ancestor)
        return false;
    for (Window* window = find_window(hwnd); window; window = find_window(window->parent))
        if (window->handle == ancestor)
            return true;
    return false;
}

std::vector<HWND> children_of(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window ? window->children : std::vector<HWND>{};
}

void bring_to_top(HWND top_level)
{
    Window* desktop = find_window(desktop_handle());
    if (!desktop || !find_window(top_level))
        return;
    auto& list = desktop->children;
    list.erase(std::remove(list.begin(), list.end(), top_level), list.end());
    list.insert(list.begin(), top_level);
    // Owned windows stay above their owner: lift them in their current order.
    std::vector<HWND> owned;
    for (HWND h : list)
        if (Window* w = find_window(h); w && w->owner == top_level)
            owned.push_back(h);
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        bring_to_top(*it);
    note_change();
}

void note_change(Window* window)
{
    ++g_change_count;
    if (window) {
        window->dirty = true;
        forget_partial_damage(window->handle); // the whole window may look different now
    }
}

DWORD change_count()
{
    return g_change_count;
}

} // namespace win::user

namespace win {

using namespace user;

HWND CreateWindow(LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width, int height,
                  HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param)
{
    return CreateWindowEx(0, class_name, window_name, style, x, y, width, height, parent, menu_or_id, instance,
                          param);
}

HWND CreateWindowEx(DWORD ex_style, LPCSTR class_name, LPCSTR window_name, DWORD style, int x, int y, int width,
                    int height, HWND parent, HMENU menu_or_id, HINSTANCE instance, void* param)
{
    if (!class_name || IS_INTRESOURCE(class_name))
        return 0;
    auto window_class = find_class(class_name);
    if (!window_class) {
        set_user_error(std::string("CreateWindow: the window class \"") + class_name + "\" is not registered");
        return 0;
    }
    bool child = is_child_style(style);
    HWND parent_handle = child ? parent : desktop_handle();
    if (!find_window(parent_handle))
        return 0;
    if (child) {
        if (x == CW_USEDEFAULT) x = y = 0;
        if (width == CW_USEDEFAULT) width = height = 0;
    } else {
        default_geometry(&x, &y, &width, &height);
    }
    auto created = std::make_unique<Window>();
    created->window_class = window_class;
    created->proc = window_class->proc;
    created->style = style & ~WS_VISIBLE;
    created->ex_style = ex_style;
    created->parent = parent_handle;
    created->owner = child ? 0 : top_level_of(parent);
    created->x = x;
    created->y = y;
    created->width = std::max(0, width);
    created->height = std::max(0, height);
    created->id = menu_or_id;
    created->instance = instance;
    created->extra.assign(static_cast<size_t>(window_class->window_extra), 0);
    HWND hwnd = link_new_window(std::move(created));
    if (!hwnd)
        return 0;

    CREATESTRUCT cs;
    cs.lpCreateParams = param;
    cs.hInstance = instance;
    cs.hMenu = menu_or_id;
    cs.hwndParent = parent;
    cs.cx = width;
    cs.cy = height;
    cs.x = x;
    cs.y = y;
    cs.style = static_cast<LONG>(style);
    cs.lpszName = window_name;
    cs.lpszClass = class_name;
    cs.dwExStyle = ex_style;
    if (!send_creation_messages(hwnd, cs))
        return 0;
    notify_parents(hwnd, WM_CREATE);
    if ((style & WS_VISIBLE) && find_window(hwnd))
        ShowWindow(hwnd, SW_SHOW);
    return find_window(hwnd) ? hwnd : 0;
}

BOOL DestroyWindow(HWND hwnd)
{
    Window* window = find_window(hwnd);
    if (!window || hwnd == desktop_handle() || window->destroying)
        return FALSE;
    window->destroying = true;
    bool top = is_top_level(*window);
    if ((window->style & WS_VISIBLE) || GetActiveWindow() == hwnd) {
        window->style &= ~WS_VISIBLE;
        note_change(window);
        if (top && top_level_of(GetActiveWindow()) == hwnd)
            activate_other_than(hwnd);
    }
    if (top) {
        for (HWND other : children_of(desktop_handle()))
            if (Window* w = find_window(other); w && w->owner == hwnd)
                DestroyWindow(other);
    }
    notify_parents(hwnd, WM_DESTROY);
    // As Windows documents: every WM_DESTROY of the tree comes before any
    // WM_NCDESTROY, so a window's WM_DESTROY still finds all its children.
    if (find_window(hwnd))
        send_destroy(hwnd);
    if (find_window(hwnd))
        finish_destroy(hwnd);
    return TRUE;
}

BOOL IsWindow(HWND hwnd)
{
    return find_window(hwnd) != nullptr;
}

BOOL IsChild(HWND parent, HWND hwnd)
{
    Window* window = find_window(hwnd);
    while (window && is_child_style(window->style)) {
        if (window->parent == parent)
            return TRUE;
        window = find_window(window->parent);
    }
    return FALSE;
}

DWORD window_change_count()
{
    return change_count();
}

bool is_window_dirty(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window && window->dirty;
}

std::vector<HWND> top_level_windows()
{
    return children_of(desktop_handle());
}

} // namespace win
