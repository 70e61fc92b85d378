// The library's 50 dialog templates, loaded by name from its compiled
// resources as the dialog manager loads them: the controls, ids, classes and
// styles the dialogs rely on, the shared conventions, and the numbering.
#include "quillbox/resources/QuillboxResources.h"
#include "win/windows.h"
#include "win/kernel/resource/resource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Windows style values, written out here rather than taken from the compiler.
constexpr uint32_t WS_POPUP = 0x80000000, WS_CHILD = 0x40000000, WS_VISIBLE = 0x10000000,
                   WS_CAPTION = 0x00C00000, WS_BORDER = 0x00800000, WS_VSCROLL = 0x00200000,
                   WS_HSCROLL = 0x00100000, WS_SYSMENU = 0x00080000, WS_GROUP = 0x00020000,
                   WS_TABSTOP = 0x00010000;
constexpr uint32_t DS_SETFONT = 0x40, DS_MODALFRAME = 0x80;
constexpr uint32_t BS_TYPE = 0x0F, BS_PUSHBUTTON = 0, BS_DEFPUSHBUTTON = 1, BS_AUTOCHECKBOX = 3,
                   BS_GROUPBOX = 7, BS_AUTORADIOBUTTON = 9;
constexpr uint32_t ES_MULTILINE = 0x4, ES_PASSWORD = 0x20, ES_AUTOVSCROLL = 0x40, ES_AUTOHSCROLL = 0x80,
                   ES_READONLY = 0x800, ES_WANTRETURN = 0x1000;
constexpr uint32_t SS_TYPE = 0x0F, SS_LEFT = 0, SS_CENTER = 1, SS_NOPREFIX = 0x80;
constexpr uint32_t LBS_NOTIFY = 0x1, LBS_SORT = 0x2, LBS_MULTIPLESEL = 0x8, LBS_USETABSTOPS = 0x80,
                   LBS_EXTENDEDSEL = 0x800;
constexpr uint32_t CBS_TYPE = 0x3, CBS_DROPDOWNLIST = 0x3, CBS_SORT = 0x100;
constexpr uint32_t SBS_VERT = 0x1;

constexpr const char* kTemplateNames[] = {
    "MSGATTENTION", "MSGATTENTION_CENTER", "MSGINFO", "MSGINFO_CENTER", "MSGOKCANCEL",
    "MSGOKCANCEL_CENTER", "MSGSTOP",
    "DROPDOWN_LIST", "DROPDOWN_LISTINT", "DROPDOWN_LISTNOSORT", "DROPDOWN_LISTWIDE", "DROPDOWN_LISTWIDENOSORT",
    "LIST", "LISTINT", "LISTWIDE", "LISTWIDE_NOSORT", "LIST_NOSORT", "TWOCOLUMNLIST", "TWOCOLUMNLISTINT",
    "TWOCOLUMNLISTINTWIDE", "TWOCOLUMNLISTWIDE", "TWOCOLUMNLISTWIDE_NOSORT", "TWOCOLUMNLIST_NOSORT",
    "VIEWTABLEFIELDS",
    "GETMULTFROMLIST", "GETMULTFROMLISTWIDE", "GETMULTFROMLISTWIDENOSORT", "GETMULTFROMLIST_NOSORT",
    "CHECKBOXES", "CHECKBOXESWIDE",
    "TABLELOOKUP", "TABLELOOKUPDETAIL", "TABLELOOKUPUSER", "TABLELOOKUPUSER4", "TABLELOOKUPUSERDETAIL",
    "TABLELOOKUPUSERDETAIL3",
    "GETSTR", "GETPASSWORD", "GETLINES", "GETLINESWRAP", "VIEWLINES", "VIEWLINESWRAP",
    "LOGIN", "SEARCH", "SEARCHSORT",
    "GETOPEN_FILENAME", "GETOPEN_FILENAMES", "GETOPEN_FILENAMESW", "GETOPEN_FILENAMEW",
    "COMMUNICATION",
};

