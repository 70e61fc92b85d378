// The collected Uses section: old catalogued declarations out, empty lines
// out, current declarations into its Uses ObjectPAL block.
#include "scanner/ScannerTestSupport.h"

namespace {

using namespace scanner_test;

const Lines kCatalogue = {"tqOld", "tqOld(a String) Logical", "tqNew", "tqNew() Logical"};

struct UsesCase {
    const char* id;
    Lines uses_body;
    Lines result; // each line ends in "\r\n"
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const UsesCase& c, std::ostream* out)
{
    *out << c.id;
}

// Nothing calls a catalogued method, so no declaration goes in.
const UsesCase kRemovalCases[] = {
    {"header_and_result_type_line_go",
     {"Uses ObjectPAL", "\ttqOld(a String) Logical", "\tother(b String)", "endUses"},
     {"Uses ObjectPAL", "", "\tother(b String)", "endUses"}},
    {"every_result_type_any_case",
     {"Uses ObjectPAL", "\ttqOld() smallint", "\ttqOld() LONGINT", "\ttqOld() String", "endUses"},
     {"Uses ObjectPAL", "", "endUses"}},
    {"other_word_after_header_stays",
     {"Uses ObjectPAL", "\ttqOld(a String) Currency", "endUses"},
     {"Uses ObjectPAL", "", " Currency", "endUses"}},
    {"header_name_any_case",
     {"Uses ObjectPAL", "\tTQOLD(a String) Logical", "endUses"},
     {"Uses ObjectPAL", "", "endUses"}},
    {"blanks_around_the_name",
     {"Uses ObjectPAL", " \t tqOld \t(a String)  Logical", "endUses"},
     {"Uses ObjectPAL", "", "endUses"}},
    {"header_over_two_lines",
     {"Uses ObjectPAL", "\ttqOld(a String,", "\t\tb String) Logical", "\tkeep()", "endUses"},
     {"Uses ObjectPAL", "", "\tkeep()", "endUses"}},
    {"two_headers_on_one_line",
     {"Uses ObjectPAL", "\ttqOld(a) tqNew(b) Logical", "endUses"},
     {"Uses ObjectPAL", "", "endUses"}},
    {"uncatalogued_headers_stay",
     {"Uses ObjectPAL", "\tother(b String) Logical", "\ttqOther() Logical", "endUses"},
     {"Uses ObjectPAL", "", "\tother(b String) Logical", "\ttqOther() Logical", "endUses"}},
    {"header_without_result_type_leaves_no_empty_line",
     {"Uses ObjectPAL", "\ttqOld(a)", "endUses"},
     {"Uses ObjectPAL", "", "endUses"}},
    {"empty_lines_removed",
     {"", "Uses ObjectPAL", "", "", "\tother()", "", "endUses"},
     {"", "Uses ObjectPAL", "", "\tother()", "endUses"}},
};

class RemovalCases : public ScannerTest, public ::testing::WithParamInterface<UsesCase> {};

TEST_P(RemovalCases, RewriteTheUsesSection)
{
    EXPECT_EQ(scan(uses_section(GetParam().uses_body), kCatalogue), joined(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Sections, RemovalCases, ::testing::ValuesIn(kRemovalCases),
                         [](const auto& info) { return std::string(info.param.id); });

// The code calls tqNew, so its declaration goes into the block.
const UsesCase kBlockCases[] = {
    {"block_line_replaced",
     {"Uses ObjectPAL", "\tother()", "endUses"},
     {"Uses ObjectPAL", "\ttqNew() Logical", "", "\tother()", "endUses"}},
    {"block_words_any_case_and_spacing",
     {"uses \t OBJECTPAL", "\tother()", "endUses"},
     {"Uses ObjectPAL", "\ttqNew() Logical", "", "\tother()", "endUses"}},
    {"rest_of_the_block_line_stays",
     {"Uses ObjectPAL ; library", "endUses"},
     {"Uses ObjectPAL", "\ttqNew() Logical", " ; library", "endUses"}},
    {"old_declaration_replaced_by_the_current_one",
     {"Uses ObjectPAL", "\ttqNew(x Smallint) Smallint", "endUses"},
     {"Uses ObjectPAL", "\ttqNew() Logical", "", "endUses"}},
    {"only_the_first_block_gains_lines",
     {"Uses ObjectPAL", "endUses", "Uses ObjectPAL", "endUses"},
     {"Uses ObjectPAL", "\ttqNew() Logical", "", "endUses", "Uses ObjectPAL", "endUses"}},
};

class BlockCases : public ScannerTest, public ::testing::WithParamInterface<UsesCase> {};

TEST_P(BlockCases, PutTheDeclarationsIntoTheBlock)
{
    EXPECT_EQ(scan(uses_section(GetParam().uses_body, method("m", {"\ttqNew()"})), kCatalogue), joined(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Sections, BlockCases, ::testing::ValuesIn(kBlockCases),
                         [](const auto& info) { return std::string(info.param.id); });

TEST_F(ScannerTest, SectionWithoutBlockGetsOneAppendedWithoutFinalLineEnd)
{
    EXPECT_EQ(scan(uses_section({"Uses", "\tother()", "endUses"}, method("m", {"tqNew()"})), kCatalogue),
              "Uses\r\n\tother()\r\nendUses\r\nUses ObjectPAL\r\n\ttqNew() Logical\r\n\r\nendUses");
}

TEST_F(ScannerTest, NoSectionAndNoCallsGivesAnEmptyBlock)
{
    EXPECT_EQ(scan(method("m", {"x = 1"}), kCatalogue), "Uses ObjectPAL\r\n\r\nendUses");
}

// With every object, each Uses section is cleaned as it is collected and
// the declarations go into the first block.
TEST_F(ScannerTest, SectionsOfEveryObjectShareOneUsesText)
{
    const Lines source = {";|BeginMethod|A|uses|", "Uses ObjectPAL", "\ttqOld() Logical", "endUses", ";|EndMethod|A|uses|",
                          ";|BeginMethod|B|uses|", "Uses ObjectPAL", "\ttqOld() Logical", "endUses", ";|EndMethod|B|uses|",
                          "\ttqNew()"};
    EXPECT_EQ(scan(source, kCatalogue, ""), joined({"Uses ObjectPAL", "\ttqNew() Logical", "", "endUses", "Uses ObjectPAL", "endUses"}));
}

} // namespace
