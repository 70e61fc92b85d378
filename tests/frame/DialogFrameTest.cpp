#include "quillbox/frame/DialogFrame.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using quillbox::DialogHandlers;
using quillbox::dispatch_dialog_message;

// Each handler writes down what reached it and answers with its own value,
// so a row shows both where a message went and whose result came back.
std::string g_calls;

win::BOOL record_init(win::HWND dialog)
{
    g_calls += "init " + std::to_string(dialog);
    return 11;
}
win::BOOL record_ok(win::HWND dialog)
{
    g_calls += "ok " + std::to_string(dialog);
    return 12;
}
win::BOOL record_cancel(win::HWND dialog)
{
    g_calls += "cancel " + std::to_string(dialog);
    return 13;
}
win::BOOL record_command(win::HWND dialog, win::WPARAM id, win::LPARAM lparam)
{
    g_calls += "command " + std::to_string(dialog) + " " + std::to_string(id) + " " + std::to_string(lparam);
    return 14;
}
win::BOOL record_message(win::HWND dialog, win::UINT message, win::WPARAM wparam, win::LPARAM lparam)
{
    g_calls += "message " + std::to_string(dialog) + " " + std::to_string(message) + " " + std::to_string(wparam) + " " +
               std::to_string(lparam);
    return 15;
}

constexpr DialogHandlers kEvery = {.init = record_init,
                                   .ok = record_ok,
                                   .cancel = record_cancel,
                                   .command = record_command,
                                   .message = record_message};
constexpr DialogHandlers kCommandOnly = {.command = record_command};
constexpr DialogHandlers kNoCommand = {.init = record_init, .ok = record_ok, .cancel = record_cancel};
constexpr DialogHandlers kNone = {};

constexpr win::HWND kDialog = 7;
constexpr win::LPARAM kDoubleClick = 0x00020033; // MAKELONG(control 0x33, LBN_DBLCLK)

struct Route {
    const char* id;
    const DialogHandlers* handlers;
    win::UINT message;
    win::WPARAM wparam;
    win::LPARAM lparam;
    const char* calls; // what reached the handlers, empty for none
    win::BOOL result;
};

const Route kRoutes[] = {
    {"init", &kEvery, win::WM_INITDIALOG, 0, 0, "init 7", 11},
    {"ok", &kEvery, win::WM_COMMAND, win::IDOK, 0, "ok 7", 12},
    {"cancel", &kEvery, win::WM_COMMAND, win::IDCANCEL, 0, "cancel 7", 13},
    {"other-id-with-notification", &kEvery, win::WM_COMMAND, 105, kDoubleClick, "command 7 105 131123", 14},
    {"other-message", &kEvery, win::WM_VSCROLL, win::SB_LINEDOWN, 0x00030000, "message 7 277 1 196608", 15},
    {"ok-without-ok-handler", &kCommandOnly, win::WM_COMMAND, win::IDOK, 0, "command 7 1 0", 14},
    {"cancel-without-cancel-handler", &kCommandOnly, win::WM_COMMAND, win::IDCANCEL, 0, "command 7 2 0", 14},
    {"other-message-never-reaches-command", &kCommandOnly, win::WM_VSCROLL, 0, 0, "", win::FALSE},
    {"init-without-init-handler", &kCommandOnly, win::WM_INITDIALOG, 0, 0, "", win::FALSE},
    {"other-id-without-command-handler", &kNoCommand, win::WM_COMMAND, 105, 0, "", win::FALSE},
    {"other-message-without-message-handler", &kNoCommand, win::WM_PAINT, 0, 0, "", win::FALSE},
    {"empty-table", &kNone, win::WM_COMMAND, win::IDOK, 0, "", win::FALSE},
};

TEST(DialogFrame, RoutesEachMessageToItsHandlerAndReturnsItsResult)
{
    for (const Route& route : kRoutes) {
        g_calls.clear();
        const win::BOOL result = dispatch_dialog_message(*route.handlers, kDialog, route.message, route.wparam, route.lparam);
        EXPECT_EQ(g_calls, route.calls) << route.id;
        EXPECT_EQ(result, route.result) << route.id;
    }
}

} // namespace
