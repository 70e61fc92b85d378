#include "ScriptParser.h"

#include "StyleNames.h"

#include <cctype>
#include <charconv>
#include <map>
#include <optional>
#include <set>
#include <tuple>

namespace rc {
namespace {

constexpr uint32_t kChildStyle = 0x40000000;   // WS_CHILD
constexpr uint32_t kVisibleStyle = 0x10000000; // WS_VISIBLE
constexpr size_t kMaxControls = 255;           // the item count is one byte

enum class TokenKind { Word, Number, String, Comma, Bar, End };

struct Token {
    TokenKind kind;
    std::string text;  // word or string contents
    long long number = 0;
};

// Splits one line into tokens; an error text when it cannot.
std::optional<std::string> tokenize(std::string_view line, std::vector<Token>& tokens)
{
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == ',') {
            tokens.push_back({TokenKind::Comma, ","});
            ++i;
        } else if (c == '|') {
            tokens.push_back({TokenKind::Bar, "|"});
            ++i;
        } else if (c == '"') {
            std::string text;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char d = line[i++];
                if (d == '"') {
                    closed = true;
                    break;
                }
                if (d == '\\') {
                    if (i >= line.size())
                        break;
                    char e = line[i++];
                    switch (e) {
                    case '"': d = '"'; break;
                    case '\\': d = '\\'; break;
                    case 't': d = '\t'; break;
                    case 'n': d = '\n'; break;
                    default: return std::string("unknown escape \\") + e + " in a string";
                    }
                }
                // A template ends its texts with a NUL: one inside would cut
                // the text there and shift everything after it.
                if (d == '\0')
                    return std::string("a string must not hold a NUL byte");
                text += d;
            }
            if (!closed)
                return std::string("string not closed");
            tokens.push_back({TokenKind::String, text});
        } else if (std::isdigit(static_cast<unsigned char>(c)) || c == '-') {
            size_t start = i++;
            while (i < line.size() && std::isalnum(static_cast<unsigned char>(line[i])))
                ++i;
            std::string_view digits = line.substr(start, i - start);
            const bool negative = digits[0] == '-';
            if (negative)
                digits.remove_prefix(1);
            int base = 10;
            if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
                base = 16;
                digits.remove_prefix(2);
            }
            long long value = 0;
            auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
            if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
                return "malformed number " + std::string(line.substr(start, i - start));
            tokens.push_back({TokenKind::Number, std::string(line.substr(start, i - start)), negative ? -value : value});
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            size_t start = i;
            while (i < line.size() && (std::isalnum(static_cast<unsigned char>(line[i])) || line[i] == '_'))
                ++i;
            tokens.push_back({TokenKind::Word, std::string(line.substr(start, i - start))});
        } else {
            return std::string("unexpected character '") + c + "'";
        }
    }
    tokens.push_back({TokenKind::End, "end of line"});
    return std::nullopt;
}

// Reads the statements of one line. Every reading function records the first
// error of the line and returns a neutral value after it.
class LineReader {
public:
    LineReader(const std::vector<Token>& tokens, const std::map<std::string, uint32_t>& defines)
        : m_tokens(tokens), m_defines(defines) {}

    const std::optional<std::string>& error() const { return m_error; }
    bool at_end() const { return peek().kind == TokenKind::End; }
    bool next_is_word(std::string_view word) const { return peek().kind == TokenKind::Word && peek().text == word; }

