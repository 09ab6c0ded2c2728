#include "hacks/reproduce/change_order.h"

namespace hacks {

namespace {

// "?" for an index outside the table.
std::string_view LetterOf(std::uint8_t companion) {
    return companion < kCompanionTable.size() ? kCompanionTable[companion].letter : std::string_view("?");
}

}  // namespace

VeyraHackChangeOrder::VeyraHackChangeOrder(std::int32_t first, std::int32_t second, std::int32_t third,
                                           std::int32_t fourth)
    : firstCompanion(static_cast<std::uint8_t>(first)),
      secondCompanion(static_cast<std::uint8_t>(second)),
      thirdCompanion(static_cast<std::uint8_t>(third)),
      fourthCompanion(static_cast<std::uint8_t>(fourth)) {}

std::string VeyraHackChangeOrder::GetHackName() const {
    std::string name = "ChangeOrder ";
    name += LetterOf(firstCompanion);
    for (std::uint8_t companion : {secondCompanion, thirdCompanion, fourthCompanion}) {
        name += '-';
        name += LetterOf(companion);
    }
    return name;
}

}  // namespace hacks
