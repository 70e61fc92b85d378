#include "quillbox.h"
#include "quillbox/frame/ModuleLifecycle.h"
#include "quillbox/frame/Settings.h"
#include "support/TestPrefix.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> g_events;

void record(const char* module, quillbox::LifecycleStep step)
{
    g_events.push_back(std::string(step == quillbox::LifecycleStep::Constructed ? "+" : "-") + module);
}

TEST(LifecycleTest, BuildsInTableOrderAndDestroysInReverse)
{
    size_t count = 0;
    const quillbox::ModuleInitialiser* table = quillbox::module_initialisers(count);
    std::vector<std::string> expected;
    for (size_t i = 0; i < count; ++i)
        expected.push_back(std::string("+") + table[i].module);
    for (size_t i = count; i-- > 0;)
        expected.push_back(std::string("-") + table[i].module);

    g_events.clear();
    quillbox::set_lifecycle_observer(record);
    quillbox::construct_module_objects();
    EXPECT_TRUE(quillbox::module_objects_live());
    EXPECT_EQ(WEP(0), 1);
    EXPECT_EQ(WEP(0), 1); // a second end does nothing
    quillbox::set_lifecycle_observer(nullptr);
    EXPECT_EQ(g_events, expected);
    EXPECT_FALSE(quillbox::module_objects_live());
}

// Later parts read what earlier ones established, so the initialisers run
// in this fixed order (the table may lack parts that are not built).
TEST(LifecycleTest, InitialisersRunInTheModuleOrder)
{
    const std::vector<std::string> order = {
        "method scanner", "variable store", "table lookup", "host utilities", "two-column list", "check boxes",
        "serial port", "common dialog wrappers", "string functions", "text file reader", "message dialogs",
        "file browser", "multi-selection list", "login dialog", "value entry dialogs", "single-choice list",
        "separators", "communications settings dialog", "search dialog"};
    size_t count = 0;
    const quillbox::ModuleInitialiser* table = quillbox::module_initialisers(count);
    size_t at = 0;
    for (size_t i = 0; i < count; ++i) {
        auto found = std::find(order.begin() + static_cast<long>(at), order.end(), table[i].module);
        ASSERT_NE(found, order.end()) << table[i].module << " is out of order or unknown";
        at = static_cast<size_t>(found - order.begin()) + 1;
    }
}

TEST(LifecycleTest, VariablesDoNotOutliveTheModule)
{
    quillbox::construct_module_objects();
    QBSETSTRINGVAR("A", "x");
    WEP(0);
    quillbox::construct_module_objects();
    EXPECT_STREQ(QBGETSTRINGVAR("A"), "");
    WEP(0);
}

TEST(LifecycleTest, LibMainKeepsTheFirstInstanceHandle)
{
    quillbox::settings().instance = 0;
    EXPECT_EQ(LIBMAIN(0x123, 0, 4096, "cmd"), 1);
    EXPECT_EQ(LIBMAIN(0x456, 0, 0, nullptr), 1);
    EXPECT_EQ(quillbox::settings().instance, 0x123);
}

struct SeparatorCase {
    const char* id;
    const char* win_ini;
    char thousands;
    char decimal;
};

class SeparatorTest : public testing::TestWithParam<SeparatorCase> { };

TEST_P(SeparatorTest, ReadsTheFirstCharacterOfEachSetting)
{
    testing_support::TestPrefix prefix;
    prefix.write_file("win.ini", GetParam().win_ini);
    quillbox::construct_module_objects();
    EXPECT_EQ(quillbox::settings().thousands_separator, GetParam().thousands);
    EXPECT_EQ(quillbox::settings().decimal_separator, GetParam().decimal);
    WEP(0);
}

INSTANTIATE_TEST_SUITE_P(WinIni, SeparatorTest,
    testing::Values(SeparatorCase {"missing_keys", "", ',', '.'},
                    SeparatorCase {"european", "[intl]\nsThousand=.\nsDecimal=,\n", '.', ','},
                    SeparatorCase {"only_first_character", "[intl]\nsThousand='.\n", '\'', '.'},
                    SeparatorCase {"section_case_ignored", "[INTL]\nSTHOUSAND=;\n", ';', '.'},
                    SeparatorCase {"damaged_line_skipped", "[intl]\n\x01\x02garbage\nsDecimal=,\n", ',', ','}),
    [](const auto& info) { return std::string(info.param.id); });

} // namespace
