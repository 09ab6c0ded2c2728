/*
 * Runs a dungeon around level 99 Ereki boxes and a steered floor turn count, in several variants
 * that share the methods here and differ through Rules() and their overrides. The Cds1 hooks
 * rewrite section rows and patch game code, while the ObjConvert hooks adjust one record at a time
 * and return a mask of what to write back. Floor, turn counts and held items are read from the
 * shared snapshot. Box grants bypass the mask: they write to game memory themselves and stamp the
 * new kind, the same stamp the item hooks test before setting up a new box.
 */
#include "hacks/escape/dragon/dragon.h"

#include <algorithm>
#include <array>

#include "game/attach/game_process_state.h"
#include "game/data/higi.h"
#include "game/floor/turn_counters.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "hacks/common/floor_start_bodies.h"
#include "game/records/ereki_box.h"
#include "game/records/fixed_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/inventory.h"
#include "game/records/obj_record_alloc.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/item_data.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/escape/dragon/ponto.h"
#include "hacks/escape/dragon/ponto2_hard.h"
#include "hacks/escape/dragon/ponto2_very_hard.h"

namespace hacks {
namespace dragon_rows {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;

constexpr const char* kRestartQuestion =
    "当Hackプレイ後に、他Hackや通常のダンジョンをプレイするには、\nケルナ本体を再起動する必要があります。";

constexpr std::uint16_t kErekiBoxKind = 447;
constexpr std::uint16_t kSmallErekiBoxKind = 449;
constexpr std::uint16_t kErekiBoxLevel = 99;
constexpr game::ObjField<std::uint16_t> kBoxGaugeWord{390};

constexpr std::uint16_t kFirstJumpFloor = 5;
constexpr std::uint16_t kLastJumpFloor = 48;
constexpr std::uint16_t kJumpTargetFloor = 49;
constexpr auto kGeneratedFloor = game::DungeonStateRecord::kFloorIndex;

constexpr std::uint16_t kDragonLevelCap = 30;
constexpr std::uint32_t kDragonExperienceCap = 52000;
constexpr std::uint16_t kPontoLevel = 99;
// The level as the byte the Ponto rules write.
constexpr game::ObjField<std::uint8_t> kLevelByte{354};
constexpr std::uint16_t kPontoMaxHp = 15;

// Families kept asleep until the wake turn, with the bosses.
constexpr std::uint16_t kFirstSleepingFamily = 74;
// Both ends belong to the range, so families 74 and 132 sleep too.
constexpr std::uint16_t kLastSleepingFamily = 132;
constexpr std::uint16_t kAsleep = 0xFFFF;
constexpr std::uint16_t kAwake = 1;
// The family-31 monster the game root points at is struck down.
constexpr std::uint16_t kRootMonsterFamily = 31;
constexpr auto kStruckWord = CharaRecord::StatusCounterAt(404);
constexpr std::uint16_t kStruckValue = 0x0303;

constexpr std::uint16_t kRenamedFamily = 77;
constexpr game::FixedCharaName kRenamedName{"大店長+"};

constexpr std::uint8_t kWorkWordIndex = 16;
constexpr std::uint16_t kWorkWordHeld = 0xFFFF;


// Ponto2 hero upkeep.
constexpr std::uint16_t kMaxHpOverStrength = 7;
constexpr std::uint16_t kFloorStartTurn = 901;
constexpr std::uint16_t kMealFullness = 10;
constexpr std::uint32_t kStartGitan = 500000;
constexpr std::uint32_t kHungerPeriod = 600;

// Ponto2 items.
struct SealFill {
    std::uint16_t kind;
    // Both the slot count given to the item and the number of copies of the seal put into it.
    std::uint8_t capacity;
    std::uint8_t id;
};
constexpr std::array<SealFill, 2> kSealFills{{{35, 12, 33}, {60, 16, 93}}};
constexpr std::uint16_t kChargedStaffKind = 358;
constexpr std::int32_t kStaffCharges = 25;
constexpr std::uint16_t kBlessedScrollKind = 197;
constexpr std::uint16_t kLargeRiceBallKind = 148;
constexpr std::uint16_t kRiceBallKind = 147;

// Dragon's one grant waits for this turn.
constexpr std::uint16_t kDragonGrantTurn = 850;
constexpr std::size_t kDragonGrantEntries = 10;

// The item table all floor items come from.
constexpr std::uint16_t kItemTableWeight = 100;
// The script instruction takes the constant 1 in place of variable 0x8003.
constexpr int kRefuseEquip = 1;
constexpr std::uint16_t kSection4Width = 32;
constexpr std::size_t kSection4Values = 17;
constexpr std::size_t kMapColumn12 = 12;
constexpr std::uint16_t kSection5Width = 24;
// The first value is 100 and the other twelve are 0, so the whole weight of a shop row lies in its
// first column.
constexpr std::array<std::uint16_t, 13> kShopRow{100};
constexpr int kGameSeqC72D4Value = 15;

void FillShopRows() {
    game::FillSectionRows(game::kSection5, game::RowCountIndex::kSection5, kSection5Width, kShopRow);
}

}  // namespace
}  // namespace dragon_rows