class LibraryTemplates : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const auto bytes = quillbox::quillbox_resources();
        s_instance = win::register_module({"QBTEMPLATES", nullptr, 0, bytes.data(), bytes.size()});
    }
    static void TearDownTestSuite() { win::unregister_module(s_instance); }

    static win::DialogTemplate load(const char* name)
    {
        win::DialogTemplate dialog;
        const win::TemplateError error = win::load_dialog_template(s_instance, name, dialog);
        EXPECT_EQ(error, win::TemplateError::None) << name << ": " << win::template_error_text(error);
        return dialog;
    }

    static win::HINSTANCE s_instance;
};

win::HINSTANCE LibraryTemplates::s_instance = 0;

const win::DialogItemTemplate* item(const win::DialogTemplate& dialog, win::WORD id)
{
    for (const auto& candidate : dialog.items)
        if (candidate.id == id)
            return &candidate;
    return nullptr;
}

// ---- What the dialogs address -----------------------------------------------

enum Kind { Button, Edit, Static, ListBox, ScrollBar, ComboBox, RunBtnII, BorBtn, BorShade };

struct Control {
    win::WORD id;
    Kind kind;
    uint32_t required;   // style bits that must be set
    uint32_t forbidden;  // style bits that must be clear
    const char* text;    // null: not checked
    short x = -1, y = -1, cx = -1, cy = -1; // -1: not checked
};

struct Expectation {
    const char* name;
    const char* caption;
    short cx, cy;
    const char* face;
    std::vector<Control> controls;
};

const char* class_of(Kind kind)
{
    static const char* const kNames[] = {"BUTTON", "EDIT", "STATIC", "LISTBOX", "SCROLLBAR", "COMBOBOX",
                                         "RunBtnII", "BorBtn", "BorShade"};
    return kNames[kind];
}

constexpr uint32_t kListStyle = WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS;
constexpr uint32_t kMultiStyle = WS_BORDER | WS_VSCROLL | WS_HSCROLL | LBS_NOTIFY | LBS_MULTIPLESEL | LBS_EXTENDEDSEL;

std::vector<Expectation> message_expectations()
{
    struct Row { const char* name; win::WORD icon; const char* icon_text; uint32_t align; short okx, oky, cancelx; };
    const Row rows[] = {
        {"MSGATTENTION", 903, "", SS_LEFT, 84, 97, -1},
        {"MSGATTENTION_CENTER", 903, "", SS_CENTER, 83, 96, -1},
        {"MSGINFO", 904, "", SS_LEFT, 84, 96, -1},
        {"MSGINFO_CENTER", 904, "", SS_CENTER, 83, 96, -1},
        {"MSGOKCANCEL", 904, "4", SS_LEFT, 52, 96, 112},
        {"MSGOKCANCEL_CENTER", 904, "4", SS_LEFT, 54, 96, 114},
        {"MSGSTOP", 901, "", SS_LEFT, 84, 96, -1},
    };
    std::vector<Expectation> out;
    for (const Row& r : rows) {
        Expectation e {r.name, "Warning", 221, 122, "MS Sans Serif", {
            {r.icon, BorBtn, 0, 0, r.icon_text, 16, 19, 29, 45},
            {101, Static, SS_NOPREFIX | r.align, WS_VSCROLL | WS_HSCROLL, nullptr, 48, 21, 155, 60},
            {1, RunBtnII, BS_DEFPUSHBUTTON, 0, "OK", r.okx, r.oky, 50, 18},
        }};
        if (r.cancelx >= 0)
            e.controls.push_back({2, RunBtnII, 0, 0, "Cancel", r.cancelx, r.oky, 50, 18});
        out.push_back(e);
    }
    return out;
}

