#include "quillbox/scanner/MethodCatalogue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using quillbox::MethodCatalogue;
using quillbox::parse_method_catalogue;
using Entries = std::vector<std::pair<std::string, std::string>>;

Entries entries_of(const MethodCatalogue& catalogue)
{
    Entries entries;
    for (const auto& [name, declaration] : catalogue)
        entries.emplace_back(name.c_str(), declaration.c_str());
    return entries;
}

struct CatalogueCase {
    const char* id;
    const char* text;
    Entries entries;
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const CatalogueCase& c, std::ostream* out)
{
    *out << c.id;
}

const CatalogueCase kCatalogueCases[] = {
    {"pairs_lower_cased_and_ordered", "tqZed\nZ()\ntqAlpha\nA()", {{"tqalpha", "A()"}, {"tqzed", "Z()"}}},
    {"runs_of_line_feeds_count_as_one", "\n\ntqA\n\n\nA()\n", {{"tqa", "A()"}}},
    {"last_name_without_declaration_dropped", "tqA\nA()\ntqB", {{"tqa", "A()"}}},
    {"later_entry_replaces_earlier_any_case", "tqFoo\nfirst\nTQFOO\nsecond", {{"tqfoo", "second"}}},
    {"crlf_keeps_the_carriage_returns", "tqA\r\nA()\r\n", {{"tqa\r", "A()\r"}}},
    {"byte_order_puts_underscore_before_letters", "tqb\nB\ntq_x\nX\ntqA\nA", {{"tq_x", "X"}, {"tqa", "A"}, {"tqb", "B"}}},
    {"declarations_keep_their_case", "tqA\ntqA(var a tqArrayString) Logical", {{"tqa", "tqA(var a tqArrayString) Logical"}}},
    {"empty_text", "", {}},
};

class CatalogueCases : public ::testing::TestWithParam<CatalogueCase> {};

TEST_P(CatalogueCases, ParsesIntoOrderedUniqueEntries)
{
    EXPECT_EQ(entries_of(parse_method_catalogue(GetParam().text)), GetParam().entries);
}

INSTANTIATE_TEST_SUITE_P(Texts, CatalogueCases, ::testing::ValuesIn(kCatalogueCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST(MethodCatalogue, NullTextIsEmpty)
{
    EXPECT_EQ(parse_method_catalogue(nullptr).size(), 0);
}

TEST(MethodCatalogue, LookupIgnoresLetterCase)
{
    const MethodCatalogue catalogue = parse_method_catalogue("tqGetList\ndecl");
    ASSERT_NE(catalogue.lookup("TQGETLIST"), nullptr);
    EXPECT_STREQ(catalogue.lookup("tqGetList")->c_str(), "decl");
    EXPECT_STREQ(catalogue.lookup("tqgetlist")->c_str(), "decl");
    EXPECT_EQ(catalogue.lookup("tqGetLis"), nullptr);
    EXPECT_EQ(catalogue.lookup("tqGetLists"), nullptr);
    EXPECT_EQ(catalogue.lookup(nullptr), nullptr);
}

// A trailing line feed after an odd name yields an empty declaration: the
// entry exists but counts as absent.
TEST(MethodCatalogue, EntryWithEmptyDeclarationCountsAsAbsent)
{
    const MethodCatalogue catalogue = parse_method_catalogue("tqA\nA()\ntqB\n");
    EXPECT_EQ(catalogue.size(), 2);
    EXPECT_TRUE(catalogue.contains("tqA"));
    EXPECT_FALSE(catalogue.contains("tqB"));
}

// Folding case for ordering would sort "_" after the letters and miss
// entries in a byte-ordered list; lookups must find every entry.
TEST(MethodCatalogue, EveryEntryIsFoundWhateverItsCharacters)
{
    const char* names[] = {"tq_", "tq_a", "tqa", "tqA_", "tq[", "tq`", "tq{", "tq\xe9"};
    std::string text;
    for (const char* name : names)
        text += std::string(name) + "\nD" + name + "\n";
    const MethodCatalogue catalogue = parse_method_catalogue(text.c_str());
    for (const char* name : names) {
        ASSERT_NE(catalogue.lookup(name), nullptr) << name;
        EXPECT_EQ(std::string(catalogue.lookup(name)->c_str()), std::string("D") + name);
    }
}

} // namespace
