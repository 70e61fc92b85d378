// The converter between the layer's code page 1252 and UTF-8, against the C
// library's own converter as the reference for every defined byte.
#include "win/kernel/CodePage1252.h"

#include <gtest/gtest.h>

#include <iconv.h>

#include <string>

namespace {

using win::ConversionError;

// The C library's UTF-8 form of one 1252 byte; empty when it has none.
std::string reference_utf8(unsigned char byte)
{
    iconv_t converter = iconv_open("UTF-8", "CP1252");
    if (converter == reinterpret_cast<iconv_t>(-1))
        return "?";
    char in[1] = {static_cast<char>(byte)};
    char out[8] = {};
    char* in_at = in;
    char* out_at = out;
    size_t in_left = 1, out_left = sizeof out;
    const bool ok = iconv(converter, &in_at, &in_left, &out_at, &out_left) != static_cast<size_t>(-1);
    iconv_close(converter);
    return ok ? std::string(out, sizeof out - out_left) : std::string();
}

constexpr unsigned char kUndefined[] = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool is_undefined(unsigned byte)
{
    for (unsigned char hole : kUndefined)
        if (hole == byte)
            return true;
    return false;
}

TEST(CodePage1252, EveryDefinedByteIsTheReferenceCharacterAndRoundTrips)
{
    for (unsigned byte = 1; byte < 256; ++byte) {
        if (is_undefined(byte))
            continue;
        const std::string ansi(1, static_cast<char>(byte));
        const std::string utf8 = win::utf8_from_ansi(ansi);
        EXPECT_EQ(utf8, reference_utf8(static_cast<unsigned char>(byte))) << "byte " << byte;
        win::AnsiConversion back = win::ansi_from_utf8(utf8);
        ASSERT_TRUE(back) << "byte " << byte << ": " << back.error->describe();
        EXPECT_EQ(back.text, ansi) << "byte " << byte;
    }
}

TEST(CodePage1252, UndefinedBytesTravelAsTheirC1ControlBothWays)
{
    for (unsigned char byte : kUndefined) {
        const std::string ansi(1, static_cast<char>(byte));
        EXPECT_EQ(win::utf8_from_ansi(ansi), win::utf8_of(byte));
        EXPECT_EQ(win::ansi_from_utf8(win::utf8_of(byte)).text, ansi);
    }
    // The other C1 controls have no byte: 0x80-0x9F hold the typographic set.
    for (char32_t control : {U'\u0080', U'\u0085', U'\u009F'}) {
        win::AnsiConversion refused = win::ansi_from_utf8(win::utf8_of(control));
        ASSERT_FALSE(refused);
        EXPECT_EQ(refused.error->kind, ConversionError::Kind::NotInCodePage);
        EXPECT_EQ(refused.error->character, control);
    }
}

TEST(CodePage1252, AWholeTextKeepsItsOrder)
{
    const std::string ansi = "Zo\xEB \x80 \x93quoted\x94 \x85";
    const std::string utf8 = "Zoë € “quoted” …";
    EXPECT_EQ(win::utf8_from_ansi(ansi), utf8);
    EXPECT_EQ(win::ansi_from_utf8(utf8).text, ansi);
}

struct RefusedCase {
    const char* id;
    std::string utf8;
    ConversionError::Kind kind;
    size_t offset;
    const char* message_part;
};

TEST(CodePage1252, RefusedInputNamesWhatAndWhere)
{
    const RefusedCase cases[] = {
        {"cjk", "ab\xE6\x97\xA5\xE6\x9C\xAC", ConversionError::Kind::NotInCodePage, 2, "U+65E5 '日' (byte 2)"},
        {"emoji", "\xF0\x9F\x98\x80", ConversionError::Kind::NotInCodePage, 0, "U+1F600"},
        {"greek", "x\xCE\xB1", ConversionError::Kind::NotInCodePage, 1, "U+03B1"},
        {"lone-continuation", "a\x80", ConversionError::Kind::InvalidUtf8, 1, "(byte 0x80) at byte 1"},
        {"latin1-byte", "Zo\xEB", ConversionError::Kind::InvalidUtf8, 2, "(byte 0xEB) at byte 2"},
        {"overlong-2", "\xC0\xAF", ConversionError::Kind::InvalidUtf8, 0, "0xC0"},
        {"overlong-2-c1", "\xC1\xBF", ConversionError::Kind::InvalidUtf8, 0, "0xC1"},
        {"overlong-3", "\xE0\x80\xAF", ConversionError::Kind::InvalidUtf8, 0, "0xE0 0x80"},
        {"overlong-4", "\xF0\x80\x80\xAF", ConversionError::Kind::InvalidUtf8, 0, "0xF0 0x80"},
        {"surrogate-high", "\xED\xA0\x80", ConversionError::Kind::InvalidUtf8, 0, "0xED 0xA0"},
        {"surrogate-low", "\xED\xBF\xBF", ConversionError::Kind::InvalidUtf8, 0, "0xED 0xBF"},
        {"above-10ffff", "\xF4\x90\x80\x80", ConversionError::Kind::InvalidUtf8, 0, "0xF4 0x90"},
        {"lead-f5", "\xF5\x80\x80\x80", ConversionError::Kind::InvalidUtf8, 0, "0xF5"},
        {"lead-ff", "ok\xFF", ConversionError::Kind::InvalidUtf8, 2, "0xFF"},
        {"truncated-end", "abc\xE2\x82", ConversionError::Kind::InvalidUtf8, 3, "(bytes 0xE2 0x82) at byte 3"},
        {"truncated-mid", "\xC3(", ConversionError::Kind::InvalidUtf8, 0, "(bytes 0xC3 0x28) at byte 0"},
        {"bad-third", "\xE2\x82(", ConversionError::Kind::InvalidUtf8, 0, "0xE2 0x82 0x28"},
    };
    for (const RefusedCase& c : cases) {
        win::AnsiConversion result = win::ansi_from_utf8(c.utf8);
        ASSERT_FALSE(result) << c.id;
        EXPECT_TRUE(result.text.empty()) << c.id;
        EXPECT_EQ(result.error->kind, c.kind) << c.id;
        EXPECT_EQ(result.error->offset, c.offset) << c.id;
        EXPECT_NE(result.error->describe().find(c.message_part), std::string::npos)
            << c.id << ": " << result.error->describe();
    }
}

TEST(CodePage1252, BoundaryCodePointsThatAreValid)
{
    // The last character before each narrowed range is accepted as UTF-8
    // (and refused only because 1252 lacks it).
    for (const char* utf8 : {"\xED\x9F\xBF", "\xF4\x8F\xBF\xBF", "\xE0\xA0\x80", "\xF0\x90\x80\x80"}) {
        win::AnsiConversion result = win::ansi_from_utf8(utf8);
        ASSERT_FALSE(result);
        EXPECT_EQ(result.error->kind, ConversionError::Kind::NotInCodePage) << utf8;
    }
    EXPECT_EQ(win::ansi_from_utf8("\xC2\xA0").text, "\xA0");
}

} // namespace
