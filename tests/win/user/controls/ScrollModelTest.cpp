// The scroll bar model: range and position, hit areas and the thumb drag.
#include "win/user/controls/ScrollModel.h"

#include <gtest/gtest.h>

using namespace win::controls;

namespace {

// 100 pixels long, 16 thick: arrows 0..15 and 84..99, a 16-pixel thumb whose
// start moves over 52 pixels from 16.
ScrollModel bar(int min, int max, int pos)
{
    ScrollModel model;
    model.set_geometry(100, 16);
    model.set_range(min, max);
    model.set_pos(pos);
    return model;
}

} // namespace

TEST(ScrollModel, NewControlHasAnEmptyRange)
{
    ScrollModel model;
    EXPECT_TRUE(model.empty_range());
    EXPECT_EQ(model.set_pos(5), 0);
    EXPECT_EQ(model.pos(), 0);
}

TEST(ScrollModel, PositionIsClampedIntoTheRange)
{
    ScrollModel model = bar(1, 1000, 1);
    EXPECT_EQ(model.set_pos(2000), 1);
    EXPECT_EQ(model.pos(), 1000);
    EXPECT_EQ(model.set_pos(-3), 1000);
    EXPECT_EQ(model.pos(), 1);
    model.set_pos(600);
    model.set_range(0, 100);
    EXPECT_EQ(model.pos(), 100) << "a new range pulls the position in";
    model.set_range(50, 10);
    EXPECT_EQ(model.min(), 10);
    EXPECT_EQ(model.max(), 50);
}

struct HitCase {
    int coordinate;
    ScrollPart part;
};

class ScrollHit : public testing::TestWithParam<HitCase> {};

TEST_P(ScrollHit, PartsAlongTheBar)
{
    const ScrollModel model = bar(0, 10, 5); // thumb at 16 + 26 = 42 .. 57
    ASSERT_EQ(model.thumb_start(), 42);
    EXPECT_EQ(model.hit(GetParam().coordinate), GetParam().part) << GetParam().coordinate;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollHit,
                         testing::Values(HitCase{0, ScrollPart::LineUp}, HitCase{15, ScrollPart::LineUp},
                                         HitCase{16, ScrollPart::PageUp}, HitCase{41, ScrollPart::PageUp},
                                         HitCase{42, ScrollPart::Thumb}, HitCase{57, ScrollPart::Thumb},
                                         HitCase{58, ScrollPart::PageDown}, HitCase{83, ScrollPart::PageDown},
                                         HitCase{84, ScrollPart::LineDown}, HitCase{99, ScrollPart::LineDown},
                                         HitCase{100, ScrollPart::None}, HitCase{-1, ScrollPart::None}));

TEST(ScrollModel, ThumbAtTheEndsOfTheRange)
{
    EXPECT_EQ(bar(0, 10, 0).thumb_start(), 16);
    EXPECT_EQ(bar(0, 10, 10).thumb_start(), 68);
    EXPECT_EQ(bar(-5, 5, 0).thumb_start(), 42);
}

TEST(ScrollModel, EmptyRangeOrShortBarHasNoThumb)
{
    const ScrollModel empty = bar(3, 3, 3);
    EXPECT_EQ(empty.thumb_start(), -1);
    EXPECT_EQ(empty.hit(50), ScrollPart::None);
    EXPECT_EQ(empty.hit(5), ScrollPart::LineUp);
    ScrollModel short_bar;
    short_bar.set_geometry(20, 16);
    short_bar.set_range(0, 10);
    EXPECT_EQ(short_bar.arrow_size(), 10);
    EXPECT_EQ(short_bar.thumb_start(), -1);
    EXPECT_EQ(short_bar.hit(12), ScrollPart::LineDown);
}

TEST(ScrollModel, DragTracksWithoutMovingThePosition)
{
    ScrollModel model = bar(0, 10, 5);
    model.begin_track(45); // grabbed 3 pixels into the thumb
    EXPECT_TRUE(model.tracking());
    EXPECT_EQ(model.track_to(45 + 26), 10);
    EXPECT_EQ(model.thumb_start(), 68) << "the thumb is drawn at the tracked position";
    EXPECT_EQ(model.track_to(45 - 13), 3) << "(32 - 3 - 16) * 10 / 52 rounds to 3";
    EXPECT_EQ(model.track_to(-500), 0);
    EXPECT_EQ(model.track_to(5000), 10);
    EXPECT_EQ(model.pos(), 5);
    EXPECT_EQ(model.end_track(), 10);
    EXPECT_FALSE(model.tracking());
    EXPECT_EQ(model.thumb_start(), 42) << "back at the real position until the parent moves it";
}

TEST(ScrollModel, WideRangeDoesNotOverflow)
{
    ScrollModel model = bar(-32768, 32767, 32767);
    EXPECT_EQ(model.thumb_start(), 68);
    model.begin_track(70);
    EXPECT_EQ(model.track_to(44), -32768 + static_cast<int>((26L * 65535 + 26) / 52));
}
