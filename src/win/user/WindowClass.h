// Window classes: the registry behind RegisterClass and CreateWindow.
//
// One name space of classes for the process (names ignore case). System
// classes (the desktop and the dialog class) survive reset_user_state; the
// standard controls are registered on the first lookup after a reset.
#pragma once

#include "win/user/user.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace win::user {

struct WindowClass {
    std::string name;
    UINT style = 0;
    WNDPROC proc = nullptr;
    int window_extra = 0;
    HINSTANCE instance = 0;
    HICON icon = 0;
    HCURSOR cursor = 0;
    HBRUSH background = 0;
    std::string menu_name;
    std::vector<BYTE> class_extra;
    ATOM atom = 0;
    bool system = false;
    int window_count = 0; // live windows of the class
};

// The class of that name (registering the standard controls first, once), or null.
std::shared_ptr<WindowClass> find_class(std::string_view name);
// Registers a class of the layer itself (kept across resets).
void register_system_class(const WNDCLASS& wc);
// Forgets every class but the system ones; the controls are registered again on demand.
void reset_classes();

constexpr const char* kDialogClassName = "#32770";
constexpr const char* kDesktopClassName = "#32769";

} // namespace win::user
