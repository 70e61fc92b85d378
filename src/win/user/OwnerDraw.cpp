// WM_DRAWITEM and WM_MEASUREITEM: what an owner-drawn control asks its parent.
#include "win/user/user.h"

#include <algorithm>

namespace win {

LRESULT send_draw_item(DRAWITEMSTRUCT& item)
{
    return SendMessage(GetParent(item.hwndItem), WM_DRAWITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
}

UINT send_measure_item(HWND control, UINT type, UINT item_id, UINT height)
{
    MEASUREITEMSTRUCT item{};
    item.CtlType = type;
    item.CtlID = static_cast<UINT>(GetDlgCtrlID(control));
    item.itemID = item_id;
    item.itemHeight = height;
    SendMessage(GetParent(control), WM_MEASUREITEM, item.CtlID, reinterpret_cast<LPARAM>(&item));
    return std::max<UINT>(1, item.itemHeight);
}

} // namespace win