namespace dr = dragon_rows;

// Yes gives 0 and no gives 1.
int VeyraHackDragon::Init() { return hack::TheHackContext().AskYesNo(dr::kRestartQuestion, GetHackName()) ? 0 : 1; }

bool VeyraHackDragon::OnDeepFloor() const {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    return Rules().deepFloorsDiffer && floor >= dr::kFirstDeepFloor && floor <= dr::kLastDeepFloor;
}

// Fills, levels and charges a box in the caller's buffer, and returns whether any byte changed, so
// that a caller can leave out the write. The kind must already be set, since it decides about the
// gauge.
bool VeyraHackDragon::SetUpErekiBox(ObjView box, std::span<const dr::AbilityRun> abilities) const {
    const game::ObjRecordBuffer before = [&] {
        game::ObjRecordBuffer copy{};
        std::copy_n(box.data(), copy.size(), copy.begin());
        return copy;
    }();
    // Runs go in by table order, so if the room runs out it is the later runs that lose seals.
    for (const dr::AbilityRun& run : abilities) {
        for (int k = 0; k < run.count; ++k) game::AddSealIfRoom(box, run.id);
    }
    // Needed once after the last seal is in, since the bits and the order depend on the full set.
    game::RebuildSealBitsAndSort(box);
    game::SetErekiBoxLevel(box, dr::kErekiBoxLevel);
    // The small box, kind 449, keeps its own gauge.
    if (box[game::ObjRecord::kKind] != dr::kSmallErekiBoxKind) box.Set(dr::kBoxGaugeWord, Rules().gaugeWord);
    return !std::equal(before.begin(), before.end(), box.data());
}

// Any gauge that differs from its maximum counts as drained, not just an empty one. A box already
// cursed returns false, so it is not reported for writing again on every pass.
bool VeyraHackDragon::CurseDrainedBox(ObjView box) {
    if (box[game::ObjRecord::kKind] != dr::kErekiBoxKind) return false;
    if (box[dr::ItemRecord::kGauge] == box[dr::ItemRecord::kGaugeMax]) return false;
    if ((box[game::ObjRecord::kFlags] & dr::ItemRecord::kFlagCursed) != 0) return false;
    return game::SetBlessCurseState(box, game::BlessCurse::kCursed);
}

VeyraHackDragon::Mask VeyraHackDragon::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = game::LevelDownWhileAbove(obj, dr::kDragonLevelCap);
    // Read after the level step, so the cap applies to whatever experience that step leaves.
    if (obj[dr::CharaRecord::kExperience] > dr::kDragonExperienceCap) {
        obj.Set(dr::CharaRecord::kExperience, dr::kDragonExperienceCap);
        mask |= dr::WriteBack::kCharaBlock;
    }
    return mask;
}