std::vector<Expectation> list_expectations()
{
    std::vector<Expectation> out;
    struct Drop { const char* name; short cx, cy, x, y, lcx, lcy; bool sort; };
    for (const Drop& d : {Drop {"DROPDOWN_LIST", 143, 78, 15, 12, 112, 92, true},
                          Drop {"DROPDOWN_LISTNOSORT", 143, 78, 15, 12, 112, 92, false},
                          Drop {"DROPDOWN_LISTWIDE", 202, 78, 15, 12, 174, 92, true},
                          Drop {"DROPDOWN_LISTWIDENOSORT", 202, 78, 15, 12, 174, 92, false},
                          Drop {"DROPDOWN_LISTINT", 111, 69, 7, 11, 97, 77, false}})
        out.push_back({d.name, "Please Select", d.cx, d.cy, "MS Sans Serif", {
            {104, ComboBox, CBS_DROPDOWNLIST | WS_TABSTOP, d.sort ? 0 : CBS_SORT, nullptr, d.x, d.y, d.lcx, d.lcy},
            {103, BorShade, 0, 0, nullptr},
        }});

    struct List { const char* name; short cx, cy, x, y, lcx, lcy; bool sort; short h1, h2; bool cancel; };
    for (const List& l : {List {"LIST", 111, 145, 5, 6, 100, 107, true, -1, -1, true},
                          List {"LIST_NOSORT", 111, 145, 5, 6, 100, 107, false, -1, -1, true},
                          List {"LISTINT", 114, 145, 6, 6, 102, 107, false, -1, -1, true},
                          List {"LISTWIDE", 180, 145, 6, 7, 168, 108, true, -1, -1, true},
                          List {"LISTWIDE_NOSORT", 180, 145, 6, 7, 168, 108, false, -1, -1, true},
                          List {"TWOCOLUMNLIST", 180, 145, 6, 15, 168, 100, true, 6, 69, true},
                          List {"TWOCOLUMNLIST_NOSORT", 180, 145, 6, 15, 168, 100, false, 6, 69, true},
                          List {"TWOCOLUMNLISTINT", 180, 145, 6, 15, 168, 100, false, 6, 69, true},
                          List {"TWOCOLUMNLISTWIDE", 247, 145, 6, 15, 234, 100, true, 6, 96, true},
                          List {"TWOCOLUMNLISTWIDE_NOSORT", 247, 145, 6, 15, 234, 100, false, 6, 96, true},
                          List {"TWOCOLUMNLISTINTWIDE", 247, 145, 6, 15, 234, 100, false, 6, 69, true},
                          List {"VIEWTABLEFIELDS", 317, 147, 6, 15, 303, 100, true, 6, 96, false}}) {
        Expectation e {l.name, "Please Select", l.cx, l.cy, "MS Sans Serif", {
            {105, ListBox, kListStyle, l.sort ? 0 : LBS_SORT, nullptr, l.x, l.y, l.lcx, l.lcy},
        }};
        if (l.h1 >= 0) {
            e.controls.push_back({200, Static, SS_LEFT, 0, "ColHeading", l.h1, 4, 49, 8});
            e.controls.push_back({201, Static, SS_LEFT, 0, "ColHeading", l.h2, 4, 49, 8});
        }
        if (l.cancel)
            e.controls.push_back({2, RunBtnII, 0, 0, "Cancel"});
        out.push_back(e);
    }

    struct Multi { const char* name; short cx, x1, y1, x2, lcx, bx; bool sort; };
    for (const Multi& m : {Multi {"GETMULTFROMLIST", 235, 7, 18, 136, 89, 108, true},
                           Multi {"GETMULTFROMLIST_NOSORT", 235, 7, 18, 136, 89, 108, false},
                           Multi {"GETMULTFROMLISTWIDE", 304, 11, 19, 171, 125, 145, true},
                           Multi {"GETMULTFROMLISTWIDENOSORT", 304, 11, 19, 171, 125, 145, false}})
        out.push_back({m.name, "Make Selection", m.cx, 148, "MS Sans Serif", {
            {101, ListBox, kMultiStyle, m.sort ? 0 : LBS_SORT, nullptr, m.x1, m.y1, m.lcx, 88},
            {102, ListBox, kMultiStyle, m.sort ? 0 : LBS_SORT, nullptr, m.x2, m.y1, m.lcx, 88},
            {103, Button, BS_GROUPBOX, 0, "Available Selections"},
            {104, Button, BS_GROUPBOX, 0, "Currently Selected"},
            {105, Button, WS_TABSTOP, 0, " >>", m.bx, 22, 16, 14},
            {106, Button, WS_TABSTOP, 0, " << ", m.bx, 83, 16, 14},
            {2, RunBtnII, 0, 0, "Cancel"},
        }});
    return out;
}

