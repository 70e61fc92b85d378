// Compares PNG pictures pixel by pixel, and folders of them by name: what
// the gallery test needs to hold the rendered pictures to the committed ones.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace gallery_test {

// A decoded picture: 8-bit R, G, B, A per pixel, rows top to bottom.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

// False with a message naming the file when it cannot be read as a PNG.
bool read_picture(const std::filesystem::path& file, Picture& picture, std::string& error);

// Nothing when both files decode to the same size and pixels; else what
// differs: a file that cannot be read, the two sizes, or the first differing
// pixel in reading order with both colours.
std::optional<std::string> picture_difference(const std::filesystem::path& expected,
                                              const std::filesystem::path& actual);

// The *.png names of two folders (sorted): in both, or in only one of them.
struct PictureNames {
    std::vector<std::string> in_both;
    std::vector<std::string> only_expected;
    std::vector<std::string> only_actual;
};
PictureNames pair_pictures(const std::filesystem::path& expected, const std::filesystem::path& actual);

} // namespace gallery_test
