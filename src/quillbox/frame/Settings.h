// The module-wide settings that hosts change through small exports.
//
// Standing settings (3-D look, debug flag, separators) hold until changed;
// one-shot settings (dialog position, list sort type, wide-list flag) apply to
// the next dialog that consumes them. Plain values, constant-initialised: they
// exist before the first export is called.
#pragma once

#include "win/windows.h"

#include <cstdint>

namespace quillbox {

struct Settings {
    win::HINSTANCE instance = 0;     // set once by LIBMAIN
    bool look_3d = false;            // once on, on until the module ends
    win::HINSTANCE library_3d = 0;   // LoadLibrary's result, kept even when it failed
    int16_t dialog_x = -1;           // one-shot; negative: centre on the screen
    int16_t dialog_y = -1;
    int16_t list_sort_type = 1;      // 0 as given, 1 alphabetical, 2 numeric; one-shot
    int16_t wide_list = 0;           // one-shot
    int16_t debug = 0;               // non-zero keeps QBDISABLEWINDOW from disabling
    char thousands_separator = ',';  // read from WIN.INI at module start
    char decimal_separator = '.';
};

constexpr int16_t kDefaultListSortType = 1;

Settings& settings();

// What the list dialogs and the table lookup do when they end: the list sort
// type goes back to the default and the wide-list flag to 0.
void reset_list_settings();

} // namespace quillbox
