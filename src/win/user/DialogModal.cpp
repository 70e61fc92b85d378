// Modal dialogs: DialogBoxParam, the modal loop and EndDialog.
//
// The loop, for every message: the message-filter hooks (CallMsgFilter with
// the dialog's filter code; nonzero consumes the message), then the dialog
// keyboard interface (IsDialogMessage), else TranslateMessage and
// DispatchMessage, so posted messages to other windows (a host window) are
// delivered while the dialog runs. When the queue is empty the owner gets
// WM_ENTERIDLE and the idle handler runs; with no idle handler, or one with
// nothing more to give, the dialog would wait forever: it ends with -1 and
// the error is reported.
//
// The owner is disabled while the dialog runs and enabled again before the
// dialog is destroyed. A dialog destroyed after WM_INITDIALOG without
// EndDialog (by DestroyWindow, or with its owner) ends the loop with 0, as
// in Windows; -1 stays for a template that cannot be loaded and a dialog
// destroyed during WM_INITDIALOG. Loops nest: a dialog opened from inside a
// dialog runs its own loop.
#include "win/user/DialogManager.h"
#include "win/user/UserInternal.h"

#include "win/kernel/resource/resource.h"

#include <vector>

namespace win::user {
namespace {

struct ModalFrame {
    HWND dialog = 0;
    bool ended = false;
    int result = -1;
};

std::vector<ModalFrame*>& frames()
{
    static std::vector<ModalFrame*> stack;
    return stack;
}

ModalFrame* frame_of(HWND dialog)
{
    for (ModalFrame* frame : frames())
        if (frame->dialog == dialog)
            return frame;
    return nullptr;
}

class FrameScope {
public:
    explicit FrameScope(ModalFrame* frame) { frames().push_back(frame); }
    ~FrameScope() { frames().pop_back(); }
    FrameScope(const FrameScope&) = delete;
    FrameScope& operator=(const FrameScope&) = delete;
};

bool ended(const ModalFrame& frame)
{
    return frame.ended || !IsWindow(frame.dialog);
}

void starve(ModalFrame& frame, const std::string& name)
{
    set_user_error((name.empty() ? std::string("a dialog") : "the dialog \"" + name + "\"") +
                       " waits for input, but there is no display and no robot to give it any; it was "
                       "ended with -1",
                   true);
    frame.ended = true;
    frame.result = -1;
}

void run_loop(ModalFrame& frame, const std::string& name, HWND owner, int filter_code)
{
    HWND dialog = frame.dialog;
    Window* window = find_window(dialog);
    bool idle_messages = window && !(window->style & DS_NOIDLEMSG);
    while (!ended(frame)) {
        MSG msg;
        if (!take_message(&msg, 0, 0, 0, true)) {
            if (idle_messages && IsWindow(owner))
                SendMessage(owner, WM_ENTERIDLE, static_cast<WPARAM>(filter_code), MAKELONG(dialog, 0));
            if (ended(frame))
                break;
            if (take_message(&msg, 0, 0, 0, false))
                continue;
            if (!run_idle()) {
                starve(frame, name);
                break;
            }
            continue;
        }
        if (msg.message == WM_QUIT) {
            // Every loop out to the host's ends; the host's GetMessage sees the quit.
            PostQuitMessage(static_cast<int>(msg.wParam));
            break;
        }
        if (CallMsgFilter(&msg, filter_code))
            continue;
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }
}

} // namespace

int run_dialog_box(HINSTANCE instance, const DialogTemplate& t, const std::string& name, HWND owner,
                   DLGPROC proc, LPARAM param, int filter_code)
{
    HWND dialog = create_dialog(instance, t, name, owner, proc, param, true);
    if (!dialog)
        return -1;
    ModalFrame frame;
    frame.dialog = dialog;
    if (DialogData* data = dialog_data(dialog)) {
        data->filter_code = filter_code;
        if (data->ended) {
            frame.ended = true;
            frame.result = data->result;
        }
    }
    FrameScope scope(&frame);
    HWND owner_top = top_level_of(owner);
    bool disabled_owner = false;
    if (owner_top && IsWindowEnabled(owner_top) && !ended(frame)) {
        EnableWindow(owner_top, FALSE);
        disabled_owner = true;
    }
    // A modal dialog is shown whether or not its template says WS_VISIBLE,
    // and wholly on the desktop wherever its procedure placed it.
    if (!ended(frame)) {
        keep_on_desktop(dialog);
        ShowWindow(dialog, SW_SHOWNORMAL);
    }
    run_loop(frame, name, owner_top, filter_code);
    bool destroyed_early = !frame.ended && !IsWindow(dialog);
    if (destroyed_early)
        frame.result = 0;
    if (disabled_owner && IsWindow(owner_top))
        EnableWindow(owner_top, TRUE);
    if (IsWindow(dialog)) {
        ShowWindow(dialog, SW_HIDE);
        DestroyWindow(dialog);
    }
    if (IsWindow(owner_top) && IsWindowVisible(owner_top) && IsWindowEnabled(owner_top) && !GetActiveWindow())
        SetActiveWindow(owner_top);
    if (destroyed_early)
        set_user_error("the dialog" + (name.empty() ? std::string() : " \"" + name + "\"") +
                       " was destroyed before EndDialog");
    return frame.result;
}

} // namespace win::user

namespace win {

using namespace user;

int DialogBoxParam(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc, LPARAM param)
{
    std::string name = IS_INTRESOURCE(template_name)
                           ? "#" + std::to_string(reinterpret_cast<uintptr_t>(template_name))
                           : std::string(template_name ? template_name : "");
    DialogTemplate t;
    TemplateError error = template_name ? load_dialog_template(instance, template_name, t) : TemplateError::NotFound;
    if (error != TemplateError::None) {
        set_user_error("DialogBoxParam: dialog template \"" + name + "\": " + template_error_text(error));
        return -1;
    }
    return run_dialog_box(instance, t, name, owner, proc, param, MSGF_DIALOGBOX);
}

int DialogBox(HINSTANCE instance, LPCSTR template_name, HWND owner, DLGPROC proc)
{
    return DialogBoxParam(instance, template_name, owner, proc, 0);
}

int DialogBoxIndirectParam(HINSTANCE instance, const void* dialog_template, size_t size, HWND owner, DLGPROC proc,
                           LPARAM param)
{
    if (!dialog_template) {
        set_user_error("DialogBoxIndirectParam: no template");
        return -1;
    }
    DialogTemplate t;
    TemplateError error = parse_dialog_template({static_cast<const BYTE*>(dialog_template), size}, t);
    if (error != TemplateError::None) {
        set_user_error(std::string("DialogBoxIndirectParam: ") + template_error_text(error));
        return -1;
    }
    return run_dialog_box(instance, t, "", owner, proc, param, MSGF_DIALOGBOX);
}

BOOL EndDialog(HWND dialog, int result)
{
    DialogData* data = dialog_data(dialog);
    if (!data)
        return FALSE;
    data->ended = true;
    data->result = result;
    if (ModalFrame* frame = frame_of(dialog)) {
        frame->ended = true;
        frame->result = result;
    }
    if (!data->modal)
        ShowWindow(dialog, SW_HIDE);
    return TRUE;
}

int modal_depth()
{
    return static_cast<int>(frames().size());
}

} // namespace win
