// QBLOGIN and its dialog procedure LOGINDIALOG: a user name and a password,
// checked against the caller's accepted pairs, with three tries.
//
// The accepted pairs exist only while the call runs and are wiped before it
// returns; the typed password is wiped as soon as it has been compared. The
// user result (the name typed at the last OK, or empty) stays until the next
// call.
#include "quillbox.h"
#include "quillbox/dialogs/entry/LoginPairs.h"
#include "quillbox/dialogs/entry/SecretText.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/MessageDialogs.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/ModuleObject.h"
#include "win/windows.h"

#include <cstring>
#include <string.h>

namespace quillbox {
namespace {

constexpr int16_t kUserNameEdit = 101;
constexpr int16_t kPasswordEdit = 102;
constexpr int16_t kTriesAllowed = 3;
constexpr int kItemBufferSize = 1024; // at most 1023 characters, as GetItemText reads

struct LoginState {
    TextString user_result;     // the name typed at the last OK; empty after Cancel or the third failure
    TextString caption;         // the dialog's title
    TextString accepted_pairs;  // the caller's list, held only while the dialog runs
    int16_t tries = 0;          // failed tries since the dialog opened
};

constinit ModuleObject<LoginState> g_login;

const char* const kIncorrectPassword = "Incorrect Password.";

win::BOOL login_init_dialog(win::HWND dialog)
{
    g_login->tries = 0;
    Subclass3D(dialog);
    win::SetWindowText(dialog, g_login->caption.c_str());
    PlaceDialog(dialog);
    return win::TRUE;
}

bool typed_pair_accepted(win::HWND dialog)
{
    LoginState& login = *g_login;
    login.user_result = GetItemText(dialog, kUserNameEdit);
    TextString password = read_secret_item(dialog, kPasswordEdit, kItemBufferSize);
    const bool accepted = login_pair_matches(login.accepted_pairs, login.user_result, password);
    wipe_text(password);
    return accepted;
}

// Tries one and two ask again for the password; the third ends the login.
win::BOOL login_ok(win::HWND dialog)
{
    LoginState& login = *g_login;
    if (typed_pair_accepted(dialog)) {
        win::EndDialog(dialog, 1);
        return win::TRUE;
    }
    login.tries = static_cast<int16_t>(login.tries + 1);
    if (login.tries < kTriesAllowed) {
        ShowAttention(dialog, kIncorrectPassword, ("Enter the valid password for " + login.user_result + ".").c_str());
        win::SetFocus(win::GetDlgItem(dialog, kPasswordEdit));
        win::SendDlgItemMessage(dialog, kPasswordEdit, win::EM_SETSEL, 0, win::MAKELONG(0, 0xFFFF));
        return win::TRUE;
    }
    ShowAttention(dialog, kIncorrectPassword, "Login failed.");
    login.user_result.clear();
    win::EndDialog(dialog, 1);
    return win::TRUE;
}

win::BOOL login_cancel(win::HWND dialog)
{
    g_login->user_result.clear();
    win::EndDialog(dialog, 0);
    return win::TRUE;
}

constexpr DialogHandlers kLoginDialog = {.init = login_init_dialog, .ok = login_ok, .cancel = login_cancel};

// A list longer than a text can hold keeps its whole lines only: a line cut
// in the middle would accept the first part of its password.
void hold_accepted_pairs(const char* pairs)
{
    LoginState& login = *g_login;
    wipe_text(login.accepted_pairs);
    if (!pairs)
        return;
    size_t length = strnlen(pairs, static_cast<size_t>(TextString::kMaxLength) + 1);
    if (length > static_cast<size_t>(TextString::kMaxLength)) {
        const void* last_break = memrchr(pairs, '\n', static_cast<size_t>(TextString::kMaxLength));
        length = last_break ? static_cast<size_t>(static_cast<const char*>(last_break) - pairs) : 0;
    }
    login.accepted_pairs.assign(pairs, static_cast<int16_t>(length));
}

} // namespace

void construct_login_dialog()
{
    g_login.construct();
}

void destroy_login_dialog()
{
    if (g_login.is_live())
        wipe_text(g_login->accepted_pairs);
    g_login.destroy();
}

} // namespace quillbox

using namespace quillbox;

extern "C" {

int16_t LOGINDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return dispatch_dialog_message(kLoginDialog, dialog, message, wparam, lparam);
}

// A dialog that cannot be shown leaves the result empty: nobody logged in.
const char* QBLOGIN(uint16_t parent, const char* caption, const char* pairs)
{
    LoginState& login = *g_login;
    login.caption = caption ? caption : "";
    hold_accepted_pairs(pairs);
    login.user_result.clear();
    RunDialog("LOGIN", parent, reinterpret_cast<win::DLGPROC>(LOGINDIALOG));
    wipe_text(login.accepted_pairs);
    return login.user_result.c_str();
}

} // extern "C"
