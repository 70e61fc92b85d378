#include "win/robot/SendKeys.h"

#include "win/user/user.h"

#include <cctype>
#include <charconv>
#include <strings.h>

namespace win::robot {
namespace {

struct NamedKey {
    const char* name;
    WORD vk;
};

constexpr NamedKey kNamedKeys[] = {
    {"ENTER", VK_RETURN}, {"TAB", VK_TAB}, {"ESC", VK_ESCAPE}, {"ESCAPE", VK_ESCAPE},
    {"BACKSPACE", VK_BACK}, {"BS", VK_BACK}, {"BKSP", VK_BACK}, {"DEL", VK_DELETE},
    {"DELETE", VK_DELETE}, {"INS", VK_INSERT}, {"INSERT", VK_INSERT}, {"UP", VK_UP},
    {"DOWN", VK_DOWN}, {"LEFT", VK_LEFT}, {"RIGHT", VK_RIGHT}, {"HOME", VK_HOME},
    {"END", VK_END}, {"PGUP", VK_PRIOR}, {"PGDN", VK_NEXT}, {"SPACE", VK_SPACE},
};

bool key_of_name(std::string_view name, WORD& vk)
{
    for (const NamedKey& key : kNamedKeys)
        if (name.size() == std::char_traits<char>::length(key.name)
            && strncasecmp(name.data(), key.name, name.size()) == 0) {
            vk = key.vk;
            return true;
        }
    int number = 0;
    if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f')) {
        auto [end, status] = std::from_chars(name.data() + 1, name.data() + name.size(), number);
        if (status == std::errc() && end == name.data() + name.size() && number >= 1 && number <= 16) {
            vk = static_cast<WORD>(VK_F1 + number - 1);
            return true;
        }
    }
    return false;
}

class Parser {
public:
    Parser(std::string_view text, std::vector<Keystroke>& strokes, std::string& error)
        : m_text(text), m_strokes(strokes), m_error(error) { }

    bool parse()
    {
        while (m_at < m_text.size())
            if (!parse_item(0))
                return false;
        return true;
    }

private:
    // One key, one braced name, or a modifier with what it applies to.
    bool parse_item(uint8_t modifiers)
    {
        char c = m_text[m_at];
        if (c == '+' || c == '^' || c == '%') {
            ++m_at;
            if (m_at == m_text.size())
                return fail("a modifier at the end applies to nothing");
            return parse_item(modifiers | (c == '+' ? kShift : c == '^' ? kControl : kAlt));
        }
        if (c == '(')
            return parse_group(modifiers);
        if (c == ')')
            return fail("')' without '('");
        if (c == '{')
            return parse_braced(modifiers);
        if (c == '}')
            return fail("'}' without '{'");
        ++m_at;
        if (c == '~')
            return add_key(VK_RETURN, modifiers, 1);
        return add_character(c, modifiers, 1);
    }

    bool parse_group(uint8_t modifiers)
    {
        ++m_at;
        while (m_at < m_text.size() && m_text[m_at] != ')')
            if (!parse_item(modifiers))
                return false;
        if (m_at == m_text.size())
            return fail("'(' without ')'");
        ++m_at;
        return true;
    }

    // {NAME}, {NAME n}, or a braced literal character such as {+} or {}}.
    bool parse_braced(uint8_t modifiers)
    {
        size_t start = m_at + 1;
        // In "{}}" the name is the closing brace itself.
        size_t close = m_text.substr(start, 2) == "}}" ? start + 1 : m_text.find('}', start);
        if (close == std::string_view::npos)
            return fail("'{' without '}'");
        std::string_view inside = m_text.substr(start, close - start);
        m_at = close + 1;
        if (inside.empty())
            return fail("empty key name {}");
        int repeat = 1;
        auto space = inside.find(' ');
        if (space != std::string_view::npos) {
            std::string_view count = inside.substr(space + 1);
            auto [end, status] = std::from_chars(count.data(), count.data() + count.size(), repeat);
            if (status != std::errc() || end != count.data() + count.size() || repeat < 0)
                return fail("bad repeat count in {" + std::string(inside) + "}");
            inside = inside.substr(0, space);
        }
        WORD vk = 0;
        if (inside.size() == 1 && !std::isalnum(static_cast<unsigned char>(inside[0])))
            return add_character(inside[0], modifiers, repeat);
        if (key_of_name(inside, vk))
            return add_key(vk, modifiers, repeat);
        if (inside.size() == 1)
            return add_character(inside[0], modifiers, repeat);
        return fail("unknown key name {" + std::string(inside) + "}");
    }

    bool add_key(WORD vk, uint8_t modifiers, int repeat)
    {
        return add({Keystroke::Kind::Key, vk, 0, modifiers}, repeat);
    }

    bool add_character(char c, uint8_t modifiers, int repeat)
    {
        return add({Keystroke::Kind::Character, 0, c, modifiers}, repeat);
    }

    // A repeat count is checked against the whole text's limit before any
    // keystroke is stored: "{x 1000000000}" would otherwise fill memory.
    bool add(const Keystroke& stroke, int repeat)
    {
        if (static_cast<size_t>(repeat) > kMaxKeystrokes - m_strokes.size())
            return fail("more than " + std::to_string(kMaxKeystrokes) + " keystrokes in one text");
        m_strokes.insert(m_strokes.end(), static_cast<size_t>(repeat), stroke);
        return true;
    }

    bool fail(const std::string& message)
    {
        m_error = message + " (at character " + std::to_string(m_at + 1) + ")";
        return false;
    }

    std::string_view m_text;
    size_t m_at = 0;
    std::vector<Keystroke>& m_strokes;
    std::string& m_error;
};

} // namespace

bool parse_send_keys(std::string_view text, std::vector<Keystroke>& strokes, std::string& error)
{
    strokes.clear();
    return Parser(text, strokes, error).parse();
}

} // namespace win::robot
