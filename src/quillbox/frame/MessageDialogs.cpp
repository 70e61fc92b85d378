// SHOWMSGINFO and its dialog procedure SHOWABOUTDIALOG.
#include "quillbox/frame/MessageDialogs.h"

#include "quillbox.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/text/TextString.h"
#include "win/windows.h"

namespace quillbox {
namespace {

constexpr int kMessageTextId = 101;

struct MessageState {
    TextString caption;
    TextString text;
};

constinit ModuleObject<MessageState> g_message;
// 0 after OK, 1 after Cancel; a template that fails to open leaves it as it
// was, so the result repeats the previous outcome.
constinit int16_t g_message_cancelled = 0;

win::BOOL message_init_dialog(win::HWND dialog)
{
    Subclass3D(dialog);
    // Also an empty caption replaces the template's "Warning".
    win::SetWindowText(dialog, g_message->caption.c_str());
    win::SetDlgItemText(dialog, kMessageTextId, g_message->text.c_str());
    PlaceDialog(dialog);
    return 1;
}

win::BOOL end_message(win::HWND dialog, int16_t cancelled)
{
    win::EndDialog(dialog, cancelled ? 0 : 1);
    g_message_cancelled = cancelled;
    return 1;
}

win::BOOL message_ok(win::HWND dialog)
{
    return end_message(dialog, 0);
}

win::BOOL message_cancel(win::HWND dialog)
{
    return end_message(dialog, 1);
}

constexpr DialogHandlers kMessageDialog = {.init = message_init_dialog, .ok = message_ok, .cancel = message_cancel};

} // namespace

void construct_message_dialogs()
{
    g_message.construct();
    g_message_cancelled = 0;
}

void destroy_message_dialogs()
{
    g_message.destroy();
}

int16_t ShowMessage(win::HWND owner, const char* caption, const char* message, const char* template_name)
{
    g_message->text = message ? message : "";
    g_message->caption = caption ? caption : "";
    // The outcome is what the procedure recorded, not DialogBoxParam's result.
    RunDialog(template_name ? template_name : "", owner, reinterpret_cast<win::DLGPROC>(&SHOWABOUTDIALOG));
    return g_message_cancelled == 0 ? 1 : 0;
}

int16_t ShowAttention(win::HWND owner, const char* caption, const char* message)
{
    return ShowMessage(owner, caption, message, kAttentionTemplate);
}

} // namespace quillbox

extern "C" {

int16_t SHOWMSGINFO(uint16_t owner, const char* caption, const char* message, const char* template_name)
{
    return quillbox::ShowMessage(owner, caption, message, template_name);
}

int16_t SHOWABOUTDIALOG(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return quillbox::dispatch_dialog_message(quillbox::kMessageDialog, dialog, message, wparam, lparam);
}

} // extern "C"