std::vector<Expectation> check_box_expectations()
{
    struct Row { const char* name; short cx, box_width, group_width, bx, y1, y2, y3, y4, okx; };
    std::vector<Expectation> out;
    for (const Row& r : {Row {"CHECKBOXES", 141, 66, 78, 89, 11, 24, 47, 60, 87},
                         Row {"CHECKBOXESWIDE", 202, 127, 140, 151, 9, 22, 45, 58, 149}}) {
        Expectation e {r.name, "", r.cx, 163, "Helv", {
            {103, Button, BS_GROUPBOX, 0, "", 5, 4, r.group_width, 152},
            {104, Button, 0, 0, "&Select All", r.bx, r.y1, 46, 14},
            {105, Button, 0, 0, "&Unselect All", r.bx, r.y2, 46, 14},
            {102, Button, 0, 0, "&Prev", r.bx, r.y3, 46, 14},
            {101, Button, 0, 0, "&Next", r.bx, r.y4, 46, 14},
            {1, RunBtnII, BS_DEFPUSHBUTTON, 0, "OK", r.okx, 114, 50, 18},
            {2, RunBtnII, 0, 0, "Cancel", r.okx, 138, 50, 18},
        }};
        for (short j = 0; j < 14; ++j)
            e.controls.push_back({static_cast<win::WORD>(201 + j), Button, BS_AUTOCHECKBOX | WS_TABSTOP, 0, nullptr,
                                  13, static_cast<short>(13 + 10 * j), r.box_width, 10});
        out.push_back(e);
    }
    return out;
}

std::vector<Expectation> lookup_expectations()
{
    struct User { win::WORD id; short x; };
    struct Row {
        const char* name; short cy; const char* view; short vx, vy, vcx;
        std::vector<User> users; short ucx; short counter_x, counter_y;
    };
    const Row rows[] = {
        {"TABLELOOKUP", 191, nullptr, 0, 0, 0, {}, 0, 8, 170},
        {"TABLELOOKUPDETAIL", 191, "&View Current Record", 10, 166, 79, {}, 0, 100, 170},
        {"TABLELOOKUPUSER", 216, nullptr, 0, 0, 0, {{115, 9}, {116, 78}, {117, 146}}, 60, 225, 165},
        {"TABLELOOKUPUSER4", 214, nullptr, 0, 0, 0, {{115, 9}, {116, 90}, {117, 171}, {118, 252}}, 63, 9, 193},
        {"TABLELOOKUPUSERDETAIL", 216, "&View Current", 11, 162, 60, {{115, 79}, {116, 147}}, 60, 225, 165},
        {"TABLELOOKUPUSERDETAIL3", 214, "&View Current", 9, 162, 63, {{115, 90}, {116, 171}, {117, 252}}, 63, 9, 193},
    };
    std::vector<Expectation> out;
    for (const Row& r : rows) {
        Expectation e {r.name, "Please Select", 326, r.cy, "MS Sans Serif", {
            {101, Edit, ES_AUTOHSCROLL | WS_TABSTOP, 0, nullptr, 9, 17},
            {102, ComboBox, CBS_DROPDOWNLIST | CBS_SORT, 0, nullptr, 114, 17},
            {105, ListBox, LBS_NOTIFY | LBS_USETABSTOPS | WS_BORDER, LBS_SORT | WS_VSCROLL, nullptr, 9, 50, 298, 100},
            {103, ScrollBar, SBS_VERT, 0, nullptr, 310, 49, 9, 97},
            {111, Button, WS_TABSTOP, 0, "Find &Prev", 234, 14, 39, 14},
            {112, Button, WS_TABSTOP, 0, "Find &Next", 273, 14, 39, 14},
            {113, Static, SS_CENTER, 0, nullptr, r.counter_x, r.counter_y},
            {2, RunBtnII, 0, 0, "Cancel"},
        }};
        if (r.view)
            e.controls.push_back({114, Button, WS_VISIBLE, 0, r.view, r.vx, r.vy, r.vcx, 14});
        // The user buttons stay hidden until the caller names them.
        static const char* const kUserTexts[] = {"UserButton1", "UserButton2", "UserButton3", "UserButton4"};
        for (const User& u : r.users)
            e.controls.push_back({u.id, Button, WS_TABSTOP, WS_VISIBLE, kUserTexts[u.id - 115], u.x, 162, r.ucx, 14});
        out.push_back(e);
    }
    return out;
}

