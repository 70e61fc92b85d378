// What a program that drives the layer sees of USER beyond the Windows API:
// the idle handler where robot steps and test drivers run, the layer's last
// error, the virtual clock, the records of beeps and help calls, and which
// windows are dialogs. Public, for hosts, the command, scripts and tests.
#pragma once

#include "win/user/api/messages.h"

#include <functional>
#include <string>
#include <vector>

namespace win {

// ---- Idle handling and errors -----------------------------------------------------------
// Called whenever GetMessage (or a modal loop) finds the queue empty. It may
// inject input, post messages, advance the virtual clock or wait for real
// input; it is called again until a message arrives. Return false when it
// has nothing to give any more: the wait would be forever, and the loop fails
// (a modal dialog ends with -1). The handler may be entered recursively when
// what it does opens a nested dialog. An empty function removes it.
using IdleHandler = std::function<bool()>;
IdleHandler set_idle_handler(IdleHandler handler); // the previous handler
// The last error of the layer's USER part in plain words ("" when none).
// The headless failure is also written to stderr.
std::string user_last_error();
void clear_user_error();

// ---- Virtual clock -----------------------------------------------------------------------
DWORD virtual_time();
void advance_virtual_time(DWORD milliseconds);
// When the next timer is due (virtual time); false when there is no timer.
bool next_timer_due(DWORD* when);

// ---- Records for tests and the robot -------------------------------------------------------
struct BeepRecord {
    UINT type;
    DWORD time;
};
struct HelpRecord {
    HWND hwnd;
    std::string file;
    UINT command;
    std::string keyword; // for HELP_KEY, HELP_PARTIALKEY, HELP_COMMAND
    LPARAM data;
    bool viewer_started; // a viewer was configured and started
};
const std::vector<BeepRecord>& beep_record();
void clear_beep_record();
const std::vector<HelpRecord>& help_record();
void clear_help_record();

// ---- Dialogs --------------------------------------------------------------------------------
bool is_dialog(HWND hwnd);
// The name the dialog was loaded by ("#12" for a number, "" when built from memory).
std::string dialog_template_name(HWND dialog);
// The number of modal loops running (nested dialogs and message boxes).
int modal_depth();
// A DS_SETFONT template's font is created with GDI's CreateFont and its base
// units measured with dialog_base_units; the dialog deletes it when destroyed.
// The font a dialog was created with (what WM_SETFONT gave its controls), 0 for none.
HFONT dialog_font(HWND dialog);
// Called for every dialog the dialog manager creates, once its controls
// exist and before WM_INITDIALOG, in the order the observers were added. A
// module that styles dialogs (the 3-D module) installs one; it must remove
// it before its code is unloaded. Observers outlive reset_user_state.
using DialogCreatedObserver = std::function<void(HWND dialog)>;
int add_dialog_created_observer(DialogCreatedObserver observer); // an id for removal; 0 for an empty function
void remove_dialog_created_observer(int id);                      // unknown ids are ignored

} // namespace win
