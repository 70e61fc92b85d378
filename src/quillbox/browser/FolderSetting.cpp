#include "quillbox/browser/FolderSetting.h"

#include "quillbox.h"
#include "quillbox/browser/BrowserState.h"
#include "win/windows.h"

#include <string>

namespace quillbox {
namespace {

constexpr const char* kSection = "Scrivo";
constexpr const char* kKey = "Folder";

} // namespace

void save_folder_setting()
{
    const FolderSetting& folders = g_browser->folders;
    if (folders.use_folders == 0)
        return;
    win::WriteProfileString(kSection, kKey, std::to_string(folders.folder_value).c_str());
}

} // namespace quillbox

// The result is the profile's value when this call read it, else the flag.
extern "C" int16_t QBUSEFOLDERS(int16_t flag)
{
    using namespace quillbox;
    FolderSetting& folders = g_browser->folders;
    folders.use_folders = flag;
    bool read_now = flag != 0 && folders.first_call;
    folders.first_call = false;
    if (!read_now)
        return flag;
    folders.folder_value = static_cast<int16_t>(win::GetProfileInt(kSection, kKey, 0));
    return folders.folder_value;
}
