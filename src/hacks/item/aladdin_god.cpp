// ArajinGod: the floor timing with its rewards and penalties, the hero's
// fixed values, the inventory checks and arrival gifts, and the item,
// monster and trap rules.

#include "hacks/item/aladdin_god.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "game/data/dungeon_data.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/listed.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/common/object_hooks.h"

namespace hacks {

namespace aladdin_rules {

using game::CharaRecord;
using game::ItemRecord;
using game::ObjField;
using game::WriteBack;
using game::WriteBackMask;

// Floor timing, in play-time units.
constexpr std::uint32_t kSlowFloorSpan = 108000;
// The hero's maximum HP is 8 - (span - 144000) / 4500, held between 1 and 8. The division
// truncates, so the first point goes at 148500 (cap 7), and the cap reaches 1 at 175500, where
// 31500 / 4500 = 7.
constexpr std::int64_t kHpCapFallStart = 144000;
constexpr std::int64_t kHpCapFallStep = 4500;
constexpr std::int64_t kHpCapMax = 8;
constexpr std::int64_t kHpCapMin = 1;

// Gitan changes of the timing rules.
constexpr std::int32_t kQuickFloorReward = 1000;
constexpr std::int32_t kSecondSlowPenalty = -1000;
constexpr std::int32_t kThirdSlowPenalty = -3000;
// Added to the gitan and then clamped at 0, this empties any amount up to kGitanMax.
constexpr std::int32_t kAllGitanPenalty = -999999;
// Quick floors that earn nothing after a fourth slow floor in a row. Each one counts the debt down
// by one.
constexpr std::int32_t kUnpaidQuickFloors = 3;
constexpr std::int64_t kGitanMax = 999999;
// Ends in 1 to agree with the last-digit rule in ObjConvertVeyra: on floor 1 that rule gives 5000
// + 1 % 3 = 5001, so the starting amount stays as it is.
constexpr std::uint32_t kStartingGitan = 5001;
constexpr std::uint32_t kAdventureStartTurns = 1;

constexpr std::uint32_t kSpecialFloorChanceOf256 = 3;

// The hero's fixed values.
constexpr std::uint16_t kHeroStrength = 1;
constexpr std::uint16_t kHeroFullness = 200;
constexpr int kHeroRegenRate = 1001;
constexpr std::uint8_t kByte482Value = 34;
constexpr ObjField<std::uint16_t> kSpeedWord = CharaRecord::kSpeeds[1];
constexpr ObjField<std::uint16_t> kStatusWord418 = CharaRecord::StatusCounterAt(418);
constexpr std::uint16_t kSlowSpeed = 4;
constexpr std::uint16_t kRaisedSpeed = 6;
constexpr std::uint16_t kStatusLongFrom = 12;
constexpr std::uint16_t kStatusLong = 30;
constexpr std::uint16_t kStatusShort = 21;

// Kind-388 pots the hero may carry, by floor.
struct PotLimit {
    game::FloorRange floors;
    int limit;
};
// PotLimitOn takes the first range that holds the floor: 69 gives 6, 70 gives 5, 80 gives 3, and
// floors below 50 fall through to 20.
constexpr std::array<PotLimit, 3> kPotLimits{{{{50, 69}, 6}, {{70, 79}, 5}, {{80, 9999}, 3}}};
constexpr int kPotLimitElsewhere = 20;

constexpr std::uint16_t kLimitedPot = 388;
constexpr std::uint16_t kRiceBallToGitan = 150;
constexpr std::uint16_t kGitanPile = game::ItemKind::kGitanPile;

// Equipped bracelets that change into kind 126.
constexpr std::uint16_t kBraceletTarget = 126;
constexpr std::array<std::uint16_t, 3> kBraceletsAlwaysChanged{87, 103, 113};
constexpr std::uint16_t kBraceletSometimesChanged = 89;
constexpr std::uint32_t kBraceletChangeChanceOf256 = 51;

// Arrival gifts: a kind with the number it is queued with.
struct Gift {
    // Kind 0 marks an unused slot, which ObjConvertHaveItem skips. This lets a set of two hold a
    // single gift, as the last quick set does with 193.
    std::uint16_t kind = 0;
    std::int16_t number = 0;
};
using GiftSet = std::array<Gift, 2>;
constexpr std::uint16_t kQuickGiftTurns = 100;
constexpr std::uint16_t kFairGiftTurns = 500;
// By the gift cycle, for floors left within kQuickGiftTurns.
constexpr std::array<GiftSet, 3> kQuickGifts{{{{{162}, {192}}}, {{{214}, {192}}}, {{{193}}}}};
// By a draw, for floors left within kFairGiftTurns.
constexpr std::array<GiftSet, 3> kFairGifts{{{{{192}, {176}}}, {{{192}, {177}}}, {{{131, 99}, {159}}}}};

// New items.
constexpr std::uint16_t kSometimesIdentified = 159;
constexpr std::uint32_t kSometimesIdentifiedChanceOf256 = 12;
// Identified when new, and exempt from the forgetting rule in ConvertItemOnNewTurn, so arrival
// gifts of these kinds stay identified there.
constexpr std::array<std::uint16_t, 4> kGiftKinds{162, 192, 214, 217};
constexpr std::int32_t kPotCapacity = 5;
constexpr std::uint16_t kFivePot = 400;
constexpr std::uint32_t kPotContentDraws = 200;
// Out of 200 draws, 80 give the corrosion-proof pot with its own content, which is 40 percent.
constexpr std::uint32_t kProofContentDraws = 80;
constexpr std::uint16_t kProofContent = 601;
constexpr std::uint16_t kPlainContent = 577;
constexpr int kPotFillTries = 10;
constexpr std::uint8_t kContentFlags = ItemRecord::kFlagIdentified;

// The floor-86 shield.
constexpr std::uint16_t kShieldFloor = 86;
constexpr std::uint16_t kShieldKind = 73;
constexpr std::uint16_t kShieldSealCapacity = 15;
// Fourteen main seals and one last seal add up to the capacity of 15. Change these counts
// together, or the last seal may find no room.
constexpr int kShieldMainSealCount = 14;
constexpr std::uint8_t kShieldMainSeal = 61;
constexpr std::uint8_t kShieldLastSeal = 39;

// New turns.
constexpr std::array<std::uint16_t, 4> kCursedBracelets{87, 89, 103, 113};
constexpr std::uint16_t kDurableBracelet = 109;
constexpr std::uint16_t kBaseStrengthCleared = 1;
constexpr std::uint16_t kCursedArrows = 129;
constexpr std::int32_t kFloorStartArrows = 99;
constexpr std::uint16_t kGrassKept = 162;
constexpr std::uint32_t kGrassBuyPrice = 500;
constexpr std::array<std::uint16_t, 2> kScrollsKept{200, 214};
constexpr std::uint32_t kScrollBuyPrice = 1000;
constexpr std::uint32_t kSellPrice = 1;
constexpr std::uint16_t kForgetFloorDigit = 1;
constexpr std::uint8_t kForgetPlaceBits = 0x10 | 0x20;

// Monsters.
constexpr ObjField<std::uint8_t> kByte405{405};
// Byte 405 is the second byte of this word. Both bytes of kFastStatus (0x4001) are nonzero, so
// once the word is stored the test for a zero byte 405 fails and the status is not stored again
// until that byte is back at 0.
constexpr ObjField<std::uint16_t> kWord404 = CharaRecord::StatusCounterAt(404);
constexpr ObjField<std::uint16_t> kWord406 = CharaRecord::StatusCounterAt(406);

// A changed monster of `type` (with +380 = `experience` when not 0)
// becomes the named species and level.
struct MonsterSwap {
    // Compared with the id that MonsterIdOfFamilyLevel gives for the record's species and level.
    // The species and level below are the values written in their place.
    std::uint32_t type;
    std::uint16_t experience;
    std::string_view name;
    std::uint16_t species;
    std::uint16_t level;
    std::uint8_t move2Bits;
};
// The two rows of type 169 are told apart by experience alone: 800 takes the first, 105 the
// second, and another value leaves the monster as it is.
constexpr std::array<MonsterSwap, 3> kMonsterSwaps{{
    {169, 800, "デビルカンガルー+", 110, 3, 0x08},
    {169, 105, "めまわし大根+", 93, 2, 0},
    {170, 0, "スカイドラゴン+", 82, 2, 0},
}};
constexpr std::uint32_t kTypeHpCut = 92;
constexpr std::uint16_t kHpCutFrom = 150;
constexpr std::uint16_t kHpCutTo = 10;
constexpr std::uint32_t kTypeFast = 132;
constexpr std::uint16_t kFastStatus = 0x4001;
constexpr std::int16_t kFastSpeed = 8;
constexpr std::array<std::uint32_t, 2> kTypesWord406{151, 152};
constexpr std::uint32_t kTypeByte61 = 151;
constexpr game::FloorRange kSpeciesByte482{17, 71};

// Traps.
constexpr ObjField<std::uint8_t> kTrapByte344{344};
constexpr std::uint8_t kTrapMarkBit = 0x10;
constexpr std::uint16_t kTrapDrawnKind = 32;
constexpr std::uint32_t kTrapBitChanceOf256 = 128;
constexpr game::FloorRange kTrapsBitCleared{12, 15};
constexpr std::uint16_t kTrapBitSet = 28;
constexpr std::uint8_t kTrapByteWithBit = 0;
constexpr std::uint8_t kTrapByteWithoutBit = 2;

// Sets the field and answers whether it changed.
template <game::GameScalar T>
bool Store(game::ObjView obj, ObjField<T> field, T value) {
    // An equal value reports false, which lets callers request a write-back only when the record
    // really differs.
    if (obj[field] == value) return false;
    obj.Set(field, value);
    return true;
}
// Reports false when the bits were already set. Bits of 0 change nothing, which the monster swaps
// with no move bits rely on.
bool SetBits(game::ObjView obj, ObjField<std::uint8_t> field, std::uint8_t bits) {
    return Store(obj, field, static_cast<std::uint8_t>(obj[field] | bits));
}

// A record the game holds at an address, read only when it is one of the
// table's, written back where it differs.
class TableRecordEdit {
public:
    // Keeps two copies: held_ stays as read for comparison, and changed_ takes the edits. A zero
    // address or a failed read leaves read_ false, so check Read() before using Record().
    explicit TableRecordEdit(game::GameAddress address) : address_(address) {
        read_ = !address.IsZero() && game::ReadTableRecord(address, game::ObjView(held_));
        changed_ = held_;
    }
    bool Read() const { return read_; }
    game::ObjView Record() { return game::ObjView(changed_); }
    void Write() {
        // Writes just the runs of bytes that differ, leaving fields this edit did not touch out of
        // the write. Nothing reaches the game until this call, as there is no destructor that
        // writes.
        if (read_) game::WriteDifferingRuns(address_, held_, changed_);
    }

private:
    game::GameAddress address_;
    game::ObjRecordBuffer held_{};
    game::ObjRecordBuffer changed_{};
    bool read_ = false;
};

int PotLimitOn(std::uint16_t floor) {
    for (const PotLimit& row : kPotLimits) {
        if (row.floors.Holds(floor)) return row.limit;
    }
    return kPotLimitElsewhere;
}

void ToEmptyGitan(game::ObjView item) {
    // The amount is cleared only after the kind change succeeds, so a refused change leaves the
    // item's number alone.
    if (game::ChangeItemKind(item, kGitanPile)) game::SetItemNumber(item, 0);
}

// An equipped bracelet of the changed kinds becomes kind 126 and loses its
// blessing or else its curse.
void ChangeEquippedBracelet(game::ObjView item) {
    // The draw is made for kind 89 alone, since a listed kind settles the condition first. It
    // changes at 51/256, about one time in five, and is drawn again at each new floor while it
    // stays equipped.
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool changes = game::IsListed(kBraceletsAlwaysChanged, kind) ||
                         (kind == kBraceletSometimesChanged && game::ByteDrawBelow(kBraceletChangeChanceOf256));
    if (!changes || !game::ChangeItemKind(item, kBraceletTarget)) return;
    game::RemoveBlessingElseCurse(item);
}

bool IsEquippedBracelet(game::GameAddress address) {
    // Looks at equipment slots 2 and 3. The zero test keeps an empty slot from matching a zero
    // address.
    const auto& equipped = game::TheGameSnapshot().equippedItems;
    return std::any_of(equipped.begin() + 2, equipped.begin() + 4,
                       [&](game::GameAddress at) { return !at.IsZero() && at == address; });
}

// A pot emptied by a change above leaves stale content addresses: only a
// record that is still an item is changed.
void ToGitanIfRiceBall(game::GameAddress address) {
    TableRecordEdit edit(address);
    if (!edit.Read() || !game::IsItemObject(edit.Record()) || edit.Record()[ItemRecord::kKind] != kRiceBallToGitan) {
        return;
    }
    ToEmptyGitan(edit.Record());
    edit.Write();
}

// The kind is read once, so the checks down to the shield rule all see the item as it was created.
// The shield rule comes last because it replaces the kind. The whole record is written back even
// when no rule applied.
WriteBackMask ConvertNewItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (kind == kSometimesIdentified && hack::IsFloorStart() && game::ByteDrawBelow(kSometimesIdentifiedChanceOf256)) {
        game::SetIdentified(item);
    }
    if (game::IsListed(kGiftKinds, kind)) game::SetIdentified(item);
    // The capacity is set before filling. The draw then decides both the corrosion-proof flag and
    // the content: 601 with the flag, 577 without. Ten tries are made for a capacity of 5.
    if (kind == kLimitedPot) {
        game::SetItemNumber(item, kPotCapacity);
        const bool proof = game::GetRandomBelow(kPotContentDraws) < kProofContentDraws;
        if (proof) SetBits(item, ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof);
        const std::uint16_t content = proof ? kProofContent : kPlainContent;
        for (int k = 0; k < kPotFillTries; ++k) game::AddNewItemIntoTsubo(content, kContentFlags, 0, item);
    }
    if (kind == kFivePot) game::SetItemNumber(item, kPotCapacity);
    if (game::IsRingKind(kind) || game::IsTsuboKind(kind)) game::SetIdentified(item);
    // The seal capacity goes in before the seals, and the seal bits are rebuilt once all fifteen
    // have been offered, so that they match the finished list.
    if (game::TheGameSnapshot().currentFloor == kShieldFloor && hack::IsState16ItemUnderLimit(item, 1) &&
        game::ChangeItemKind(item, kShieldKind)) {
        game::RemoveBlessingElseCurse(item);
        item.Set(ItemRecord::kSealCapacity, kShieldSealCapacity);
        for (int k = 0; k < kShieldMainSealCount; ++k) game::AddSealIfRoom(item, kShieldMainSeal);
        game::AddSealIfRoom(item, kShieldLastSeal);
        game::RebuildSealBits(item);
        game::SetIdentified(item);
        game::SetItemNumber(item, 0);
    }
    return WriteBack::kWholeRecord;
}

bool IsGiftKind(std::uint16_t kind) { return game::IsListed(kGiftKinds, kind); }

// Runs for items on each new turn and puts back values the game may have changed. The rules are
// joined with |=, which still runs each call when an earlier one has already reported a change; ||
// would skip them.
WriteBackMask ConvertItemOnNewTurn(game::ObjView item) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t kind = item[ItemRecord::kKind];
    bool changed = false;
    if (game::IsListed(kCursedBracelets, kind)) changed |= game::SetBlessCurseState(item, game::BlessCurse::kCursed);
    if (kind != kDurableBracelet) changed |= game::RefreshRingDurability(item);
    if (kind == kBaseStrengthCleared) changed |= Store(item, ItemRecord::kBaseStrength, std::uint16_t{0});
    // A single arrow is left alone. Stacks of two or more are cursed, and at a floor start their
    // number is set to 99.
    if (kind == kCursedArrows && game::GetItemNumber(item) > 1) {
        changed |= game::SetBlessCurseState(item, game::BlessCurse::kCursed);
        if (hack::IsFloorStart() && game::GetItemNumber(item) != kFloorStartArrows) {
            game::SetItemNumber(item, kFloorStartArrows);
            changed = true;
        }
    }
    const bool grass = game::IsGrassKind(kind);
    const bool scroll = game::IsScrollKind(kind);
    if (grass && kind != kGrassKept) changed |= game::SetItemPrices(item, kGrassBuyPrice, kSellPrice, game::kKeepPrice);
    if (scroll && !game::IsListed(kScrollsKept, kind)) {
        changed |= game::SetItemPrices(item, kScrollBuyPrice, kSellPrice, game::kKeepPrice);
    }
    // True on floors 1, 11, 21 and so on, during turns 0 and 1. Grass and scrolls outside the gift
    // kinds then lose their identification if one of the two place bits is set.
    const bool forgets = s.currentFloor % 10 == kForgetFloorDigit && s.floorTurns <= 1;
    if ((grass || scroll) && !IsGiftKind(kind) && forgets && (item[ItemRecord::kPlaceState] & kForgetPlaceBits) != 0) {
        changed |= game::ClearRecordByteBits(item, ItemRecord::kFlags, ItemRecord::kFlagIdentified);
    }
    // Applies to every item, after the grass and scroll prices. kKeepPrice leaves the buying price
    // of 500 or 1000 set above in place.
    changed |= game::SetItemPrices(item, game::kKeepPrice, kSellPrice, 0);
    return changed ? WriteBack::kWholeRecord : 0;
}

}  // namespace aladdin_rules