VeyraHackDragon::Mask VeyraHackDragon::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // The order of the tests matters: SetUpErekiBox changes the record, so it must come last and
    // run for new boxes alone. A box it leaves unchanged adds nothing to the mask.
    if (obj[game::ObjRecord::kKind] == dr::kErekiBoxKind &&
        game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) && SetUpErekiBox(obj, Rules().itemAbilities)) {
        mask |= dr::WriteBack::kWholeRecord;
    }
    // Outside the new-item test, because a gauge drops long after the box first appeared.
    if (CurseDrainedBox(obj)) mask |= dr::WriteBack::kWholeRecord;
    return mask;
}

// Holds the sleeping families and the bosses asleep until Rules().wakeTurn, then wakes them;
// wakeAtOnce skips the wait. The strike on the family 31 monster is separate from this and does
// not depend on the turn.
VeyraHackDragon::Mask VeyraHackDragon::SleepOrWake(ObjView monster, ObjExtView ext, GameAddress objAddress,
                                                   bool wakeAtOnce) const {
    Mask mask = 0;
    const std::uint16_t family = monster[game::ObjRecord::kSpecies];
    const bool sleeper = (family >= dr::kFirstSleepingFamily && family <= dr::kLastSleepingFamily) ||
                         game::IsBossChara(monster);
    if (sleeper) {
        if (!wakeAtOnce && game::TheGameSnapshot().floorTurns < Rules().wakeTurn) {
            // Repeated on each pass before the wake turn, so a monster woken early falls asleep
            // again; the mask is set just when the counter really changed.
            if (monster.Set(dr::CharaRecord::kSleepCounter, dr::kAsleep)) mask |= dr::WriteBack::kMainFields;
        } else {
            // Just the held value 0xFFFF is replaced, so a monster sleeping on another counter
            // value keeps it.
            if (monster[dr::CharaRecord::kSleepCounter] == dr::kAsleep) {
                monster.Set(dr::CharaRecord::kSleepCounter, dr::kAwake);
                mask |= dr::WriteBack::kMainFields;
            }
            mask |= game::SetCharaFlag99ByType(game::kCharaWakes, monster, ext);
        }
    }
    // The address test picks the one monster the game root points at, not its whole family. The HP
    // test keeps the strike from being written again while the HP stays 0.
    if (family == dr::kRootMonsterFamily && objAddress == game::TheGameProcessState().rootWord0C &&
        monster[dr::CharaRecord::kHp] != 0) {
        monster.Set(dr::CharaRecord::kHp, 0);
        monster.Set(dr::kStruckWord, dr::kStruckValue);
        mask |= dr::WriteBack::kMainFields;
    }
    return mask;
}

VeyraHackDragon::Mask VeyraHackDragon::ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) {
    return SleepOrWake(obj, ext, objAddress, false);
}

VeyraHackDragon::Mask VeyraHackDragon::ObjConvertDungeonState(ObjView obj, GameAddress) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    // The stored index must still equal the current floor. On floor 12 the index goes from 12 to
    // 49; on the next pass 49 differs from 12 and nothing is written again. Floors 1 to 4 and
    // those from 49 on run on as usual.
    if (obj[dr::kGeneratedFloor] != floor || floor < dr::kFirstJumpFloor || floor > dr::kLastJumpFloor) return 0;
    obj.Set(dr::kGeneratedFloor, dr::kJumpTargetFloor);
    return dr::WriteBack::kSkipKindSync | dr::WriteBack::kFloorChange;
}

