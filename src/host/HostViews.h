// How the host's window classes look, registered with the renderer when the
// classes are registered: "RunBtnII" is drawn as the standard push button,
// "BorBtn" shows its message icon (host_icon_of), "BorShade" an etched line.
#pragma once

namespace host {

void register_host_views();
// Forgets the view of one of the classes (after the class is unregistered).
void unregister_host_view(const char* class_name);

} // namespace host
