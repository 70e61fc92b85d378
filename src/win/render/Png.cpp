// PNG files through libpng's simplified interface. A snapshot is encoded in
// memory and written with the kernel's whole-file writer, so a reader never
// sees half a picture and a device (/dev/null) or a pipe is written, never
// replaced.
#include "win/render/render.h"

#include <png.h>

#include "win/kernel/AtomicFile.h"
#include "win/kernel/SystemLibrary.h"

#include <cstring>

namespace win::render {
namespace {

// libpng is opened the first time a picture is written or read, so that a
// program that takes no snapshot never loads it.
#define QUILLBOX_PNG_FUNCTIONS(F) \
    F(png_image_write_to_memory) F(png_image_begin_read_from_file) F(png_image_finish_read) F(png_image_free)

struct PngFunctions {
    QUILLBOX_PNG_FUNCTIONS(QUILLBOX_LIBRARY_MEMBER)
};

bool bind(void* library, PngFunctions& table)
{
    return QUILLBOX_PNG_FUNCTIONS(QUILLBOX_LIBRARY_BIND) true;
}

// Null when libpng cannot be loaded.
const PngFunctions* png()
{
    static const PngFunctions* functions = [] {
        static PngFunctions table;
        void* library = open_system_library("libpng16.so.16");
        return library && bind(library, table) ? &table : nullptr;
    }();
    return functions;
}

const std::string kNoLibpng = "libpng16.so.16 cannot be loaded";

} // namespace

bool write_png(const std::string& path, const Bitmap& bitmap, std::string& error)
{
    if (bitmap.width <= 0 || bitmap.height <= 0) {
        error = "nothing to write: the picture is empty";
        return false;
    }
    if (!png()) {
        error = "cannot write " + path + ": " + kNoLibpng;
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width);
    image.height = static_cast<png_uint_32>(bitmap.height);
    image.format = PNG_FORMAT_RGBA;
    const int row_bytes = bitmap.stride * static_cast<int>(sizeof(uint32_t));
    png_alloc_size_t size = 0;
    if (!png()->png_image_write_to_memory(&image, nullptr, &size, 0, bitmap.pixels.data(), row_bytes, nullptr)) {
        error = "cannot write " + path + ": " + image.message;
        return false;
    }
    std::string bytes(size, '\0');
    if (!png()->png_image_write_to_memory(&image, bytes.data(), &size, 0, bitmap.pixels.data(), row_bytes, nullptr)) {
        error = "cannot write " + path + ": " + image.message;
        return false;
    }
    bytes.resize(size);
    return replace_file_atomically(path, bytes, &error);
}

bool read_png(const std::string& path, Bitmap& bitmap, std::string& error)
{
    if (!png()) {
        error = "cannot read " + path + ": " + kNoLibpng;
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png()->png_image_begin_read_from_file(&image, path.c_str())) {
        error = "cannot read " + path + ": " + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap result(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png()->png_image_finish_read(&image, nullptr, result.pixels.data(), result.stride * static_cast<int>(sizeof(uint32_t)),
                               nullptr)) {
        error = "cannot read " + path + ": " + image.message;
        png()->png_image_free(&image);
        return false;
    }
    bitmap = std::move(result);
    return true;
}

bool write_snapshot(const std::string& path, HWND window, std::string& error)
{
    if (window && !IsWindow(window)) {
        error = "snapshot: no such window";
        return false;
    }
    const Bitmap picture = window ? render_window(window) : render_desktop(true);
    if (picture.width == 0 || picture.height == 0) {
        error = "snapshot: the window is not visible";
        return false;
    }
    return write_png(path, scaled_picture(picture, snapshot_scale()), error);
}

} // namespace win::render