VeyraHackDragon::Mask VeyraHackDragon::ObjConvertType79(ObjView, GameAddress) {
    const std::uint16_t turns = game::TheGameSnapshot().floorTurns;
    // The ranges include both ends and the first match wins, so where ranges overlap the table
    // order decides. At most one jump is made per call.
    for (const dr::TurnJump& jump : OnDeepFloor() ? dr::kDeepFloorJumps : Rules().jumps) {
        if (turns >= jump.first && turns <= jump.last) {
            game::SetFloorTurnCount(jump.to);
            break;
        }
    }
    // The turn count is set through its own call and this record is untouched, so there is nothing
    // to write back.
    return 0;
}


// Puts a finished box into one inventory slot and returns whether it did. An empty slot gets a
// newly allocated record; a filled one is left alone under kSkip, or its item is turned into a box
// under kRemake. False also means that no record was free or that the held one could not be read.
bool VeyraHackDragon::GrantErekiBox(std::size_t index, std::span<const dr::AbilityRun> abilities, Occupied occupied) {
    const GameAddress item = game::TheGameSnapshot().inventoryMirror[index].item;
    game::ObjRecordBuffer held{};
    GameAddress at = item;
    if (item.IsZero()) {
        at = game::AllocFreeObjRecord(ObjView(held));
        if (at.IsZero()) return false;
        // The slot's address is the inventory record's address plus the offset of this entry; the
        // new record's address is stored there to link it.
        const GameAddress entry = game::ObjRecordAddress(game::ObjTable::kHeroInventoryRecord) +
                                  game::HeroInventoryRecord::kItems[index].Offset();
        game::WriteGameValue(game::GameValueAt<std::uint32_t>(entry), at.Value());
        // The fresh record is written out first, so that game memory matches held, the baseline
        // for the comparison at the end.
        game::WriteObjRecord(at, game::ConstObjView(held));
    } else if (occupied == Occupied::kSkip || !game::ReadTableRecord(item, ObjView(held))) {
        return false;
    }
    game::ObjRecordBuffer box = held;
    const ObjView view(box);
    // The kind comes first because SetUpErekiBox reads it. The stamp comes after it, so that it
    // records the new kind; without it the item hook would take the box for a changed item and add
    // its own abilities.
    game::ChangeItemKind(view, dr::kErekiBoxKind);
    SetUpErekiBox(view, abilities);
    game::RemoveBlessingElseCurse(view);
    game::StampItemKind(view, game::KindStamp::kFirst);
    // Compares against held, so held must stay as it was read or written; the edits go to the copy
    // in box.
    game::WriteDifferingRuns(at, held, box);
    return true;
}

int VeyraHackDragon::AddHaveItem() {
    // kRemake means that items already in the first ten slots are lost to the boxes. A slot that
    // fails does not stop the others.
    for (std::size_t k = 0; k < dr::kDragonGrantEntries; ++k) GrantErekiBox(k, dr::kDragonAbilities, Occupied::kRemake);
    return 1;
}

VeyraHackDragon::Mask VeyraHackDragon::ObjConvertHaveItem(ObjView, GameAddress) {
    hack::HackContext& context = hack::TheHackContext();
    // The turn must equal 850 exactly; later turns do not make up for a missed one. The counter
    // keeps the grant from repeating on the passes during that same turn.
    if (context.startingItemCounter != 0 || game::TheGameSnapshot().floorTurns != dr::kDragonGrantTurn) return 0;
    AddHaveItem();
    ++context.startingItemCounter;
    // The raised counter is also stored in the game's floor state, as long as its address is
    // known.
    if (!context.floorStateAddress.IsZero()) {
        game::WriteGameValue(context.floorStateAddress + game::FloorStateRecord::kStartItemsGiven,
                             context.startingItemCounter);
    }
    return 0;
}

void VeyraHackDragon::Cds1Item() {
    std::array<std::uint16_t, 15> weights{};
    // All other weights stay 0, so floor goods come from this one table. itemTable must be below
    // 15.
    weights[Rules().itemTable] = dr::kItemTableWeight;
    game::SetSection1WeightRows(weights);
    if (Rules().shopRowsWithItems) dr::FillShopRows();
    SetMain7C0BTo1();
    game::PatchItemEquipRefusal(dr::kRefuseEquip);
}

