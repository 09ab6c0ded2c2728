#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/memory/game_address.h"
#include "hack/hack_menu_table.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The four companions a ChangeOrder slot can hold, by companion index.
struct Companion {
    std::string_view menuText;  // the submenu caption of the choice
    std::string_view letter;    // its initial in the hack's name
    std::uint8_t species;       // the species byte its slot takes
};
inline constexpr std::array<Companion, 4> kCompanionTable{{
    {"Minamo", "M", 5},
    {"Zinpachi", "Z", 7},
    {"Kihachi", "K", 9},
    {"Heizi", "H", 10},
}};

// The species operands of the four companion instructions of the MAIN
// script, first slot first; the game's own order is companions 0, 1, 2, 3.
inline constexpr std::array<game::DataOffset, 4> kCompanionSlotOffsets{
    game::DataOffset{0xFD73}, game::DataOffset{0xFD88}, game::DataOffset{0xFD9D}, game::DataOffset{0xFDB2}};

// Menu "Reproduce" > "Veyra" > "ChangeOrder": one hack per combination of four companion choices, made from
// the choices of its menu leaf, whose companions fill the four companion slots.
class VeyraHackChangeOrder : public hack::ProfiledHack<VeyraHackChangeOrder, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "ChangeOrder", .version = "1.0.1", .dungeons = {game::kDungeonIttidannketu}};

    // Companion indices 0 to 3, first slot first; each kept as its low 8 bits.
    VeyraHackChangeOrder(std::int32_t first, std::int32_t second, std::int32_t third, std::int32_t fourth);

    // The profile's name, a space and the four initials joined by "-", e.g. "ChangeOrder Z-M-H-K".
    std::string GetHackName() const override;
    // Each slot takes the species of its choice; a choice outside the table
    // leaves its slot alone.
    void Cds1Text() override;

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
