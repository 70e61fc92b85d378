// The prefix inside the kernel: where its files are, and counters that tell
// the DOS namespace when to rebuild its drives.
#pragma once

#include <string>

namespace win {

// <prefix>/win.ini and <prefix>/system.ini.
std::string win_ini_path();
std::string system_ini_path();

// Changes whenever the settings of system.ini may have changed: another prefix
// was set, or the file was edited, created or removed since it was last read.
unsigned system_settings_generation();
// Changes only when set_prefix_directory is called.
unsigned prefix_generation();

} // namespace win
