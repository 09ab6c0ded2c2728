/*
 * Adjusts the current floor by its number and supplies the gitan and circuit rules for synthesis.
 * The floor functions read the floor number from the game snapshot and choose patch operands,
 * houses or a random floor byte by it. The gitan pair shares the context's synthesis scratch:
 * IsErekiGitan stores amount and flags when it matches, and AddGitanAsErekiExperience reads them
 * back, so the condition must have matched before the action runs.
 */
#include "hacks/ereki/ereki_shared_rules.h"

#include <cstring>

#include "game/data/dungeon_edits.h"
#include "game/patches/main_module_patches.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/hack_context.h"

namespace hacks {

namespace {

constexpr std::uint16_t kErekiMainFloor = 90;
constexpr std::uint8_t kErekiFloor90Test = 3;
constexpr std::uint8_t kErekiFloor90Command = 2;
constexpr std::uint8_t kErekiGameTest = 40;
constexpr std::uint8_t kErekiGameCommand = 10;

constexpr game::FloorRange kErekiDeepByteFloors{80, 85};
constexpr std::uint16_t kErekiDeepByteDraws = 99;

constexpr std::uint32_t kErekiBlessedGitanFactor = 10;

// Layout of the gitan rule's values in the context's synthesis scratch.
constexpr std::size_t kErekiCarryValueAt = 0;
// The flags byte sits right after the four-byte amount, so the two do not overlap.
constexpr std::size_t kErekiCarryFlagsAt = sizeof(std::uint32_t);

std::uint16_t ErekiFloorNumber() { return game::TheGameSnapshot().floorIndex; }

}  // namespace

void ErekiPatchFloor90Main() {
    if (ErekiFloorNumber() == kErekiMainFloor) {
        game::PatchMain1000E(kErekiFloor90Test, kErekiFloor90Command);
    } else {
        game::PatchMain1000E(kErekiGameTest, kErekiGameCommand);
    }
}

void ErekiWriteHousesByParity(hack::HousePopSupport& houses) {
    game::FillSection7Rows(ereki_rules::kHouseRow);
    const bool even = ErekiFloorNumber() % 2 == 0;
    WriteHouses(houses, even ? std::span<const HouseAssignment>(ereki_rules::kEvenFloorHouses)
                             : std::span<const HouseAssignment>(ereki_rules::kOddFloorHouses));
}

void ErekiDrawDeepFloorByte() {
    const std::uint16_t floor = ErekiFloorNumber();
    if (!kErekiDeepByteFloors.Holds(floor) && floor != kErekiMainFloor) return;
    // The draw gives 0 to 98, and adding 1 makes it 1 to 99, so 0 is never written.
    game::SetFloorByte15C0(static_cast<std::uint16_t>(game::GetRandomBelow(kErekiDeepByteDraws) + 1));
}

void ErekiSetHousePopData(hack::HousePopSupport& houses) {
    EnableHousePopData(houses);
    AddHouseLists(houses, ereki_rules::kHouseLists);
}

bool IsErekiGitan(game::ConstObjView item, const game::SynthesisArgs&) {
    // Returning before the scratch is touched leaves the values of an earlier pile in place.
    if (item[game::ItemRecord::kKind] != game::ItemKind::kGitanPile) return false;
    auto& scratch = hack::TheHackContext().synthesisScratch;
    const auto amount = static_cast<std::uint32_t>(item[game::ItemRecord::kNumber]);
    std::memcpy(scratch.data() + kErekiCarryValueAt, &amount, sizeof amount);
    scratch[kErekiCarryFlagsAt] = item[game::ItemRecord::kFlags];
    return true;
}

void AddGitanAsErekiExperience(game::ObjView item, const game::SynthesisArgs&) {
    const auto& scratch = hack::TheHackContext().synthesisScratch;
    std::uint32_t value = 0;
    std::memcpy(&value, scratch.data() + kErekiCarryValueAt, sizeof value);
    // A blessed pile of 500 counts as 5000; the factor is applied here because the scratch holds
    // the plain amount.
    if ((scratch[kErekiCarryFlagsAt] & game::ItemRecord::kFlagBlessed) != 0) value *= kErekiBlessedGitanFactor;
    const std::uint32_t sum = item[game::ItemRecord::kExperience] + value;
    item.Set(game::ItemRecord::kExperience, sum);
}

int DrawKotsushinPlus2Circuit(unsigned char*) {
    const auto& circuits = ereki_rules::kKotsushinPlus2Circuits;
    // The index runs from 0 to 19 over 20 distinct kinds; a repeated entry would raise that kind's
    // odds.
    return circuits[game::GetRandomBelow(circuits.size())];
}

}  // namespace hacks
