#include "PictureDiff.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <set>

namespace fs = std::filesystem;

namespace gallery_test {

namespace {

std::string size_text(const Picture& picture)
{
    return std::to_string(picture.width) + "x" + std::to_string(picture.height);
}

std::string colour_text(const uint8_t* pixel)
{
    char text[10];
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", pixel[0], pixel[1], pixel[2], pixel[3]);
    return text;
}

std::set<std::string> png_names(const fs::path& folder)
{
    std::set<std::string> names;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
        if (entry.is_regular_file() && entry.path().extension() == ".png")
            names.insert(entry.path().filename().string());
    return names;
}

} // namespace

bool read_picture(const fs::path& file, Picture& picture, std::string& error)
{
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str())) {
        error = "cannot read " + file.string() + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    Picture result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.rgba.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, result.rgba.data(), 0, nullptr)) {
        error = "cannot read " + file.string() + ": " + image.message;
        png_image_free(&image);
        return false;
    }
    picture = std::move(result);
    return true;
}

std::optional<std::string> picture_difference(const fs::path& expected, const fs::path& actual)
{
    Picture want;
    Picture got;
    std::string error;
    if (!read_picture(expected, want, error) || !read_picture(actual, got, error))
        return error;
    if (want.width != got.width || want.height != got.height)
        return "sizes differ: " + size_text(want) + " expected, " + size_text(got) + " rendered";
    auto [first, ignored] = std::mismatch(want.rgba.begin(), want.rgba.end(), got.rgba.begin());
    if (first == want.rgba.end())
        return std::nullopt;
    const size_t pixel = static_cast<size_t>(first - want.rgba.begin()) / 4;
    const int x = static_cast<int>(pixel % static_cast<size_t>(want.width));
    const int y = static_cast<int>(pixel / static_cast<size_t>(want.width));
    return "first differing pixel (" + std::to_string(x) + ", " + std::to_string(y) + "): " +
           colour_text(&want.rgba[pixel * 4]) + " expected, " + colour_text(&got.rgba[pixel * 4]) + " rendered";
}

PictureNames pair_pictures(const fs::path& expected, const fs::path& actual)
{
    const std::set<std::string> want = png_names(expected);
    const std::set<std::string> got = png_names(actual);
    PictureNames names;
    std::set_intersection(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(names.in_both));
    std::set_difference(want.begin(), want.end(), got.begin(), got.end(), std::back_inserter(names.only_expected));
    std::set_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(names.only_actual));
    return names;
}

} // namespace gallery_test
