// Owner-drawn controls: the records of WM_DRAWITEM and WM_MEASUREITEM, laid
// out as the 16-bit records are (2-byte packing, UINT and handles 16-bit).
//
//   WM_MEASUREITEM  wParam = control id, lParam = MEASUREITEMSTRUCT*; sent to the
//                   owner when an LBS_OWNERDRAWFIXED list box or a
//                   CBS_OWNERDRAWFIXED combo box is created (for a combo box
//                   once for its selection field, itemID -1, and once for
//                   its list items, itemID 0). itemHeight comes in as the
//                   font's line height; what the owner leaves there is the
//                   item height from then on.
//   WM_DRAWITEM     wParam = control id, lParam = DRAWITEMSTRUCT*; sent to the
//                   owner whenever the control is painted: a BS_OWNERDRAW
//                   button once (itemID 0), an owner-drawn list box once per
//                   visible item, an owner-drawn combo box for its field.
//                   hDC draws into the control's client area, clipped to it;
//                   it is valid only during the message.
//
// Both go to the control's parent (a combo box's list asks as its combo box).
// wParam carries the control id as later Windows gives it; Windows 3.1 left
// it unused, so an owner that ignores it sees no difference.
//
// A paint sends ODA_DRAWENTIRE with the item's whole state in itemState: the
// owner draws the item as it is now, selection and focus included. A change of
// a button's pushed state or focus alone sends ODA_SELECT or ODA_FOCUS at the
// moment it happens, as Windows does; the paint that follows draws the whole
// item again.
#pragma once

#include "win/user/api/messages.h"

namespace win {

// CtlType
constexpr UINT ODT_MENU = 1;
constexpr UINT ODT_LISTBOX = 2;
constexpr UINT ODT_COMBOBOX = 3;
constexpr UINT ODT_BUTTON = 4;

// itemAction: what the owner is asked to draw.
constexpr UINT ODA_DRAWENTIRE = 0x0001;
constexpr UINT ODA_SELECT = 0x0002; // the selection (a button: its pushed state) changed
constexpr UINT ODA_FOCUS = 0x0004;  // the focus changed

// itemState: the item's state after the change.
constexpr UINT ODS_SELECTED = 0x0001; // selected (a button: pushed)
constexpr UINT ODS_GRAYED = 0x0002;   // menus only
constexpr UINT ODS_DISABLED = 0x0004;
constexpr UINT ODS_CHECKED = 0x0008;  // menus only
constexpr UINT ODS_FOCUS = 0x0010;

#pragma pack(push, 2)
struct DRAWITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;     // the item's index; 0 for a button; 0xFFFF: an empty list or combo field
    UINT itemAction; // ODA_*
    UINT itemState;  // ODS_*
    HWND hwndItem;   // the control
    HDC hDC;
    RECT rcItem;     // the item in the control's client coordinates
    DWORD itemData;  // the item's LB_SETITEMDATA value; 0 for a button
};
struct MEASUREITEMSTRUCT {
    UINT CtlType;
    UINT CtlID;
    UINT itemID;
    UINT itemWidth;
    UINT itemHeight;
    DWORD itemData;
};
#pragma pack(pop)
static_assert(sizeof(DRAWITEMSTRUCT) == 26);
static_assert(sizeof(MEASUREITEMSTRUCT) == 14);

} // namespace win