namespace ar = aladdin_rules;

// Clears the timing state that OnFloorStart keeps between floors. With lastFloor at 0, the start
// of floor 1 counts as a new floor.
int VeyraHackAladdinGod::Init() {
    lastFloor = 0;
    specialFloor = 0;
    floorStartTime = 0;
    giftCycle = 0;
    slowStreak = 0;
    penaltyFloors = 0;
    lastFloorSlow = 0;
    pendingGitan = 0;
    return 0;
}

// Judges the floor just left by the play time between two floor starts. The result is left in
// pendingGitan, which ObjConvertVeyra pays out later.
void VeyraHackAladdinGod::OnFloorStart() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint32_t floor = s.floorIndex;
    // A repeated call on the same floor must stop here, or the floor would be judged twice and its
    // start time moved.
    if (floor == lastFloor) return;
    lastFloor = floor;
    const std::uint32_t now = s.playTime;
    // Starts the timing rules afresh on the first floor, when play time has run backwards, and at
    // floor indexes 9, 19 and so on, and 98. The time test also keeps the unsigned subtraction
    // below from wrapping. A gitan change not yet paid is dropped here.
    if (floor <= 1 || now < floorStartTime || (floor + 1) % 10 == 0 || floor + 1 == 99) {
        slowStreak = 0;
        penaltyFloors = 0;
        lastFloorSlow = 0;
        pendingGitan = 0;
        giftCycle = 0;
    } else if (now - floorStartTime < ar::kSlowFloorSpan) {
        lastFloorSlow = 0;
        slowStreak = 0;
        // A quick floor first works off the debt. After a fourth slow floor the next three quick
        // ones just count 3, 2, 1 down to 0, and the one after them earns 1000.
        if (penaltyFloors >= 1) {
            --penaltyFloors;
        } else {
            pendingGitan = ar::kQuickFloorReward;
        }
    } else {
        lastFloorSlow = 1;
        // The first slow floor costs nothing, the second 1000, the third 3000, and from the fourth
        // on all gitan goes and the debt of unpaid floors is set back to 3.
        ++slowStreak;
        if (slowStreak == 2) pendingGitan = ar::kSecondSlowPenalty;
        if (slowStreak == 3) pendingGitan = ar::kThirdSlowPenalty;
        if (slowStreak >= 4) {
            pendingGitan = ar::kAllGitanPenalty;
            penaltyFloors = ar::kUnpaidQuickFloors;
        }
    }
    // Set after the judgement, which needs the old value. The falling HP cap in ObjConvertVeyra
    // measures from the same time.
    floorStartTime = now;
    specialFloor = game::ByteDrawBelow(ar::kSpecialFloorChanceOf256) ? 1 : 0;
}

