// A seeded robot of random input for every dialog export: keys, characters,
// clicks and double clicks inside and outside the controls, and drags, sent
// in batches whenever the modal loop is idle, to whatever window is active
// (so nested message dialogs that the input opens get the same treatment).
// When its budget is spent it ends every open dialog. A dialog that the
// input ends early is opened again until the budget is spent.
//
// QUILLBOX_MONKEY_SEED=n replays one seed; QUILLBOX_MONKEY_EVENTS=n sets the
// events per dialog (split over the seeds; default 10,000 over 4 seeds).
#include "script/caller/CallArgument.h"
#include "script/caller/ExportCaller.h"
#include "host/HostClasses.h"
#include "host/HostWindow.h"
#include "reliability/DialogEnder.h"
#include "win/windows.h"
#include "win/user/LayerControl.h"
#include "win/user/LayerHooks.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct DialogCall {
    const char* name; // the test's name
    const char* line; // the call in the script notation
};

const DialogCall kDialogCalls[] = {
    {"ShowMsgInfo", R"(SHOWMSGINFO host "Welcome" "A message." "MSGINFO")"},
    {"GetString", R"(GETSTRING host "Your name" "Ada" &cancelled)"},
    {"GetPassword", R"(GETPASSWORD host "Password" "" &cancelled)"},
    {"GetLines", R"(GETLINES host "Notes" "First line" 1 &cancelled)"},
    {"GetInt", R"(GETINT host "Copies" &copies=3 1 99 1)"},
    {"GetNumber", R"(GETNUMBER host "Amount" 2.5 0 1000 1)"},
    {"Login", R"(QBLOGIN host "Sign in" "ada\tengine\ncharles\tdifference")"},
    {"SearchFor", R"(QBSEARCHFOR host "Name\nCity\nCountry" "" "London" "City")"},
    {"StringFromList", R"(GETSTRINGFROMLIST host "Fruit" "pear\napple\nbanana\ncherry" "banana")"},
    {"TwoColumnList", R"(GETTWOCOLUMNLIST host "People" "Lovelace\t1815\nBabbage\t1791" "Babbage" "Name\tBorn")"},
    {"MultSelectionList", R"(GETMULTSELECTIONLIST host "Toppings" "ham\nolives\ncheese\nbasil" "cheese" &cancelled)"},
    {"CheckBoxes", R"(QBGETCHECKBOXES host "Options" "Bold,1\nItalic,0\nUnderline,0\nShadow,1")"},
    {"CheckBoxPages", R"(QBGETCHECKBOXES host "Many" "a,1\nb,0\nc,1\nd,0\ne,1\nf,0\ng,1\nh,0\ni,1\nj,0\nk,1\nl,0\nm,1\nn,0\no,1\np,0")"},
    {"CommunicationInfo", R"(GETCOMMUNICATIONINFO host "Port settings" &baud=9600 &data=8 &stop=1 &parity=0 "COM2")"},
    {"OpenFileName", R"(QBGETOPENFILENAME host "" "" "Text files (*.txt)|*.txt|All files (*.*)|*.*")"},
    {"OpenFileNames", R"(QBGETOPENFILENAMES host "" "" "All files (*.*)|*.*")"},
    {"CommDlgOpen", R"(COMMDLG_GETOPENFILENAME host "Open" "All files|*.*" "")"},
    {"ChooseColor", R"(COMMDLG_CHOOSECOLOR host 0 &colour=255 "")"},
    {"ChooseFont", R"(COMMDLG_CHOOSEFONT host 0 "Liberation Sans" &bold=0 &italic=0 &underline=0 &strike=0 &size=10 &colour=0)"},
};

