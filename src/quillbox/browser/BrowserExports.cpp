// The four file browser exports and the six setters and getters around them.
//
//   export               | multiple selection | aliases | template
//   QBGETOPENFILENAME    | no                 | yes     | "GETOPEN_FILENAME"
//   QBGETOPENFILENAMES   | yes                | yes     | "GETOPEN_FILENAMES"
//   QBGETOPENFILENAMEW   | no                 | no      | "GETOPEN_FILENAMEW"
//   QBGETOPENFILENAMESW  | yes                | no      | "GETOPEN_FILENAMESW"
#include "quillbox.h"
#include "quillbox/browser/AliasTable.h"
#include "quillbox/browser/BrowserDialog.h"
#include "quillbox/browser/BrowserHelpHook.h"
#include "quillbox/browser/BrowserPaths.h"
#include "quillbox/browser/BrowserState.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/text/TextTokenizer.h"

namespace quillbox {
namespace {

struct BrowserVariant {
    const char* template_name;
    bool multiple_selection;
    bool alias_aware;
};

constexpr BrowserVariant kSingle {"GETOPEN_FILENAME", false, true};
constexpr BrowserVariant kMultiple {"GETOPEN_FILENAMES", true, true};
constexpr BrowserVariant kSingleNoAliases {"GETOPEN_FILENAMEW", false, false};
constexpr BrowserVariant kMultipleNoAliases {"GETOPEN_FILENAMESW", true, false};

// The caller's start path, else where the last call ended, else the working directory.
TextString choose_start_path(const char* start_path)
{
    const BrowserState& browser = *g_browser;
    TextString chosen(start_path);
    if (!chosen.empty())
        return chosen;
    if (!browser.alias_result.empty())
        return browser.alias_result;
    if (!browser.drive.empty())
        return browser_base_path();
    if (!browser.start_path.empty())
        return browser.start_path;
    return TextString(":work:");
}

// Pairs of lines: a name, then its pattern list; a last name without one is ignored.
void fill_filter_table(const char* filters)
{
    PairTable& table = g_browser->filter_table;
    table.clear();
    if (filters && *filters) {
        TextTokenizer lines(filters, "\n");
        TextString name, patterns;
        while (lines.next(name) && lines.next(patterns))
            table.add(name, patterns);
        return;
    }
    table.add(TextString("Paradox Files (*.*)"), TextString("*.*"));
}

const char* open_browser(const BrowserVariant& variant, win::HWND parent, const char* start_path,
                         const char* initial_selection, const char* filters)
{
    BrowserState& browser = *g_browser;
    browser.initial_selection = TextString(initial_selection);
    browser.start_path = choose_start_path(start_path);
    browser.multiple_selection = variant.multiple_selection;
    browser.alias_aware = variant.alias_aware;
    if (variant.alias_aware)
        LoadAliasTable();
    fill_filter_table(filters);
    int ended;
    {
        BrowserHelpHook hook;
        ended = RunDialog(variant.template_name, parent, browser_dialog_procedure);
    }
    // A dialog that never ran chose nothing: the last call's path is no answer.
    if (ended == -1)
        browser.result.clear();
    browser.result.to_lower();
    return browser.result.c_str();
}

} // namespace
} // namespace quillbox

using namespace quillbox;

extern "C" {

const char* QBGETOPENFILENAME(uint16_t parent, const char* start_path, const char* initial_selection, const char* filters)
{
    return open_browser(kSingle, parent, start_path, initial_selection, filters);
}

const char* QBGETOPENFILENAMES(uint16_t parent, const char* start_path, const char* initial_selection, const char* filters)
{
    return open_browser(kMultiple, parent, start_path, initial_selection, filters);
}

const char* QBGETOPENFILENAMEW(uint16_t parent, const char* start_path, const char* initial_selection, const char* filters)
{
    return open_browser(kSingleNoAliases, parent, start_path, initial_selection, filters);
}

const char* QBGETOPENFILENAMESW(uint16_t parent, const char* start_path, const char* initial_selection,
                                const char* filters)
{
    return open_browser(kMultipleNoAliases, parent, start_path, initial_selection, filters);
}

const char* QBGETOPENFILENAME_GETPATH(void)
{
    BrowserState& browser = *g_browser;
    browser.result = browser_base_path();
    browser.result.to_lower();
    return browser.result.c_str();
}

const char* QBGETOPENFILENAME_GETALIAS(void)
{
    return g_browser->alias_result.c_str();
}

// A negative index reads slot 0, and so does one beyond the filters of the last call.
const char* QBGETOPENFILENAME_GETFILTERNAME(void)
{
    const BrowserState& browser = *g_browser;
    const TextPair* filter = browser.filter_table.find_slot(browser.filter_index);
    return filter ? filter->name.c_str() : browser.filter_table.at(0).name.c_str();
}

int16_t QBGETOPENFILENAME_GETFILTER(void)
{
    return g_browser->filter_index;
}

void QBGETOPENFILENAME_SETFILTER(int16_t index)
{
    g_browser->filter_index = index;
}

void QBGETOPENFILENAME_SETTITLE(const char* title)
{
    g_browser->title = TextString(title);
}

} // extern "C"
