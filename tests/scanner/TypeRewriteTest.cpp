// Bringing the Type section up to date with the array types that the Uses
// text names.
#include "scanner/ScannerTestSupport.h"

namespace {

using namespace scanner_test;

const Lines kCatalogue = {
    "tqL", "tqL(var a tqArrayLongint) Logical",
    "tqS", "tqS(var a tqArrayString) Logical",
    "tqDL", "tqDL(var a tqDynArrayLogical) Logical",
    "tqDS", "tqDS(var a tqDynArrayString) Logical",
    "tqPlain", "tqPlain() Logical",
};

Lines type_section(const Lines& body)
{
    Lines source {";|BeginMethod|Main|type|"};
    source.insert(source.end(), body.begin(), body.end());
    source.push_back(";|EndMethod|Main|type|");
    return source;
}

struct TypeCase {
    const char* id;
    Lines type_body;  // empty: the source has no Type section
    Lines calls;      // lines of code
    int16_t whole;
    std::string type_text;
};

// Case ids, not bytes, in test names and failure messages.
void PrintTo(const TypeCase& c, std::ostream* out)
{
    *out << c.id;
}

const TypeCase kTypeCases[] = {
    {"missing_declarations_go_after_the_keyword_in_reverse_order",
     {"Type", "\tx = Smallint", "endType"}, {"tqL()", "tqS()", "tqDL()", "tqDS()"}, 0,
     joined({"Type", "\ttqDynArrayString = DynArray[] String", "\ttqDynArrayLogical = DynArray[] Logical",
             "\ttqArrayString = Array[] String", "\ttqArrayLongint = Array[] Longint", "\tx = Smallint", "endType"})},
    {"existing_declaration_with_any_spacing_and_case_kept",
     {"Type", "\tTQARRAYSTRING  =\tarray [] string", "endType"}, {"tqS()", "tqL()"}, 0,
     joined({"Type", "\ttqArrayLongint = Array[] Longint", "\tTQARRAYSTRING  =\tarray [] string", "endType"})},
    {"dyn_array_declaration_does_not_count_for_array",
     {"Type", "\ttqArrayString = DynArray[] String", "endType"}, {"tqS()"}, 0,
     joined({"Type", "\ttqArrayString = Array[] String", "\ttqArrayString = DynArray[] String", "endType"})},
    {"lower_case_keyword_becomes_Type",
     {"type", "endType"}, {"tqL()"}, 0,
     joined({"Type", "\ttqArrayLongint = Array[] Longint", "endType"})},
    {"section_not_starting_with_type_gains_nothing",
     {" Type", "endType"}, {"tqL()"}, 0,
     joined({" Type", "endType"})},
    {"nothing_named_leaves_the_section",
     {"Type", "endType"}, {"tqPlain()"}, 0,
     joined({"Type", "endType"})},
    {"whole_catalogue_adds_every_named_type",
     {"Type", "endType"}, {}, 1,
     joined({"Type", "\ttqDynArrayString = DynArray[] String", "\ttqDynArrayLogical = DynArray[] Logical",
             "\ttqArrayString = Array[] String", "\ttqArrayLongint = Array[] Longint", "endType"})},
    {"new_block_in_table_order_without_final_line_end",
     {}, {"tqDS()", "tqL()"}, 0,
     "Type\r\n\ttqArrayLongint = Array[] Longint\r\n\ttqDynArrayString = DynArray[] String\r\nendType"},
    {"no_section_and_nothing_named_stays_empty",
     {}, {"tqPlain()"}, 0, ""},
};

class TypeCases : public ScannerTest, public ::testing::WithParamInterface<TypeCase> {};

TEST_P(TypeCases, BringTheTypeTextUpToDate)
{
    const TypeCase& c = GetParam();
    const Lines source = (c.type_body.empty() ? Lines {} : type_section(c.type_body)) + method("m", c.calls);
    scan(source, kCatalogue, "Main", c.whole);
    EXPECT_EQ(type_text(), c.type_text);
}

INSTANTIATE_TEST_SUITE_P(Sections, TypeCases, ::testing::ValuesIn(kTypeCases),
                         [](const auto& info) { return std::string(info.param.id); });

// The names come from the whole Uses text, so an uncatalogued declaration
// that uses an array type counts as well.
TEST_F(ScannerTest, ArrayTypeNamedByAnUncataloguedDeclarationCounts)
{
    scan(uses_section({"Uses ObjectPAL", "\tmine(var a tqArrayLongint)", "endUses"}), kCatalogue);
    EXPECT_EQ(type_text(), "Type\r\n\ttqArrayLongint = Array[] Longint\r\nendType");
}

} // namespace
