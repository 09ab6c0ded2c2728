/*
 * Applies small rules to the records of the hero, items, traps, monsters and the floor state. Most
 * functions get a view of a record buffer, test whether the rule applies, change the fields and
 * answer a WriteBack mask, where 0 means there is nothing to write back. The current floor, turn
 * counts and worn equipment come from the shared game snapshot. Convert2020Item joins two stages,
 * one for new or changed items and one for changed turns, while the bracelet patch and the floor
 * word act on the game itself and return no mask.
 */
#include "hacks/common/object_hooks.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <string_view>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/trap_data.h"
#include "game/floor/object_positions.h"
#include "game/memory/staged_writes.h"
#include "game/patches/bracelet_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/identification.h"
#include "game/records/inventory.h"
#include "game/records/item_definition.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"

namespace hacks {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using game::WriteBackMask;

// Turns a "did it change" answer into a mask bit, so that several steps can be joined with |=.
constexpr WriteBackMask Bit(bool changed, WriteBackMask bit) { return changed ? bit : 0; }

// The seal capacity of the kind's pristine definition; 0 when it has none.
std::uint16_t PristineSealCapacity(std::uint16_t kind) {
    // Reads the pristine definition, so bonuses are counted from the unedited capacity and do not
    // pile up on a hack's own edits.
    return game::ItemDefinition(kind, game::DataSource::kPristine).sealCapacity;
}

// Descriptions the MonsterPlus2020 group gives to its weapons and shields.
struct KindDescription {
    std::uint16_t kind;
    std::string_view text;
};
// Besides giving the texts, this table decides which kinds lose their bit in
// Clear2020DescribedKindBit, so a new row has both effects.
constexpr std::array<KindDescription, 7> kDescriptions2020{{
    {20, "敵をぶっ叩くと、\n相手を弾き飛ばすことができる。"},
    {22, "2マス分、攻撃がつらぬける。"},
    {23, "2マスはなれた敵まで攻撃できる。"},
    {25, "まわり8方向のすべての敵を\n1度に攻撃できる。"},
    {26, "相手に当たると勝手に伸びて、\n自分は1歩あとずさる。"},
    {61, "防御力だけでなく　攻撃力も増える。"},
    {72, "受けたダメージを\nそのまま返すことができる。"},
}};
constexpr std::uint16_t kSellFor1000Kind = 567;
constexpr std::uint32_t kSellPrice567 = 1000;

struct PotNumber {
    std::uint16_t kind;
    std::int32_t number;
};
constexpr std::array<PotNumber, 3> kPotNumbers2020{{{390, 2}, {401, 2}, {394, 1}}};

// Kind 6 gets one more seal slot on the first floor.
constexpr std::uint16_t kExtraSealKind = 6;
// Two equal weights: the chosen index, 0 or 1, is itself the number of extra slots.
constexpr std::array<std::uint32_t, 2> kSealBonusWeights{50, 50};

// Sets the seal capacity from the pristine one, v. On floor index 1 it becomes v + 1, or v + 2 for
// kind 6; elsewhere it is v or v + 1 by draw. With v = 4 that gives 5, 6, and 4 or 5.
void SetNewWeaponSeals2020(game::ObjView item, std::uint16_t kind) {
    const std::uint16_t v = PristineSealCapacity(kind);
    if (v != 0) {
        if (game::TheGameSnapshot().floorIndex == 1) {
            game::SetSealCapacity(item, v + 1);
            if (kind == kExtraSealKind) game::SetSealCapacity(item, v + 2);
        } else {
            game::SetSealCapacity(item, v + game::ChooseWeightedIndex(kSealBonusWeights));
        }
        // Lowers a number of exactly 3 to 2. Kinds without a seal capacity are not touched by
        // this.
        if (item[ItemRecord::kNumber] == 3) game::SetItemNumber(item, 2);
    }
    // Outside the capacity test, so a weapon or shield without seal slots is identified too.
    game::SetIdentified(item);
}

WriteBackMask ConvertNew2020Item(game::ObjView item, std::uint16_t kind) {
    if (!game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) return 0;
    // Weapons and shields return here in all cases; the pot table is searched for the remaining
    // kinds.
    if (game::IsWeaponOrShieldKind(kind)) {
        SetNewWeaponSeals2020(item, kind);
        return WriteBack::kWholeRecord;
    }
    for (const PotNumber& pot : kPotNumbers2020) {
        if (pot.kind != kind) continue;
        game::SetItemNumber(item, pot.number);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

WriteBackMask ConvertTurn2020Item(game::ObjView item, game::GameAddress itemAddress, std::uint16_t kind) {
    WriteBackMask mask = 0;
    if (kind == kSellFor1000Kind) {
        // The comparison has to precede the Set below; afterwards the price would match and the
        // change would go unreported.
        mask |= Bit(item[ItemRecord::kSellPrice] != kSellPrice567, WriteBack::kWholeRecord);
        item.Set(ItemRecord::kSellPrice, kSellPrice567);
    }
    mask |= Bit(Clear2020DescribedKindBit(item), WriteBack::kWholeRecord);
    for (const KindDescription& row : kDescriptions2020) {
        if (row.kind != kind) continue;
        // Only the third text is given a row's description, and the mask grows only if
        // SetItemTexts reports a change.
        mask |= Bit(game::SetItemTexts(item, itemAddress, {.name = {}, .second = {}, .third = row.text}),
                    WriteBack::kWholeRecord);
    }
    // Once a staff kind counts as identified, each staff of that kind is marked as well. The mask
    // is set without asking whether this one was marked before.
    if (game::IsStaffKind(kind) && game::IsKindIdentified(kind, game::StaffIdentification::kByTable)) {
        game::SetIdentified(item);
        mask |= WriteBack::kWholeRecord;
    }
    return mask;
}

}  // namespace

WriteBackMask KillHeroAfterPlayTimeLimit(game::ObjView hero) {
    return game::KillHeroAfterPlayTime(kPlayTimeLimit, hero);
}

// Makes running out of gitan fatal. The starting sum is given while the total turn count is at
// most 1 and the hero has none; after that, a hero with 0 gitan is killed.
WriteBackMask KeepGitanAsLife(game::ObjView hero, std::uint32_t startingGitan) {
    constexpr std::uint32_t kStartTurns = 1;
    WriteBackMask mask = 0;
    if (game::TheGameSnapshot().totalTurns <= kStartTurns && hero[CharaRecord::kGitan] == 0) {
        hero.Set(CharaRecord::kGitan, startingGitan);
        mask = WriteBack::kCharaBlock;
    }
    // Must follow the gift above, or a hero who starts with nothing would die before receiving the
    // starting sum. A startingGitan of 0 leads to death here on the first call.
    if (hero[CharaRecord::kGitan] == 0) mask |= game::KillHero(hero);
    return mask;
}

WriteBackMask RaiseHeroToLevel5OnFloor1(game::ObjView hero) {
    constexpr std::uint16_t kLevel = 5;
    constexpr std::uint16_t kHp = 35;
    constexpr std::uint32_t kExperience = 100;
    // The level test keeps this from repeating: once the hero is at level 5, later calls return
    // before HP and experience are overwritten.
    if (game::TheGameSnapshot().currentFloor != 1 || hero[CharaRecord::kLevel] >= kLevel) return 0;
    hero.Set(CharaRecord::kHp, kHp);
    hero.Set(CharaRecord::kMaxHp, kHp);
    hero.Set(CharaRecord::kLevel, kLevel);
    hero.Set(CharaRecord::kExperience, kExperience);
    return WriteBack::kCharaBlock;
}

bool StopHeroRegen(game::ObjView hero) {
    // Only the low byte of the word is addressed, which leaves its other byte as it is.
    constexpr auto kRegenStop = game::LowByte(CharaRecord::kWord405);
    constexpr std::uint8_t kRegenStopped = 0xFF;
    return hero.Set(kRegenStop, kRegenStopped);
}

WriteBackMask IdentifyNewItem(game::ObjView item) {
    if (!game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) return 0;
    game::SetIdentified(item);
    return WriteBack::kWholeRecord;
}

WriteBackMask RaiseNewWeaponSealCapacity(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (!game::IsWeaponOrShieldKind(kind) || !game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) return 0;
    const std::uint16_t v = PristineSealCapacity(kind);
    // The draw gives 0 to 2, so the capacity rises by 1 to 3: a pristine 4 becomes 5, 6 or 7.
    // Kinds with capacity 0 skip this but are still identified below.
    if (v != 0) game::SetSealCapacity(item, v + 1 + static_cast<int>(game::GetRandomBelow(3)));
    game::SetIdentified(item);
    return WriteBack::kWholeRecord;
}

bool Clear2020DescribedKindBit(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool described =
        std::ranges::any_of(kDescriptions2020, [kind](const KindDescription& row) { return row.kind == kind; });
    // The bit is cleared for described kinds alone; for others the && stops before the call and
    // the item stays unchanged.
    return described && game::ClearItemBit20Of450(item);
}

WriteBackMask Convert2020Item(game::ObjView item, game::GameAddress itemAddress) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    WriteBackMask mask = ConvertNew2020Item(item, kind);
    // The turn stage runs after the stage for new items, so an item that is new on a changed turn
    // gets both and their masks are joined.
    if (hack::TurnCounterChanged()) mask |= ConvertTurn2020Item(item, itemAddress, kind);
    return mask;
}

WriteBackMask ShowPlainTrap(game::ObjView trap, game::ObjExtView ext) {
    if (game::IsTrapLeftAlone(trap)) return 0;
    // A trap has to pass both tests: its kind has changed, and that kind is one of the plain ones.
    if (!game::IsObjKindChanged(trap, game::KindStamp::kFirst) || !game::IsPlainTrapKind(trap)) return 0;
    return game::SetObjectShownFlags(trap, ext);
}

WriteBackMask ShowChangedTrapOfKind(game::ObjView trap, game::ObjExtView ext, std::uint16_t kind) {
    if (game::IsTrapLeftAlone(trap)) return 0;
    if (trap[game::TrapRecord::kKind] != kind || !game::IsObjKindChanged(trap, game::KindStamp::kFirst)) return 0;
    return game::SetObjectShownFlags(trap, ext);
}

WriteBackMask ApplyStatusOnceToMonster(const hack::MonsterStatusControl& statuses, game::ObjView monster,
                                       game::ObjExtView ext, MarkedTypes320To328 types320To328) {
    // The mark on the name is what makes this happen once: a monster whose name already carries it
    // is left alone.
    if (!game::IsCharaNameUnmarked(monster)) return 0;
    return statuses.ApplyToMonster(monster, hack::StatusApply::kAll, ext) |
           game::AppendCharaNameText(monster, "", types320To328 == MarkedTypes320To328::kLiveStatus);
}

WriteBackMask MoveFloorStateOffMapOnFloors(game::ConstObjView record, game::GameAddress recordAddress,
                                           std::uint16_t first, std::uint16_t last) {
    constexpr game::ObjField<std::uint16_t> kPosition{34};
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // Both floors are included. A position word of 0 counts as already moved, which avoids a new
    // move on each call.
    if (first <= floor && floor <= last && record[kPosition] != 0) game::MoveObjectTo(recordAddress, 0, 0);
    // The record is a constant view and the move goes by address, so there is no buffer change to
    // write back.
    return 0;
}

WriteBackMask MoveFloorStateOffMapOnFloor99(game::ConstObjView record, game::GameAddress recordAddress) {
    constexpr std::uint16_t kOffMapFloor = 99;
    return MoveFloorStateOffMapOnFloors(record, recordAddress, kOffMapFloor, kOffMapFloor);
}

WriteBackMask JumpToFloor99OnNewTurn(game::ObjView state, game::FloorRange floors) {
    using game::DungeonStateRecord;
    constexpr std::uint16_t kExitFloor = 99;
    // The last test stops a second jump: once the floor index is 99, a new turn inside the range
    // changes nothing more.
    if (!hack::TurnCounterChanged() || !floors.Holds(game::TheGameSnapshot().currentFloor) ||
        state[DungeonStateRecord::kFloorIndex] == kExitFloor) {
        return 0;
    }
    // Both floor fields are set together so that the record does not hold two different floors.
    state.Set(DungeonStateRecord::kFloorIndex, kExitFloor);
    state.Set(DungeonStateRecord::kCurrentFloor, kExitFloor);
    return WriteBack::kFloorChange | WriteBack::kSkipKindSync;
}

WriteBackMask SetKind358RoutineByFloor(game::ObjView item) {
    constexpr std::uint16_t kKind = 358;
    constexpr std::uint16_t kRoutineFloor = 99;
    constexpr std::uint16_t kRoutineOnRoutineFloor = 3997;
    constexpr std::uint16_t kRoutineElsewhere = 3998;
    if (item[ItemRecord::kKind] != kKind) return 0;
    const std::uint16_t routine =
        game::TheGameSnapshot().currentFloor == kRoutineFloor ? kRoutineOnRoutineFloor : kRoutineElsewhere;
    // Answers 0 when the routine already fits, so the record is written back only after the floor
    // condition or the item's routine has changed.
    if (item[ItemRecord::kScriptRoutine] == routine) return 0;
    item.Set(ItemRecord::kScriptRoutine, routine);
    return WriteBack::kWholeRecord;
}

// Slows the hero while both bracelet slots are filled and the floor turn has moved away from the
// remembered one. The result pairs the turn to remember with the mask; the caller must pass that
// turn in again as braceletTurn.
BraceletRuleResult ApplyTwoBraceletRule(game::ObjView hero, std::uint32_t braceletTurn, BraceletTurnOrder order,
                                        BraceletTurnStamp stamp) {
    constexpr game::EquipSlot kBraceletSlots[] = {game::EquipSlot::kSlot2, game::EquipSlot::kSlot3};
    constexpr auto kSpeedByte = game::LowByte(CharaRecord::kSpeeds[1]);
    constexpr auto kSpeedCounter = CharaRecord::StatusCounterAt(418);
    constexpr std::uint8_t kSlowSpeed = 1;
    constexpr std::uint16_t kSlowTurns = 8;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    for (const game::EquipSlot slot : kBraceletSlots) {
        // One empty slot is enough to forget the turn, so putting both on again starts a new
        // count.
        if (s.equippedItems[static_cast<std::size_t>(slot)].IsZero()) return {0, 0};
    }
    // With no turn remembered yet, or with kEveryTick, the present turn is taken and there is no
    // slowing on this call.
    if (braceletTurn == 0 || stamp == BraceletTurnStamp::kEveryTick) return {s.floorTurns, 0};
    bool away = false;
    // One turn either way is tolerated: with 10 remembered, turns 9 to 11 pass and 12 counts as
    // away. The two orders part at turn 0, where turn - 1 is -1 when signed but wraps to the
    // largest value when unsigned, so a remembered 1 is away only in the unsigned form.
    if (order == BraceletTurnOrder::kSigned) {
        const auto remembered = static_cast<std::int32_t>(braceletTurn);
        const std::int32_t turn = s.floorTurns;
        away = remembered > turn + 1 || remembered < turn - 1;
    } else {
        const std::uint32_t turn = s.floorTurns;
        away = braceletTurn > turn + 1 || braceletTurn < turn - 1;
    }
    if (!away) return {braceletTurn, 0};
    hero.Set(kSpeedByte, kSlowSpeed);
    hero.Set(kSpeedCounter, kSlowTurns);
    // The remembered turn is handed back unchanged, so the slowing is renewed on later calls as
    // long as both bracelets stay on and the turn is still away.
    return {braceletTurn, WriteBack::kCharaBlock};
}

bool SwitchSleepBraceletBySeals() {
    constexpr int kSleepBraceletKind = 101;
    constexpr int kAnswerOne = 1;
    constexpr int kRestore = -1;
    // Stays alive until the function returns, so the patch below is made within its scope.
    const game::StagedWrites staged;
    const game::GameAddress shield =
        game::TheGameSnapshot().equippedItems[static_cast<std::size_t>(game::EquipSlot::kShield)];
    const bool sealed = game::HasSealSequence(shield, {{74, 85}, {89}});
    // Called with either answer, so a shield that lacks the seals, or a changed one, gets the
    // sites restored and not left patched.
    game::PatchBraceletSites(kSleepBraceletKind, sealed ? kAnswerOne : kRestore);
    return sealed;
}

// Gives the monster the box as its held item and then puts it in a dead state: dead mark set, HP
// 0, the hero's record address as its death table and no experience to give.
WriteBackMask LeaveErekiBox(game::ObjView monster, std::uint16_t boxKind) {
    constexpr std::uint8_t kBoxFlags = ItemRecord::kFlagIdentified;
    constexpr std::uint16_t kBoxedMark = 1;
    constexpr std::uint16_t kBoxedCounter404 = 0x1005;
    constexpr game::ObjField<std::uint16_t> kBoxedWord404{404};
    game::SetCharaHeldItemKind(boxKind, kBoxFlags, 0, 0, monster);
    monster.Set(CharaRecord::kLetPassCounter, kBoxedMark);
    monster.Set(CharaRecord::kDeadMark, kBoxedMark);
    monster.Set(CharaRecord::kDeathTable, game::ObjRecordAddress(game::ObjTable::kHeroRecord).Value());
    monster.Set(CharaRecord::kHp, std::uint16_t{0});
    monster.Set(kBoxedWord404, kBoxedCounter404);
    monster.Set(CharaRecord::kExperienceGiven, std::uint16_t{0});
    return WriteBack::kMainFields;
}

void ResetNedayashi() {
    constexpr std::uint16_t kNedayashiCleared = 0xFFFF;
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // The snapshot word serves as the mark: once it is cleared, later calls skip the write to the
    // game.
    if (snapshot.dungeonStateWord348 == kNedayashiCleared) return;
    snapshot.dungeonStateWord348 = kNedayashiCleared;
    // Takes no value of its own, so the snapshot word has to be set before this call.
    game::WriteBackFloorWord155C();
}

bool TurnShopItemIntoWindStone(game::ObjView item) {
    constexpr std::uint32_t kWindStoneOdds = 12;
    // The same kind that ConvertTurn2020Item gives a sell price of 1000.
    constexpr std::uint16_t kWindStone = 567;
    using game::ItemRecord;
    // The draw is made for each item in this place state, also when it is not the floor start;
    // changing the order of the tests would change how many draws are used up.
    if (item[ItemRecord::kPlaceState] != ItemRecord::kPlaceState80 || !game::ByteDrawBelow(kWindStoneOdds) ||
        !hack::IsFloorStart()) {
        return false;
    }
    return game::ChangeItemKind(item, kWindStone);
}

}  // namespace hacks
