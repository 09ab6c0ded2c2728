// The bonus rules: the rows of the forms and the rules with effects of their
// own.

#include "hacks/floor/mission/bonus_rules.h"

#include <array>
#include <cstdint>
#include <limits>

#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/item_rules.h"
#include "hacks/floor/mission/mission.h"
#include "hacks/floor/mission/rule_patterns.h"

namespace hacks::mission {

namespace bonus_rows {

using game::CharaRecord;
using game::ItemRecord;

// ---- Pattern I: the gift, its state and the steps after the kind change.
enum class GiftState : std::uint8_t { kAsChanged, kRerolled };
// With kIdentified, MakeGift sets the identified flag after the kind change. With kAsChanged the
// flag stays as ChangeItemKind left it.
enum class GiftIdentity : std::uint8_t { kAsChanged, kIdentified };
// The bracelet, luck and number draws are settled in ChooseGift before the kind change, because
// they decide the kind or the number. The two "inside" extras run at the end of MakeGift, because
// they need a finished pot to put things into.
enum class GiftExtra : std::uint8_t {
    kNone,
    // The kind by a draw of four bracelets.
    kBraceletOfFour,
    // Kind and number by the success count's luck.
    kPotByLuck,
    // The number plus a draw of 0 to 3.
    kNumberPlusDraw,
    // One キグニ族の杖 inside, 4 to 6 charges.
    kKiguniStaffInside,
    // Two staffs inside, numbers as the game rolls them.
    kTwoStaffsInside,
};
// A sentinel rather than 0, so that 0 and ordinary negative numbers stay usable in a row. MakeGift
// skips SetItemNumber when it finds this value.
inline constexpr std::int32_t kKeepNumber = std::numeric_limits<std::int32_t>::min();

// The builders below fill this struct by position, so a new or moved field has to be matched in
// each of them. The field number is the rule's class number, the key of the lookup, while
// itemNumber is the number given to the item.
struct GiftRow {
    std::int32_t number;
    // 0 in the Drawn rows, where ChooseGift puts the real kind in before the item is touched.
    std::uint16_t kind;
    GiftState state = GiftState::kAsChanged;
    std::int32_t itemNumber = kKeepNumber;
    GiftIdentity identity = GiftIdentity::kAsChanged;
    GiftExtra extra = GiftExtra::kNone;
};
constexpr GiftRow Gift(std::int32_t rule, std::uint16_t kind) { return {rule, kind}; }
constexpr GiftRow Rerolled(std::int32_t rule, std::uint16_t kind) { return {rule, kind, GiftState::kRerolled}; }
constexpr GiftRow Numbered(std::int32_t rule, std::uint16_t kind, std::int32_t number) {
    return {rule, kind, GiftState::kAsChanged, number};
}
constexpr GiftRow Identified(std::int32_t rule, std::uint16_t kind, std::int32_t number, GiftExtra extra) {
    return {rule, kind, GiftState::kAsChanged, number, GiftIdentity::kIdentified, extra};
}
// The kind 0 here must not reach ChangeItemKind. That holds as long as ChooseGift has a case for
// the extra that returns a row with a real kind.
constexpr GiftRow Drawn(std::int32_t rule, GiftExtra extra) {
    return {rule, 0, GiftState::kAsChanged, kKeepNumber, GiftIdentity::kAsChanged, extra};
}

// Looked up by class number. A rule derived from GiftBonus needs a row here, or GiveBonusGift
// makes no gift for it. The order of the rows carries no meaning beyond keeping the numbers easy
// to find.
constexpr GiftRow kGifts[] = {
    Gift(1, 569),
    Rerolled(6, 48),
    Rerolled(7, 5),
    Gift(8, 193),
    Gift(9, 197),
    Gift(10, 205),
    Gift(11, 212),
    Gift(12, 213),
    Gift(13, 192),
    Gift(14, 196),
    Gift(15, 199),
    Gift(18, 198),
    Gift(19, 214),
    Gift(20, 225),
    Numbered(22, 130, 99),
    Gift(23, 202),
    Drawn(28, GiftExtra::kBraceletOfFour),
    Gift(33, 111),
    Gift(35, 158),
    Drawn(37, GiftExtra::kPotByLuck),
    Rerolled(38, 359),
    Rerolled(39, 376),
    Rerolled(40, 372),
    Rerolled(41, 362),
    Identified(42, 406, 1, GiftExtra::kKiguniStaffInside),
    Rerolled(43, 397),
    Rerolled(44, 393),
    Identified(45, 405, 3, GiftExtra::kNumberPlusDraw),
    Identified(47, 406, 2, GiftExtra::kTwoStaffsInside),
};

// By GetRandom & 3.
constexpr std::array<std::uint16_t, 4> kDrawnBracelets = {103, 99, 105, 111};

// The pot by luck: its first draw out of 100, its second out of a share
// that shrinks from 20 successes on, both below the luck.
struct PotLuck {
    // ChooseGift reads this from the second entry only: 19 successes take the first entry, 20 take
    // the second.
    std::int32_t leastSuccesses;
    // The same bound serves both draws, so the first two pots are equally likely if the draws are
    // even.
    std::uint32_t luck;
    // Has to equal kPotFirstDraw less luck, the part the first draw left over: 100 - 15 = 85 and
    // 100 - 30 = 70.
    std::uint32_t secondDraw;
};
// With even draws the first entry gives 15% for kLuckyPot, 85/100 * 15/85 = 15% for kSecondPot and
// 70% for kOtherPot. From 20 successes on, the split is 30%, 30% and 40%.
constexpr PotLuck kPotLuck[] = {{0, 15, 85}, {20, 30, 70}};
constexpr std::uint32_t kPotFirstDraw = 100;
// The three results of the luck draw stand outside kGifts, since they are picked by ChooseGift and
// not by number. Their extra is kNone, so MakeGift adds no contents to them.
constexpr GiftRow kLuckyPot = Numbered(37, 401, 2);
constexpr GiftRow kSecondPot = Numbered(37, 390, 3);
// The one result of the three that arrives identified.
constexpr GiftRow kOtherPot = Identified(37, 403, 5, GiftExtra::kNone);

// The contents of the plain pot.
constexpr std::uint16_t kKiguniStaff = 379;
constexpr std::uint8_t kKiguniStaffFlags = 1;
constexpr std::int32_t kKiguniLeastCharges = 4;
constexpr std::uint32_t kKiguniChargeDraws = 3;
// The first of 22 consecutive kinds, so a draw of 0 to 21 gives 352 to 373. The staff of rule 42,
// kind 379, lies outside that range.
constexpr std::uint16_t kFirstDrawnStaff = 352;
constexpr std::uint32_t kDrawnStaffKinds = 22;
// The item data's marker of a number the game rolls.
constexpr std::int32_t kGameRolledNumber = -200;
constexpr int kStaffsInPot = 2;
// Used for the bracelet index and for the number added to a pot. As an index it must stay one less
// than the size of kDrawnBracelets, a power of two, or the draw would run past the array or miss
// entries.
constexpr std::uint32_t kNumberDrawMask = 3;

// ---- Pattern C: the carried kinds.
struct CarriedRow {
    std::int32_t number;
    std::uint16_t firstKind;
    std::uint16_t lastKind;
};
// By the cards of the two rules, kinds 44 to 79 are the shields and 1 to 43 the weapons. The
// ranges do not overlap, so the two rules do not compete for one item.
constexpr CarriedRow kCarried[] = {{2, 44, 79}, {3, 1, 43}};

// ---- Pattern H.
game::WriteBackMask RestoreStrength(const BonusPenalty&, game::ObjView hero);
// Declared ahead of their bodies because kHeroChanges takes their addresses. They share one
// signature so that they fit HeroChange, even where a parameter goes unused.
game::WriteBackMask RaiseMaxFullness(const BonusPenalty& rule, game::ObjView hero);
game::WriteBackMask KeepMindCalm(const BonusPenalty&, game::ObjView hero);
struct HeroRow {
    std::int32_t number;
    HeroChange change;
};
constexpr HeroRow kHeroChanges[] = {{4, RestoreStrength}, {21, RaiseMaxFullness}, {30, KeepMindCalm}};

// ---- Pattern F.
enum class FlagEnd : std::uint8_t { kStays, kOnce };
// A bit to hold in one byte of the hero record, and whether the rule goes on holding it.
struct FlagRow {
    std::int32_t number;
    game::ObjField<std::uint8_t> field;
    std::uint8_t bit;
    FlagEnd end = FlagEnd::kStays;
};
// Rules 26 and 29 use different bits of the same byte, 0x20 and 0x04, so neither claims the
// other's bit.
constexpr FlagRow kFlags[] = {
    {26, CharaRecord::kFlagByte102, 0x20},
    {29, CharaRecord::kFlagByte102, 0x04, FlagEnd::kOnce},
    {46, CharaRecord::kMove2, 0x01},
};

// ---- Pattern M.
enum class MonsterWake : std::uint8_t { kAsChanged, kWoken };
struct MonsterRow {
    std::int32_t number;
    int monster;
    // kWoken adds the steps in ChangeBonusMonster that clear the sleep bit and write the extension
    // bytes.
    MonsterWake wake;
};
constexpr MonsterRow kMonsters[] = {{5, 301, MonsterWake::kWoken}};
// Applied inverted, so the other seven bits of the flag byte keep their values.
constexpr std::uint8_t kAsleepBit = 0x02;
constexpr std::uint16_t kAwakeExtWord = 257;
constexpr std::uint8_t kAwakeExtByte = 1;

// ---- The rules of their own.
constexpr std::uint16_t kMostStrength = 99;
// Set outright when the floor result is kSucceeded. Other results use kLeastFullness below, which
// lifts a lower value and leaves a higher one.
constexpr std::uint16_t kFullnessOfFirstGrade = 200;
constexpr std::uint16_t kLeastFullness = 150;
constexpr std::uint8_t kMindCalmWord = 16;
constexpr std::uint16_t kLastingEffect = 0xFFFF;
// Measured against the 256 values of a byte: 51 of 256 is about one in five, the share that the
// card of rule 24 states.
constexpr std::uint32_t kIdentifyOdds = 51;
// 64 of 256, a chance of one in four for each monster that passes the other tests.
constexpr std::uint32_t kMarkOdds = 64;
constexpr std::int32_t kMostMarked = 2;
constexpr std::uint16_t kUnmarkedSpecies = 92;
constexpr std::uint8_t kBlue = 136;
constexpr std::uint16_t kLastingCounter = 0xFFFF;
// An offset in the record, not a turn count. The loop in rule 31 includes it.
constexpr std::uint32_t kLastLastingCounter = 444;
constexpr std::uint16_t kRepairedDurability = 30;
constexpr std::uint16_t kRepairedAux = 10;
constexpr std::uint32_t kDoubleSpeed = 4;
constexpr std::uint32_t kDoubleSpeedTurns = 2;
// One 32-bit store each, as the game keeps them.
constexpr game::ObjField<std::uint32_t> kSpeedWord{CharaRecord::kSpeeds[1].Offset()};
constexpr game::ObjField<std::uint16_t> kSlowCounter = CharaRecord::StatusCounterAt(418);
// Four bytes starting at the counter's offset 418, so a store also covers the two bytes at 420. On
// a little-endian machine, storing 2 puts 2 into the counter at 418 and 0 into the one behind it.
constexpr game::ObjField<std::uint32_t> kSlowWord{kSlowCounter.Offset()};

bool IsBlessed(game::ConstObjView item) { return (item[ItemRecord::kFlags] & ItemRecord::kFlagBlessed) != 0; }
// Not yet blessed: the curse off, the blessing on.
void Bless(game::ObjView item) {
    // An item that is already blessed keeps its flags exactly as they are. Callers are not told
    // whether anything changed.
    if (IsBlessed(item)) return;
    item.Set(ItemRecord::kFlags, (item[ItemRecord::kFlags] & ~ItemRecord::kFlagCursed) | ItemRecord::kFlagBlessed);
}
// Changes the local view only. The caller has to return a write-back mask, or the flag does not
// reach the game.
void Identify(game::ObjView item) {
    item.Set(ItemRecord::kFlags, item[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
}

// The type test comes first, so the kind stamp is read only from records that are items.
bool IsNewItem(game::ConstObjView item) {
    return game::IsItemObject(item) && game::IsNewOrChangedItem(item, game::KindStamp::kFirst);
}

// Starts from the snapshot's maximum, not from the record, and gives current and maximum strength
// the same value. A maximum of 8 yields 9 for both, 98 yields 99, and 99 stays at 99.
game::WriteBackMask RestoreStrength(const BonusPenalty&, game::ObjView hero) {
    const std::uint16_t most = game::TheGameSnapshot().hero.maxStrength;
    const std::uint16_t strength = most < kMostStrength ? most + 1 : kMostStrength;
    hero.Set(CharaRecord::kStrength, strength);
    hero.Set(CharaRecord::kMaxStrength, strength);
    return game::WriteBack::kCharaBlock;
}

// A succeeded floor sets 200 whatever the old value was, and the result of Set decides whether the
// block is written back. Otherwise 120 becomes 150, while 160 is left alone and 0 is returned.
game::WriteBackMask RaiseMaxFullness(const BonusPenalty& rule, game::ObjView hero) {
    const std::uint16_t fullness = hero[CharaRecord::kMaxFullness];
    // The owner is read without a null test, so it has to be set before the rule runs.
    if (rule.owner->floorResult == kSucceeded) {
        return hero.Set(CharaRecord::kMaxFullness, kFullnessOfFirstGrade) ? game::WriteBack::kCharaBlock : 0;
    }
    if (fullness < kLeastFullness) {
        hero.Set(CharaRecord::kMaxFullness, kLeastFullness);
        return game::WriteBack::kCharaBlock;
    }
    return 0;
}

// The effect lives in a work word outside the hero record, so there is nothing in the record to
// write back and the mask is 0. The comparison saves a store when the word already holds the
// lasting value.
game::WriteBackMask KeepMindCalm(const BonusPenalty&, game::ObjView) {
    if (game::WorkEffectWord(kMindCalmWord) != kLastingEffect) game::SetWorkEffectWord(kMindCalmWord, kLastingEffect);
    return 0;
}

// The kind, number and identity of the gift of a drawn row.
GiftRow ChooseGift(const BonusPenalty& rule, const GiftRow& row) {
    switch (row.extra) {
    case GiftExtra::kBraceletOfFour:
        // Gift builds a fresh row with the default state, number and extra, so no later step of
        // MakeGift applies to the bracelet.
        return Gift(row.number, kDrawnBracelets[static_cast<std::uint32_t>(game::GetRandom()) & kNumberDrawMask]);
    case GiftExtra::kPotByLuck: {
        const PotLuck& luck = rule.owner->successCount < kPotLuck[1].leastSuccesses ? kPotLuck[0] : kPotLuck[1];
        // With luck 15, a first draw of 12 gives kLuckyPot. A first draw of 40 followed by 10
        // gives kSecondPot, and 40 followed by 50 gives kOtherPot. The second draw is taken only
        // after the first has missed.
        if (game::GetRandomBelow(kPotFirstDraw) < luck.luck) return kLuckyPot;
        if (game::GetRandomBelow(luck.secondDraw) < luck.luck) return kSecondPot;
        return kOtherPot;
    }
    case GiftExtra::kNumberPlusDraw: {
        // A copy, because the table row is constant. It keeps the kind and the identified state of
        // the row.
        GiftRow drawn = row;
        // Rule 45 starts from 3, so the pot's number ends between 3 and 6.
        drawn.itemNumber += static_cast<std::int32_t>(static_cast<std::uint32_t>(game::GetRandom()) & kNumberDrawMask);
        return drawn;
    }
    // Rows with staffs inside come through here unchanged. Their contents are added after the kind
    // change.
    default:
        return row;
    }
}

// Settles the draws first, then edits the item in a fixed order: kind, state, number, identity,
// contents. Returns false only if the kind change failed, and the caller takes true as a gift
// made.
bool MakeGift(const BonusPenalty& rule, const GiftRow& row, game::ObjView item) {
    const GiftRow gift = ChooseGift(rule, row);
    // A failed change stops here, so number, flags and contents never land on an item of the wrong
    // kind.
    if (!game::ChangeItemKind(item, gift.kind)) return false;
    if (gift.state == GiftState::kRerolled) game::RerollItemState(item);
    if (gift.itemNumber != kKeepNumber) game::SetItemNumber(item, gift.itemNumber);
    if (gift.identity == GiftIdentity::kIdentified) Identify(item);
    // Contents go in last, into a record that is already a pot with its number set: 1 for the
    // single staff of rule 42, 2 for the two staffs of rule 47.
    if (gift.extra == GiftExtra::kKiguniStaffInside) {
        const auto charges = kKiguniLeastCharges + static_cast<std::int32_t>(game::GetRandomBelow(kKiguniChargeDraws));
        game::AddNewItemIntoTsubo(kKiguniStaff, kKiguniStaffFlags, charges, item);
    } else if (gift.extra == GiftExtra::kTwoStaffsInside) {
        for (int k = 0; k < kStaffsInPot; ++k) {
            // Drawn anew on each pass, so both staffs can be of the same kind.
            const auto kind = static_cast<std::uint16_t>(kFirstDrawnStaff + game::GetRandomBelow(kDrawnStaffKinds));
            game::AddNewItemIntoTsubo(kind, 0, kGameRolledNumber, item);
        }
    }
    return true;
}

}  // namespace bonus_rows

// ---- The forms' appliers.

game::WriteBackMask GiveBonusGift(const BonusPenalty& rule, std::int32_t number, game::ObjView obj, game::ObjExtView) {
    // The lambda does the change itself; choosing the item and settling the rule are left to
    // GiveItemBy. A number without a row answers false before the row is dereferenced.
    return GiveItemBy(rule, obj, [&](game::ObjView item) {
        const bonus_rows::GiftRow* row = FindRuleRow(bonus_rows::kGifts, number);
        return row != nullptr && bonus_rows::MakeGift(rule, *row, item);
    });
}

game::WriteBackMask RaiseBonusCarried(const BonusPenalty& rule, std::int32_t number, game::ObjView obj,
                                      game::ObjExtView) {
    // The row supplies just the kind range. Without a row the mask is 0 and the record is not
    // written.
    const bonus_rows::CarriedRow* row = FindRuleRow(bonus_rows::kCarried, number);
    return row == nullptr ? 0 : RaiseCarriedNumber(rule, obj, row->firstKind, row->lastKind);
}

game::WriteBackMask ChangeBonusHero(const BonusPenalty& rule, std::int32_t number, game::ObjView obj,
                                    game::ObjExtView) {
    const bonus_rows::HeroRow* row = FindRuleRow(bonus_rows::kHeroChanges, number);
    return row == nullptr ? 0 : ChangeHeroOnce(rule, obj, row->change);
}

game::WriteBackMask KeepBonusFlag(const BonusPenalty& rule, std::int32_t number, game::ObjView obj, game::ObjExtView) {
    const bonus_rows::FlagRow* row = FindRuleRow(bonus_rows::kFlags, number);
    if (row == nullptr || !game::IsHeroRecord(obj)) return 0;
    const game::WriteBackMask mask = KeepHeroFlag(obj, row->field, row->bit);
    // Ends after the first hero record, whatever the mask says, so a bit that was already set does
    // not keep the rule open. Rows with kStays go on setting their bit on later passes.
    if (row->end == bonus_rows::FlagEnd::kOnce) rule.EndRule();
    return mask;
}

game::WriteBackMask ChangeBonusMonster(const BonusPenalty& rule, std::int32_t number, game::ObjView obj,
                                       game::ObjExtView ext) {
    const bonus_rows::MonsterRow* row = FindRuleRow(bonus_rows::kMonsters, number);
    if (row == nullptr) return 0;
    game::WriteBackMask mask = ChangeMonsterOnce(rule, obj, row->monster);
    // A mask of 0 means this record was not changed, so there is no new monster to wake.
    if (mask == 0 || row->wake != bonus_rows::MonsterWake::kWoken) return mask;
    // No bit is added to the mask for this byte, so its write depends on the mask that
    // ChangeMonsterOnce returned.
    obj.Set(game::CharaRecord::kFlagByte99, obj[game::CharaRecord::kFlagByte99] & ~bonus_rows::kAsleepBit);
    // An address of 0 means the monster has no extension record, and then neither the two fields
    // nor the kExtBytes bit may be set.
    if (obj[game::ObjRecord::kExtAddress] != 0) {
        ext.Set(game::ObjExtRecord::kWord16, bonus_rows::kAwakeExtWord);
        ext.Set(game::ObjExtRecord::kByte18, bonus_rows::kAwakeExtByte);
        mask |= game::WriteBack::kExtBytes;
    }
    return mask;
}

// Looks at nothing in the record, so the first record handed to it ends the rule, whatever its
// type.
game::WriteBackMask EndBonus(const BonusPenalty& rule, std::int32_t, game::ObjView, game::ObjExtView) {
    rule.EndRule();
    return 0;
}

// ---- The rules of their own.

game::WriteBackMask BonusPenalty16::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!IsGiftCandidate(obj, GiftGitan::kToo)) return 0;
    // Eight item groups can be blessed here. An item outside them is passed over and the rule
    // stays open for a later one.
    if (!game::IsWeapon(obj) && !game::IsShield(obj) && !game::IsRing(obj) && !game::IsTouteki(obj) &&
        !game::IsGrass(obj) && !game::IsScroll(obj) && !game::IsStaff(obj) && !game::IsOnigiri(obj)) {
        return 0;
    }
    bonus_rows::Bless(obj);
    // This is the stamp that IsNewItem tests.
    game::StampItemKind(obj, game::KindStamp::kFirst);
    // Ending at the first blessed item is what limits the bonus to one.
    EndRule();
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask BonusPenalty17::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!IsGiftCandidate(obj, GiftGitan::kToo)) return 0;
    // There is no EndRule here, so the change is made to each candidate and not just to the first.
    obj.Set(game::ObjRecord::kPlaceState, game::ItemRecord::kPlaceState80);
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask BonusPenalty24::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    // The draw stands last in the condition, so a random number is used up only for an item that
    // passed the other tests.
    if (!bonus_rows::IsNewItem(obj) || game::GetObjKind(obj) == game::ItemKind::kGitanPile ||
        !hack::IsReplaceableItem(obj) || !hack::IsFloorStart() || !game::ByteDrawBelow(bonus_rows::kIdentifyOdds)) {
        return 0;
    }
    bonus_rows::Identify(obj);
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask BonusPenalty25::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!bonus_rows::IsNewItem(obj) || (!game::IsWeapon(obj) && !game::IsTouteki(obj)) || !hack::IsFloorStart()) {
        return 0;
    }
    bonus_rows::Bless(obj);
    // Returned even if the item was already blessed, since Bless does not report a change.
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask BonusPenalty27::ObjConvert(game::ObjView obj, game::ObjExtView ext, game::GameAddress,
                                               MissionCall) {
    if (!game::IsActiveTrap(obj) || game::GetObjKind(obj) == obj[game::TrapRecord::kKindWord492] ||
        !game::IsPlainTrapKind(obj)) {
        return 0;
    }
    // Nothing here ends the rule, so a trap that turns up later on the floor goes through the same
    // tests.
    return game::SetObjectShownFlags(obj, ext);
}

