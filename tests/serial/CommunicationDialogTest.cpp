// GETCOMMUNICATIONINFO when its dialog cannot be shown: the caller gets the
// answer of Cancel, never the connector it passed as if it had been chosen.
// (The dialog itself is driven through the scripts in tests/scripts/serial.)
#include "frame/LibraryFixture.h"

#include <string>

namespace {

class CommunicationDialogTest : public LibraryTest { };

TEST_F(CommunicationDialogTest, ADialogThatCannotBeShownAnswersAsCancel)
{
    int16_t baud = 9600, data = 7, stop = 2, parity = 1;
    EXPECT_STREQ(GETCOMMUNICATIONINFO(0, "Ports", &baud, &data, &stop, &parity, "COM3"), "");
    EXPECT_EQ(baud, 9600);
    EXPECT_EQ(data, 7);
    EXPECT_EQ(stop, 2);
    EXPECT_EQ(parity, 1);
    EXPECT_STREQ(GETCOMMUNICATIONINFO(0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr), "");
}

} // namespace