void VeyraHackDragon::Cds1Map() {
    std::array<std::uint16_t, dr::kSection4Values> row{};
    // The keep word leaves a column as the game has it; just columns 0 and 12 receive values from
    // the rules.
    row.fill(game::kKeepRowWord);
    row[0] = Rules().mapColumns.column0;
    row[dr::kMapColumn12] = Rules().mapColumns.column12;
    game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, dr::kSection4Width, row);
    if (Rules().restoresSection3) game::RestoreSection3Rows(game::RowSource::kDefault);
}

void VeyraHackDragon::ChangeHigi() { ClearAllHigiAtStartThenSet(Rules().forcedHigi); }

// Ponto.

VeyraHackPonto::Mask VeyraHackPonto::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    // Set on each call, so a level gained or lost in play is back at 99 on the next one; the mask
    // is raised just for a real change.
    Mask mask = obj.Set(dr::kLevelByte, dr::kPontoLevel) ? dr::WriteBack::kCharaBlock : 0;
    return mask | game::CapHeroMaxHp(obj, dr::kPontoMaxHp);
}

VeyraHackPonto::Mask VeyraHackPonto::ObjConvertType79(ObjView obj, GameAddress objAddress) {
    // The turn jumps of the base class must still run here; its result is 0 and can be dropped.
    VeyraHackDragon::ObjConvertType79(obj, objAddress);
    if (game::WorkEffectWord(dr::kWorkWordIndex) != dr::kWorkWordHeld) {
        game::SetWorkEffectWord(dr::kWorkWordIndex, dr::kWorkWordHeld);
    }
    return 0;
}


int VeyraHackPonto::AddHaveItem() {
    // Goes over every slot, but kSkip limits the boxes to the empty ones, so held items survive.
    for (std::size_t k = 0; k < game::HeroInventoryRecord::kItems.kCount; ++k) {
        GrantErekiBox(k, dr::kPontoAbilities, Occupied::kSkip);
    }
    return 1;
}

VeyraHackPonto::Mask VeyraHackPonto::ObjConvertHaveItem(ObjView, GameAddress) {
    // Refills the inventory whenever the turn counter moves, so a slot emptied in play soon holds
    // a box again.
    if (hack::TurnCounterChanged()) AddHaveItem();
    return dr::WriteBack::kSkipKindSync;
}

void VeyraHackPonto::Cds1Veyra() { game::PatchGameSeqC72D4(dr::kGameSeqC72D4Value); }

void VeyraHackPonto::Cds3Equip() { game::ClearWorkByte404BC(); }

// Ponto2Hard and Ponto2VeryHard.

VeyraHackPonto2Hard::Mask VeyraHackPonto2Hard::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    const std::uint16_t c = game::TheGameSnapshot().floorTurns;
    const dr::LevelCountdown& early = OnDeepFloor() ? dr::kDeepEarlyCountdown : dr::kEarlyCountdown;
    Mask mask = 0;
    // The branches are tested in order, so the last turn wins over both countdowns, and the late
    // countdown over the early one.
    if (c == dr::kLastTurn) {
        obj.Set(dr::kLevelByte, 1);
        mask = dr::WriteBack::kCharaBlock;
    } else if (c >= dr::kLateCountdown.first && c <= dr::kLateCountdown.last) {
        obj.Set(dr::kLevelByte, dr::kLateCountdown.base - c);
        mask = dr::WriteBack::kCharaBlock;
    } else if (c >= early.first && c <= early.last) {
        obj.Set(dr::kLevelByte, early.base - c);
        mask = dr::WriteBack::kCharaBlock;
    } else if (obj.Set(dr::kLevelByte, dr::kPontoLevel)) {
        mask = dr::WriteBack::kCharaBlock;
    }
    return mask | ObjConvertVeyraCommon(obj);
}

