/*
 * Encodes 4-byte-per-pixel images as PNG through stb_image_write, entirely in memory. EncodePng
 * checks the image, rearranges its channels into a temporary buffer and collects the encoder's
 * output in a vector; WritePngFile then stores that vector. An empty vector is the one failure
 * signal between the two.
 */
#include "game/util/png_writer.h"

#include <cstddef>
#include <fstream>
#include <limits>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#include <stb/stb_image_write.h>

namespace game {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

// Signs are tested before the casts, and the limits are tested by division so that no product can
// overflow before it is compared. The final size check lets EncoderPixels index without further
// tests.
bool IsValid(const PixelImage& image) {
    if (image.width <= 0 || image.height <= 0) return false;
    const auto width = static_cast<std::size_t>(image.width);
    const auto height = static_cast<std::size_t>(image.height);
    // The encoder takes a row's length as an int.
    if (width > static_cast<std::size_t>(std::numeric_limits<int>::max()) / kBytesPerPixel) return false;
    if (height > std::numeric_limits<std::size_t>::max() / (width * kBytesPerPixel)) return false;
    return image.pixels.size() == width * height * kBytesPerPixel;
}

// Channels in the encoder's order: RGBA, or RGB when the image has no alpha.
std::vector<std::uint8_t> EncoderPixels(const PixelImage& image, int channels) {
    const std::size_t count = image.pixels.size() / kBytesPerPixel;
    std::vector<std::uint8_t> out(count * static_cast<std::size_t>(channels));
    // Both BGR layouts exchange the first and third bytes: 10, 20, 30 becomes 30, 20, 10.
    const bool swap = image.format != PixelFormat::kRgba;
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* in = &image.pixels[i * kBytesPerPixel];
        std::uint8_t* to = &out[i * static_cast<std::size_t>(channels)];
        to[0] = in[swap ? 2 : 0];
        to[1] = in[1];
        to[2] = in[swap ? 0 : 2];
        if (channels == 4) to[3] = in[3];
    }
    return out;
}

// Encoder callback; `context` is the output vector, and appending keeps the result right however
// many pieces arrive.
void AppendBytes(void* context, void* data, int size) {
    auto& out = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    out.insert(out.end(), bytes, bytes + size);
}

}  // namespace

std::vector<std::uint8_t> EncodePng(const PixelImage& image) {
    if (!IsValid(image)) return {};
    const int channels = image.format == PixelFormat::kBgrx ? 3 : 4;
    const std::vector<std::uint8_t> pixels = EncoderPixels(image, channels);
    std::vector<std::uint8_t> png;
    // The last argument is the row length in bytes; IsValid has already bounded it to an int.
    if (stbi_write_png_to_func(AppendBytes, &png, image.width, image.height, channels, pixels.data(),
                               image.width * channels) == 0) {
        return {};
    }
    return png;
}

bool WritePngFile(const std::filesystem::path& path, const PixelImage& image) {
    // Encoding comes before opening, so an invalid image leaves an existing file untouched.
    const std::vector<std::uint8_t> png = EncodePng(image);
    if (png.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing flushes the buffered bytes, so the check below also sees late write errors as well
    // as a failed open.
    file.close();
    return !file.fail();
}

}  // namespace game