int environment_number(const char* name, int fallback)
{
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

// Random input for the active window; ends every dialog once the budget is spent.
class Monkey {
public:
    Monkey(unsigned seed, int budget) : m_random(seed), m_budget(budget)
    {
        m_previous = win::set_idle_handler([this] { return on_idle(); });
    }
    ~Monkey() { win::set_idle_handler(m_previous); }
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    bool spent() const { return m_budget <= 0; }
    bool hung() const { return m_hung; }
    int batches() const { return m_batches; }

private:
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_random); }

    bool on_idle()
    {
        if (++m_idle > 400000) {
            m_hung = true;
            return false;
        }
        win::DWORD due = 0;
        if (win::next_timer_due(&due) && due > win::virtual_time() && pick(4) == 0)
            win::advance_virtual_time(due - win::virtual_time());
        win::HWND active = win::GetActiveWindow();
        if (!active)
            return win::modal_depth() > 0 && ++m_without_window < 100;
        if (m_budget <= 0) {
            release_all();
            reliability::ask_to_end(active, m_end_attempts++);
            return true;
        }
        ++m_batches;
        for (int i = 0; i < 16 && m_budget > 0; ++i, --m_budget)
            random_event(active);
        return true;
    }

    void release_all()
    {
        if (m_button_down) {
            win::inject_mouse(m_last_point, win::MouseButton::Left, win::MouseAction::Up);
            m_button_down = false;
        }
        for (win::WORD vk : {win::VK_SHIFT, win::VK_CONTROL, win::VK_MENU})
            win::inject_key(vk, false);
    }

    std::vector<win::HWND> children(win::HWND window)
    {
        std::vector<win::HWND> out;
        for (win::HWND child = win::GetWindow(window, win::GW_CHILD); child; child = win::GetWindow(child, win::GW_HWNDNEXT))
            out.push_back(child);
        return out;
    }

    // A point inside a random control, inside the window, or anywhere.
    win::POINT random_point(win::HWND window)
    {
        win::RECT rect{};
        std::vector<win::HWND> controls = children(window);
        int where = pick(10);
        if (where < 7 && !controls.empty())
            win::GetWindowRect(controls[pick(static_cast<int>(controls.size()))], &rect);
        else if (where < 9)
            win::GetWindowRect(window, &rect);
        else
            rect = {-50, -50, 1300, 1000};
        int width = rect.right - rect.left, height = rect.bottom - rect.top;
        return {static_cast<short>(rect.left + (width > 0 ? pick(width) : 0)),
                static_cast<short>(rect.top + (height > 0 ? pick(height) : 0))};
    }

    void click(win::POINT point, win::MouseButton button)
    {
        win::inject_mouse(point, button, win::MouseAction::Down);
        win::inject_mouse(point, button, win::MouseAction::Up);
    }

    void random_event(win::HWND window)
    {
        // Enter and Escape end most dialogs, so they come rarely: the rest
        // of the input then has a dialog to work on.
        static const win::WORD kEnding[] = {win::VK_RETURN, win::VK_ESCAPE};
        static const win::WORD kKeys[] = {win::VK_TAB, win::VK_SPACE, win::VK_UP,
                                          win::VK_DOWN, win::VK_LEFT, win::VK_RIGHT, win::VK_HOME, win::VK_END,
                                          win::VK_PRIOR, win::VK_NEXT, win::VK_DELETE, win::VK_BACK, win::VK_F1,
                                          win::VK_F4, 'A', 'C', 'V', 'X', 'Z', '1', '9'};
        static const win::WORD kModifiers[] = {win::VK_SHIFT, win::VK_CONTROL, win::VK_MENU};
        switch (pick(12)) {
        case 0:
        case 1: { // a key, pressed and released
            win::WORD vk = pick(40) ? kKeys[pick(static_cast<int>(std::size(kKeys)))] : kEnding[pick(2)];
            win::inject_key(vk, true);
            win::inject_key(vk, false);
            break;
        }
        case 2: // a modifier goes down or up
            win::inject_key(kModifiers[pick(3)], pick(2) == 0);
            break;
        case 3:
        case 4: // a printable character, now and then a control character
            win::inject_char(pick(8) ? static_cast<char>(' ' + pick(95)) : static_cast<char>(pick(32)));
            break;
        case 5:
        case 6:
            click(random_point(window), win::MouseButton::Left);
            break;
        case 7: { // a double click
            win::POINT point = random_point(window);
            click(point, win::MouseButton::Left);
            click(point, win::MouseButton::Left);
            break;
        }
        case 8:
            click(random_point(window), pick(2) ? win::MouseButton::Right : win::MouseButton::Middle);
            break;
        case 9: { // a drag: press, some moves, release (thumbs of scroll bars and lists)
            win::POINT from = random_point(window);
            win::inject_mouse(from, win::MouseButton::Left, win::MouseAction::Down);
            for (int i = 0; i < 3; ++i) {
                from.y = static_cast<short>(from.y + pick(81) - 40);
                from.x = static_cast<short>(from.x + pick(21) - 10);
                win::inject_mouse(from, win::MouseButton::None, win::MouseAction::Move);
            }
            win::inject_mouse(from, win::MouseButton::Left, win::MouseAction::Up);
            break;
        }
        case 10:
            m_last_point = random_point(window);
            win::inject_mouse(m_last_point, win::MouseButton::None, win::MouseAction::Move);
            break;
        default: // a timer's worth of time
            win::advance_virtual_time(static_cast<win::DWORD>(pick(1000)));
            break;
        }
    }

    std::mt19937 m_random;
    int m_budget;
    int m_idle = 0;
    int m_batches = 0;
    int m_without_window = 0;
    int m_end_attempts = 0;
    bool m_hung = false;
    bool m_button_down = false;
    win::POINT m_last_point{};
    win::IdleHandler m_previous;
};

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// The result is what the export promises, whatever the input did.
void check_result(const std::string& name, const std::string& result, const std::map<std::string, int32_t>& variables)
{
    if (name == "QBGETCHECKBOXES") {
        if (result == "\"*\"")
            return;
        ASSERT_GE(result.size(), 2u);
        for (const std::string& line : lines_of(result.substr(1, result.size() - 2))) {
            std::string tail = line.size() >= 2 ? line.substr(line.size() - 2) : line;
            EXPECT_TRUE(tail == ",0" || tail == ",1") << "line \"" << line << "\" of " << result;
        }
    } else if (name == "GETINT" && result == "1") { // after OK; a Cancel hands back an earlier value
        int32_t copies = variables.at("copies");
        EXPECT_GE(copies, 1);
        EXPECT_LE(copies, 99);
    }
}