int VeyraHackPonto2Hard::AddHaveItem() {
    for (const dr::StartItem& start : Rules().startItems) {
        const GameAddress entry = game::FindFreeInventorySlot();
        // Without a free slot the rest of the list is dropped, so the entries that matter most
        // belong at its front.
        if (entry.IsZero()) break;
        game::PutItemRecord({.kind = start.kind,
                             .flags = start.flags,
                             .number = start.number,
                             .gauge = game::ItemData::kKeep,
                             .secondGauge = game::ItemData::kKeep,
                             .randomId = game::ItemData::kNoRandomId},
                            game::GameValueAt<std::uint32_t>{entry});
    }
    return 1;
}

int VeyraHackPonto2Hard::AddErekiBoxes() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Stops at the first held item, not at the end of the inventory. With slots 0 to 2 empty, 3
    // held and 4 empty, boxes go into 0 to 2 and slot 4 stays empty; with slot 0 held none is
    // made.
    for (std::size_t k = 0; k < s.inventoryMirror.size() && s.inventoryMirror[k].item.IsZero(); ++k) {
        GrantErekiBox(k, dr::kPonto2Abilities, Occupied::kSkip);
    }
    return 1;
}

VeyraHackPonto2Hard::Mask VeyraHackPonto2Hard::ObjConvertHaveItem(ObjView, GameAddress) {
    // Before the first turn of the run no boxes are added, and the change test is not even called.
    if (game::TheGameSnapshot().totalTurns != 0 && hack::TurnCounterChanged()) AddErekiBoxes();
    return dr::WriteBack::kSkipKindSync;
}

void VeyraHackPonto2Hard::Cds1Dungeon() { dr::FillShopRows(); }

VeyraHackPonto2Hard::Mask VeyraHackPonto2Hard::ObjConvertVeyraCommon(ObjView hero) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    Mask mask = 0;
    // Maximum HP follows strength: a maximum strength of 8 gives 15. It is set again on each call,
    // so other changes to it do not last.
    if (hero.Set(dr::CharaRecord::kMaxHp, hero[dr::CharaRecord::kMaxStrength] + dr::kMaxHpOverStrength)) {
        mask |= dr::WriteBack::kCharaBlock;
    }
    // True on the pass where the floor turn leaves 901, whether by a step or a jump, so the meal
    // is given once for that change.
    if (s.floorTurns != s.previousFloorTurns && s.previousFloorTurns == dr::kFloorStartTurn) {
        const int fed = hero[dr::CharaRecord::kFullness] + dr::kMealFullness;
        // With a maximum of 100, 95 becomes 105 and is cut to 100 with the fraction cleared, so
        // that fullness does not stand above its maximum. 85 becomes 95 and keeps its fraction.
        if (fed > hero[dr::CharaRecord::kMaxFullness]) {
            hero.Set(dr::CharaRecord::kFullness, hero[dr::CharaRecord::kMaxFullness]);
            hero.Set(dr::CharaRecord::kFullnessThousandths, 0);
        } else {
            hero.Set(dr::CharaRecord::kFullness, fed);
        }
        mask |= dr::WriteBack::kCharaBlock;
    }
    if (s.totalTurns == 0 && hero.Set(dr::CharaRecord::kGitan, dr::kStartGitan)) mask |= dr::WriteBack::kCharaBlock;
    // A play time below the stored mark means the clock went back, so counting starts over from 0.
    if (lastHungerTime > s.playTime) lastHungerTime = 0;
    // The mark moves by one period per call, not up to the play time, so missed periods are caught
    // up one by one. From mark 0 at time 1900, three calls move it to 1800 and take 3 points; the
    // fourth finds 1900 below 2400. The 64-bit sum cannot wrap.
    if (s.playTime >= std::uint64_t{lastHungerTime} + dr::kHungerPeriod) {
        lastHungerTime += dr::kHungerPeriod;
        if (hero[dr::CharaRecord::kFullness] >= 1) {
            hero.Set(dr::CharaRecord::kFullness, hero[dr::CharaRecord::kFullness] - 1);
        }
        // Leaves out mask without loss, since kCharaBlock is the one value it can hold here.
        return dr::WriteBack::kCharaBlock;
    }
    return mask;
}

