// Durability: a process killed at any moment while it rewrites the profile
// leaves win.ini with either the old or the new content, never a mix or a
// damaged file.
#include "support/TestPrefix.h"
#include "win/windows.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>
#include <string>

namespace {

// Values long enough that a rewrite takes a while, so kills land inside it.
std::string value_of(char fill) { return std::string(4000, fill); }

// The whole file as the profile writer leaves it after writing value.
std::string file_with(const testing_support::TestPrefix& prefix, const std::string& value)
{
    win::WriteProfileString("Durable", "Key", value.c_str());
    return prefix.read_file("win.ini");
}

TEST(DurabilityTest, KilledProfileWritesLeaveTheOldOrTheNewFile)
{
    testing_support::TestPrefix prefix;
    const std::string old_value = value_of('o'), new_value = value_of('n');
    const std::string new_file = file_with(prefix, new_value);
    const std::string old_file = file_with(prefix, old_value);
    ASSERT_NE(old_file, new_file);

    std::mt19937 random(20261222);
    int landed_mid_loop = 0;
    for (int kill_number = 0; kill_number < 200; ++kill_number) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Alternates the two values until killed.
            for (unsigned i = 0;; ++i)
                win::WriteProfileString("Durable", "Key", (i % 2 ? old_value : new_value).c_str());
        }
        usleep(std::uniform_int_distribution<useconds_t>(200, 3000)(random));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        landed_mid_loop += WIFSIGNALED(status);
        const std::string file = prefix.read_file("win.ini");
        ASSERT_TRUE(file == old_file || file == new_file) << "kill " << kill_number << " left " << file.size() << " bytes";
    }
    EXPECT_EQ(landed_mid_loop, 200);
}

} // namespace
