/*
 * Turns a one-byte code into a drawing colour and a drawing scale through two constant tables
 * searched by one shared function. The two lookups are independent, so a code may sit in either
 * table or in both: 183 to 200 carry a colour and a scale, while 170 carries only a scale. A code
 * without a colour row still gets a colour, the white default, but a code without a scale row
 * gives an empty optional. Callers need that difference, because code 163 has a real scale row
 * whose value is 0.
 */
#pragma once

// The colour codes that hooks put into an object's +497: the ARGB colour and
// the drawing scale each code stands for.

#include <array>
#include <cstdint>
#include <optional>

namespace hack {

// A value and the codes that stand for it.
struct ColorCodeRow {
    // An ARGB colour in one table and the bit pattern of a float in the other, so a scale must be
    // reinterpreted as a float, not converted from an integer.
    std::uint32_t value;
    // Slots not listed in a row are zero-filled. The row for scale 0.7 uses all six, so a seventh
    // code there needs a larger array.
    std::array<std::uint8_t, 6> codes;  // 0 = no further code
};

// Codes without a row are white.
inline constexpr std::uint32_t kDefaultObjColor = 0xFFFFFFFF;

// Colours, ARGB.
inline constexpr std::array kObjColorRows{
    ColorCodeRow{0xFFFFFFFF, {112}},
    ColorCodeRow{0x80FFFFFF, {115}},
    ColorCodeRow{0xAFFFFFFF, {116}},
    ColorCodeRow{0xFF0000FF, {117, 189}},
    ColorCodeRow{0xFF004000, {118}},
    ColorCodeRow{0xFF005FFF, {119}},
    ColorCodeRow{0xFF0080FF, {120}},
    ColorCodeRow{0xFF4040FF, {121}},
    ColorCodeRow{0xFF00FF00, {122, 188}},
    ColorCodeRow{0xFF00FF80, {123}},
    ColorCodeRow{0xFF00FFFF, {124, 191, 192, 193, 194}},
    ColorCodeRow{0xFF309FFF, {125}},
    ColorCodeRow{0xFF3C3CFF, {126}},
    ColorCodeRow{0xFF4169FF, {127, 190}},
    ColorCodeRow{0xFF66FFFF, {128}},
    ColorCodeRow{0xFF800080, {129, 197}},
    ColorCodeRow{0xFF8000FF, {130}},
    ColorCodeRow{0xFF808000, {131}},
    ColorCodeRow{0xFF8080FF, {132}},
    ColorCodeRow{0xFF80FF80, {133}},
    ColorCodeRow{0xFF903000, {134}},
    ColorCodeRow{0xFF994C00, {135}},
    ColorCodeRow{0xFF9F9FFF, {136}},
    ColorCodeRow{0xFF9FFF9F, {137}},
    ColorCodeRow{0xFF9FFFFF, {138}},
    ColorCodeRow{0xFFA0FFB0, {139}},
    ColorCodeRow{0xFFAFFF40, {140}},
    ColorCodeRow{0xFFFF0000, {141, 198, 199}},
    ColorCodeRow{0xFFFF0064, {142}},
    ColorCodeRow{0xFFFF0080, {143}},
    ColorCodeRow{0xFFFF00FF, {144, 195, 196}},
    ColorCodeRow{0xFFFF2080, {145}},
    ColorCodeRow{0xFFFF2222, {146}},
    ColorCodeRow{0xFFFF4000, {147}},
    ColorCodeRow{0xFFFF4040, {148}},
    ColorCodeRow{0xFFFF40FF, {149}},
    ColorCodeRow{0xFFFF8000, {150}},
    ColorCodeRow{0xFFFF8040, {151}},
    ColorCodeRow{0xFFFF9FFF, {152}},
    ColorCodeRow{0xFFFFCC77, {153}},
    ColorCodeRow{0xFFFFD400, {154, 183, 184, 185, 186}},
    ColorCodeRow{0xFFFFD700, {155}},
    ColorCodeRow{0xFFFFFF00, {156, 200}},
    ColorCodeRow{0xFFFFFF40, {157}},
    ColorCodeRow{0xFFFFFF9F, {158}},
    ColorCodeRow{0xFF333333, {159}},
    ColorCodeRow{0xFF000000, {160}},
    ColorCodeRow{0xFF9F9F9F, {161}},
    ColorCodeRow{0xFFC8C8C8, {162}},
    ColorCodeRow{0xFF222222, {187}},
};

// Scales as the bit patterns of 32-bit floats.
inline constexpr std::array kObjScaleRows{
    ColorCodeRow{0x00000000, {163}},                     // 0.0
    ColorCodeRow{0x3F000000, {164}},                     // 0.5
    ColorCodeRow{0x3F19999A, {165, 197}},                // 0.6
    ColorCodeRow{0x3F333333, {166, 188, 189, 191, 198, 200}},  // 0.7
    ColorCodeRow{0x3F4CCCCC, {167}},                     // 0.8
    ColorCodeRow{0x3F59999A, {168}},                     // 0.85
    ColorCodeRow{0x3F666666, {169}},                     // 0.9
    ColorCodeRow{0x3F800000, {170, 183}},                // 1.0
    ColorCodeRow{0x3F8CCCCC, {171}},                     // 1.1
    ColorCodeRow{0x3F999999, {172, 184}},                // 1.2
    ColorCodeRow{0x3FA00000, {173}},                     // 1.25
    ColorCodeRow{0x3FA66666, {174}},                     // 1.3
    ColorCodeRow{0x3FB33333, {175}},                     // 1.4
    ColorCodeRow{0x3FC00000, {176, 190}},                // 1.5
    ColorCodeRow{0x3FC66666, {177}},                     // 1.55
    ColorCodeRow{0x3FCCCCCC, {178, 185, 192, 195, 199}}, // 1.6
    ColorCodeRow{0x3FE00000, {179}},                     // 1.75
    ColorCodeRow{0x3FE66666, {180, 187, 193}},           // 1.8
    ColorCodeRow{0x3FF33333, {181}},                     // 1.9
    ColorCodeRow{0x40000000, {182, 186, 194, 196}},      // 2.0
};

// The row of the code; nothing for a code without one.
template <std::size_t N>
constexpr std::optional<std::uint32_t> FindColorCode(const std::array<ColorCodeRow, N>& rows, std::uint8_t code) {
    // Zero also fills the unused slots, so without this test code 0 would match the first row: in
    // the scale table that is the row of 163, and the object would get scale 0.0.
    if (code == 0) return std::nullopt;
    for (const ColorCodeRow& row : rows) {
        for (const std::uint8_t c : row.codes) {
            // No code appears twice within one table, so the order of the rows does not affect the
            // result. A duplicate would silently take the earlier row.
            if (c == code) return row.value;
        }
    }
    return std::nullopt;
}

// Code 189 gives 0xFF0000FF. Code 0, an unlisted code such as 113 and a scale-only code such as
// 170 all give white.
constexpr std::uint32_t ObjColorOf(std::uint8_t code) {
    return FindColorCode(kObjColorRows, code).value_or(kDefaultObjColor);
}
// Nothing for a code that leaves the scale alone.
constexpr std::optional<std::uint32_t> ObjScaleBitsOf(std::uint8_t code) { return FindColorCode(kObjScaleRows, code); }

}  // namespace hack
