// The name tables of the trace.
#include "win/user/MessageNames.h"

#include "win/user/user.h"

#include <cstdio>
#include <span>
#include <strings.h>

namespace win::trace {
namespace {

struct Named {
    UINT value;
    const char* name;
};

#define NAMED(x) {x, #x}

constexpr Named kWindowMessages[] = {
    NAMED(WM_NULL), NAMED(WM_CREATE), NAMED(WM_DESTROY), NAMED(WM_MOVE), NAMED(WM_SIZE), NAMED(WM_ACTIVATE),
    NAMED(WM_SETFOCUS), NAMED(WM_KILLFOCUS), NAMED(WM_ENABLE), NAMED(WM_SETREDRAW), NAMED(WM_SETTEXT),
    NAMED(WM_GETTEXT), NAMED(WM_GETTEXTLENGTH), NAMED(WM_PAINT), NAMED(WM_CLOSE), NAMED(WM_QUERYENDSESSION),
    NAMED(WM_QUIT), NAMED(WM_QUERYOPEN), NAMED(WM_ERASEBKGND), NAMED(WM_SYSCOLORCHANGE), NAMED(WM_ENDSESSION),
    NAMED(WM_SHOWWINDOW), NAMED(WM_CTLCOLOR), NAMED(WM_WININICHANGE), NAMED(WM_ACTIVATEAPP),
    NAMED(WM_FONTCHANGE), NAMED(WM_CANCELMODE), NAMED(WM_SETCURSOR), NAMED(WM_MOUSEACTIVATE),
    NAMED(WM_CHILDACTIVATE), NAMED(WM_GETMINMAXINFO), NAMED(WM_NEXTDLGCTL), NAMED(WM_DRAWITEM),
    NAMED(WM_MEASUREITEM), NAMED(WM_DELETEITEM), NAMED(WM_VKEYTOITEM), NAMED(WM_CHARTOITEM),
    NAMED(WM_SETFONT), NAMED(WM_GETFONT), NAMED(WM_QUERYDRAGICON), NAMED(WM_COMPAREITEM),
    NAMED(WM_WINDOWPOSCHANGING), NAMED(WM_WINDOWPOSCHANGED), NAMED(WM_NCCREATE), NAMED(WM_NCDESTROY),
    NAMED(WM_NCCALCSIZE), NAMED(WM_NCHITTEST), NAMED(WM_NCPAINT), NAMED(WM_NCACTIVATE), NAMED(WM_GETDLGCODE),
    NAMED(WM_NCMOUSEMOVE), NAMED(WM_NCLBUTTONDOWN), NAMED(WM_NCLBUTTONUP), NAMED(WM_NCLBUTTONDBLCLK),
    NAMED(WM_NCRBUTTONDOWN), NAMED(WM_NCRBUTTONUP), NAMED(WM_NCRBUTTONDBLCLK), NAMED(WM_NCMBUTTONDOWN),
    NAMED(WM_NCMBUTTONUP), NAMED(WM_NCMBUTTONDBLCLK), NAMED(SBM_SETPOS), NAMED(SBM_GETPOS),
    NAMED(SBM_SETRANGE), NAMED(SBM_GETRANGE), NAMED(SBM_ENABLE_ARROWS), NAMED(SBM_SETRANGEREDRAW),
    NAMED(BM_CLICK), NAMED(WM_KEYDOWN), NAMED(WM_KEYUP), NAMED(WM_CHAR), NAMED(WM_DEADCHAR),
    NAMED(WM_SYSKEYDOWN), NAMED(WM_SYSKEYUP), NAMED(WM_SYSCHAR), NAMED(WM_SYSDEADCHAR), NAMED(WM_INITDIALOG),
    NAMED(WM_COMMAND), NAMED(WM_SYSCOMMAND), NAMED(WM_TIMER), NAMED(WM_HSCROLL), NAMED(WM_VSCROLL),
    NAMED(WM_INITMENU), NAMED(WM_INITMENUPOPUP), NAMED(WM_MENUSELECT), NAMED(WM_MENUCHAR),
    NAMED(WM_ENTERIDLE), NAMED(WM_MOUSEMOVE), NAMED(WM_LBUTTONDOWN), NAMED(WM_LBUTTONUP),
    NAMED(WM_LBUTTONDBLCLK), NAMED(WM_RBUTTONDOWN), NAMED(WM_RBUTTONUP), NAMED(WM_RBUTTONDBLCLK),
    NAMED(WM_MBUTTONDOWN), NAMED(WM_MBUTTONUP), NAMED(WM_MBUTTONDBLCLK), NAMED(WM_PARENTNOTIFY),
    NAMED(WM_CUT), NAMED(WM_COPY), NAMED(WM_PASTE), NAMED(WM_CLEAR), NAMED(WM_UNDO), NAMED(WM_RENDERFORMAT),
    NAMED(WM_RENDERALLFORMATS), NAMED(WM_DESTROYCLIPBOARD),
};

constexpr Named kDialogMessages[] = {NAMED(DM_GETDEFID), NAMED(DM_SETDEFID)};

constexpr Named kButtonMessages[] = {
    NAMED(BM_GETCHECK), NAMED(BM_SETCHECK), NAMED(BM_GETSTATE), NAMED(BM_SETSTATE), NAMED(BM_SETSTYLE),
};

constexpr Named kStaticMessages[] = {NAMED(STM_SETICON), NAMED(STM_GETICON)};

constexpr Named kEditMessages[] = {
    NAMED(EM_GETSEL), NAMED(EM_SETSEL), NAMED(EM_GETRECT), NAMED(EM_SETRECT), NAMED(EM_SETRECTNP),
    NAMED(EM_LINESCROLL), NAMED(EM_GETMODIFY), NAMED(EM_SETMODIFY), NAMED(EM_GETLINECOUNT),
    NAMED(EM_LINEINDEX), NAMED(EM_SETHANDLE), NAMED(EM_GETHANDLE), NAMED(EM_GETTHUMB), NAMED(EM_LINELENGTH),
    NAMED(EM_REPLACESEL), NAMED(EM_GETLINE), NAMED(EM_LIMITTEXT), NAMED(EM_CANUNDO), NAMED(EM_UNDO),
    NAMED(EM_FMTLINES), NAMED(EM_LINEFROMCHAR), NAMED(EM_SETTABSTOPS), NAMED(EM_SETPASSWORDCHAR),
    NAMED(EM_EMPTYUNDOBUFFER), NAMED(EM_GETFIRSTVISIBLELINE), NAMED(EM_SETREADONLY),
    NAMED(EM_GETPASSWORDCHAR),
};

constexpr Named kListBoxMessages[] = {
    NAMED(LB_ADDSTRING), NAMED(LB_INSERTSTRING), NAMED(LB_DELETESTRING), NAMED(LB_RESETCONTENT),
    NAMED(LB_SETSEL), NAMED(LB_SETCURSEL), NAMED(LB_GETSEL), NAMED(LB_GETCURSEL), NAMED(LB_GETTEXT),
    NAMED(LB_GETTEXTLEN), NAMED(LB_GETCOUNT), NAMED(LB_SELECTSTRING), NAMED(LB_DIR), NAMED(LB_GETTOPINDEX),
    NAMED(LB_FINDSTRING), NAMED(LB_GETSELCOUNT), NAMED(LB_GETSELITEMS), NAMED(LB_SETTABSTOPS),
    NAMED(LB_GETHORIZONTALEXTENT), NAMED(LB_SETHORIZONTALEXTENT), NAMED(LB_SETCOLUMNWIDTH),
    NAMED(LB_SETTOPINDEX), NAMED(LB_GETITEMRECT), NAMED(LB_GETITEMDATA), NAMED(LB_SETITEMDATA),
    NAMED(LB_SELITEMRANGE), NAMED(LB_SETCARETINDEX), NAMED(LB_GETCARETINDEX), NAMED(LB_SETITEMHEIGHT),
    NAMED(LB_GETITEMHEIGHT), NAMED(LB_FINDSTRINGEXACT),
};

constexpr Named kComboBoxMessages[] = {
    NAMED(CB_GETEDITSEL), NAMED(CB_LIMITTEXT), NAMED(CB_SETEDITSEL), NAMED(CB_ADDSTRING),
    NAMED(CB_DELETESTRING), NAMED(CB_DIR), NAMED(CB_GETCOUNT), NAMED(CB_GETCURSEL), NAMED(CB_GETLBTEXT),
    NAMED(CB_GETLBTEXTLEN), NAMED(CB_INSERTSTRING), NAMED(CB_RESETCONTENT), NAMED(CB_FINDSTRING),
    NAMED(CB_SELECTSTRING), NAMED(CB_SETCURSEL), NAMED(CB_SHOWDROPDOWN), NAMED(CB_GETITEMDATA),
    NAMED(CB_SETITEMDATA), NAMED(CB_GETDROPPEDCONTROLRECT), NAMED(CB_SETITEMHEIGHT), NAMED(CB_GETITEMHEIGHT),
    NAMED(CB_SETEXTENDEDUI), NAMED(CB_GETEXTENDEDUI), NAMED(CB_GETDROPPEDSTATE), NAMED(CB_FINDSTRINGEXACT),
};

constexpr Named kButtonNotifications[] = {
    NAMED(BN_CLICKED), NAMED(BN_PAINT), NAMED(BN_HILITE), NAMED(BN_UNHILITE), NAMED(BN_DISABLE),
    NAMED(BN_DOUBLECLICKED),
};

constexpr Named kEditNotifications[] = {
    NAMED(EN_SETFOCUS), NAMED(EN_KILLFOCUS), NAMED(EN_CHANGE), NAMED(EN_UPDATE), NAMED(EN_ERRSPACE),
    NAMED(EN_MAXTEXT), NAMED(EN_HSCROLL), NAMED(EN_VSCROLL),
};

constexpr Named kListBoxNotifications[] = {
    NAMED(LBN_ERRSPACE), NAMED(LBN_SELCHANGE), NAMED(LBN_DBLCLK), NAMED(LBN_SELCANCEL), NAMED(LBN_SETFOCUS),
    NAMED(LBN_KILLFOCUS),
};

constexpr Named kComboBoxNotifications[] = {
    NAMED(CBN_ERRSPACE), NAMED(CBN_SELCHANGE), NAMED(CBN_DBLCLK), NAMED(CBN_SETFOCUS), NAMED(CBN_KILLFOCUS),
    NAMED(CBN_EDITCHANGE), NAMED(CBN_EDITUPDATE), NAMED(CBN_DROPDOWN), NAMED(CBN_CLOSEUP),
    NAMED(CBN_SELENDOK), NAMED(CBN_SELENDCANCEL),
};

constexpr Named kKeys[] = {
    NAMED(VK_LBUTTON), NAMED(VK_RBUTTON), NAMED(VK_CANCEL), NAMED(VK_MBUTTON), NAMED(VK_BACK), NAMED(VK_TAB),
    NAMED(VK_CLEAR), NAMED(VK_RETURN), NAMED(VK_SHIFT), NAMED(VK_CONTROL), NAMED(VK_MENU), NAMED(VK_PAUSE),
    NAMED(VK_CAPITAL), NAMED(VK_ESCAPE), NAMED(VK_SPACE), NAMED(VK_PRIOR), NAMED(VK_NEXT), NAMED(VK_END),
    NAMED(VK_HOME), NAMED(VK_LEFT), NAMED(VK_UP), NAMED(VK_RIGHT), NAMED(VK_DOWN), NAMED(VK_SELECT),
    NAMED(VK_PRINT), NAMED(VK_EXECUTE), NAMED(VK_SNAPSHOT), NAMED(VK_INSERT), NAMED(VK_DELETE), NAMED(VK_HELP),
    NAMED(VK_MULTIPLY), NAMED(VK_ADD), NAMED(VK_SEPARATOR), NAMED(VK_SUBTRACT), NAMED(VK_DECIMAL),
    NAMED(VK_DIVIDE), NAMED(VK_NUMLOCK), NAMED(VK_SCROLL), NAMED(VK_OEM_1), NAMED(VK_OEM_PLUS),
    NAMED(VK_OEM_COMMA), NAMED(VK_OEM_MINUS), NAMED(VK_OEM_PERIOD), NAMED(VK_OEM_2), NAMED(VK_OEM_3),
    NAMED(VK_OEM_4), NAMED(VK_OEM_5), NAMED(VK_OEM_6), NAMED(VK_OEM_7),
};

// The vertical and horizontal names of the same scroll codes differ only for 0, 1, 6 and 7.
constexpr const char* kVerticalScrollCodes[] = {
    "SB_LINEUP", "SB_LINEDOWN", "SB_PAGEUP", "SB_PAGEDOWN", "SB_THUMBPOSITION",
    "SB_THUMBTRACK", "SB_TOP", "SB_BOTTOM", "SB_ENDSCROLL",
};
constexpr const char* kHorizontalScrollCodes[] = {
    "SB_LINELEFT", "SB_LINERIGHT", "SB_PAGELEFT", "SB_PAGERIGHT", "SB_THUMBPOSITION",
    "SB_THUMBTRACK", "SB_LEFT", "SB_RIGHT", "SB_ENDSCROLL",
};

constexpr const char* kHitTestCodes[] = {
    "HTERROR", "HTTRANSPARENT", "HTNOWHERE", "HTCLIENT", "HTCAPTION", "HTSYSMENU", "HTSIZE", "HTMENU",
    "HTHSCROLL", "HTVSCROLL", "HTMINBUTTON", "HTMAXBUTTON", "HTLEFT", "HTRIGHT", "HTTOP", "HTTOPLEFT",
    "HTTOPRIGHT", "HTBOTTOM", "HTBOTTOMLEFT", "HTBOTTOMRIGHT",
};

constexpr const char* kCommandIds[] = {"IDOK", "IDCANCEL", "IDABORT", "IDRETRY", "IDIGNORE", "IDYES", "IDNO"};

#undef NAMED

const char* find_name(std::span<const Named> table, UINT value)
{
    for (const Named& entry : table)
        if (entry.value == value)
            return entry.name;
    return nullptr;
}

std::span<const Named> private_messages(MessageFamily family)
{
    switch (family) {
    case MessageFamily::Dialog: return kDialogMessages;
    case MessageFamily::Button: return kButtonMessages;
    case MessageFamily::Static: return kStaticMessages;
    case MessageFamily::Edit: return kEditMessages;
    case MessageFamily::ListBox: return kListBoxMessages;
    case MessageFamily::ComboBox: return kComboBoxMessages;
    case MessageFamily::Window:
    case MessageFamily::ScrollBar: break;
    }
    return {};
}

std::span<const Named> notifications(MessageFamily family)
{
    switch (family) {
    case MessageFamily::Button: return kButtonNotifications;
    case MessageFamily::Edit: return kEditNotifications;
    case MessageFamily::ListBox: return kListBoxNotifications;
    case MessageFamily::ComboBox: return kComboBoxNotifications;
    default: return {};
    }
}

} // namespace

MessageFamily family_of_class(const char* class_name)
{
    struct ClassFamily {
        const char* name;
        MessageFamily family;
    };
    static constexpr ClassFamily kClasses[] = {
        {"#32770", MessageFamily::Dialog},      {"BUTTON", MessageFamily::Button},
        {"STATIC", MessageFamily::Static},      {"EDIT", MessageFamily::Edit},
        {"LISTBOX", MessageFamily::ListBox},    {"ComboLBox", MessageFamily::ListBox},
        {"COMBOBOX", MessageFamily::ComboBox},  {"SCROLLBAR", MessageFamily::ScrollBar},
    };
    if (class_name)
        for (const ClassFamily& entry : kClasses)
            if (strcasecmp(class_name, entry.name) == 0)
                return entry.family;
    return MessageFamily::Window;
}

std::string message_name(UINT message, MessageFamily family)
{
    if (message >= WM_USER) {
        if (const char* name = find_name(private_messages(family), message))
            return name;
        return "WM_USER+" + std::to_string(message - WM_USER);
    }
    if (const char* name = find_name(kWindowMessages, message))
        return name;
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%04X", message);
    return hex;
}

const char* notification_name(WORD code, MessageFamily family)
{
    return find_name(notifications(family), code);
}

std::string key_name(WORD vk)
{
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return std::string{'\'', static_cast<char>(vk), '\''};
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return "VK_NUMPAD" + std::to_string(vk - VK_NUMPAD0);
    if (vk >= VK_F1 && vk <= VK_F16)
        return "VK_F" + std::to_string(vk - VK_F1 + 1);
    if (const char* name = find_name(kKeys, vk))
        return name;
    char hex[8];
    std::snprintf(hex, sizeof hex, "0x%02X", vk);
    return hex;
}

const char* scroll_code_name(WPARAM code, bool vertical)
{
    if (code > SB_ENDSCROLL)
        return nullptr;
    return vertical ? kVerticalScrollCodes[code] : kHorizontalScrollCodes[code];
}

const char* hit_test_name(LRESULT code)
{
    if (code < HTERROR || code > HTBOTTOMRIGHT)
        return nullptr;
    return kHitTestCodes[code - HTERROR];
}

const char* command_id_name(int id)
{
    return id >= IDOK && id <= IDNO ? kCommandIds[id - IDOK] : nullptr;
}

} // namespace win::trace
