// The one place that knows the views of the layer's own classes: the
// standard controls and the menu. A control
// class added to the layer gets its view file and a line here.
#include "win/render/Views.h"

#include "win/user/SystemMenu.h"
#include "win/user/controls/ComboBoxWindow.h"

namespace win::render {

void register_builtin_views()
{
    register_view("BUTTON", paint_button);
    register_view("STATIC", paint_static);
    register_view("EDIT", paint_edit);
    register_view("LISTBOX", paint_list_box);
    register_view(controls::kComboListClass, paint_list_box); // a combo box's dropped list
    register_view("COMBOBOX", paint_combo_box);
    register_view("SCROLLBAR", paint_scroll_bar);
    register_view(user::kMenuClassName, paint_menu); // an open system menu
}

} // namespace win::render
