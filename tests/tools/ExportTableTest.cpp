// exportgen's reader of the export table: the status and the optional
// marker after it, which decides whether a transcript masks a result.
#include "ExportTable.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

namespace {

struct MarkerCase {
    const char* id;
    const char* row;
    bool accepted;
    bool built;
    bool secret;
};

const MarkerCase kMarkerCases[] = {
    {"built", "5 GETIT str str:name yes", true, true, false},
    {"not_built", "5 GETIT str str:name no", true, false, false},
    {"secret", "5 GETIT str str:name yes secret", true, true, true},
    {"secret_not_built", "5 GETIT str str:name no secret", true, false, true},
    {"unknown_marker", "5 GETIT str str:name yes hidden", false, false, false},
    {"marker_case_matters", "5 GETIT str str:name yes Secret", false, false, false},
    {"text_after_marker", "5 GETIT str str:name yes secret again", false, false, false},
    {"marker_without_status", "5 GETIT str str:name secret", false, false, false},
};

class ExportTableMarkerTest : public testing::TestWithParam<MarkerCase> {};

TEST_P(ExportTableMarkerTest, ReadsTheStatusAndTheMarker)
{
    const MarkerCase& c = GetParam();
    testing_support::TestPrefix folder;
    folder.write_file("exports.tab", std::string("# a comment\n1 WEP i16 i16:parameter yes\n") + c.row + "\n");
    std::vector<ExportRow> rows;
    std::string error;
    const bool accepted = read_export_table(folder.path() + "/exports.tab", rows, error);
    ASSERT_EQ(accepted, c.accepted) << error;
    if (!accepted) {
        EXPECT_NE(error.find("exports.tab:3: malformed export row"), std::string::npos) << error;
        return;
    }
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_FALSE(rows[0].secret);
    EXPECT_EQ(rows[1].name, "GETIT");
    EXPECT_EQ(rows[1].built, c.built);
    EXPECT_EQ(rows[1].secret, c.secret);
}

INSTANTIATE_TEST_SUITE_P(Rows, ExportTableMarkerTest, testing::ValuesIn(kMarkerCases),
                         [](const auto& info) { return std::string(info.param.id); });

} // namespace