class MonkeyTest : public testing::TestWithParam<DialogCall> {};

TEST_P(MonkeyTest, RandomInputKeepsTheDialogSoundAndItEnds)
{
    ASSERT_TRUE(host::register_host_classes());
    host::HostWindow host_window("Host");
    script::ExportCaller caller;
    caller.set_host_window(host_window.handle());
    std::string error;
    ASSERT_TRUE(caller.load(error)) << error;

    std::vector<std::string> words;
    ASSERT_TRUE(script::split_words(GetParam().line, words, error)) << error;
    std::vector<script::CallArgument> arguments(words.size() - 1);
    for (size_t i = 1; i < words.size(); ++i)
        ASSERT_TRUE(script::parse_call_argument(words[i], false, arguments[i - 1], error)) << error;

    int events = environment_number("QUILLBOX_MONKEY_EVENTS", 10000);
    std::vector<unsigned> seeds;
    if (int replay = environment_number("QUILLBOX_MONKEY_SEED", -1); replay >= 0)
        seeds.push_back(static_cast<unsigned>(replay));
    else
        for (unsigned s = 1; s <= 4; ++s)
            seeds.push_back(s * 7919u + static_cast<unsigned>(std::hash<std::string>{}(words[0]) % 1000));

    for (unsigned seed : seeds) {
        SCOPED_TRACE("seed " + std::to_string(seed) + " (replay with QUILLBOX_MONKEY_SEED=" + std::to_string(seed) +
                     " --gtest_filter=*" + GetParam().name + ")");
        Monkey monkey(seed, events / static_cast<int>(seeds.size()));
        // Every opening takes at least one batch unless the dialog fails to open.
        for (int opened = 0; opened <= events && !monkey.spent(); ++opened) {
            script::CallOutcome outcome;
            ASSERT_TRUE(caller.call(words[0], arguments, outcome, error)) << error;
            ASSERT_FALSE(monkey.hung()) << "a modal loop kept running";
            ASSERT_EQ(win::modal_depth(), 0) << "a dialog was left open";
            check_result(words[0], outcome.real_result, caller.variables());
            if (HasFailure()) {
                ADD_FAILURE() << "failing seed " << seed << " for " << GetParam().name;
                return;
            }
        }
        if (!monkey.spent() || monkey.batches() == 0) {
            ADD_FAILURE() << "the dialog did not take the input; failing seed " << seed << " for " << GetParam().name;
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Dialogs, MonkeyTest, testing::ValuesIn(kDialogCalls),
                         [](const testing::TestParamInfo<DialogCall>& info) { return std::string(info.param.name); });

} // namespace
