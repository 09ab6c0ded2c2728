#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

namespace game {

// Byte order of one 4-byte pixel. kBgrx is the 32-bit layout of GDI bitmaps,
// whose fourth byte is unused: such images are written opaque, without alpha.
enum class PixelFormat { kRgba, kBgra, kBgrx };

// An image of width x height pixels of 4 bytes each, rows from top to bottom
// without padding.
struct PixelImage {
    std::span<const std::uint8_t> pixels;
    int width = 0;
    int height = 0;
    PixelFormat format = PixelFormat::kRgba;
};

// The image as a PNG file's bytes (8 bits per channel; alpha kept unless the
// format has none). Empty when the size is not positive or the pixels are not
// width x height x 4 bytes.
std::vector<std::uint8_t> EncodePng(const PixelImage& image);

// Writes the image as a PNG file at `path`, replacing a file there. False when
// the image is empty (as above) or the file cannot be written.
bool WritePngFile(const std::filesystem::path& path, const PixelImage& image);

}  // namespace game
