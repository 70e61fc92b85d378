// An open menu: the items in the system font, each text after the room for
// a check mark with its mnemonic underlined, the accelerator at the right,
// the highlighted item in the selection colour; separators between groups.
#include "win/render/ControlText.h"
#include "win/render/Views.h"

#include "win/user/SystemMenu.h"

namespace win::render {

void paint_menu(const PaintTarget& t)
{
    const Canvas c = t.client_canvas();
    t.look->menu_frame(c, t.client_box());
    user::MenuView view;
    if (!user::menu_view(t.hwnd, &view))
        return;
    const HFONT font = static_cast<HFONT>(GetStockObject(SYSTEM_FONT));
    LabelStyle text_style;
    text_style.centre_vertically = true;
    LabelStyle accelerator_style = text_style;
    accelerator_style.align = Align::Right;
    accelerator_style.mnemonics = Mnemonics::Literal;
    for (int i = 0; i < static_cast<int>(view.items.size()); ++i) {
        const user::MenuItem& item = view.items[i];
        const RECT r = user::menu_item_rect(i);
        const Box row{r.left, r.top, r.right, r.bottom};
        if (item.separator()) {
            t.look->menu_separator(c, row);
            continue;
        }
        const COLORREF ink = t.look->menu_item(c, row, i == view.highlighted);
        const Box text{row.left + user::kMenuTextLeft, row.top, row.right - user::kMenuTextRight, row.bottom};
        draw_label(c, text, font, item.text, ink, text_style);
        if (*item.accelerator)
            draw_label(c, text, font, item.accelerator, ink, accelerator_style);
    }
}

} // namespace win::render
