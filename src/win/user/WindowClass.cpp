// The class registry: RegisterClass, UnregisterClass, GetClassInfo and the
// class words and longs.
#include "win/user/WindowClass.h"
#include "win/user/SystemMenu.h"

#include "win/user/UserInternal.h"

#include <algorithm>
#include <cstring>
#include <strings.h>

namespace win {
// Provided by the standard controls when they are linked in.
void register_control_classes() __attribute__((weak));
} // namespace win

namespace win::user {

void install_directory_lister();

namespace {

constexpr int kMaxExtraBytes = 1024;

struct Registry {
    std::vector<std::shared_ptr<WindowClass>> classes;
    ATOM next_atom = 0xC000;
    bool controls_registered = false;
    bool registering_controls = false;
};

Registry& registry()
{
    static Registry& instance = *new Registry; // never destroyed: unload entries may still use it
    return instance;
}

bool same_name(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

ATOM add_class(const WNDCLASS& wc, bool system);

std::shared_ptr<WindowClass> lookup(std::string_view name)
{
    for (const auto& entry : registry().classes)
        if (same_name(entry->name, name))
            return entry;
    return nullptr;
}

void register_system_classes()
{
    if (lookup(kDialogClassName))
        return;
    WNDCLASS desktop;
    desktop.lpfnWndProc = DefWindowProc;
    desktop.lpszClassName = kDesktopClassName;
    add_class(desktop, true);
    WNDCLASS menu;
    menu.style = CS_SAVEBITS;
    menu.lpfnWndProc = menu_window_proc;
    menu.lpszClassName = kMenuClassName;
    add_class(menu, true);
    WNDCLASS dialog;
    dialog.style = CS_DBLCLKS | CS_SAVEBITS;
    dialog.lpfnWndProc = DefDlgProc;
    dialog.cbWndExtra = DLGWINDOWEXTRA;
    dialog.lpszClassName = kDialogClassName;
    add_class(dialog, true);
}

void ensure_control_classes()
{
    register_system_classes();
    Registry& reg = registry();
    if (reg.controls_registered || reg.registering_controls)
        return;
    reg.controls_registered = true;
    if (&register_control_classes) {
        reg.registering_controls = true;
        register_control_classes();
        reg.registering_controls = false;
        install_directory_lister();
    }
}

ATOM add_class(const WNDCLASS& wc, bool system)
{
    if (!wc.lpszClassName || !*wc.lpszClassName || !wc.lpfnWndProc)
        return 0;
    if (wc.cbWndExtra < 0 || wc.cbWndExtra > kMaxExtraBytes || wc.cbClsExtra < 0 || wc.cbClsExtra > kMaxExtraBytes)
        return 0;
    if (lookup(wc.lpszClassName))
        return 0;
    auto entry = std::make_shared<WindowClass>();
    entry->name = wc.lpszClassName;
    entry->style = wc.style;
    entry->proc = wc.lpfnWndProc;
    entry->window_extra = wc.cbWndExtra;
    entry->class_extra.assign(static_cast<size_t>(wc.cbClsExtra), 0);
    entry->instance = wc.hInstance;
    entry->icon = wc.hIcon;
    entry->cursor = wc.hCursor;
    entry->background = wc.hbrBackground;
    if (wc.lpszMenuName && !IS_INTRESOURCE(wc.lpszMenuName))
        entry->menu_name = wc.lpszMenuName;
    entry->system = system;
    entry->atom = registry().next_atom++;
    if (registry().next_atom == 0)
        registry().next_atom = 0xC000;
    registry().classes.push_back(entry);
    return entry->atom;
}

std::shared_ptr<WindowClass> class_of(HWND hwnd)
{
    Window* window = find_window(hwnd);
    return window ? window->window_class : nullptr;
}

} // namespace

std::shared_ptr<WindowClass> find_class(std::string_view name)
{
    ensure_control_classes();
    return lookup(name);
}

void register_system_class(const WNDCLASS& wc)
{
    if (!lookup(wc.lpszClassName))
        add_class(wc, true);
}

void reset_classes()
{
    auto& classes = registry().classes;
    classes.erase(std::remove_if(classes.begin(), classes.end(), [](const auto& c) { return !c->system; }),
                  classes.end());
    registry().controls_registered = false;
}

} // namespace win::user

namespace win {

using user::find_class;

ATOM RegisterClass(const WNDCLASS* wc)
{
    if (!wc)
        return 0;
    user::ensure_control_classes();
    return user::add_class(*wc, false);
}

BOOL UnregisterClass(LPCSTR class_name, HINSTANCE)
{
    if (!class_name || IS_INTRESOURCE(class_name))
        return FALSE;
    auto& classes = user::registry().classes;
    for (auto it = classes.begin(); it != classes.end(); ++it) {
        if (!user::same_name((*it)->name, class_name))
            continue;
        if ((*it)->system || (*it)->window_count > 0)
            return FALSE;
        classes.erase(it);
        return TRUE;
    }
    return FALSE;
}

BOOL GetClassInfo(HINSTANCE, LPCSTR class_name, WNDCLASS* out)
{
    if (!class_name || IS_INTRESOURCE(class_name))
        return FALSE;
    auto entry = find_class(class_name);
    if (!entry)
        return FALSE;
    if (out) {
        *out = WNDCLASS{};
        out->style = entry->style;
        out->lpfnWndProc = entry->proc;
        out->cbClsExtra = static_cast<int>(entry->class_extra.size());
        out->cbWndExtra = entry->window_extra;
        out->hInstance = entry->instance;
        out->hIcon = entry->icon;
        out->hCursor = entry->cursor;
        out->hbrBackground = entry->background;
        out->lpszMenuName = entry->menu_name.empty() ? nullptr : entry->menu_name.c_str();
        out->lpszClassName = entry->name.c_str();
    }
    return TRUE;
}

int GetClassName(HWND hwnd, LPSTR buffer, int size)
{
    auto entry = user::class_of(hwnd);
    if (!entry || !buffer || size <= 0)
        return 0;
    size_t count = std::min(entry->name.size(), static_cast<size_t>(size - 1));
    std::memcpy(buffer, entry->name.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

WORD GetClassWord(HWND hwnd, int16_t index)
{
    auto entry = user::class_of(hwnd);
    if (!entry)
        return 0;
    switch (index) {
    case GCW_HBRBACKGROUND: return entry->background;
    case GCW_HCURSOR: return entry->cursor;
    case GCW_HICON: return entry->icon;
    case GCW_HMODULE: return entry->instance;
    case GCW_CBWNDEXTRA: return static_cast<WORD>(entry->window_extra);
    case GCW_CBCLSEXTRA: return static_cast<WORD>(entry->class_extra.size());
    case GCW_STYLE: return entry->style;
    default: break;
    }
    if (index < 0 || static_cast<size_t>(index) + 2 > entry->class_extra.size())
        return 0;
    WORD value = 0;
    std::memcpy(&value, entry->class_extra.data() + index, 2);
    return value;
}

LONG_PTR GetClassLong(HWND hwnd, int16_t index)
{
    auto entry = user::class_of(hwnd);
    if (!entry)
        return 0;
    if (index == GCL_WNDPROC)
        return reinterpret_cast<LONG_PTR>(entry->proc);
    if (index < 0)
        return GetClassWord(hwnd, index);
    if (static_cast<size_t>(index) + 4 > entry->class_extra.size())
        return 0;
    int32_t value = 0;
    std::memcpy(&value, entry->class_extra.data() + index, 4);
    return value;
}

LONG_PTR SetClassLong(HWND hwnd, int16_t index, LONG_PTR value)
{
    auto entry = user::class_of(hwnd);
    if (!entry)
        return 0;
    LONG_PTR previous = GetClassLong(hwnd, index);
    switch (index) {
    case GCL_WNDPROC:
        if (value)
            entry->proc = reinterpret_cast<WNDPROC>(value);
        return previous;
    case GCW_HBRBACKGROUND: entry->background = static_cast<HBRUSH>(value); return previous;
    case GCW_HCURSOR: entry->cursor = static_cast<HCURSOR>(value); return previous;
    case GCW_HICON: entry->icon = static_cast<HICON>(value); return previous;
    case GCW_STYLE: entry->style = static_cast<UINT>(value); return previous;
    default: break;
    }
    if (index < 0 || static_cast<size_t>(index) + 4 > entry->class_extra.size())
        return 0;
    int32_t stored = static_cast<int32_t>(value);
    std::memcpy(entry->class_extra.data() + index, &stored, 4);
    return previous;
}

} // namespace win
