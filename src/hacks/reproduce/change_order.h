#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "hack/hack_menu_table.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The four companions a ChangeOrder slot can hold, by companion index.
struct Companion {
    std::string_view menuText;  // the submenu caption of the choice
    std::string_view letter;    // its initial in the hack's name
};
inline constexpr std::array<Companion, 4> kCompanionTable{{
    {"Minamo", "M"},
    {"Zinpachi", "Z"},
    {"Kihachi", "K"},
    {"Heizi", "H"},
}};

// Menu "Reproduce" > "Veyra" > "ChangeOrder": one hack per combination of four companion choices, made from
// the choices of its menu leaf. Its own rules are not built yet.
class VeyraHackChangeOrder : public hack::ProfiledHack<VeyraHackChangeOrder, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeOrder", .version = "1.0.1", .dungeons = {game::kDungeonIttidannketu}};

    // Companion indices 0 to 3, first slot first; each kept as its low 8 bits.
    VeyraHackChangeOrder(std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t fourth);

    // The profile's name, a space and the four initials joined by "-", e.g. "ChangeOrder Z-M-H-K".
    std::string GetHackName() const override;

    std::uint8_t firstCompanion;
    std::uint8_t secondCompanion;
    std::uint8_t thirdCompanion;
    std::uint8_t fourthCompanion;
};

// The contents of the submenu "ChangeOrder": for each first, second and third
// choice a submenu captioned with the companion's name, and under the third
// one leaf per fourth choice, 424 entries in all.
void WriteChangeOrderGroup(hack::HackTable table, int& index);

}  // namespace hacks
