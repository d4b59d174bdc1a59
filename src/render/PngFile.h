#pragma once
// PNG files of RGBA pixels, through libpng: the screenshots, the pictures --dump-assets writes,
// and the pictures the tests read back. The desktop's alone; the page writes no files.
#include <cstdint>
#include <string>

#include "engine/Assets.h"

namespace tf {

// Writes width x height pixels, four bytes each (red, green, blue, straight alpha), rows top to
// bottom. False, with the reason in error, when the size is nothing or the file cannot be written.
bool WritePng(const std::string& path, int width, int height, const std::uint8_t* rgba, std::string& error);
bool WritePng(const std::string& path, const Picture& picture, std::string& error);

// Reads any PNG file as RGBA pixels. False, with the reason in error, when it cannot be read.
bool ReadPng(const std::string& path, Picture& picture, std::string& error);

}  // namespace tf