    std::string word()
    {
        if (peek().kind != TokenKind::Word)
            return fail("expected a name, found " + describe(peek())), std::string();
        return take().text;
    }
    void keyword(std::string_view word)
    {
        if (!next_is_word(word))
            fail("expected '" + std::string(word) + "', found " + describe(peek()));
        else
            take();
    }
    std::string string()
    {
        if (peek().kind != TokenKind::String)
            return fail("expected a quoted string, found " + describe(peek())), std::string();
        return take().text;
    }
    long long number(long long low, long long high, std::string_view what)
    {
        if (peek().kind != TokenKind::Number)
            return fail("expected " + std::string(what) + ", found " + describe(peek())), 0;
        const Token& token = take();
        if (token.number < low || token.number > high)
            return fail(std::string(what) + " " + token.text + " out of range " + std::to_string(low) + " to "
                        + std::to_string(high)),
                   0;
        return token.number;
    }
    void comma()
    {
        if (peek().kind != TokenKind::Comma)
            fail("expected ',', found " + describe(peek()));
        else
            take();
    }
    // Two numbers separated by a comma, each a signed 16-bit value.
    std::pair<int16_t, int16_t> pair(std::string_view what)
    {
        auto a = static_cast<int16_t>(number(-32768, 32767, what));
        comma();
        auto b = static_cast<int16_t>(number(-32768, 32767, what));
        return {a, b};
    }
    uint32_t style_expression()
    {
        uint32_t value = term();
        while (peek().kind == TokenKind::Bar) {
            take();
            value |= term();
        }
        return value;
    }
    void finish()
    {
        if (!at_end())
            fail("unexpected " + describe(peek()) + " at the end of the statement");
    }
    void fail(std::string message)
    {
        if (!m_error)
            m_error = std::move(message);
    }

private:
    uint32_t term()
    {
        if (peek().kind == TokenKind::Number)
            return static_cast<uint32_t>(number(0, 0xFFFFFFFFLL, "a style value"));
        const std::string name = word();
        if (m_error)
            return 0;
        if (auto value = style_value(name))
            return *value;
        if (auto it = m_defines.find(name); it != m_defines.end())
            return it->second;
        fail("unknown style name " + name);
        return 0;
    }
    static std::string describe(const Token& token)
    {
        switch (token.kind) {
        case TokenKind::String: return "a string";
        case TokenKind::End: return "the end of the line";
        default: return "'" + token.text + "'";
        }
    }
    const Token& peek() const { return m_tokens[m_index]; }
    const Token& take() { return m_tokens[m_index < m_tokens.size() - 1 ? m_index++ : m_index]; }

    const std::vector<Token>& m_tokens;
    const std::map<std::string, uint32_t>& m_defines;
    size_t m_index = 0;
    std::optional<std::string> m_error;
};

std::string upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

class Parser {
public:
    explicit Parser(std::string_view file_name) : m_file(file_name) {}

    void line(int number, std::string_view text)
    {
        m_line = number;
        std::vector<Token> tokens;
        if (auto error = tokenize(text, tokens))
            return report(*error);
        if (tokens.front().kind == TokenKind::End)
            return;
        LineReader reader(tokens, m_defines);
        statement(reader);
        if (!reader.error())
            reader.finish();
        if (reader.error())
            report(*reader.error());
    }

    void finish(ParseResult& result)
    {
        if (m_open)
            report_at(m_current.line, "dialog \"" + m_current.name + "\" has no 'end'");
        result.script = std::move(m_script);
        result.errors = std::move(m_errors);
    }

private:
    void statement(LineReader& reader)
    {
        const std::string keyword = reader.word();
        if (reader.error())
            return;
        if (keyword == "define")
            return define(reader);
        if (keyword == "dialog")
            return begin_dialog(reader);
        if (keyword == "end")
            return end_dialog();
        if (!m_open)
            return reader.fail("'" + keyword + "' outside a dialog");
        if (keyword == "at")
            std::tie(m_current.x, m_current.y) = reader.pair("a position");
        else if (keyword == "size")
            size(reader);
        else if (keyword == "style")
            m_current.style = reader.style_expression();
        else if (keyword == "caption")
            m_current.caption = reader.string();
        else if (keyword == "menu")
            m_current.menu = reader.string();
        else if (keyword == "class")
            m_current.class_name = reader.string();
        else if (keyword == "font")
            font(reader);
        else if (keyword == "control")
            control(reader);
        else
            reader.fail("unknown statement '" + keyword + "'");
    }

