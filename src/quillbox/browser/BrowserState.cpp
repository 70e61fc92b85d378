#include "quillbox/browser/BrowserState.h"

#include "quillbox.h"
#include "quillbox/browser/FolderSetting.h"
#include "quillbox/frame/ModuleInitialisers.h"

namespace quillbox {

constinit ModuleObject<BrowserState> g_browser;

BrowserState::BrowserState()
    : alias_table(kAliasCapacity, PairTable::Case::Insensitive)
    , title("Select File")
    , filter_table(kFilterCapacity)
{
    drive.set_case_sensitive(false);
    directory.set_case_sensitive(false);
}

void construct_browser_state()
{
    g_browser.construct();
}

// The folder setting outlives the module in the profile.
void destroy_browser_state()
{
    if (!g_browser.is_live())
        return;
    save_folder_setting();
    g_browser.destroy();
}

} // namespace quillbox

extern "C" void QBSETHELPFILE(const char* name)
{
    quillbox::g_browser->help_file_name = name ? name : "";
}
