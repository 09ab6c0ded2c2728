/*
 * Turns four companion choices into a hack that writes one species byte per companion slot, and
 * builds the nested menu that offers every combination. The menu's leaves pass four table indices
 * to the constructor, which stores them as bytes. Both the hack's name and the written data are
 * then looked up from those indices in kCompanionTable, so the two always describe the same
 * choice.
 */
#include "hacks/reproduce/change_order.h"

#include "game/memory/patch_writers.h"
#include "game/records/data_array.h"
#include "game/util/bytes.h"

namespace hacks {

namespace {

// "?" for an index outside the table.
std::string_view ChangeOrderLetterOf(std::uint8_t companion) {
    return companion < kCompanionTable.size() ? kCompanionTable[companion].letter : std::string_view("?");
}

// The companion's species, or KeepValue for an index outside the table.
int ChangeOrderSpeciesOf(std::uint8_t companion) {
    // Returns int rather than a byte, so that KeepValue can travel beside the species numbers.
    return companion < kCompanionTable.size() ? kCompanionTable[companion].species : game::KeepValue;
}

}  // namespace

VeyraHackChangeOrder::VeyraHackChangeOrder(std::int32_t first, std::int32_t second, std::int32_t third,
                                           std::int32_t fourth)
    : firstCompanion(static_cast<std::uint8_t>(first)),
      secondCompanion(static_cast<std::uint8_t>(second)),
      thirdCompanion(static_cast<std::uint8_t>(third)),
      fourthCompanion(static_cast<std::uint8_t>(fourth)) {}

std::string VeyraHackChangeOrder::GetHackName() const {
    std::string name(kProfile.name);
    name += ' ';
    name += ChangeOrderLetterOf(firstCompanion);
    // The first letter is added before the loop because it follows a space, while the others
    // follow a dash.
    for (std::uint8_t companion : {secondCompanion, thirdCompanion, fourthCompanion}) {
        name += '-';
        name += ChangeOrderLetterOf(companion);
    }
    return name;
}

void VeyraHackChangeOrder::Cds1Text() {
    const auto [first, second, third, fourth] = kCompanionSlotOffsets;
    // Offsets and values pair up by position. Each value is one byte wide, so the byte order has
    // no effect on the result.
    game::WriteDataValues(game::DataOffsets{first, second, third, fourth},
                          {ChangeOrderSpeciesOf(firstCompanion), ChangeOrderSpeciesOf(secondCompanion),
                           ChangeOrderSpeciesOf(thirdCompanion), ChangeOrderSpeciesOf(fourthCompanion)},
                          1, game::ByteOrder::kLittleEndian);
}

// Each opener needs its closer at the same depth, and index moves on through the shared reference.
// The 4 + 16 + 64 submenus take 84 openers and 84 closers, which with 256 leaves gives 424
// entries; a longer companion table changes that total.
void WriteChangeOrderGroup(hack::HackTable table, int& index) {
    constexpr auto kChoices = static_cast<std::int32_t>(kCompanionTable.size());
    for (std::int32_t first = 0; first < kChoices; ++first) {
        hack::WriteMenuOpener(table, index, kCompanionTable[first].menuText);
        for (std::int32_t second = 0; second < kChoices; ++second) {
            hack::WriteMenuOpener(table, index, kCompanionTable[second].menuText);
            for (std::int32_t third = 0; third < kChoices; ++third) {
                hack::WriteMenuOpener(table, index, kCompanionTable[third].menuText);
                for (std::int32_t fourth = 0; fourth < kChoices; ++fourth) {
                    hack::WriteMenuLeaf(table, index,
                                        hack::MakeFactory<VeyraHackChangeOrder>(first, second, third, fourth));
                }
                hack::WriteMenuCloser(index);
            }
            hack::WriteMenuCloser(index);
        }
        hack::WriteMenuCloser(index);
    }
}

}  // namespace hacks
