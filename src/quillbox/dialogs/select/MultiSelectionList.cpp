// GETMULTSELECTIONLIST and its dialog procedure GETMULTSELLIST: a selection
// built by moving lines between "Available Selections" (list box 101) and
// "Currently Selected" (list box 102).
//
//   input                      | what moves
//   " >>" (105)                | the marked lines of 101 to 102
//   " << " (106)               | the marked lines of 102 to 101
//   double click in 101 or 102 | the line under the caret, to the other list
//   OK                         | 102's lines, joined by "\n", are the result
//   Cancel, Escape, close box  | empty result, cancelled 1
//
// Lines move whole, whatever their length, so that the result holds exactly
// the lines the caller handed in. Both lists keep a horizontal extent that
// fits their widest line (ListExtent).
#include "quillbox.h"
#include "quillbox/dialogs/select/ListExtent.h"
#include "quillbox/dialogs/select/ListLines.h"
#include "quillbox/dialogs/select/ListTemplates.h"
#include "quillbox/frame/DialogFrame.h"
#include "quillbox/frame/DialogServices.h"
#include "quillbox/frame/ModuleInitialisers.h"
#include "quillbox/frame/ModuleObject.h"
#include "quillbox/frame/Settings.h"
#include "quillbox/text/TextString.h"
#include "quillbox/text/TextTokenizer.h"
#include "win/windows.h"

#include <vector>

