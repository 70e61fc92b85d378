#include "quillbox/browser/BrowserState.h"

#include "quillbox.h"
#include "quillbox/frame/ModuleInitialisers.h"

namespace quillbox {

constinit ModuleObject<BrowserState> g_browser;

void construct_browser_state()
{
    g_browser.construct();
}

void destroy_browser_state()
{
    g_browser.destroy();
}

} // namespace quillbox

extern "C" void QBSETHELPFILE(const char* name)
{
    quillbox::g_browser->help_file_name = name ? name : "";
}