    void define(LineReader& reader)
    {
        const std::string name = reader.word();
        const uint32_t value = reader.style_expression();
        if (reader.error())
            return;
        if (style_value(name) || m_defines.count(name))
            return reader.fail("'" + name + "' is already defined");
        m_defines[name] = value;
    }

    void begin_dialog(LineReader& reader)
    {
        if (m_open)
            return reader.fail("dialog \"" + m_current.name + "\" is not ended before the next one");
        const std::string name = reader.string();
        if (reader.error())
            return;
        if (name.empty())
            return reader.fail("a dialog needs a name");
        if (!m_names.insert(upper(name)).second)
            return reader.fail("dialog \"" + name + "\" is defined twice (names ignore case)");
        m_current = DialogSpec {};
        m_current.line = m_line;
        m_current.name = name;
        m_has_size = false;
        m_open = true;
    }

    void end_dialog()
    {
        if (!m_open)
            return report("'end' without a dialog");
        m_open = false;
        if (!m_has_size)
            return report_at(m_current.line, "dialog \"" + m_current.name + "\" has no size");
        m_script.dialogs.push_back(std::move(m_current));
    }

    void size(LineReader& reader)
    {
        std::tie(m_current.cx, m_current.cy) = reader.pair("a size");
        if (m_current.cx < 0 || m_current.cy < 0)
            reader.fail("a size must not be negative");
        m_has_size = true;
    }

    void font(LineReader& reader)
    {
        m_current.point_size = static_cast<uint16_t>(reader.number(1, 0x7FFF, "a point size"));
        reader.comma();
        m_current.face = reader.string();
        if (!reader.error() && m_current.face.empty())
            reader.fail("a font needs a face name");
    }

    void control(LineReader& reader)
    {
        ControlSpec control;
        control.line = m_line;
        control.id = static_cast<uint16_t>(reader.number(-1, 0xFFFF, "a control id"));
        control.class_name = reader.string();
        control.text = reader.string();
        reader.keyword("at");
        std::tie(control.x, control.y) = reader.pair("a position");
        reader.keyword("size");
        std::tie(control.cx, control.cy) = reader.pair("a size");
        control.style = kChildStyle | kVisibleStyle;
        if (reader.next_is_word("style")) {
            reader.keyword("style");
            control.style |= reader.style_expression();
        }
        if (reader.next_is_word("hidden")) {
            reader.keyword("hidden");
            control.style &= ~kVisibleStyle;
        }
        if (reader.error())
            return;
        if (control.class_name.empty())
            return reader.fail("a control needs a class");
        // In a template a first byte with the high bit set is the atom of a
        // predefined class: such a name cannot be written down.
        if (static_cast<unsigned char>(control.class_name[0]) >= 0x80)
            return reader.fail("a class name must not begin with a byte above 0x7F");
        if (control.cx < 0 || control.cy < 0)
            return reader.fail("a size must not be negative");
        if (m_current.controls.size() >= kMaxControls)
            return reader.fail("more than 255 controls in dialog \"" + m_current.name + "\"");
        m_current.controls.push_back(std::move(control));
    }

    void report(const std::string& message) { report_at(m_line, message); }
    void report_at(int line, const std::string& message)
    {
        m_errors.push_back(std::string(m_file) + ":" + std::to_string(line) + ": " + message);
    }

    std::string_view m_file;
    int m_line = 0;
    Script m_script;
    std::vector<std::string> m_errors;
    std::map<std::string, uint32_t> m_defines;
    std::set<std::string> m_names;
    DialogSpec m_current;
    bool m_open = false;
    bool m_has_size = false;
};

} // namespace

ParseResult parse_script(std::string_view text, std::string_view file_name)
{
    Parser parser(file_name);
    int number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        parser.line(++number, text.substr(start, end - start));
        start = end + 1;
    }
    ParseResult result;
    parser.finish(result);
    return result;
}

} // namespace rc
