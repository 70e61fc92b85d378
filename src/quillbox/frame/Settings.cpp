// The settings exports and the separators read at module start.
#include "quillbox/frame/Settings.h"

#include "quillbox.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constinit Settings g_settings;

} // namespace

Settings& settings()
{
    return g_settings;
}

void reset_list_settings()
{
    g_settings.list_sort_type = kDefaultListSortType;
    g_settings.wide_list = 0;
}

// Each separator is read into two bytes, so only the setting's first
// character counts (an "sThousand" of "'." gives "'"). An empty setting
// leaves NUL, as the two-byte read would.
void construct_separators()
{
    char buffer[2];
    win::GetProfileString("intl", "sThousand", ",", buffer, sizeof buffer);
    g_settings.thousands_separator = buffer[0];
    win::GetProfileString("intl", "sDecimal", ".", buffer, sizeof buffer);
    g_settings.decimal_separator = buffer[0];
}

void destroy_separators()
{
    g_settings.thousands_separator = ',';
    g_settings.decimal_separator = '.';
}

} // namespace quillbox

using quillbox::g_settings;

extern "C" {

void SETDIALOGPOS(int16_t x, int16_t y)
{
    g_settings.dialog_x = x;
    g_settings.dialog_y = y;
}

int16_t QBSETLISTSORTTYPE(int16_t type)
{
    g_settings.list_sort_type = type;
    return type;
}

void QBUSEWIDELIST(void)
{
    g_settings.wide_list = 1;
}

int16_t QBDEBUG(int16_t flag)
{
    g_settings.debug = flag;
    return flag;
}

} // extern "C"