std::vector<Expectation> entry_expectations()
{
    constexpr uint32_t kOneLine = ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
    constexpr uint32_t kLines = ES_MULTILINE | WS_BORDER | WS_VSCROLL | ES_WANTRETURN;
    return {
        {"GETSTR", "Enter String", 167, 72, "MS Sans Serif", {
            {102, Edit, kOneLine, ES_PASSWORD | ES_MULTILINE, nullptr, 13, 13, 137, 12},
            {103, BorShade, 0, 0, nullptr},
            {2, RunBtnII, 0, 0, "Cancel"}}},
        {"GETPASSWORD", "Enter String", 167, 72, "MS Sans Serif", {
            {102, Edit, kOneLine | ES_PASSWORD, ES_MULTILINE, nullptr, 13, 13, 139, 12},
            {103, BorShade, 0, 0, nullptr},
            {2, RunBtnII, 0, 0, "Cancel"}}},
        {"GETLINES", "Enter String", 303, 203, "MS Sans Serif", {
            {102, Edit, kLines | ES_AUTOHSCROLL, ES_READONLY, nullptr, 3, 2, 299, 166},
            {2, RunBtnII, 0, 0, "Cancel"}}},
        {"GETLINESWRAP", "Enter String", 303, 203, "MS Sans Serif", {
            {102, Edit, kLines, ES_AUTOHSCROLL | WS_HSCROLL | ES_READONLY, nullptr, 3, 2, 299, 166},
            {2, RunBtnII, 0, 0, "Cancel"}}},
        {"VIEWLINES", nullptr, -1, -1, "MS Sans Serif", {
            {101, Edit, ES_MULTILINE | ES_READONLY | WS_VSCROLL | ES_AUTOHSCROLL, 0, nullptr}}},
        {"VIEWLINESWRAP", nullptr, -1, -1, "MS Sans Serif", {
            {101, Edit, ES_MULTILINE | ES_READONLY | WS_VSCROLL, ES_AUTOHSCROLL, nullptr}}},
        {"LOGIN", "Login", -1, -1, "MS Sans Serif", {
            {101, Edit, WS_TABSTOP, ES_PASSWORD, nullptr},
            {102, Edit, WS_TABSTOP | ES_PASSWORD, 0, nullptr},
            {2, RunBtnII, 0, 0, "Cancel"}}},
    };
}