// Does two things for a placed monster: it may mark it blue, then it makes the running status
// counters of a blue one lasting. A monster marked in this call goes straight on to the second
// step.
game::WriteBackMask BonusPenalty31::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!game::IsMonsterPlaced(obj)) return 0;
    game::WriteBackMask mask = 0;
    // The count is tested first, so once two monsters are marked there are no further draws.
    if (markedCount < bonus_rows::kMostMarked && game::IsCharaChanged(obj) && game::IsEnemyMonsterKind(obj) &&
        obj[game::CharaRecord::kSpecies] != bonus_rows::kUnmarkedSpecies &&
        game::ByteDrawBelow(bonus_rows::kMarkOdds)) {
        obj.Set(game::CharaRecord::kByte497, bonus_rows::kBlue);
        game::SetCharaOriginal(obj);
        ++markedCount;
        mask |= game::WriteBack::kMainFields;
    }
    // Goes by the colour byte and not by a list of marked monsters, so a monster that was blue
    // already is treated the same way. The counters are scanned only when the turn counter has
    // changed.
    if (obj[game::CharaRecord::kByte497] == bonus_rows::kBlue && hack::TurnCounterChanged()) {
        for (std::uint32_t offset = game::CharaRecord::kStatusCounters.Offset();
             offset <= bonus_rows::kLastLastingCounter; offset += sizeof(std::uint16_t)) {
            const game::ObjField<std::uint16_t> counter = game::CharaRecord::StatusCounterAt(offset);
            const std::uint16_t turns = obj[counter];
            // 0 and 1 are left alone, so an effect on its last turn still runs out. A counter of 5
            // becomes 0xFFFF, and one already at 0xFFFF causes no write.
            if (turns > 1 && turns != bonus_rows::kLastingCounter) {
                obj.Set(counter, bonus_rows::kLastingCounter);
                mask |= game::WriteBack::kMainFields;
            }
        }
    }
    return mask;
}

