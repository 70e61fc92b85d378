// The adjuster subclasses the first dialog created while it lives: its own
// procedure lets the dialog's WM_INITDIALOG run (which fills, places and
// centres it) and then changes the layout. Growing a dialog keeps its centre
// where the dialog was centred, and its top-left where --position put it.
#include "cli/commands/DialogAdjuster.h"

#include "win/user/LayerControl.h"

#include <algorithm>
#include <cstring>

namespace cli {
namespace {

constexpr int kPromptId = 99;
constexpr int kMessageText = 101;
constexpr int kColumnList = 105;
constexpr int kFirstHeading = 200;
constexpr int kSecondHeading = 201;
constexpr int kPromptGap = 6; // pixels between the prompt and the controls below

DialogAdjustments g_adjustments;
win::HWND g_dialog = 0;
win::WNDPROC g_dialog_proc = nullptr;

struct Box {
    int left, top, right, bottom;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
    bool contains(const Box& other) const
    {
        return left <= other.left && top <= other.top && right >= other.right && bottom >= other.bottom;
    }
};

// A child's rectangle in its dialog's client coordinates.
Box child_box(win::HWND dialog, win::HWND child)
{
    win::RECT rect {};
    win::GetWindowRect(child, &rect);
    win::POINT corners[2] = {{rect.left, rect.top}, {rect.right, rect.bottom}};
    win::MapWindowPoints(0, dialog, corners, 2);
    return {corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void place(win::HWND child, const Box& box)
{
    win::MoveWindow(child, box.left, box.top, box.width(), box.height(), win::TRUE);
}

std::vector<win::HWND> children_of(win::HWND dialog)
{
    std::vector<win::HWND> children;
    for (win::HWND child = win::GetWindow(dialog, win::GW_CHILD); child; child = win::GetWindow(child, win::GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

bool is_group_box(win::HWND child)
{
    char name[16] = {};
    win::GetClassName(child, name, sizeof name);
    const auto style = static_cast<win::DWORD>(win::GetWindowLong(child, win::GWL_STYLE));
    return strcasecmp(name, "button") == 0 && (style & win::BS_TYPEMASK) == win::BS_GROUPBOX;
}

// The control that takes the room a larger dialog gives: the largest one
// that is no group box (the list, the edit, the message text).
win::HWND main_control(win::HWND dialog)
{
    win::HWND best = 0;
    int best_area = -1;
    for (win::HWND child : children_of(dialog)) {
        const Box box = child_box(dialog, child);
        if (!is_group_box(child) && box.width() * box.height() > best_area) {
            best = child;
            best_area = box.width() * box.height();
        }
    }
    return best;
}

void grow_dialog(win::HWND dialog, int dw, int dh)
{
    win::RECT rect {};
    win::GetWindowRect(dialog, &rect);
    const int shift_x = g_adjustments.keep_centre ? dw / 2 : 0;
    const int shift_y = g_adjustments.keep_centre ? dh / 2 : 0;
    win::MoveWindow(dialog, rect.left - shift_x, rect.top - shift_y, rect.right - rect.left + dw,
                    rect.bottom - rect.top + dh, win::TRUE);
}

// Widens main by dw: what encloses it widens with it, what stands to its
// right moves along, and the rows below it (buttons, separators, centred in
// every template) move by half.
void widen(win::HWND dialog, win::HWND main, int dw)
{
    if (dw <= 0)
        return;
    const Box target = child_box(dialog, main);
    for (win::HWND child : children_of(dialog)) {
        Box box = child_box(dialog, child);
        if (child == main || box.contains(target)) {
            box.right += dw;
        } else if (box.left >= target.right) {
            box.left += dw, box.right += dw;
        } else if (box.top >= target.bottom) {
            box.left += dw / 2, box.right += dw / 2;
        } else {
            continue;
        }
        place(child, box);
    }
    grow_dialog(dialog, dw, 0);
}

// Makes main dh taller: what encloses it grows, what lies below moves down.
void heighten(win::HWND dialog, win::HWND main, int dh)
{
    if (dh <= 0)
        return;
    const Box target = child_box(dialog, main);
    for (win::HWND child : children_of(dialog)) {
        Box box = child_box(dialog, child);
        if (child == main || box.contains(target)) {
            box.bottom += dh;
        } else if (box.top >= target.bottom) {
            box.top += dh, box.bottom += dh;
        } else {
            continue;
        }
        place(child, box);
    }
    grow_dialog(dialog, 0, dh);
}

// Text measured in the dialog's font.
class TextMeasure {
public:
    explicit TextMeasure(win::HWND dialog) : m_dialog(dialog), m_dc(win::GetDC(dialog))
    {
        m_previous = win::SelectObject(m_dc, win::dialog_font(dialog));
        win::TEXTMETRIC metrics {};
        win::GetTextMetrics(m_dc, &metrics);
        m_line_height = metrics.tmHeight;
    }
    ~TextMeasure()
    {
        win::SelectObject(m_dc, m_previous);
        win::ReleaseDC(m_dialog, m_dc);
    }
    int width(const std::string& text) const
    {
        return win::LOWORD(win::GetTextExtent(m_dc, text.c_str(), static_cast<int>(text.size())));
    }
    int line_height() const { return m_line_height; }

private:
    win::HWND m_dialog;
    win::HDC m_dc;
    win::HGDIOBJ m_previous = 0;
    int m_line_height = 13;
};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

// The text broken at spaces into lines no wider than width (a word wider
// than that stands alone), so that the static shows exactly these lines.
std::vector<std::string> wrapped(const std::string& text, int width, const TextMeasure& measure)
{
    std::vector<std::string> result;
    for (const std::string& paragraph : lines_of(text)) {
        std::string line;
        size_t start = 0;
        while (start <= paragraph.size()) {
            size_t end = paragraph.find(' ', start);
            if (end == std::string::npos)
                end = paragraph.size();
            const std::string word = paragraph.substr(start, end - start);
            const std::string longer = line.empty() ? word : line + " " + word;
            if (!line.empty() && measure.width(longer) > width) {
                result.push_back(line);
                line = word;
            } else {
                line = longer;
            }
            start = end + 1;
        }
        result.push_back(line);
    }
    return result;
}

win::HWND add_static(win::HWND dialog, int id, const std::string& text, const Box& box)
{
    win::HWND control = win::CreateWindow("static", text.c_str(), win::WS_CHILD | win::WS_VISIBLE | win::SS_LEFT | win::SS_NOPREFIX,
                                          box.left, box.top, box.width(), box.height(), dialog,
                                          static_cast<win::HMENU>(id), 0, nullptr);
    win::SendMessage(control, win::WM_SETFONT, win::dialog_font(dialog), 0);
    return control;
}

// The prompt goes above everything, as wide as the controls' margins allow.
void add_prompt(win::HWND dialog)
{
    const std::vector<win::HWND> children = children_of(dialog);
    if (children.empty())
        return;
    int left = 1 << 30, top = 1 << 30;
    for (win::HWND child : children) {
        const Box box = child_box(dialog, child);
        left = std::min(left, box.left);
        top = std::min(top, box.top);
    }
    win::RECT client {};
    win::GetClientRect(dialog, &client);
    const int width = std::max(60, static_cast<int>(client.right) - 2 * std::max(left, 0));
    const TextMeasure measure(dialog);
    std::string text;
    const std::vector<std::string> lines = wrapped(g_adjustments.prompt, width, measure);
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    const int height = measure.line_height() * static_cast<int>(lines.size());
    const int room = height + kPromptGap;
    for (win::HWND child : children) {
        Box box = child_box(dialog, child);
        box.top += room, box.bottom += room;
        place(child, box);
    }
    grow_dialog(dialog, 0, room);
    add_static(dialog, kPromptId, text, {left, top, left + width, top + height});
}

// A message on the lines it was given: no word wrap, and the text and its
// dialog as large as the longest line and the line count need.
void unwrap_message(win::HWND dialog)
{
    win::HWND text = win::GetDlgItem(dialog, kMessageText);
    if (!text)
        return;
    const auto style = static_cast<win::DWORD>(win::GetWindowLong(text, win::GWL_STYLE));
    win::SetWindowLong(text, win::GWL_STYLE, (style & ~win::SS_TYPEMASK) | win::SS_LEFTNOWORDWRAP);
    std::string content(static_cast<size_t>(win::GetWindowTextLength(text)) + 1, '\0');
    content.resize(static_cast<size_t>(win::GetWindowText(text, content.data(), static_cast<int>(content.size()))));
    const TextMeasure measure(dialog);
    int widest = 0;
    const std::vector<std::string> lines = lines_of(content);
    for (const std::string& line : lines)
        widest = std::max(widest, measure.width(line));
    const Box box = child_box(dialog, text);
    widen(dialog, text, widest + 2 - box.width());
    heighten(dialog, text, measure.line_height() * static_cast<int>(lines.size()) - box.height());
}

// Headings beyond the second: the columns share the list's width evenly,
// each heading over its column's tab stop.
void add_headings(win::HWND dialog)
{
    win::HWND list = win::GetDlgItem(dialog, kColumnList);
    win::HWND first = win::GetDlgItem(dialog, kFirstHeading);
    if (!list || !first)
        return;
    const int columns = 2 + static_cast<int>(g_adjustments.more_headings.size());
    win::RECT units {0, 0, 4, 8};
    win::MapDialogRect(dialog, &units);
    const Box list_box = child_box(dialog, list);
    const int column_units = list_box.width() * 4 / std::max<int>(1, units.right) / columns;
    std::vector<int16_t> stops;
    for (int i = 1; i < columns; ++i)
        stops.push_back(static_cast<int16_t>(column_units * i));
    win::SendMessage(list, win::LB_SETTABSTOPS, static_cast<win::WPARAM>(stops.size()),
                     reinterpret_cast<win::LPARAM>(stops.data()));
    const Box heading = child_box(dialog, first);
    const int column_pixels = column_units * units.right / 4;
    auto heading_box = [&](int column) {
        const int left = heading.left + column * column_pixels;
        return Box {left, heading.top, left + column_pixels - 2, heading.bottom};
    };
    place(first, heading_box(0));
    if (win::HWND second = win::GetDlgItem(dialog, kSecondHeading))
        place(second, heading_box(1));
    for (size_t i = 0; i < g_adjustments.more_headings.size(); ++i)
        add_static(dialog, kSecondHeading + 1 + static_cast<int>(i), g_adjustments.more_headings[i],
                   heading_box(2 + static_cast<int>(i)));
}

void set_button_label(win::HWND dialog, int id, const std::string& label)
{
    if (win::HWND button = win::GetDlgItem(dialog, id); button && !label.empty())
        win::SetWindowText(button, label.c_str());
}

// To the size asked, never below what the template needs.
void enlarge(win::HWND dialog)
{
    win::HWND main = main_control(dialog);
    if (!main)
        return;
    win::RECT rect {};
    win::GetWindowRect(dialog, &rect);
    widen(dialog, main, g_adjustments.width - static_cast<int>(rect.right - rect.left));
    heighten(dialog, main, g_adjustments.height - static_cast<int>(rect.bottom - rect.top));
}

void adjust(win::HWND dialog)
{
    set_button_label(dialog, win::IDOK, g_adjustments.ok_label);
    set_button_label(dialog, win::IDCANCEL, g_adjustments.cancel_label);
    if (!g_adjustments.more_headings.empty())
        add_headings(dialog);
    if (g_adjustments.no_wrap)
        unwrap_message(dialog);
    enlarge(dialog);
    if (!g_adjustments.prompt.empty())
        add_prompt(dialog);
}

win::LRESULT adjusting_proc(win::HWND hwnd, win::UINT message, win::WPARAM wparam, win::LPARAM lparam)
{
    const win::LRESULT result = win::CallWindowProc(g_dialog_proc, hwnd, message, wparam, lparam);
    if (message == win::WM_INITDIALOG && hwnd == g_dialog)
        adjust(hwnd);
    return result;
}

} // namespace

bool DialogAdjustments::any() const
{
    return !prompt.empty() || !ok_label.empty() || !cancel_label.empty() || no_wrap || width > 0 || height > 0
        || !more_headings.empty();
}

DialogAdjuster::DialogAdjuster(DialogAdjustments adjustments)
{
    g_adjustments = std::move(adjustments);
    g_dialog = 0;
    if (!g_adjustments.any())
        return;
    m_observer = win::add_dialog_created_observer([](win::HWND dialog) {
        if (g_dialog)
            return;
        g_dialog = dialog;
        g_dialog_proc = reinterpret_cast<win::WNDPROC>(
            win::SetWindowLongPtr(dialog, win::GWL_WNDPROC, reinterpret_cast<win::LONG_PTR>(&adjusting_proc)));
    });
}

DialogAdjuster::~DialogAdjuster()
{
    win::remove_dialog_created_observer(m_observer);
    g_adjustments = {};
}

} // namespace cli