std::vector<Expectation> search_browser_comm_expectations()
{
    std::vector<Expectation> out;
    for (bool sorted : {false, true})
        out.push_back({sorted ? "SEARCHSORT" : "SEARCH", "Locate Value", -1, -1, "MS Sans Serif", {
            {514, Edit, WS_TABSTOP, 0, nullptr},
            {516, Button, BS_AUTOCHECKBOX, 0, "&Case-sensitive"},
            {517, Button, BS_AUTORADIOBUTTON | WS_GROUP, 0, "&Exact Match"},
            {518, Button, BS_AUTORADIOBUTTON, WS_GROUP, "Pattern Match (..)"},
            {513, ComboBox, CBS_DROPDOWNLIST, sorted ? 0 : CBS_SORT, nullptr},
            {2, RunBtnII, 0, 0, "Cancel"}}});

    struct Browser { const char* name; bool multi, aliases; };
    for (const Browser& b : {Browser {"GETOPEN_FILENAME", false, true}, Browser {"GETOPEN_FILENAMES", true, true},
                             Browser {"GETOPEN_FILENAMEW", false, false}, Browser {"GETOPEN_FILENAMESW", true, false}}) {
        Expectation e {b.name, "Scrivo for Paradox - Select Files", -1, -1, "MS Sans Serif", {
            {16, Edit, WS_TABSTOP, 0, nullptr},
            {18, ListBox, LBS_SORT | WS_HSCROLL | (b.multi ? LBS_EXTENDEDSEL : 0), b.multi ? 0 : LBS_EXTENDEDSEL | LBS_MULTIPLESEL, nullptr},
            {21, ComboBox, CBS_DROPDOWNLIST, CBS_SORT, nullptr},
            {17, Static, 0, 0, nullptr},
            {19, ListBox, LBS_SORT, LBS_EXTENDEDSEL | LBS_MULTIPLESEL, nullptr},
            {20, ComboBox, CBS_DROPDOWNLIST, 0, nullptr},
            {2, RunBtnII, 0, 0, "Cancel"}}};
        if (b.aliases)
            e.controls.push_back({26, ComboBox, CBS_DROPDOWNLIST | CBS_SORT, 0, nullptr});
        else {
            e.controls.push_back({22, Button, BS_GROUPBOX, 0, nullptr});
            e.controls.push_back({23, Button, BS_GROUPBOX, 0, nullptr});
        }
        out.push_back(e);
    }

    Expectation comm {"COMMUNICATION", "Communications", -1, -1, "MS Sans Serif", {
        {61, ListBox, 0, 0, nullptr},
        {2, RunBtnII, 0, 0, "Cancel"}}};
    const struct { win::WORD id; const char* text; bool first; } radios[] = {
        {11, "110", true}, {12, "300", false}, {13, "600", false}, {14, "1200", false}, {15, "2400", false},
        {16, "4800", false}, {17, "9600", false}, {18, "19200", false}, {24, "7", true}, {25, "8", false},
        {31, "1", true}, {33, "2", false}, {41, "None", true}, {42, "Odd", false}, {43, "Even", false},
    };
    for (const auto& r : radios)
        comm.controls.push_back({r.id, Button, BS_AUTORADIOBUTTON | (r.first ? WS_GROUP | WS_TABSTOP : 0),
                                 r.first ? 0 : WS_GROUP, r.text});
    out.push_back(comm);
    return out;
}

