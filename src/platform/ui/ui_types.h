#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace platform::ui {

// 0x00BBGGRR, as the settings file stores colours.
using Color = std::uint32_t;
// The colour dialog's sixteen custom colours.
using CustomColors = std::array<Color, 16>;

struct Point {
    int x = 0;
    int y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
    int width = 0;
    int height = 0;
    friend bool operator==(const Size&, const Size&) = default;
};

// Text format flags (the values of the Win32 DT_ flags).
enum TextFormat : std::uint32_t {
    kTextLeft = 0x0000,
    kTextCenter = 0x0001,
    kTextRight = 0x0002,
    kTextVCenter = 0x0004,
    kTextWordBreak = 0x0010,
    kTextSingleLine = 0x0020,
    kTextExpandTabs = 0x0040,
    kTextNoClip = 0x0100,
    kTextEndEllipsis = 0x8000,
};

struct FontSpec {
    std::string face;  // code page 932
    int height = 0;
    int weight = 0;    // 0 = the system's default weight
    friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

}  // namespace platform::ui