VeyraHackAladdinGod::Mask VeyraHackAladdinGod::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const std::uint16_t floor = s.currentFloor;
    bool changed = false;
    // Floors that are multiples of 10, and floor 99, keep the maximum HP the hero already has.
    if (floor % 10 != 0 && floor != 99) {
        // The signed cast turns a play time slightly before the floor start into a small negative
        // span, which clamps to the full cap of 8. Read as unsigned it would be a huge span and
        // give 1.
        const std::int64_t span = static_cast<std::int32_t>(s.playTime - floorStartTime);
        const std::int64_t cap =
            std::clamp(ar::kHpCapMax - (span - ar::kHpCapFallStart) / ar::kHpCapFallStep, ar::kHpCapMin, ar::kHpCapMax);
        changed |= ar::Store(obj, CharaRecord::kMaxHp, static_cast<std::uint16_t>(cap));
    }
    changed |= ar::Store(obj, CharaRecord::kStrength, ar::kHeroStrength);
    changed |= ar::Store(obj, CharaRecord::kMaxStrength, ar::kHeroStrength);
    changed |= ar::Store(obj, CharaRecord::kFullness, ar::kHeroFullness);
    changed |= ar::Store(obj, CharaRecord::kFullnessThousandths, std::uint16_t{0});
    changed |= ar::Store(obj, CharaRecord::kMaxFullness, ar::kHeroFullness);
    Mask mask = changed ? game::WriteBack::kCharaBlock : 0;
    // Called after the maximum HP and fullness are stored, so it works on a record that already
    // holds this pass's values.
    mask |= game::RegenHp(obj, game::RegenMode::kWhenFed, ar::kHeroRegenRate);

    std::int64_t gitan = obj[CharaRecord::kGitan];
    if (s.totalTurns <= ar::kAdventureStartTurns) {
        gitan = ar::kStartingGitan;
    } else {
        // Paid once and then cleared, since this method runs again during the floor. On floor 1
        // the amount stays pending.
        if (floor > 1 && pendingGitan != 0) {
            gitan = std::clamp<std::int64_t>(gitan + pendingGitan, 0, ar::kGitanMax);
            pendingGitan = 0;
        }
        // Replaces the last digit by the floor's remainder: 1234 on floor 50 becomes 1230 + 2 =
        // 1232. Even 999999 ends at 999992 at most, so the limit holds.
        gitan = gitan / 10 * 10 + floor % 3;
    }
    if (ar::Store(obj, CharaRecord::kGitan, static_cast<std::uint32_t>(gitan))) mask |= game::WriteBack::kCharaBlock;
    if (ar::Store(obj, CharaRecord::kByte482, ar::kByte482Value)) mask |= game::WriteBack::kBytes482;
    // Storing speed 6 makes this test fail on later passes, so the counter is set once each time
    // the speed returns to 4. A counter of 12 or more becomes 30, a lower one 21.
    if (obj[ar::kSpeedWord] == ar::kSlowSpeed) {
        obj.Set(ar::kSpeedWord, ar::kRaisedSpeed);
        const bool longer = obj[ar::kStatusWord418] >= ar::kStatusLongFrom;
        obj.Set(ar::kStatusWord418, longer ? ar::kStatusLong : ar::kStatusShort);
        mask |= game::WriteBack::kCharaBlock;
    }
    return mask;
}

