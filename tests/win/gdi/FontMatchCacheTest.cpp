// The prefix's record of font answers gives back exactly what was put in,
// and refuses to write what its lines cannot hold.
#include "win/gdi/FontMatchCache.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

using namespace win::gdi;

namespace {

class FontMatchCacheTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_folder = std::filesystem::temp_directory_path()
                   / ("quillbox-fonts-" + std::to_string(::getpid()) + "-"
                      + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_folder);
        std::ofstream(m_folder / "font.ttf") << "not really a font";
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }

    std::string record() const { return (m_folder / "cache" / "fonts").string(); }
    std::string font() const { return (m_folder / "font.ttf").string(); }

    std::filesystem::path m_folder;
};

FontFileMatch font_at(const std::string& file, int index, bool bold, bool italic)
{
    return {file, index, "Some Family", bold ? (italic ? "Bold Italic" : "Bold") : (italic ? "Italic" : "Regular"),
            bold, italic};
}

TEST_F(FontMatchCacheTest, AnswersComeBackAsTheyWereGiven)
{
    const std::pair<FontRequestKey, std::optional<FontFileMatch>> answers[] = {
        {{"ms sans serif", false, false, 0}, font_at(font(), 0, false, false)},
        {{"ms sans serif", true, true, 0}, font_at(font(), 3, true, true)},
        {{"", false, false, 0x31}, font_at(font(), 1, false, true)},
        {{"zoë’s face", false, false, 0}, font_at(font(), 0, true, false)},
        {{"no fonts at all", false, false, 0}, std::nullopt},
    };
    FontMatchCache written;
    for (const auto& [key, match] : answers)
        written.remember(key, match, {m_folder.string()}, record());

    FontMatchCache read = FontMatchCache::load(record());
    for (const auto& [key, match] : answers) {
        SCOPED_TRACE(key.face);
        const std::optional<FontFileMatch>* found = read.find(key);
        ASSERT_NE(found, nullptr);
        ASSERT_EQ(found->has_value(), match.has_value());
        if (!match)
            continue;
        EXPECT_EQ((*found)->file, match->file);
        EXPECT_EQ((*found)->index, match->index);
        EXPECT_EQ((*found)->family, match->family);
        EXPECT_EQ((*found)->style, match->style);
        EXPECT_EQ((*found)->is_bold, match->is_bold);
        EXPECT_EQ((*found)->is_italic, match->is_italic);
    }
    EXPECT_EQ(read.find({"ms sans serif", true, false, 0}), nullptr);
}

TEST_F(FontMatchCacheTest, ARemovedFontThrowsTheRecordAway)
{
    FontMatchCache written;
    written.remember({"arial", false, false, 0}, font_at(font(), 0, false, false), {}, record());
    ASSERT_FALSE(FontMatchCache::load(record()).empty());
    std::filesystem::remove(font());
    EXPECT_TRUE(FontMatchCache::load(record()).empty());
}

TEST_F(FontMatchCacheTest, WhatALineCannotHoldIsNotWritten)
{
    const FontRequestKey kTabbed{"tab\tface", false, false, 0};
    FontMatchCache written;
    written.remember(kTabbed, font_at(font(), 0, false, false), {}, record());
    EXPECT_FALSE(std::filesystem::exists(record()));
    // Kept for this process all the same.
    EXPECT_NE(written.find(kTabbed), nullptr);

    FontMatchCache other;
    other.remember({"arial", false, false, 0}, font_at(font(), 0, false, false), {font() + "\nstate"}, record());
    EXPECT_FALSE(std::filesystem::exists(record()));
}

} // namespace