std::vector<Expectation> all_expectations()
{
    std::vector<Expectation> all;
    for (auto part : {message_expectations(), list_expectations(), check_box_expectations(), lookup_expectations(),
                      entry_expectations(), search_browser_comm_expectations()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The required bits must be set and the forbidden ones clear; for buttons,
// statics and combo boxes the type field (the low bits) must equal the
// required type exactly, since those types are values, not flags.
void check_style(const Control& c, uint32_t style)
{
    EXPECT_EQ(style & c.required, c.required) << std::hex << style;
    EXPECT_EQ(style & c.forbidden, 0u) << std::hex << style;
    if (c.kind == Button || c.kind == RunBtnII) {
        EXPECT_EQ(style & BS_TYPE, c.required & BS_TYPE) << "button type";
    } else if (c.kind == Static) {
        EXPECT_EQ(style & SS_TYPE, c.required & SS_TYPE) << "static type";
    } else if (c.kind == ComboBox) {
        EXPECT_EQ(style & CBS_TYPE, CBS_DROPDOWNLIST) << "combo box type";
    }
}

TEST_F(LibraryTemplates, ExpectationsCoverEveryTemplateOnce)
{
    std::vector<std::string> expected;
    for (const auto& e : all_expectations())
        expected.push_back(e.name);
    std::vector<std::string> names(std::begin(kTemplateNames), std::end(kTemplateNames));
    std::sort(expected.begin(), expected.end());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(expected, names);
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
}

TEST_F(LibraryTemplates, ControlsIdsClassesAndStyles)
{
    for (const Expectation& e : all_expectations()) {
        SCOPED_TRACE(e.name);
        const win::DialogTemplate dialog = load(e.name);
        if (e.caption) {
            EXPECT_EQ(dialog.caption, e.caption);
        }
        if (e.cx >= 0) {
            EXPECT_EQ(dialog.cx, e.cx);
            EXPECT_EQ(dialog.cy, e.cy);
        }
        EXPECT_EQ(dialog.face, e.face);
        for (const Control& c : e.controls) {
            SCOPED_TRACE("control " + std::to_string(c.id));
            const win::DialogItemTemplate* found = item(dialog, c.id);
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->class_name, class_of(c.kind));
            check_style(c, found->style);
            if (c.text) {
                EXPECT_EQ(found->text, c.text);
            }
            const short want[] = {c.x, c.y, c.cx, c.cy};
            const short have[] = {found->x, found->y, found->cx, found->cy};
            for (int i = 0; i < 4; ++i) {
                if (want[i] >= 0) {
                    EXPECT_EQ(have[i], want[i]) << "x, y, cx, cy [" << i << "]";
                }
            }
        }
    }
}

TEST_F(LibraryTemplates, SharedConventions)
{
    constexpr uint32_t kFrame = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
    for (const char* name : kTemplateNames) {
        SCOPED_TRACE(name);
        const win::DialogTemplate dialog = load(name);
        EXPECT_EQ(dialog.style & kFrame, kFrame);
        EXPECT_EQ(dialog.point_size, 8);
        EXPECT_TRUE(dialog.face == "MS Sans Serif" || dialog.face == "Helv") << dialog.face;
        EXPECT_TRUE(dialog.menu.empty());
        EXPECT_TRUE(dialog.class_name.empty());

        const win::DialogItemTemplate* ok = item(dialog, 1);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->class_name, "RunBtnII");
        EXPECT_EQ(ok->text, "OK");
        EXPECT_EQ(ok->style & BS_TYPE, BS_DEFPUSHBUTTON);
        EXPECT_EQ(ok->style & (WS_VISIBLE | WS_TABSTOP), WS_VISIBLE | WS_TABSTOP);
        if (const win::DialogItemTemplate* cancel = item(dialog, 2)) {
            EXPECT_EQ(cancel->class_name, "RunBtnII");
            EXPECT_EQ(cancel->style & BS_TYPE, BS_PUSHBUTTON);
        }
        // Only OK is a default button, and every control is a visible child
        // within the dialog (a combo box's height includes its dropped list).
        for (const auto& control : dialog.items) {
            SCOPED_TRACE("control " + std::to_string(control.id));
            EXPECT_TRUE(control.style & WS_CHILD);
            if (control.id != 1 && (control.class_name == "BUTTON" || control.class_name == "RunBtnII")) {
                EXPECT_NE(control.style & BS_TYPE, BS_DEFPUSHBUTTON);
            }
            EXPECT_GE(control.x, 0);
            EXPECT_GE(control.y, 0);
            EXPECT_LE(control.x + control.cx, dialog.cx);
            if (control.class_name != "COMBOBOX") {
                EXPECT_LE(control.y + control.cy, dialog.cy);
            }
        }
    }
}

TEST_F(LibraryTemplates, TheFirstTabStopIsWhereTheDialogWantsTheFocus)
{
    // WM_INITDIALOG returning TRUE focuses the first tab stop.
    const struct { const char* name; win::WORD id; } cases[] = {
        {"GETSTR", 102}, {"GETLINES", 102}, {"LOGIN", 101}, {"TABLELOOKUP", 101}, {"GETOPEN_FILENAME", 16},
        {"GETOPEN_FILENAMESW", 16}, {"LIST", 105}, {"DROPDOWN_LIST", 104}, {"MSGATTENTION", 1}, {"SEARCH", 514},
    };
    for (const auto& c : cases) {
        const win::DialogTemplate dialog = load(c.name);
        auto first = std::find_if(dialog.items.begin(), dialog.items.end(),
                                  [](const auto& control) { return control.style & WS_TABSTOP; });
        ASSERT_NE(first, dialog.items.end()) << c.name;
        EXPECT_EQ(first->id, c.id) << c.name;
    }
}

TEST_F(LibraryTemplates, NumbersFollowTheByteOrderOfTheNames)
{
    std::vector<std::string> names(std::begin(kTemplateNames), std::end(kTemplateNames));
    std::sort(names.begin(), names.end());
    for (size_t i = 0; i < names.size(); ++i) {
        const auto by_name = win::find_resource_bytes(s_instance, names[i].c_str(), win::RT_DIALOG);
        const auto by_number =
            win::find_resource_bytes(s_instance, win::MAKEINTRESOURCE(static_cast<win::WORD>(i + 1)), win::RT_DIALOG);
        ASSERT_FALSE(by_name.empty()) << names[i];
        EXPECT_EQ(by_name.data(), by_number.data()) << names[i] << " is not number " << i + 1;
    }
    EXPECT_TRUE(win::find_resource_bytes(s_instance, win::MAKEINTRESOURCE(51), win::RT_DIALOG).empty());
}

TEST_F(LibraryTemplates, NameTableLayout)
{
    std::vector<std::string> names(std::begin(kTemplateNames), std::end(kTemplateNames));
    std::sort(names.begin(), names.end());
    const auto table = win::find_resource_bytes(s_instance, win::MAKEINTRESOURCE(1), win::RT_NAMETABLE);
    ASSERT_FALSE(table.empty());
    auto word = [&](size_t at) { return static_cast<win::WORD>(table[at] | (table[at + 1] << 8)); };
    size_t offset = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        SCOPED_TRACE(names[i]);
        ASSERT_LE(offset + 8, table.size());
        const size_t length = word(offset);
        EXPECT_EQ(length, 2 + 2 + 2 + 1 + names[i].size() + 1);
        EXPECT_EQ(word(offset + 2), 5);
        EXPECT_EQ(word(offset + 4), 0x8000 | (i + 1));
        EXPECT_EQ(table[offset + 6], 0);
        ASSERT_LE(offset + length, table.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(&table[offset + 7])), names[i]);
        offset += length;
    }
    ASSERT_EQ(offset + 2, table.size());
    EXPECT_EQ(word(offset), 0);
}

TEST_F(LibraryTemplates, TemplateNamesIgnoreCase)
{
    const auto upper = win::find_resource_bytes(s_instance, "GETOPEN_FILENAMESW", win::RT_DIALOG);
    const auto mixed = win::find_resource_bytes(s_instance, "GetOpen_FileNamesW", win::RT_DIALOG);
    ASSERT_FALSE(upper.empty());
    EXPECT_EQ(upper.data(), mixed.data());
    EXPECT_TRUE(win::find_resource_bytes(s_instance, "NOSUCHTEMPLATE", win::RT_DIALOG).empty());
}

} // namespace
