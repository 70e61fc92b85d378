#include "host/HostViews.h"

#include "host/HostClasses.h"
#include "win/render/Icons.h"
#include "win/render/ViewRegistry.h"

namespace host {
namespace {

using win::render::IconKind;
using win::render::PaintTarget;

IconKind icon_kind(HostIcon icon)
{
    switch (icon) {
    case HostIcon::Stop: return IconKind::Stop;
    case HostIcon::Exclamation: return IconKind::Exclamation;
    case HostIcon::Information: return IconKind::Information;
    case HostIcon::Question: return IconKind::Question;
    case HostIcon::None: break;
    }
    return IconKind::None;
}

// The icon centred at the top of the control.
void paint_icon_control(const PaintTarget& t)
{
    const int x = (t.client_box().width() - win::render::kIconSize) / 2;
    win::render::paint_icon(t.client_canvas(), x, 0, icon_kind(host_icon_of(t.hwnd)));
}

void paint_shade_control(const PaintTarget& t) { t.look->separator(t.client_canvas(), t.client_box()); }

} // namespace

void register_host_views()
{
    win::render::register_view("RunBtnII", win::render::registered_view("Button"));
    win::render::register_view("BorBtn", paint_icon_control);
    win::render::register_view("BorShade", paint_shade_control);
}

void unregister_host_view(const char* class_name) { win::render::register_view(class_name, nullptr); }

} // namespace host
