/*
 * Encodes small images to PNG and decodes them again with stb_image, which is compiled into this
 * file with internal linkage and PNG support only. Pixels go in as four bytes each, in one of
 * three layouts, and are compared as RGBA. Images whose size does not match their pixels must give
 * no bytes, and writing such an image must leave no file.
 */
#include "game/util/png_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "support/temp_dir.h"

using namespace game;

namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    int channels = 0;  // as stored in the file
    std::vector<std::uint8_t> rgba;
};

// Asks for four channels whatever the file holds, so a three-channel image comes back with alpha
// 255, while the stored count is still reported in channels. When decoding fails the pointer is
// null and rgba stays empty, which makes the caller's comparison fail.
Decoded Decode(const std::vector<std::uint8_t>& png) {
    Decoded decoded;
    stbi_uc* pixels = stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &decoded.width,
                                            &decoded.height, &decoded.channels, 4);
    if (pixels != nullptr) {
        decoded.rgba.assign(pixels, pixels + decoded.width * decoded.height * 4);
        stbi_image_free(pixels);
    }
    return decoded;
}

// 3 x 2 pixels whose four bytes all differ, alpha included (one transparent).
const std::vector<std::uint8_t> kPixels = {
    10, 20, 30, 255,  40, 50, 60, 0,     70, 80, 90, 128,
    1,  2,  3,  4,    200, 150, 100, 50, 0, 0, 0, 255,
};

TEST(PngWriter, RoundTripsEachPixelFormat) {
    // The same input bytes are read in each layout. As kBgra, 10, 20, 30 means blue, green, red
    // and decodes to 30, 20, 10. kBgrx also ignores the fourth byte, so the pixel with 0 there
    // comes back with alpha 255.
    struct Case {
        PixelFormat format;
        int storedChannels;
        std::vector<std::uint8_t> rgba;  // expected after decoding
    } cases[] = {
        {PixelFormat::kRgba, 4, kPixels},
        {PixelFormat::kBgra, 4, {30, 20, 10, 255, 60, 50, 40, 0, 90, 80, 70, 128,
                                 3, 2, 1, 4, 100, 150, 200, 50, 0, 0, 0, 255}},
        {PixelFormat::kBgrx, 3, {30, 20, 10, 255, 60, 50, 40, 255, 90, 80, 70, 255,
                                 3, 2, 1, 255, 100, 150, 200, 255, 0, 0, 0, 255}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.format));
        const std::vector<std::uint8_t> png = EncodePng({kPixels, 3, 2, c.format});
        // The signature check reads eight bytes, so a shorter result has to end the test first.
        ASSERT_GE(png.size(), 8u);
        EXPECT_EQ(std::vector<std::uint8_t>(png.begin(), png.begin() + 8),
                  (std::vector<std::uint8_t>{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'}));
        const Decoded decoded = Decode(png);
        EXPECT_EQ(decoded.width, 3);
        EXPECT_EQ(decoded.height, 2);
        EXPECT_EQ(decoded.channels, c.storedChannels);
        EXPECT_EQ(decoded.rgba, c.rgba);
    }
}

TEST(PngWriter, RefusesSizesThatDoNotMatchThePixels) {
    // 3 x 2 pixels need exactly 24 bytes, so 23 and 28 are both refused. The last two sizes need
    // 2^32 and 2^34 bytes, which wrap to 0 in 32-bit arithmetic.
    struct Case {
        const char* what;
        std::size_t bytes;
        int width;
        int height;
    } cases[] = {
        {"no pixels", 0, 0, 0},
        {"zero width", 24, 0, 2},
        {"negative height", 24, 3, -2},
        {"one byte short", 23, 3, 2},
        {"one pixel too many", 28, 3, 2},
        {"a row too wide for the encoder", 24, 1 << 30, 1},
        {"an area far past the pixels", 24, 1 << 16, 1 << 16},
    };
    // Longer than the largest case, 28, because first() must not ask for more bytes than the span
    // has.
    const std::vector<std::uint8_t> bytes(32, 7);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PixelImage image{std::span(bytes).first(c.bytes), c.width, c.height, PixelFormat::kRgba};
        EXPECT_TRUE(EncodePng(image).empty());
    }
}

TEST(PngWriter, WritesTheFileAndReportsWhatCannotBeWritten) {
    support::TempDir dir("png_writer_");
    const PixelImage image{kPixels, 3, 2, PixelFormat::kBgra};
    const auto path = dir.Path() / "capture.png";
    std::ofstream(path) << "an older file";
    ASSERT_TRUE(WritePngFile(path, image));
    // Binary mode matters on Windows, where text mode would turn the CR LF inside the PNG
    // signature into LF.
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> written{std::istreambuf_iterator<char>(file), {}};
    EXPECT_EQ(written, EncodePng(image));

    // A missing parent directory makes the write fail; it is not created on the way.
    EXPECT_FALSE(WritePngFile(dir.Path() / "missing" / "capture.png", image));
    EXPECT_FALSE(WritePngFile(dir.Path() / "empty.png", PixelImage{}));
    EXPECT_FALSE(std::filesystem::exists(dir.Path() / "empty.png"));
}

}  // namespace
