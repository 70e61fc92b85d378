// The table of views by class name, and the look source.
#include "win/render/ViewRegistry.h"

#include "win/render/Views.h"
#include "win/render/render.h"
#include "win/user/LayerControl.h"

#include <map>
#include <strings.h>

namespace win::render {
namespace {

struct ClassNameLess {
    bool operator()(const std::string& a, const std::string& b) const { return strcasecmp(a.c_str(), b.c_str()) < 0; }
};

using ViewTable = std::map<std::string, View, ClassNameLess>;

// The standard controls' views are in the table before anything is looked
// up or registered, so that a host may reuse one (its push button class is
// drawn as BUTTON) and may replace one.
ViewTable& view_table()
{
    static ViewTable views;
    static bool with_builtins = false;
    if (!with_builtins) {
        with_builtins = true;
        register_builtin_views();
    }
    return views;
}

LookSource g_look_source = nullptr;

} // namespace

void register_view(const char* class_name, View view)
{
    if (!class_name)
        return;
    if (view)
        view_table()[class_name] = view;
    else
        view_table().erase(class_name);
    // What was painted with the view before is out of date.
    invalidate_all();
}

View registered_view(const char* class_name)
{
    if (!class_name)
        return nullptr;
    const ViewTable& views = view_table();
    const auto found = views.find(class_name);
    return found == views.end() ? nullptr : found->second;
}

View view_of(HWND hwnd)
{
    char name[256] = {};
    if (GetClassName(hwnd, name, sizeof name) > 0)
        if (const View view = registered_view(name))
            return view;
    return is_dialog(hwnd) ? paint_dialog : paint_plain_window;
}

LookSource set_look_source(LookSource source)
{
    const LookSource previous = g_look_source;
    g_look_source = source;
    return previous;
}

Look look_of(HWND hwnd) { return g_look_source ? g_look_source(hwnd) : Look::Classic; }

} // namespace win::render
