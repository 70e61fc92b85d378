// Parent, owner, children and siblings.
#include "win/user/UserInternal.h"

#include <algorithm>

namespace win {

using namespace user;

HWND GetParent(HWND hwnd)
{
    Window* window = find_window(hwnd);
    if (!window)
        return 0;
    if (is_child_style(window->style))
        return window->parent == desktop_handle() ? 0 : window->parent;
    return window->owner;
}

HWND SetParent(HWND child, HWND new_parent)
{
    Window* window = find_window(child);
    if (!window || child == desktop_handle())
        return 0;
    if (!new_parent)
        new_parent = desktop_handle();
    if (!find_window(new_parent) || is_within(child, new_parent))
        return 0;
    HWND old = window->parent;
    if (Window* parent = find_window(old)) {
        auto& list = parent->children;
        list.erase(std::remove(list.begin(), list.end(), child), list.end());
    }
    window->parent = new_parent;
    Window* parent = find_window(new_parent);
    parent->children.insert(parent->children.begin(), child);
    note_change(window);
    return old == desktop_handle() ? 0 : old;
}

HWND GetWindow(HWND hwnd, UINT relation)
{
    Window* window = find_window(hwnd);
    if (!window)
        return 0;
    if (relation == GW_CHILD)
        return window->children.empty() ? 0 : window->children.front();
    if (relation == GW_OWNER)
        return window->owner;
    Window* parent = find_window(window->parent);
    if (!parent)
        return 0;
    const auto& list = parent->children;
    auto at = std::find(list.begin(), list.end(), hwnd);
    switch (relation) {
    case GW_HWNDFIRST: return list.front();
    case GW_HWNDLAST: return list.back();
    case GW_HWNDNEXT: return at == list.end() || at + 1 == list.end() ? 0 : *(at + 1);
    case GW_HWNDPREV: return at == list.begin() || at == list.end() ? 0 : *(at - 1);
    default: return 0;
    }
}

HWND GetTopWindow(HWND hwnd)
{
    return GetWindow(hwnd ? hwnd : desktop_handle(), GW_CHILD);
}

HWND GetNextWindow(HWND hwnd, UINT direction)
{
    return direction == GW_HWNDPREV ? GetWindow(hwnd, GW_HWNDPREV) : GetWindow(hwnd, GW_HWNDNEXT);
}

namespace {

bool enum_children(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    for (HWND child : children_of(parent)) {
        if (!IsWindow(child))
            continue;
        if (!proc(child, param))
            return false;
        if (!enum_children(child, proc, param))
            return false;
    }
    return true;
}

} // namespace

BOOL EnumChildWindows(HWND parent, WNDENUMPROC proc, LPARAM param)
{
    if (!proc || !IsWindow(parent))
        return FALSE;
    return enum_children(parent, proc, param) ? TRUE : FALSE;
}

} // namespace win