// Ignores the record it is given and walks the whole inventory mirror once per new floor. It
// returns 0 because each edit writes its own record back.
VeyraHackAladdinGod::Mask VeyraHackAladdinGod::ObjConvertHaveItem(ObjView, GameAddress) {
    using game::ItemRecord;
    if (!hack::IsNewFloor()) return 0;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const int potLimit = ar::PotLimitOn(s.currentFloor);
    int pots = 0;
    for (const game::InventoryMirrorRow& row : s.inventoryMirror) {
        if (row.item.IsZero()) continue;
        {
            ar::TableRecordEdit edit(row.item);
            if (edit.Read() && game::IsItemObject(edit.Record())) {
                const ObjView item = edit.Record();
                const std::uint16_t kind = item[ItemRecord::kKind];
                if (kind == ar::kLimitedPot) {
                    // Pots are counted in inventory order, so the later ones are lost: with the
                    // limit of 5 on floor 72, the sixth becomes an empty gitan pile. Those within
                    // the limit are made corrosion proof.
                    if (++pots > potLimit) {
                        ar::ToEmptyGitan(item);
                    } else {
                        ar::SetBits(item, ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof);
                    }
                } else if (game::IsRingKind(kind) && ar::IsEquippedBracelet(row.item)) {
                    ar::ChangeEquippedBracelet(item);
                } else if (kind == ar::kRiceBallToGitan) {
                    ar::ToEmptyGitan(item);
                }
                edit.Write();
            }
        }
        // Contents are edited after the container has been written, each through its own record.
        // The addresses come from the snapshot row, so they are still visited when the pot above
        // has just become gitan.
        for (const game::GameAddress content : row.contents) ar::ToGitanIfRiceBall(content);
    }
    // There is no floor left behind on floor 1, so no gift is due.
    if (s.floorIndex == 1) return 0;
    std::span<const ar::Gift> gifts;
    // Up to 100 turns takes the next set of the cycle, 101 to 500 a drawn one, and more than 500
    // leaves the span empty. The cycle advances on quick floors alone: sets 0, 1, 2, then 0 again.
    if (s.previousFloorTurns <= ar::kQuickGiftTurns) {
        gifts = ar::kQuickGifts[giftCycle % ar::kQuickGifts.size()];
        giftCycle = (giftCycle + 1) % static_cast<std::int32_t>(ar::kQuickGifts.size());
    } else if (s.previousFloorTurns <= ar::kFairGiftTurns) {
        gifts = ar::kFairGifts[game::GetRandomBelow(ar::kFairGifts.size())];
    }
    for (const ar::Gift& gift : gifts) {
        if (gift.kind != 0) addItemSystem.Add(gift.kind, ItemRecord::kFlagIdentified, gift.number);
    }
    return 0;
}

