// The main of every test program: the whole program runs in a temporary prefix
// of its own, set before the system layer reads any setting.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

int main(int argc, char** argv)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillbox-prefix-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        return 2;
    setenv("QUILLBOX_PREFIX", pattern.c_str(), 1);
    testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    std::error_code ignored;
    std::filesystem::remove_all(pattern, ignored);
    return result;
}