namespace quillbox {
namespace {

constexpr int16_t kAvailableList = 101;
constexpr int16_t kSelectedList = 102;
constexpr int16_t kMoveRight = 105;
constexpr int16_t kMoveLeft = 106;

struct MultiSelectionState {
    TextString title;
    TextString available; // the choices, one a line
    TextString selected;  // in: the lines already selected; out: the result
    int16_t cancelled = 0;
    ListExtent left;
    ListExtent right;
};

constinit ModuleObject<MultiSelectionState> g_multi;

// One of the two lists with the extent that goes with it.
struct Side {
    win::HWND list;
    ListExtent& extent;
};

Side side(win::HWND dialog, int16_t id)
{
    MultiSelectionState& state = *g_multi;
    return {win::GetDlgItem(dialog, id), id == kAvailableList ? state.left : state.right};
}

void add_line(const Side& to, const TextString& line)
{
    win::SendMessage(to.list, win::LB_ADDSTRING, 0, reinterpret_cast<win::LPARAM>(line.c_str()));
    to.extent.grow(to.list, line);
}

void add_lines(const Side& to, const TextString& lines)
{
    TextTokenizer parts(lines.c_str(), "\n");
    TextString line;
    while (parts.next(line))
        add_line(to, line);
}

// Lines already selected are no longer available (found ignoring case).
void take_out_selected(const Side& from, const TextString& selected)
{
    std::vector<TextString> removed;
    TextTokenizer parts(selected.c_str(), "\n");
    TextString line;
    while (parts.next(line)) {
        const win::LRESULT found = win::SendMessage(from.list, win::LB_FINDSTRINGEXACT, static_cast<win::WPARAM>(-1),
                                                    reinterpret_cast<win::LPARAM>(line.c_str()));
        if (found < 0)
            continue;
        removed.push_back(list_line(from.list, static_cast<int>(found)));
        win::SendMessage(from.list, win::LB_DELETESTRING, static_cast<win::WPARAM>(found), 0);
    }
    from.extent.recheck(from.list, removed);
}

std::vector<int16_t> marked_indexes(win::HWND list)
{
    const win::LRESULT count = win::SendMessage(list, win::LB_GETSELCOUNT, 0, 0);
    if (count <= 0)
        return {};
    std::vector<int16_t> indexes(static_cast<size_t>(count));
    const win::LRESULT got = win::SendMessage(list, win::LB_GETSELITEMS, static_cast<win::WPARAM>(count),
                                              reinterpret_cast<win::LPARAM>(indexes.data()));
    indexes.resize(got > 0 ? static_cast<size_t>(got) : 0);
    return indexes;
}

// The marked lines go over in their order; then they leave their list by
// index, from the last up, so that a line that differs only in case from a
// marked one stays where it is.
void move_marked(const Side& from, const Side& to)
{
    const std::vector<int16_t> indexes = marked_indexes(from.list);
    std::vector<TextString> moved;
    for (int16_t index : indexes) {
        moved.push_back(list_line(from.list, index));
        add_line(to, moved.back());
    }
    for (auto index = indexes.rbegin(); index != indexes.rend(); ++index)
        win::SendMessage(from.list, win::LB_DELETESTRING, static_cast<win::WPARAM>(*index), 0);
    from.extent.recheck(from.list, moved);
}

void move_current(const Side& from, const Side& to)
{
    const win::LRESULT index = win::SendMessage(from.list, win::LB_GETCURSEL, 0, 0);
    if (index < 0)
        return;
    const TextString line = list_line(from.list, static_cast<int>(index));
    win::SendMessage(from.list, win::LB_DELETESTRING, static_cast<win::WPARAM>(index), 0);
    add_line(to, line);
    from.extent.recheck(from.list, {line});
}

TextString joined_lines(win::HWND list)
{
    TextString lines;
    const int count = list_count(list);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            lines += '\n';
        lines += list_line(list, i);
    }
    return lines;
}

win::BOOL multi_selection_init_dialog(win::HWND dialog)
{
    MultiSelectionState& state = *g_multi;
    Subclass3D(dialog);
    state.left.reset();
    state.right.reset();
    win::SetWindowText(dialog, state.title.c_str());
    const Side available = side(dialog, kAvailableList);
    add_lines(available, state.available);
    add_lines(side(dialog, kSelectedList), state.selected);
    take_out_selected(available, state.selected);
    PlaceDialog(dialog);
    return 1;
}

win::BOOL end_selection(win::HWND dialog, int16_t cancelled)
{
    MultiSelectionState& state = *g_multi;
    state.selected = cancelled ? TextString() : joined_lines(win::GetDlgItem(dialog, kSelectedList));
    win::EndDialog(dialog, cancelled ? 0 : 1);
    state.cancelled = cancelled;
    return 1;
}

bool is_double_click(win::LPARAM lparam)
{
    return win::HIWORD(static_cast<win::DWORD>(lparam)) == win::LBN_DBLCLK;
}

win::BOOL multi_selection_ok(win::HWND dialog)
{
    return end_selection(dialog, 0);
}

win::BOOL multi_selection_cancel(win::HWND dialog)
{
    return end_selection(dialog, 1);
}

win::BOOL multi_selection_command(win::HWND dialog, win::WPARAM id, win::LPARAM lparam)
{
    switch (id) {
    case kMoveRight: move_marked(side(dialog, kAvailableList), side(dialog, kSelectedList)); return 1;
    case kMoveLeft: move_marked(side(dialog, kSelectedList), side(dialog, kAvailableList)); return 1;
    case kAvailableList:
        if (is_double_click(lparam))
            move_current(side(dialog, kAvailableList), side(dialog, kSelectedList));
        return 1;
    case kSelectedList:
        if (is_double_click(lparam))
            move_current(side(dialog, kSelectedList), side(dialog, kAvailableList));
        return 1;
    default: return 0;
    }
}

constexpr DialogHandlers kMultiSelectionDialog = {.init = multi_selection_init_dialog,
                                                  .ok = multi_selection_ok,
                                                  .cancel = multi_selection_cancel,
                                                  .command = multi_selection_command};

} // namespace

void construct_multi_selection_list()
{
    g_multi.construct();
}

void destroy_multi_selection_list()
{
    g_multi.destroy();
}

} // namespace quillbox

extern "C" {

const char* GETMULTSELECTIONLIST(uint16_t parent, const char* title, const char* available, const char* selected,
                                 int16_t* cancelled)
{
    using namespace quillbox;
    MultiSelectionState& state = *g_multi;
    state.title = title ? title : "";
    state.available = available ? available : "";
    state.selected = selected ? selected : "";
    const Settings& current = settings();
    RunDialog(multi_selection_template(current.list_sort_type, current.wide_list), parent,
              reinterpret_cast<win::DLGPROC>(&GETMULTSELLIST));
    if (cancelled)
        *cancelled = state.cancelled;
    reset_list_settings();
    return state.selected.c_str();
}

int16_t GETMULTSELLIST(uint16_t dialog, uint16_t message, uint16_t wparam, intptr_t lparam)
{
    return quillbox::dispatch_dialog_message(quillbox::kMultiSelectionDialog, dialog, message, wparam, lparam);
}

} // extern "C"