VeyraHackAladdinGod::Mask VeyraHackAladdinGod::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // Both steps can run in one pass. The new-item rules go first, and the turn rules read the
    // kind again, so they act on an item that has just been converted.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) mask |= ar::ConvertNewItem(obj);
    if (hack::TurnCounterChanged()) mask |= ar::ConvertItemOnNewTurn(obj);
    return mask;
}

VeyraHackAladdinGod::Mask VeyraHackAladdinGod::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    Mask mask = 0;
    // A lambda because the id is needed twice: a swap below changes species and level, and with
    // them the type.
    const auto typeOf = [&] {
        return game::MonsterIdOfFamilyLevel(obj[CharaRecord::kSpecies], obj[CharaRecord::kLevel]);
    };
    if (game::IsCharaChanged(obj)) {
        const std::uint32_t type = typeOf();
        const std::uint16_t experience = obj[CharaRecord::kExperienceGiven];
        for (const ar::MonsterSwap& swap : ar::kMonsterSwaps) {
            // An experience of 0 in the row matches any monster of the type. The type and
            // experience compared are those from before the swap.
            if (swap.type != type || (swap.experience != 0 && swap.experience != experience)) continue;
            game::SetCharaName(obj, swap.name);
            obj.Set(CharaRecord::kSpecies, swap.species);
            obj.Set(CharaRecord::kLevel, swap.level);
            ar::SetBits(obj, CharaRecord::kMove2, swap.move2Bits);
            mask = game::WriteBack::kMainFields;
            break;
        }
    }
    // Computed again so that the rules below follow the monster's new species and level after a
    // swap.
    const std::uint32_t type = typeOf();
    bool changed = false;
    if (type == ar::kTypeHpCut) {
        changed |= ar::SetBits(obj, CharaRecord::kFlagByte103, 0x01);
        // HP of 150 or more drops to 10, while 149 stays. The new value lies below the threshold,
        // so the cut does not repeat by itself.
        if (obj[CharaRecord::kHp] >= ar::kHpCutFrom) changed |= ar::Store(obj, CharaRecord::kHp, ar::kHpCutTo);
    }
    if (type == ar::kTypeFast) {
        if (obj[ar::kByte405] == 0) changed |= ar::Store(obj, ar::kWord404, ar::kFastStatus);
        changed |= ar::SetBits(obj, CharaRecord::kFlagByte103, 0x01);
        // The speed is written back with the rest, also when it is all that changed.
        if (obj[ar::kSpeedWord] != static_cast<std::uint16_t>(ar::kFastSpeed)) {
            game::SetCharaSpeed(obj, ar::kFastSpeed);
            changed = true;
        }
    }
    if (game::IsListed(ar::kTypesWord406, type)) changed |= ar::Store(obj, ar::kWord406, std::uint16_t{0xFFFF});
    if (changed) mask |= game::WriteBack::kMainFields;
    // This byte has its own write-back part, so it is kept out of `changed`, which requests the
    // main fields.
    if (type == ar::kTypeByte61 && ar::Store(obj, CharaRecord::kByte61, std::uint8_t{1})) {
        mask |= game::WriteBack::kPlaceBytes;
    }
    // Tests the species, not the type id, and after any swap. The swapped species 110, 93 and 82
    // lie outside 17 to 71, so those monsters do not get the value here.
    if (ar::kSpeciesByte482.Holds(obj[CharaRecord::kSpecies]) &&
        ar::Store(obj, CharaRecord::kByte482, ar::kByte482Value)) {
        mask |= game::WriteBack::kBytes482;
    }
    return mask;
}

