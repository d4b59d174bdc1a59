/*
 * Moves RGBA pixels between memory and PNG files through libpng's simplified calls. The Picture
 * overload of WritePng checks the buffer against the size and leaves the rest to the pointer one.
 * Reading and writing hold the sides to the same limit.
 */
#include "render/PngFile.h"

#include <png.h>

#include <cstring>

namespace tf {

namespace {

// libpng's simplified interface, zeroed as it asks.
png_image NewImage() {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    return image;
}

// Larger than any picture the game draws, and small enough that rows and sizes never overflow.
constexpr int kLargestSide = 1 << 14;

}  // namespace

bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error) {
    if (width <= 0 || height <= 0 || width > kLargestSide || height > kLargestSide || rgba == nullptr) {
        error = "no picture to write";
        return false;
    }
    png_image image = NewImage();
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means tightly packed rows, so rgba must hold width * height * 4 bytes; a
    // bare pointer gives no way to check that.
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgba, 0, nullptr) != 0;
    if (!written) error = image.message;
    png_image_free(&image);
    return written;
}

bool WritePng(const std::string& path, const Picture& picture, std::string& error) {
    // Negative sides count as 0 so that the casts can't wrap to huge sizes; the overload called
    // below then refuses them.
    const auto bytes = static_cast<std::size_t>(picture.width > 0 ? picture.width : 0) *
                       static_cast<std::size_t>(picture.height > 0 ? picture.height : 0) * 4u;
    if (picture.rgba.size() < bytes) {
        error = "the picture has fewer pixels than its size";
        return false;
    }
    return WritePng(path, picture.width, picture.height, picture.rgba.data(), error);
}

bool ReadPng(const std::string& path, Picture& picture, std::string& error) {
    png_image image = NewImage();
    if (png_image_begin_read_from_file(&image, path.c_str()) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    if (image.width == 0 || image.height == 0 || image.width > kLargestSide || image.height > kLargestSide) {
        error = "the picture's size is out of reach";
        png_image_free(&image);
        return false;
    }
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it: at most 16384 * 16384 * 4 = 2^30 bytes.
    image.format = PNG_FORMAT_RGBA;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgba.assign(PNG_IMAGE_SIZE(image), 0);
    if (png_image_finish_read(&image, nullptr, picture.rgba.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    // png_image_finish_read has already released libpng's state, so no png_image_free is needed.
    return true;
}

}  // namespace tf
