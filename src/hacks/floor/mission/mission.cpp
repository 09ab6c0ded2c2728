// Mission: the registrations, the cycle over the object records and the
// hack's tables.

#include "hacks/floor/mission/mission.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "game/data/higi.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_records.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/hack_context.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"

namespace hacks {

namespace {

using game::WriteBack;

// Written to the floor event byte once the floor start has run. ObjConvertAll only tests that byte
// for not being 0.
constexpr std::uint8_t kMissionFloorStarted = 0xFF;
constexpr std::uint16_t kMissionFirstFloor = 1;
// The counters in the first three technique-flag bytes.
constexpr std::size_t kMissionSuccessCountByte = 0;
// The start of a floor writes the counters at these places and a later reload reads them back, so
// both sides have to use the same indexes.
constexpr std::size_t kMissionSuccessStreakByte = 1;
constexpr std::size_t kMissionFailureStreakByte = 2;
// しあわせ草 becomes 弟切草; seal 飯 comes off the shields.
constexpr std::uint16_t kMissionHappyGrass = 166;
constexpr std::uint16_t kMissionOtogiriGrass = 158;
// Taken off in the local copy of a shield first. Whether the game gets to see the removal depends
// on keepShieldSeal.
constexpr std::uint16_t kMissionRiceSeal = 93;
constexpr int kMissionSealSlots = 16;

// The kinds the pot of kind 405 holds.
constexpr std::array<std::uint16_t, 12> kMissionGaibaraContents = {39, 85, 157, 168, 173, 179, 217, 357, 359, 361,
                                                                   400, 154};
// The custom items and the fake stairs, on every floor.
constexpr std::uint16_t kMissionOnigiriRing = 111;
constexpr std::uint16_t kMissionUppunPot = 403;
constexpr std::uint16_t kMissionKiguniStaff = 379;
constexpr std::uint16_t kMissionGaibaraPot = 405;
constexpr std::uint16_t kMissionNormalPot = 406;

// A wrapper, because the table needs a maker that returns the base type. The creator returns a
// pointer to the derived class, which converts on return, whereas a pointer to the creator itself
// would not fit.
std::unique_ptr<items::OriginalItem> MissionMakeGaibara() {
    return VeyraHackMission::CreateOriginalItemTsuboGaibara();
}

// Pairs a maker with the item kind it takes over. These kinds are also handed out by bonus rules,
// for example 403 by rule 37 and 405 by rule 45, so a kind changed here has to be changed there
// too.
constexpr ItemRegistrationRow kMissionItems[] = {
    {MakeItem<items::OriginalItemRingOnigiri>, kMissionOnigiriRing},
    {MakeItem<items::OriginalItemTsuboUppun>, kMissionUppunPot},
    {MakeItem<items::OriginalItemStaffKiguni>, kMissionKiguniStaff},
    {MissionMakeGaibara, kMissionGaibaraPot},
    {MakeItem<items::OriginalItemTsuboNormal>, kMissionNormalPot},
};

bool MissionIsDungeonState(game::ConstObjView obj) {
    return obj[game::ObjRecord::kType] == game::ObjType::kDungeonState;
}

}  // namespace

int VeyraHackMission::Init() {
    RegisterItems(*this, kMissionItems);
    AddOriginalTrap(MakeFakeStairs({}), kFakeStairsTrap, 1, hack::kToLastFloor);
    InitMissionLists();
    return 0;
}

// The lists hold the addresses of this object's own members, so the hack must stay at the same
// place in memory once they are filled.
void VeyraHackMission::InitMissionLists() {
    control.Reset(this);
    // Missions 0 to 62 stand at the index of their number. The last entry breaks the pattern:
    // mission99 is at index 63.
    control.missions = {&mission0,  &mission1,  &mission2,  &mission3,  &mission4,  &mission5,  &mission6,
                        &mission7,  &mission8,  &mission9,  &mission10, &mission11, &mission12, &mission13,
                        &mission14, &mission15, &mission16, &mission17, &mission18, &mission19, &mission20,
                        &mission21, &mission22, &mission23, &mission24, &mission25, &mission26, &mission27,
                        &mission28, &mission29, &mission30, &mission31, &mission32, &mission33, &mission34,
                        &mission35, &mission36, &mission37, &mission38, &mission39, &mission40, &mission41,
                        &mission42, &mission43, &mission44, &mission45, &mission46, &mission47, &mission48,
                        &mission49, &mission50, &mission51, &mission52, &mission53, &mission54, &mission55,
                        &mission56, &mission57, &mission58, &mission59, &mission60, &mission61, &mission62,
                        &mission99};
    // Index and class number agree from 0 to 47, and emptyBonus follows at index 48.
    control.bonuses = {&bonusPenalty0,  &bonusPenalty1,  &bonusPenalty2,  &bonusPenalty3,  &bonusPenalty4,
                       &bonusPenalty5,  &bonusPenalty6,  &bonusPenalty7,  &bonusPenalty8,  &bonusPenalty9,
                       &bonusPenalty10, &bonusPenalty11, &bonusPenalty12, &bonusPenalty13, &bonusPenalty14,
                       &bonusPenalty15, &bonusPenalty16, &bonusPenalty17, &bonusPenalty18, &bonusPenalty19,
                       &bonusPenalty20, &bonusPenalty21, &bonusPenalty22, &bonusPenalty23, &bonusPenalty24,
                       &bonusPenalty25, &bonusPenalty26, &bonusPenalty27, &bonusPenalty28, &bonusPenalty29,
                       &bonusPenalty30, &bonusPenalty31, &bonusPenalty32, &bonusPenalty33, &bonusPenalty34,
                       &bonusPenalty35, &bonusPenalty36, &bonusPenalty37, &bonusPenalty38, &bonusPenalty39,
                       &bonusPenalty40, &bonusPenalty41, &bonusPenalty42, &bonusPenalty43, &bonusPenalty44,
                       &bonusPenalty45, &bonusPenalty46, &bonusPenalty47, &emptyBonus};
    // Index n holds rule 100 + n for 1 to 39. Indexes 40 to 42 repeat bonusPenalty121, which also
    // stands at 21, so these four entries share one object and whatever state it has. emptyPenalty
    // closes the list at 43.
    control.penalties = {&bonusPenalty0,   &bonusPenalty101, &bonusPenalty102, &bonusPenalty103, &bonusPenalty104,
                         &bonusPenalty105, &bonusPenalty106, &bonusPenalty107, &bonusPenalty108, &bonusPenalty109,
                         &bonusPenalty110, &bonusPenalty111, &bonusPenalty112, &bonusPenalty113, &bonusPenalty114,
                         &bonusPenalty115, &bonusPenalty116, &bonusPenalty117, &bonusPenalty118, &bonusPenalty119,
                         &bonusPenalty120, &bonusPenalty121, &bonusPenalty122, &bonusPenalty123, &bonusPenalty124,
                         &bonusPenalty125, &bonusPenalty126, &bonusPenalty127, &bonusPenalty128, &bonusPenalty129,
                         &bonusPenalty130, &bonusPenalty131, &bonusPenalty132, &bonusPenalty133, &bonusPenalty134,
                         &bonusPenalty135, &bonusPenalty136, &bonusPenalty137, &bonusPenalty138, &bonusPenalty139,
                         &bonusPenalty121, &bonusPenalty121, &bonusPenalty121, &emptyPenalty};
}

std::unique_ptr<items::OriginalItemTsuboGaibara> VeyraHackMission::CreateOriginalItemTsuboGaibara() {
    return GaibaraDrawnFrom<kMissionGaibaraContents>();
}

// Sorts one record by type and decides whether the rules may see it yet. The rules run only after
// the floor start has been done and at least one turn has passed. The floor state record is the
// one that triggers that start.
VeyraHackMission::Mask VeyraHackMission::ObjConvertAll(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    game::HigiFlags& flags = snapshot.higiFlags;
    // From floor 2 on, two streaks of 0 are taken to mean that this object holds no progress. The
    // counters are then read back from the flag block, where the floor start below stored them.
    if (snapshot.currentFloor >= 2 && successStreak + failureStreak == 0) {
        successCount = flags[kMissionSuccessCountByte];
        successStreak = flags[kMissionSuccessStreakByte];
        failureStreak = flags[kMissionFailureStreakByte];
    }
    // The floor marker as the driver read it this tick: 0 until the floor
    // start below has run.
    const bool started = hack::TheHackContext().floorEvent != 0;
    const bool turning = snapshot.floorTurns >= 1;
    // Used for more than the hero: floor state, dungeon state, traps and the remaining records
    // pass through the same two conditions. It gives 0 until both hold.
    const auto asHero = [&]() -> Mask { return started && turning ? control.ObjConvert(obj, ext, objAddress) : 0; };

    if (game::IsHeroRecord(obj)) return asHero();
    if (game::IsFloorStateObject(obj)) {
        if (started) return asHero();
        // The floor start waits for the first turn, and until then this record is left as it is.
        if (!turning) return 0;
        // Must come before StartFloor, so that a new run does not begin with what the last one
        // left in the control.
        if (snapshot.currentFloor == kMissionFirstFloor) control.Reset(this);
        control.StartFloor(obj, ext, objAddress);
        // Stored after StartFloor, so the block gets the counters as that call left them. Each has
        // a single byte: 255 still fits, 256 would be stored as 0.
        flags[kMissionSuccessCountByte] = static_cast<std::uint8_t>(successCount);
        flags[kMissionSuccessStreakByte] = static_cast<std::uint8_t>(successStreak);
        flags[kMissionFailureStreakByte] = static_cast<std::uint8_t>(failureStreak);
        game::WriteHigiFlags();
        // Comes last and goes straight to the game's memory, so the 0 returned below does not hold
        // it back. Once the driver has read it, started is true and this branch is not entered
        // again. Records handled before that reading still count as not started.
        game::WriteGameValue(game::GameValueAt<std::uint8_t>{objAddress + game::FloorStateRecord::kFloorEvent},
                             kMissionFloorStarted);
        return 0;
    }
    // Held back with kSkipKindSync until the floor start has run, as items and active traps are
    // below.
    if (MissionIsDungeonState(obj)) return started ? asHero() : WriteBack::kSkipKindSync;
    if (game::IsItemObject(obj)) {
        if (!started) return WriteBack::kSkipKindSync;
        Mask mask = 0;
        // This change and the seal removal wait only for the floor start, not for the first turn
        // as the rules do.
        if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) && game::GetObjKind(obj) == kMissionHappyGrass) {
            game::ChangeItemKind(obj, kMissionOtogiriGrass);
            mask |= WriteBack::kWholeRecord;
        }
        // While the seal is kept, the removal reaches the game only with a
        // later write of the record; otherwise the record is put back.
        std::optional<game::ObjRecordBuffer> sealed;
        if (game::IsShield(obj)) {
            // The copy has to be taken before RemoveSeal edits the record, since it is what the
            // record is restored from.
            if (keepShieldSeal != 0) std::copy_n(obj.data(), game::ObjLayout::kSize, sealed.emplace().begin());
            if (game::RemoveSeal(obj, kMissionRiceSeal, kMissionSealSlots)) {
                // Closes the gap left by the seal. The seal bits are rebuilt afterwards, from the
                // slots in their final order.
                game::CompactSeals(obj);
                game::RebuildSealBits(obj);
                if (keepShieldSeal == 0) mask |= WriteBack::kWholeRecord;
            } else {
                // Nothing was removed, so there is nothing to put back.
                sealed.reset();
            }
        }
        // The rules see the shield without the seal, whether or not the removal is kept in the
        // end.
        if (turning) mask |= control.ObjConvert(obj, ext, objAddress);
        if (sealed && (mask & WriteBack::kWholeRecord) == 0) std::ranges::copy(*sealed, obj.data());
        return mask;
    }
    if (game::IsActiveTrap(obj)) return started ? asHero() : WriteBack::kSkipKindSync;
    if (game::IsMonsterPlaced(obj) && !started) {
        // Before the floor start, a placed monster is held back only while the snapshot's two
        // floor numbers agree; otherwise the answer is a plain 0.
        return snapshot.currentFloor == snapshot.floorIndex ? WriteBack::kSkipKindSync : 0;
    }
    // Monsters on a started floor arrive here, along with record types not named above.
    return asHero();
}

}  // namespace hacks
