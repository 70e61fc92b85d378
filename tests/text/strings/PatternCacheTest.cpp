// The pattern cache: compile once per distinct host text.
#include "quillbox/text/StringFunctionsPatternCache.h"

#include <gtest/gtest.h>

namespace {

using quillbox::PatternCache;
using quillbox::TextString;

TEST(PatternCacheTest, SameTextReusesTheCompiledPattern)
{
    PatternCache cache;
    const auto& first = cache.pattern_for(TextString("a@"));
    std::string nodes(first.node_string());
    const auto& second = cache.pattern_for(TextString("a@"));
    EXPECT_EQ(cache.compilations(), 1);
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(std::string(second.node_string()), nodes);
}

TEST(PatternCacheTest, DifferentTextRecompiles)
{
    PatternCache cache;
    cache.pattern_for(TextString("a@"));
    const auto& pattern = cache.pattern_for(TextString("b@"));
    EXPECT_EQ(cache.compilations(), 2);
    EXPECT_STREQ(cache.host_text().c_str(), "b@");
    EXPECT_EQ(pattern.search(TextString("xby"), 0).position, 1);
    EXPECT_FALSE(pattern.search(TextString("xay"), 0).found());
}

TEST(PatternCacheTest, ComparesTheHostTextCaseSensitively)
{
    PatternCache cache;
    TextString lower("a");
    TextString upper("A");
    upper.set_case_sensitive(false); // the caller's flag does not make them equal
    cache.pattern_for(lower);
    cache.pattern_for(upper);
    EXPECT_EQ(cache.compilations(), 2);
    EXPECT_STREQ(std::string(cache.pattern_for(TextString("A")).node_string()).c_str(), "A");
    EXPECT_EQ(cache.compilations(), 2);
}

TEST(PatternCacheTest, ComparesHostTextsNotTheirRewrittenForms)
{
    // "a.." and "a.*" compile to the same nodes but are different host texts.
    PatternCache cache;
    cache.pattern_for(TextString("a.."));
    cache.pattern_for(TextString("a.*"));
    EXPECT_EQ(cache.compilations(), 2);
}

TEST(PatternCacheTest, AFailedCompilationIsCachedInError)
{
    PatternCache cache;
    EXPECT_TRUE(cache.pattern_for(TextString("*a")).in_error());
    EXPECT_TRUE(cache.pattern_for(TextString("*a")).in_error());
    EXPECT_EQ(cache.compilations(), 1);
    EXPECT_FALSE(cache.pattern_for(TextString("a")).in_error());
    EXPECT_EQ(cache.compilations(), 2);
}

TEST(PatternCacheTest, GoingBackToAnEarlierTextRecompiles)
{
    // One entry only: the cache holds the last text, not a history.
    PatternCache cache;
    cache.pattern_for(TextString("a"));
    cache.pattern_for(TextString("b"));
    cache.pattern_for(TextString("a"));
    EXPECT_EQ(cache.compilations(), 3);
}

} // namespace