VeyraHackAladdinGod::Mask VeyraHackAladdinGod::ObjConvertTrap(ObjView obj, ObjExtView ext, GameAddress) {
    using game::TrapRecord;
    if (game::IsTrapLeftAlone(obj)) return 0;
    Mask mask = 0;
    const std::uint16_t kind = obj[TrapRecord::kKind];
    // The even draw for kind 32 is made only when the trap is new or has changed kind. Drawn on
    // each pass, the mark bit would soon be set on all of them.
    if (game::IsObjKindChanged(obj, game::KindStamp::kFirst)) {
        mask = ShowPlainTrap(obj, ext);
        if (kind == ar::kTrapDrawnKind && game::ByteDrawBelow(ar::kTrapBitChanceOf256)) {
            ar::SetBits(obj, TrapRecord::kPlaceState, ar::kTrapMarkBit);
        }
        mask |= game::WriteBack::kTrapObject;
    }
    bool changed = false;
    if (ar::kTrapsBitCleared.Holds(kind)) {
        changed |= game::ClearRecordByteBits(obj, TrapRecord::kPlaceState, ar::kTrapMarkBit);
    }
    if (kind == ar::kTrapBitSet) changed |= ar::SetBits(obj, TrapRecord::kPlaceState, ar::kTrapMarkBit);
    if (kind == ar::kTrapDrawnKind) {
        // Derived from the mark bit after the draw above, so byte 344 agrees with it in the same
        // pass: 0 with the bit, 2 without. Later passes restore the byte if it has changed.
        const bool bit = (obj[TrapRecord::kPlaceState] & ar::kTrapMarkBit) != 0;
        changed |= ar::Store(obj, ar::kTrapByte344, bit ? ar::kTrapByteWithBit : ar::kTrapByteWithoutBit);
    }
    if (changed) mask |= game::WriteBack::kTrapObject;
    return mask;
}

}  // namespace hacks