// Applies the item rules shared by both Ponto2 variants. Seals, charges and box set-up are for new
// or changed items; the curse, the scroll blessing and the rice ball swap are checked on every
// call.
VeyraHackPonto2Hard::Mask VeyraHackPonto2Hard::ConvertPonto2Item(ObjView item, bool blessScrolls) const {
    Mask mask = 0;
    const std::uint16_t kind = item[game::ObjRecord::kKind];
    if (game::IsNewOrChangedItem(item, game::KindStamp::kFirst)) {
        for (const dr::SealFill& fill : dr::kSealFills) {
            if (fill.kind != kind) continue;
            // The capacity must be raised before the seals go in, as they need the room. Kind 35
            // gets 12 copies of seal 33, kind 60 gets 16 copies of seal 93.
            item.Set(dr::ItemRecord::kSealCapacity, fill.capacity);
            for (int k = 0; k < fill.capacity; ++k) game::AddSealIfRoom(item, fill.id);
            game::RebuildSealBits(item);
            mask |= dr::WriteBack::kWholeRecord;
        }
        if (kind == dr::kChargedStaffKind) {
            game::SetItemNumber(item, dr::kStaffCharges);
            mask |= dr::WriteBack::kWholeRecord;
        }
        if (kind == dr::kErekiBoxKind) {
            SetUpErekiBox(item, dr::kPonto2Abilities);
            mask |= dr::WriteBack::kWholeRecord;
        }
        if (kind == dr::kSmallErekiBoxKind) {
            SetUpErekiBox(item, dr::kPonto2SmallBoxAbilities);
            mask |= dr::WriteBack::kWholeRecord;
        }
    }
    if (CurseDrainedBox(item)) mask |= dr::WriteBack::kWholeRecord;
    // The flag test keeps a scroll that is already blessed from being written again.
    if (blessScrolls && kind == dr::kBlessedScrollKind &&
        (item[game::ObjRecord::kFlags] & dr::ItemRecord::kFlagBlessed) == 0) {
        game::SetBlessCurseState(item, game::BlessCurse::kBlessed);
        mask |= dr::WriteBack::kWholeRecord;
    }
    // After the swap the kind is 147, so the next call no longer matches.
    if (kind == dr::kLargeRiceBallKind) {
        game::ChangeItemKind(item, dr::kRiceBallKind);
        mask |= dr::WriteBack::kWholeRecord;
    }
    return mask;
}

VeyraHackPonto2Hard::Mask VeyraHackPonto2Hard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    return ConvertPonto2Item(obj, true);
}

VeyraHackPonto2Hard::Mask VeyraHackPonto2Hard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                 GameAddress objAddress) {
    Mask mask = 0;
    if (obj[game::ObjRecord::kSpecies] == dr::kRenamedFamily && game::IsCharaNameUnmarked(obj)) {
        game::WriteCharaNameText(obj, dr::kRenamedName);
        mask |= dr::WriteBack::kMainFields;
    }
    // On deep floors the wake turn is ignored and the sleepers wake at once.
    return mask | SleepOrWake(obj, ext, objAddress, OnDeepFloor());
}

VeyraHackPonto2VeryHard::Mask VeyraHackPonto2VeryHard::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    // Differs from the Hard variant in one point: scrolls of kind 197 are not blessed.
    return ConvertPonto2Item(obj, false);
}

}  // namespace hacks
