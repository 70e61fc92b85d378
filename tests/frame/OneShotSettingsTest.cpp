#include "quillbox.h"
#include "quillbox/frame/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(OneShotSettingsTest, ListSettingsWaitForTheDialogThatResetsThem)
{
    QBSETLISTSORTTYPE(0);
    QBUSEWIDELIST();
    EXPECT_EQ(quillbox::settings().list_sort_type, 0);
    EXPECT_EQ(quillbox::settings().wide_list, 1);
    quillbox::reset_list_settings();
    EXPECT_EQ(quillbox::settings().list_sort_type, quillbox::kDefaultListSortType);
    EXPECT_EQ(quillbox::settings().wide_list, 0);
}

TEST(OneShotSettingsTest, SettersStoreAnyValueUnchecked)
{
    EXPECT_EQ(QBSETLISTSORTTYPE(-32768), -32768);
    EXPECT_EQ(QBDEBUG(32767), 32767);
    SETDIALOGPOS(-1, 50);
    EXPECT_EQ(quillbox::settings().dialog_x, -1);
    EXPECT_EQ(quillbox::settings().dialog_y, 50);
    quillbox::reset_list_settings();
    QBDEBUG(0);
}

} // namespace
