// What a transcript may show: never the characters of a password.
#include "script/ScriptRunner.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

TEST(TranscriptTest, PasswordsNeverReachTheTranscript)
{
    std::ostringstream transcript;
    script::ScriptRunner runner(transcript);
    ASSERT_TRUE(runner.run_text("GETPASSWORD host \"Password\" \"\" &cancelled\n"
                                "> keys \"s3cret\"\n"
                                "> expect text 101 \"wrong\"\n",
                                "session")
                == false);
    EXPECT_EQ(transcript.str().find("s3cret"), std::string::npos) << transcript.str();
    EXPECT_NE(transcript.str().find("keys (hidden)"), std::string::npos) << transcript.str();
    EXPECT_EQ(runner.failure().find("s3cret"), std::string::npos) << runner.failure();
}

TEST(TranscriptTest, PasswordResultIsMaskedButComparedForReal)
{
    std::ostringstream transcript;
    script::ScriptRunner runner(transcript);
    ASSERT_TRUE(runner.run_text("GETPASSWORD host \"Password\" \"\" &cancelled\n"
                                "> keys \"s3cret~\"\n"
                                "expect result \"s3cret\"\n"
                                "expect &cancelled 0\n",
                                "session"))
        << runner.failure();
    EXPECT_EQ(transcript.str().find("s3cret"), std::string::npos) << transcript.str();
    EXPECT_NE(transcript.str().find("GETPASSWORD => \"******\""), std::string::npos) << transcript.str();
}

} // namespace
