/*
 * Hands a picture's pixels to libpng's simplified write interface, turning a bad size or a libpng
 * failure into false and a message.
 */
#include "art/PngFile.h"

#include <png.h>

#include <cstring>

namespace tf::art {

bool WritePng(const std::string& path, const Pixels& pixels, std::string& error) {
    if (pixels.width <= 0 || pixels.height <= 0 ||
        pixels.rgba.size() != static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4) {
        error = "the picture is empty";
        return false;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(pixels.width);
    image.height = static_cast<png_uint_32>(pixels.height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 means rows packed without gaps, which the size check ensures: 2 by 3
    // pixels hold exactly 24 bytes.
    if (png_image_write_to_file(&image, path.c_str(), 0, pixels.rgba.data(), 0, nullptr) == 0) {
        error = image.message;
        png_image_free(&image);
        return false;
    }
    return true;
}

}  // namespace tf::art
