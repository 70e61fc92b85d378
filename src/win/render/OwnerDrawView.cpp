#include "win/render/OwnerDrawView.h"

#include "win/render/PaintDc.h"
#include "win/user/ControlPaint.h"

namespace win::render {

bool owner_draws_list(HWND hwnd)
{
    const DWORD style = static_cast<DWORD>(GetWindowLong(hwnd, GWL_STYLE));
    // LBS_OWNERDRAWFIXED and CBS_OWNERDRAWFIXED share their bit, as do the variable ones.
    return (style & (LBS_OWNERDRAWFIXED | LBS_OWNERDRAWVARIABLE)) != 0;
}

void draw_owner_item(const PaintTarget& t, const Canvas& canvas, const OwnerItem& item)
{
    const PaintDc dc(t.hwnd, canvas.clipped(item.box), t.font);
    DRAWITEMSTRUCT record{};
    record.CtlType = item.type;
    record.CtlID = static_cast<UINT>(GetDlgCtrlID(item.control));
    record.itemID = static_cast<UINT>(item.index);
    record.itemAction = item.action;
    record.itemState = item.state | (t.enabled ? 0 : ODS_DISABLED);
    record.hwndItem = item.control;
    record.hDC = dc.handle();
    record.rcItem = item.box.rect();
    record.itemData = item.data;
    send_draw_item(record);
}

void paint_owner_drawn_button(const PaintTarget& t, bool pushed)
{
    OwnerItem item;
    item.control = t.hwnd;
    item.type = ODT_BUTTON;
    item.index = 0;
    item.box = t.client_box();
    item.state = (pushed ? ODS_SELECTED : 0) | (t.focused ? ODS_FOCUS : 0);
    draw_owner_item(t, t.client_canvas(), item);
}

} // namespace win::render
