// QBTABLELOOKUP: a page of a table of any size, served by the host while
// the dialog is open, and QBSETTABLELOOKUPFONT for the font of its lines.
//
// The call builds the column table, chooses the template from the
// configuration variables, installs the keyboard hook and creates the two
// fonts for the time the dialog runs; afterwards every text, the six
// configuration variables and the font face go back to empty or default,
// so a caller sets them before each call. The result is the chosen line's
// index on the page, -1 unless the dialog ended with OK; the host reads the
// record's number from "RecordNo".
#include "quillbox.h"
#include "quillbox/dialogs/lookup/LookupKeyboardHook.h"
#include "quillbox/dialogs/lookup/LookupState.h"
#include "quillbox/dialogs/lookup/LookupTemplates.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/Settings.h"
#include "win/windows.h"

#include <cmath>

namespace quillbox {
namespace {

constexpr double kFontHeightFactor = 1.33;
constexpr int kHeadingPoints = 8;
constexpr int kBold = 700;
constexpr int kNormal = 400;

const char* const kConfigurationVariables[] = {"TableLookupNoDetail",    "TableLookupUserButton1",
                                                "TableLookupUserButton2", "TableLookupUserButton3",
                                                "TableLookupUserButton4", "AlwaysSearch"};

int font_height(int points)
{
    return static_cast<int>(std::trunc(-points * kFontHeightFactor));
}

win::HFONT create_font(int points, int weight, const char* face)
{
    return win::CreateFont(font_height(points), 0, 0, 0, weight, 0, 0, 0, 0, 0, 0, 0, 0, face);
}

const char* choose_template()
{
    return lookup_template({QBGETSTRINGVAR("TableLookupNoDetail"), QBGETSTRINGVAR("TableLookupUserButton1"),
                            QBGETSTRINGVAR("TableLookupUserButton3"), QBGETSTRINGVAR("TableLookupUserButton4")});
}

int run_lookup_dialog(const char* template_name)
{
    LookupState& lookup = *g_lookup;
    LookupKeyboardHook hook;
    lookup.heading_font = create_font(kHeadingPoints, kBold, kDefaultLookupFace);
    lookup.list_font = create_font(lookup.font_size, lookup.font_bold ? kBold : kNormal, lookup.font_face.c_str());
    const int result = RunDialog(template_name, lookup.host, reinterpret_cast<win::DLGPROC>(&TABLELOOKUPLISTDLG));
    win::DeleteObject(lookup.heading_font);
    win::DeleteObject(lookup.list_font);
    lookup.heading_font = 0;
    lookup.list_font = 0;
    return result;
}

void reset_after_call()
{
    LookupState& lookup = *g_lookup;
    reset_list_settings();
    lookup.columns.reset();
    lookup.dialog = 0;
    lookup.scroll_bar = 0;
    lookup.title.clear();
    lookup.page_text.clear();
    lookup.key_field.clear();
    lookup.key_label.clear();
    lookup.last_search_text.clear();
    lookup.font_face = kDefaultLookupFace;
    for (const char* name : kConfigurationVariables)
        QBSETSTRINGVAR(name, "");
}

} // namespace
} // namespace quillbox

extern "C" {

int16_t QBTABLELOOKUP(uint16_t host_window, const char* title, const char* initial_page, const char* columns,
                      const char* key_field)
{
    using namespace quillbox;
    LookupState& lookup = *g_lookup;
    lookup.title = title ? title : "";
    lookup.page_text = initial_page ? initial_page : "";
    lookup.key_field = key_field ? key_field : "";
    lookup.host = host_window;
    lookup.columns.emplace(columns);
    lookup.control_key_down = 0;
    // Only a dialog that ended with OK has a chosen line: one that could not
    // open, or was ended another way, reports none.
    if (run_lookup_dialog(choose_template()) != 1)
        lookup.selected_line = -1;
    reset_after_call();
    return lookup.selected_line;
}

void QBSETTABLELOOKUPFONT(const char* face, int16_t size, int16_t bold)
{
    using namespace quillbox;
    g_lookup->font_face = face ? face : "";
    g_lookup->font_size = size;
    g_lookup->font_bold = bold;
}

} // extern "C"
