/*
 * Checks how key notation text is turned into a list of keystrokes, without sending any. One table
 * pairs texts with the exact strokes expected, a second holds texts that must be refused with an
 * error message, and a last test pins the limit on how many strokes a text may produce. The parser
 * reports through its bool result and fills the stroke list and the error string passed to it.
 */
#include "win/robot/SendKeys.h"
#include "win/windows.h"

#include <gtest/gtest.h>

namespace {

using win::robot::Keystroke;
using Kind = Keystroke::Kind;

// A stroke carries either a virtual key or a character; the field not used stays 0, so whole
// strokes can be compared.
Keystroke key(win::WORD vk, uint8_t modifiers = 0) { return {Kind::Key, vk, 0, modifiers}; }
Keystroke character(char c, uint8_t modifiers = 0) { return {Kind::Character, 0, c, modifiers}; }

struct ParseCase {
    const char* id;
    const char* text;
    std::vector<Keystroke> strokes;
};

class SendKeysParseTest : public testing::TestWithParam<ParseCase> { };

TEST_P(SendKeysParseTest, ParsesIntoKeystrokes)
{
    std::vector<Keystroke> strokes;
    std::string error;
    ASSERT_TRUE(win::robot::parse_send_keys(GetParam().text, strokes, error)) << error;
    EXPECT_EQ(strokes, GetParam().strokes);
}

using namespace win::robot;

// A modifier covers the next key or bracketed group only: "%(fx)y" gives f and x with Alt, then a
// plain y. Braces also quote the notation's own signs, so "{}}" is a closing brace, whereas "{}"
// is refused below.
INSTANTIATE_TEST_SUITE_P(Notation, SendKeysParseTest,
    testing::Values(
        ParseCase {"plain", "ab", {character('a'), character('b')}},
        ParseCase {"tilde_is_enter", "~", {key(win::VK_RETURN)}},
        ParseCase {"named_keys_ignore_case", "{enter}{Tab}{ESC}{BS}{pgdn}",
                   {key(win::VK_RETURN), key(win::VK_TAB), key(win::VK_ESCAPE), key(win::VK_BACK), key(win::VK_NEXT)}},
        ParseCase {"function_keys", "{F1}{F16}", {key(win::VK_F1), key(win::VK_F16)}},
        ParseCase {"repeat", "{DOWN 3}", {key(win::VK_DOWN), key(win::VK_DOWN), key(win::VK_DOWN)}},
        ParseCase {"repeat_character", "{x 2}", {character('x'), character('x')}},
        ParseCase {"modifier_applies_to_next_only", "+ab", {character('a', kShift), character('b')}},
        ParseCase {"modifiers_combine", "^+{END}", {key(win::VK_END, kControl | kShift)}},
        ParseCase {"group", "%(fx)y", {character('f', kAlt), character('x', kAlt), character('y')}},
        ParseCase {"literals", "{+}{^}{%}{~}{(}{)}{{}{}}",
                   {character('+'), character('^'), character('%'), character('~'), character('('),
                    character(')'), character('{'), character('}')}},
        ParseCase {"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.id); });

class SendKeysErrorTest : public testing::TestWithParam<const char*> { };

TEST_P(SendKeysErrorTest, RejectsMalformedTextWithoutGuessing)
{
    std::vector<Keystroke> strokes;
    std::string error;
    EXPECT_FALSE(win::robot::parse_send_keys(GetParam(), strokes, error));
    EXPECT_FALSE(error.empty());
}

// The last three fail on quantity: a huge count behind leading zeros, 65536 + 1 strokes, and 40000
// + 40000, where each part alone would fit. The limit is on the total, not on a single repeat.
INSTANTIATE_TEST_SUITE_P(Malformed, SendKeysErrorTest,
    testing::Values("{ENTR}", "{F17}", "{DOWN x}", "{TAB", "(ab", "ab)", "x}", "+", "{}", "{DOWN -1}",
                    "{T 0000000001136150089}", "{x 65536}y", "{x 40000}{TAB 40000}"));

TEST(SendKeysTest, ATextMayStandForAsManyKeystrokesAsTheLimit)
{
    std::vector<Keystroke> strokes;
    std::string error;
    // 65535 + 1 strokes reach the limit of 65536 exactly and are still accepted; one more is
    // refused.
    EXPECT_TRUE(win::robot::parse_send_keys("{x 65535}y", strokes, error)) << error;
    EXPECT_EQ(strokes.size(), win::robot::kMaxKeystrokes);
    EXPECT_FALSE(win::robot::parse_send_keys("{x 65537}", strokes, error));
    EXPECT_NE(error.find("more than 65536 keystrokes"), std::string::npos) << error;
}

} // namespace