game::WriteBackMask BonusPenalty32::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!game::IsItemObject(obj) || !game::IsRing(obj) || obj[game::ItemRecord::kDurability] != 0 ||
        !hack::IsFloorStart()) {
        return 0;
    }
    // The new value no longer matches the test for 0 above, so a ring is repaired once and not
    // again unless it drops back to 0.
    obj.Set(game::ItemRecord::kDurability, bonus_rows::kRepairedDurability);
    obj.Set(game::ItemRecord::kAuxValue, bonus_rows::kRepairedAux);
    return game::WriteBack::kWholeRecord;
}

game::WriteBackMask BonusPenalty34::ObjConvert(game::ObjView obj, game::ObjExtView, game::GameAddress, MissionCall) {
    if (!game::IsHeroRecord(obj)) return 0;
    const auto& equipped = game::TheGameSnapshot().equippedItems;
    const game::GameAddress weapon = equipped[0];
    const game::GameAddress shield = equipped[1];
    // Both addresses must be set, so filling an empty slot or emptying one is no swap. Going from
    // one item straight to another is. The first pass, with nothing remembered yet, cannot trigger
    // it either.
    const auto swapped = [](game::GameAddress last, game::GameAddress now) {
        return !last.IsZero() && !now.IsZero() && last != now;
    };
    game::WriteBackMask mask = 0;
    // A counter that is still running blocks a new start, so repeated swaps do not extend the
    // effect.
    if ((swapped(lastWeapon, weapon) || swapped(lastShield, shield)) && obj[bonus_rows::kSlowCounter] == 0) {
        obj.Set(bonus_rows::kSpeedWord, bonus_rows::kDoubleSpeed);
        obj.Set(bonus_rows::kSlowWord, bonus_rows::kDoubleSpeedTurns);
        mask = game::WriteBack::kCharaBlock;
    }
    // Remembered on each hero pass, even when the counter blocked the effect. Such a swap is used
    // up and does not fire later.
    lastWeapon = weapon;
    lastShield = shield;
    return mask;
}

}  // namespace hacks::mission
