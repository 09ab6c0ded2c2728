// The missions on monsters, items and shops: the red monster, the gone test,
// kills told apart by the experience they gave, items and shop prices.

#include "hacks/floor/mission/missions_world.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

#include "game/data/dungeon_edits.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/gamara_routines.h"
#include "hacks/floor/mission/rule_patterns.h"

namespace hacks::mission {

namespace {

using game::CharaRecord;
using game::ItemRecord;
using game::WriteBack;
using Mask = game::WriteBackMask;

// The red monster: colour 152 and mark 1, written as one word at +497.
constexpr game::ObjField<std::uint16_t> kWorldColourAndMark{497};
// On a little-endian machine the word is mark * 256 + colour: 1 * 256 + 152 = 408. The low byte
// lands on +497 and the high byte on +498, so a change to kWorldRedColour or kWorldMarked has to
// be carried into this number too.
constexpr std::uint16_t kWorldRedWord = 408;
constexpr std::uint8_t kWorldRedColour = 152;
constexpr std::uint8_t kWorldMarked = 1;
constexpr std::uint32_t kWorldMarkOdds = 64;
constexpr std::uint16_t kWorldNeverRed = 92;
constexpr std::uint16_t kWorldNdoba = 91;
// The gone test: a character record (type word 2) still marked.
constexpr std::uint16_t kWorldCharaTypeWord = 2;
// The high byte of the red word. The gone test reads it straight from memory by address, since the
// record in question is not the one being watched at that moment.
constexpr std::uint32_t kWorldMarkOffset = 498;

constexpr game::ObjField<std::uint8_t> kWorldLevelByte{354};
constexpr game::ObjField<std::uint8_t> kWorldTopLevelByte{460};
// The hero's last kill: level at +398, family at +399.
constexpr game::ObjField<std::uint8_t> kWorldLastKillLevel{398};
constexpr game::ObjField<std::uint8_t> kWorldLastKillFamily{399};

// The random floor monster is drawn again on these families, a bounded
// number of times.
constexpr std::uint16_t kWorldRedrawnFamilies[] = {91, 94, 95};
// The bound keeps a floor whose rows hold nothing but the redrawn families from looping for ever;
// after 32 rejected draws the caller gets 0.
constexpr int kWorldFloorMonsterDraws = 32;

// The status counters that count as ailments: +400, +402, +406 to +444.
constexpr auto kWorldAilmentCounters = [] {
    // Two offsets are given and the loop fills the other 20: k = 0 gives 406 and k = 19 gives 444.
    // The counter at +404 is left out on purpose of the layout, so the run cannot simply start at
    // 400.
    std::array<std::uint32_t, 22> offsets{400, 402};
    for (std::uint32_t k = 0; k < 20; ++k) offsets[2 + k] = 406 + 2 * k;
    return offsets;
}();
// Two bits of one flag byte. They are tested together, so both set still add one ailment, not two.
constexpr std::uint8_t kWorldAilmentFlags = 0x0C;

const game::GameSnapshot& WorldSnapshot() { return game::TheGameSnapshot(); }
// Used to hold a check back until the floor turn has moved on, since a record is watched more than
// once within a turn if the turn count stands still.
bool WorldTurnChanged() { return WorldSnapshot().floorTurns != WorldSnapshot().previousFloorTurns; }
bool WorldIsEnemy(game::ConstObjView obj) { return game::IsMonsterPlaced(obj) && game::IsEnemyMonsterKind(obj); }
bool WorldIsSpecies(game::ConstObjView obj, std::uint16_t species) { return obj[CharaRecord::kSpecies] == species; }
// The byte must be exactly 1. Other missions keep other values in the same byte, such as 2 in
// Mission21 or a level in Mission36, and those do not count as marked.
bool WorldIsMarked(game::ConstObjView obj) { return obj[CharaRecord::kTierByte498] == kWorldMarked; }
bool WorldIsPlacedItem(game::ConstObjView obj, std::uint8_t place) {
    return game::IsItemObject(obj) && obj[ItemRecord::kPlaceState] == place;
}
bool WorldHasPriceTag(game::ConstObjView obj) {
    return WorldIsPlacedItem(obj, ItemRecord::kPlaceState72) || WorldIsPlacedItem(obj, ItemRecord::kPlaceState80);
}
// The equipped weapon or shield.
bool WorldIsWornArm(game::ConstObjView obj, game::GameAddress address) {
    const auto& worn = WorldSnapshot().equippedItems;
    // The zero check keeps an item without an address from matching an equipment slot that holds
    // zero.
    return WorldIsPlacedItem(obj, ItemRecord::kPlaceState0) && address.Value() != 0 &&
           (address == worn[0] || address == worn[1]);
}
// The hero shares its pain with the monster at the address.
bool WorldSharesHeroPain(game::GameAddress address) { return WorldSnapshot().hero.word200 == address.Value(); }

// ---- The red monster.
enum class RedSpecies { kBut92, kBut91And92 };

// An enemy not yet recorded becomes the red monster with chance 64 in 256.
bool WorldMarkRed(game::ObjView obj, RedSpecies excluded) {
    // The draw comes last, after the tests that rule a monster out, so random numbers are spent on
    // candidates alone. A failed draw leaves the record untouched.
    if (!WorldIsEnemy(obj) || !game::IsCharaChanged(obj) || WorldIsSpecies(obj, kWorldNeverRed)) return false;
    if (excluded == RedSpecies::kBut91And92 && WorldIsSpecies(obj, kWorldNdoba)) return false;
    if (!game::ByteDrawBelow(kWorldMarkOdds)) return false;
    // One write sets both colour and mark, so the two cannot get out of step. The record is then
    // stored as the original, after the write, so that the stored state includes the mark.
    obj.Set(kWorldColourAndMark, kWorldRedWord);
    game::SetCharaOriginal(obj);
    return true;
}
bool WorldIsRed(game::ConstObjView obj, game::GameAddress address, game::GameAddress marked) {
    // The address alone is not enough: another character may later stand in the same record. The
    // mark byte tells the chosen monster from such a successor.
    return marked.Value() != 0 && address == marked && WorldIsMarked(obj);
}
// Marks one monster while none is, and colours the marked one again.
Mask WorldWatchRed(game::ObjView obj, game::GameAddress address, game::GameAddress& marked, RedSpecies excluded) {
    // The choice is made once. The address stays set after the monster is gone, so no second one
    // is picked, and the excluded species matter at this moment only.
    if (marked.Value() == 0) {
        if (!WorldMarkRed(obj, excluded)) return 0;
        marked = address;
        return WriteBack::kMainFields;
    }
    // Recolouring happens when the colour byte has fallen back to 0; another colour that is not 0
    // is left as it is. The mark byte is not rewritten here, because WorldIsRed has just found it
    // in place.
    if (!WorldIsRed(obj, address, marked) || obj[CharaRecord::kByte497] != 0) return 0;
    obj.Set(CharaRecord::kByte497, kWorldRedColour);
    return WriteBack::kMainFields;
}

// ---- The gone test: the record at the address is no longer a marked character.
bool WorldIsGone(game::GameAddress address) {
    // Works on an address rather than a view, so it can be asked while the hero's record is being
    // watched. A failed read counts as gone, which is why callers first check that the address is
    // not zero; otherwise a mission without a chosen monster would see it as lost.
    std::uint16_t type = 0;
    std::uint8_t mark = 0;
    const bool read = game::ReadGameValue(game::GameValueAt<std::uint16_t>(address), type) &&
                      game::ReadGameValue(game::GameValueAt<std::uint8_t>(address + kWorldMarkOffset), mark);
    return !read || type != kWorldCharaTypeWord || mark != kWorldMarked;
}

// ---- Kills told apart by experience.
// The random floor monster of the next floor's rows; 0 when none is found.
std::int32_t WorldFloorMonster() {
    const game::GameSnapshot& snapshot = WorldSnapshot();
    for (int draw = 0; draw < kWorldFloorMonsterDraws; ++draw) {
        // Draws from the unedited data, so changes made to the dungeon tables do not alter which
        // monsters a mission can ask for.
        const game::FloorMonsterPop pop = game::PickFloorMonsterPop(
                snapshot.dungeonType, snapshot.floorIndex, game::kRandomMonsterPop, game::DataSource::kPristine);
        if (std::ranges::find(kWorldRedrawnFamilies, pop.kind) != std::end(kWorldRedrawnFamilies)) continue;
        return static_cast<std::int32_t>(game::MonsterIdOfFamilyLevel(pop.kind, pop.level));
    }
    return 0;
}
std::string WorldMonsterName(std::int32_t monsterId) { return game::MonsterNameOf(game::Monster(monsterId)); }
// The experience the monster gives; nothing for an id without status.
std::optional<std::int32_t> WorldExperienceOf(std::int32_t monsterId) {
    const game::MonsterStatusAll status(game::Monster(monsterId), game::DataSource::kPristine);
    // The empty result keeps an unusable id apart from a monster that gives 0 experience.
    if (status.kind == 0) return std::nullopt;
    return status.Status()[game::MonsterStatusRecord::kExp];
}
// A gain of `kills` kills at once counts as that many of the monster.
bool WorldKillIs(std::int32_t gain, std::int32_t monsterId, std::int32_t kills = 1) {
    const std::optional<std::int32_t> experience = WorldExperienceOf(monsterId);
    // With a monster worth 30, a single kill needs a gain of exactly 30 and a double kill exactly
    // 60. The comparison is on the number alone, and an id without status matches no gain.
    return experience && gain == kills * *experience;
}

// The hero's experience and the kill counter as stored at the last change.
struct WorldKillTrace {
    // References to the mission's own fields, not copies. The missions can therefore build this as
    // a temporary in each call and the stored values still last; it is also why the const methods
    // below can write them.
    std::int32_t& experience;
    std::int32_t& kills;

    // Has to run in the mission's Reset. Without a fresh baseline the first kill would be measured
    // against the values of an earlier floor.
    void Start() const {
        experience = static_cast<std::int32_t>(WorldSnapshot().hero.experience);
        kills = WorldSnapshot().killedCount;
    }
    // On a change of the kill counter, the experience gained by exactly
    // `killsAtOnce` kills (else 0), and both stored anew.
    std::optional<std::int32_t> Take(game::ConstObjView hero, std::int32_t killsAtOnce = 1) const {
        const std::int32_t now = WorldSnapshot().killedCount;
        // Nothing is stored while the counter stands still, so experience that arrives before the
        // counter moves still goes into the gain of that kill.
        if (now == kills) return std::nullopt;
        const std::int32_t heroExperience = static_cast<std::int32_t>(hero[CharaRecord::kExperience]);
        // With 1000 experience and 5 kills stored, 1040 and 6 give a gain of 40. With 7 kills the
        // gain is 0 for killsAtOnce = 1, since the experience cannot be split between two
        // monsters.
        const std::int32_t gain =
                heroExperience > experience && now == kills + killsAtOnce ? heroExperience - experience : 0;
        // Stored even when the gain is 0, so a change that could not be used does not spoil the
        // measuring of the next kill.
        experience = heroExperience;
        kills = now;
        return gain;
    }
};

// ---- Shop prices.
constexpr std::int64_t kWorldWeaponStep = 5;
constexpr std::int64_t kWorldShieldStep = 10;
constexpr std::int64_t kWorldWholePercent = 100;
// The price the item adds to the shop's total.
std::int64_t WorldShopPrice(game::ConstObjView item) {
    const std::uint16_t kind = game::GetObjKind(item);
    const std::int64_t price = item[ItemRecord::kBuyPrice];
    const std::int64_t number = item[ItemRecord::kNumber];
    std::int64_t p = 0;
    // For these kinds the number multiplies the price: 10 pieces at 5 make 50. For the others
    // below it is a surcharge on the base price.
    if (game::IsToutekiKind(kind)) {
        p = number * price;
    } else if (price != 0) {
        // The step is the percentage of the price that one point of the number is worth: 5 for
        // weapons, 10 for shields, and the item's own field for other kinds.
        const std::int64_t step = game::IsWeaponKind(kind)   ? kWorldWeaponStep
                                  : game::IsShieldKind(kind) ? kWorldShieldStep
                                                             : item[ItemRecord::kPriceStep];
        // A step of 0 or above 100 leaves the number out.
        const std::int64_t per = step > 0 && step <= kWorldWholePercent ? kWorldWholePercent / step : 0;
        // A weapon at 1000 with number 3 has per = 100 / 5 = 20, so 1000 + 1000 / 20 * 3 = 1150.
        // The division comes first and drops the remainder: at a price of 190 one point adds 9,
        // not 9.5. A negative number lowers the price.
        p = per != 0 ? price + price / per * number : price;
    }
    const std::uint8_t flags = item[ItemRecord::kFlags];
    if ((flags & ItemRecord::kFlagBlessed) != 0) {
        // Multiplying before dividing keeps the rounding to a single step: 15 becomes 165 / 10 =
        // 16. An item with both flags takes this branch and gets no cursed discount.
        p = p * 11 / 10;
    } else if ((flags & ItemRecord::kFlagCursed) != 0) {
        p = p * 9 / 10;
    }
    // A negative number can push the price below zero, for example 100 + 100 / 1 * -3 = -200 at a
    // step of 100. Such an item adds nothing instead of lowering the shop's total.
    return std::max<std::int64_t>(p, 0);
}

// A carried item of the equipment with a seal of the green mark.
constexpr std::uint8_t kWorldGreenSeals[][2] = {{37, 45}, {81, 88}};
bool WorldHasGreenSeal(game::ConstObjView item) {
    for (const std::uint8_t seal : item[ItemRecord::kSealIds]) {
        // A seal id of 0 ends the list, so slots behind it are not looked at. The ranges are
        // inclusive at both ends.
        if (seal == 0) return false;
        for (const auto& range : kWorldGreenSeals) {
            if (seal >= range[0] && seal <= range[1]) return true;
        }
    }
    return false;
}

// ---- Monsters turned into another by a mission.
constexpr int kWorldMamul = 200;
constexpr int kWorldAnaguraMamul = 201;
constexpr int kWorldKoppa = 2;
// Turns the record into the monster without its held item, marked.
void WorldTurnInto(game::ObjView obj, int monsterId, std::uint8_t mark) {
    // The order matters. The full change comes first, so a held item or mark byte it leaves behind
    // is replaced by the next two steps, and the record is stored as the original when it is
    // complete.
    game::ApplyMonsterToChara(obj, monsterId, game::CharaChangeMode::kFull);
    game::SetCharaHeldItem(nullptr, game::HeldMark::kNone, 0, obj);
    obj.Set(CharaRecord::kTierByte498, mark);
    game::SetCharaOriginal(obj);
}

}  // namespace

// ---- Forms.
template <std::int32_t kNumber, int kLeast>
Mask AilmentMission<kNumber, kLeast>::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    if (this->state == kStateReached || !WorldIsEnemy(obj)) return 0;
    const auto isSet = [&](std::uint32_t offset) { return obj[CharaRecord::StatusCounterAt(offset)] != 0; };
    // Counts how many counters are running, not how long they have left. The flag bits and the
    // shared pain can add one each, so three running counters plus shared pain make 4, enough for
    // Mission 10.
    int ailments = static_cast<int>(std::ranges::count_if(kWorldAilmentCounters, isSet));
    if ((obj[CharaRecord::kFlagByte102] & kWorldAilmentFlags) != 0) ++ailments;
    if (WorldSharesHeroPain(address)) ++ailments;
    if (ailments >= kLeast) this->state = kStateReached;
    return 0;
}
// The member bodies live in this source file, so a further number or limit needs its own
// instantiation line here or it will not link.
template class AilmentMission<10, 4>;
template class AilmentMission<29, 12>;

template <std::int32_t kNumber, std::int32_t kFree>
Mask PotMission<kNumber, kFree>::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    // The number must match kFree exactly; a pot with more room does not count for a mission that
    // asks for less.
    if (this->state != kStateReached && WorldIsPlacedItem(obj, ItemRecord::kPlaceState16) &&
        game::IsTsuboKind(game::GetObjKind(obj)) && game::GetItemNumber(obj) == kFree) {
        this->state = kStateReached;
    }
    return 0;
}
template class PotMission<40, 0>;
template class PotMission<41, 1>;
template class PotMission<42, 2>;
template class PotMission<43, 3>;

constexpr std::uint16_t kWorldShopkeeper = 73;
constexpr std::uint8_t kWorldHostile = 4;
template <std::int32_t kNumber, std::uint16_t kSpecies>
Mask ShopSightMission<kNumber, kSpecies>::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    if (this->state == kStateReached || !game::IsMonsterPlaced(obj) || !WorldIsSpecies(obj, kSpecies)) return 0;
    // The extra condition applies to the shopkeeper form alone. For species 74 being placed on the
    // floor is enough.
    if (kSpecies == kWorldShopkeeper && obj[game::ObjRecord::kByte60] != kWorldHostile) return 0;
    this->state = kStateReached;
    return 0;
}
template class ShopSightMission<15, 73>;
template class ShopSightMission<16, 74>;

// ---- Damage and ailments.
Mask Mission7::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    // The monster's last seen HP is kept in its own record, so no list of monsters is needed. The
    // word covers +498, the mark byte of other missions, so this mission cannot use the red mark
    // as well.
    static constexpr game::ObjField<std::uint16_t> kLastHp{498};
    static constexpr std::int32_t kFixedDamages[] = {5, 10, 20, 40};
    if (state == kStateReached || !WorldIsEnemy(obj)) return 0;
    const std::int32_t hp = obj[CharaRecord::kHp];
    const std::int32_t last = obj[kLastHp];
    if (hp == last) return 0;
    // A drop from 60 to 40 gives 20 and counts. Healing gives a negative difference and does not
    // match. The same holds at first sight while the stored word is 0: with 50 HP the difference
    // is -50.
    if (std::ranges::find(kFixedDamages, last - hp) != std::end(kFixedDamages)) state = kStateReached;
    // Must follow the comparison, as it replaces the value just compared. The returned mask is
    // needed because this memory lives in the record and would be lost without a write back.
    obj.Set(kLastHp, hp);
    return WriteBack::kMainFields;
}

// ---- Marked and changed monsters.
Mask Mission14::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    Mask mask = 0;
    // Keeps a plain flag instead of an address, so the check below accepts an enemy by its mark
    // byte wherever it is.
    if (marked == 0 && WorldMarkRed(obj, RedSpecies::kBut92)) {
        marked = 1;
        mask = WriteBack::kMainFields;
    }
    if (state != kStateReached && WorldIsEnemy(obj) && !WorldIsSpecies(obj, kWorldNeverRed) && WorldIsMarked(obj) &&
        (WorldSharesHeroPain(address) || obj[CharaRecord::kLetPassCounter] != 0)) {
        state = kStateReached;
    }
    return mask;
}

Mask Mission33::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    const Mask mask = WorldWatchRed(obj, address, markedAddress, RedSpecies::kBut92);
    // The hero's record serves as the moment to judge, so the test runs there instead of on each
    // monster. The address is not cleared, and once broken the mission stays so in this method.
    if (game::IsHeroRecord(obj) && state != kStateBroken && markedAddress.Value() != 0 && WorldTurnChanged() &&
        WorldIsGone(markedAddress)) {
        state = kStateBroken;
    }
    return mask;
}

Mask Mission34::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    const Mask mask = WorldWatchRed(obj, address, markedAddress, RedSpecies::kBut92);
    // Has to be noted while the monster is still there, since its level can no longer be read once
    // it is gone. The note is not taken back if the level drops later.
    if (WorldIsRed(obj, address, markedAddress) && obj[kWorldLevelByte] == obj[kWorldTopLevelByte]) atMaximum = 1;
    // The outcome is settled once: with state no longer 0, a later pass cannot turn a success into
    // a failure.
    if (game::IsHeroRecord(obj) && state == 0 && markedAddress.Value() != 0 && WorldIsGone(markedAddress)) {
        state = atMaximum == 1 ? kStateReached : kStateBroken;
    }
    return mask;
}

Mask Mission52::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    const Mask mask = WorldWatchRed(obj, address, markedAddress, RedSpecies::kBut91And92);
    // Runs after WorldWatchRed, so a monster chosen in this very call at level 1 already fulfils
    // the mission.
    if (state != kStateReached && WorldIsRed(obj, address, markedAddress) && obj[kWorldLevelByte] == 1) {
        state = kStateReached;
    }
    return mask;
}

Mask Mission53::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    const Mask mask = WorldWatchRed(obj, address, markedAddress, RedSpecies::kBut92);
    if (state != kStateReached && WorldIsRed(obj, address, markedAddress)) {
        const game::MonsterStatusAll status(game::MonsterOfChara(obj), game::DataSource::kPristine);
        // The record's maximum is compared with the unedited status of the same monster. It must
        // be strictly higher; an equal value means it has not grown.
        if (obj[CharaRecord::kMaxHp] > status.Status()[game::MonsterStatusRecord::kMaxHp]) state = kStateReached;
    }
    return mask;
}

Mask Mission58::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    static constexpr std::uint16_t kCurseTurns = 300;
    static constexpr std::uint8_t kPairOn = 1;
    static constexpr std::uint8_t kPairSecond = 2;
    Mask mask = 0;
    // The same choice as in WorldMarkRed, but without the colour. The address is stored below, so
    // one monster is picked at most.
    if (runawayAddress.Value() == 0 && WorldIsEnemy(obj) && game::IsCharaChanged(obj) &&
        !WorldIsSpecies(obj, kWorldNeverRed) && game::ByteDrawBelow(kWorldMarkOdds)) {
        // Sets the counter to 300 and points the death table at object record 0, before the
        // routines and pair bytes are applied. The mark is what the gone test looks for later, and
        // storing the original comes last so that it covers these changes.
        obj.Set(CharaRecord::kDeadMark, kCurseTurns);
        obj.Set(CharaRecord::kDeathTable, game::ObjRecordAddress(0).Value());
        ApplyGamaraRoutines(obj);
        obj.Set(CharaRecord::kPairByte148, kPairOn);
        obj.Set(CharaRecord::kPairByte504, kPairSecond);
        obj.Set(CharaRecord::kTierByte498, kWorldMarked);
        game::SetCharaOriginal(obj);
        runawayAddress = address;
        // Two areas of the record were changed, so both bits are needed for the pair bytes to be
        // written back along with the main fields.
        mask = WriteBack::kPairBytes | WriteBack::kMainFields;
    }
    // The monster's end counts up to and including floor turn 300, the number given to its
    // counter. If it is still there after that, this check can no longer succeed.
    if (game::IsHeroRecord(obj) && state != kStateReached && runawayAddress.Value() != 0 && WorldTurnChanged() &&
        WorldSnapshot().floorTurns <= kCurseTurns && WorldIsGone(runawayAddress)) {
        state = kStateReached;
    }
    return mask;
}

Mask Mission60::Watch(game::ObjView obj, game::ObjExtView ext, game::GameAddress address) {
    static constexpr std::uint16_t kKoppaSpecies = 3;
    static constexpr std::uint16_t kKoppaWord60 = 512;
    Mask mask = 0;
    // Puts the HP back to 1 whenever it differs, so a rise in HP does not last. It stands before
    // the turning step, so a monster turned below gets its single HP on a later call.
    if (game::IsMonsterPlaced(obj) && WorldIsSpecies(obj, kKoppaSpecies) && WorldIsMarked(obj) &&
        obj[CharaRecord::kHp] != 1) {
        obj.Set(CharaRecord::kHp, 1);
        obj.Set(game::ObjRecord::kWord60, kKoppaWord60);
        mask |= WriteBack::kPlaceBytes | WriteBack::kMainFields | game::SetCharaFlag99ByType(0, obj, ext);
    }
    // No random draw here: the first plain enemy that qualifies is turned.
    if (koppaAddress.Value() == 0 && game::IsMonsterPlaced(obj) && game::IsCharaChanged(obj) &&
        game::IsEnemyMonsterKind(obj) && game::IsPlainEnemyMonster(obj)) {
        WorldTurnInto(obj, kWorldKoppa, kWorldMarked);
        koppaAddress = address;
        mask |= WriteBack::kMainFields;
    }
    if (game::IsHeroRecord(obj) && state != kStateBroken && koppaAddress.Value() != 0 && WorldTurnChanged() &&
        WorldIsGone(koppaAddress)) {
        state = kStateBroken;
    }
    return mask;
}

void Mission21::Reset() {
    potDone = 0;
    // Empty addresses mean open slots, which lets Watch hand out one monster of each mark on the
    // new floor.
    firstAddress = secondAddress = {};
}

Mask Mission21::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    static constexpr std::uint16_t kLetPassPot = 389;
    static constexpr std::uint8_t kPotFlags = 0x09;
    static constexpr std::uint16_t kMamulSpecies = 88;
    static constexpr std::uint16_t kSealedInPot = 0xFFFF;
    static constexpr std::uint8_t kTastyMark = 1;
    static constexpr std::uint8_t kBadMark = 2;
    static constexpr game::FixedCharaName kTastyName{"美味しいマムル+"};
    static constexpr game::FixedCharaName kBadName{"不味いマムル+"};
    if (game::IsHeroRecord(obj)) return 0;
    if (game::IsItemObject(obj)) {
        // One item is turned per floor. Its kind changes, and with it more than the main fields,
        // hence the whole record is written back.
        if (potDone != 0 || !IsGiftCandidate(obj)) return 0;
        game::ChangeItemKind(obj, kLetPassPot);
        game::SetItemNumber(obj, 1);
        // The two bits are added to the flags the item already has, so its other flags are kept.
        obj.Set(ItemRecord::kFlags, obj[ItemRecord::kFlags] | kPotFlags);
        potDone = 1;
        return WriteBack::kWholeRecord;
    }
    if (!game::IsMonsterPlaced(obj)) return 0;
    Mask mask = 0;
    const std::uint8_t mark = obj[CharaRecord::kTierByte498];
    const bool marked = mark == kTastyMark || mark == kBadMark;
    if (WorldIsSpecies(obj, kMamulSpecies) && obj[CharaRecord::kLevel] == 1 && marked) {
        // The name is written while none has been set, which spares a rewrite on each later call.
        if (game::IsCharaNameUnmarked(obj)) {
            game::SetCharaName(obj, (mark == kTastyMark ? kTastyName : kBadName).Text());
            mask |= WriteBack::kMainFields;
        }
        // The first sealed monster decides the grade: mark 1 gives the full result, mark 2 the
        // second grade. Sealing the other one afterwards changes nothing, since state is no longer
        // 0.
        if (state == 0 && obj[CharaRecord::kLetPassCounter] == kSealedInPot) {
            state = mark == kTastyMark ? kStateReached : kSucceededSecondGrade;
        }
    }
    if (game::IsCharaChanged(obj) && game::IsPlainEnemyMonster(obj)) {
        const std::pair<game::GameAddress*, std::uint8_t> slots[] = {{&firstAddress, kTastyMark},
                                                                     {&secondAddress, kBadMark}};
        for (const auto& [stored, newMark] : slots) {
            // The mark is read again from the record rather than from the copy above. The first
            // round may just have set it to 1, and with the old value the same monster would be
            // turned a second time and fill both slots.
            if (stored->Value() != 0 || obj[CharaRecord::kTierByte498] != 0) continue;
            WorldTurnInto(obj, kWorldMamul, newMark);
            *stored = address;
            mask |= WriteBack::kMainFields;
        }
    }
    return mask;
}

void Mission21::Judge() {
    // The state carries the grade itself and is passed on as the result; anything else is a
    // failure.
    SetResult(state == kStateReached || state == kSucceededSecondGrade ? state : kFailed);
}

// ---- Kills of named monsters.
namespace {

// Names joined by "->", then the card's text.
std::string WorldNamedText(std::initializer_list<std::int32_t> monsters, std::string_view tail) {
    std::string text;
    for (const std::int32_t monster : monsters) {
        // The arrow goes in front of each name but the first, so a single monster gets none and
        // two give "A->B" followed by the tail.
        if (!text.empty()) text += "->";
        text += WorldMonsterName(monster);
    }
    text += tail;
    return text;
}

}  // namespace

void Mission20::Reset() {
    monsterA = kWorldAnaguraMamul;
    monsterB = kWorldMamul;
    WorldKillTrace{storedExperience, storedKills}.Start();
    step = 0;
}

std::string Mission20::GetText(TextDetail detail) const {
    return WorldNamedText({monsterA, monsterB}, kCard.Text(detail));
}

Mask Mission20::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    if (!game::IsHeroRecord(obj) || state == kStateReached) return 0;
    // Must be given the hero's record, as the experience is read from it; hence the hero test
    // above.
    const std::optional<std::int32_t> gain = WorldKillTrace{storedExperience, storedKills}.Take(obj);
    if (!gain) return 0;
    if (step == 1 && WorldKillIs(*gain, monsterB)) {
        state = kStateReached;
    } else {
        // A wrong kill does not simply reset the chain: if it was monster A it starts a new one,
        // so A, A, B succeeds while A, C, B does not. Several kills at once yield a gain of 0 and
        // normally break the chain.
        step = WorldKillIs(*gain, monsterA) ? 1 : 0;
    }
    return 0;
}

void Mission47::Reset() {
    // The base goes first for its baseline and step. It also sets its own fixed pair, which the
    // two draws then replace; in the other order the drawn monsters would be lost.
    Mission20::Reset();
    monsterA = WorldFloorMonster();
    monsterB = WorldFloorMonster();
}

void Mission61::Reset() {
    // The draws are independent, so the same monster can appear more than once in the chain.
    monsterA = WorldFloorMonster();
    monsterB = WorldFloorMonster();
    monsterC = WorldFloorMonster();
    WorldKillTrace{storedExperience, storedKills}.Start();
    lastGains = {};
}

std::string Mission61::GetText(TextDetail detail) const {
    if (detail == TextDetail::kShort) return std::string(kCard.Text(detail));
    return WorldNamedText({monsterA, monsterB, monsterC}, kCard.Text(detail));
}

Mask Mission61::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    if (!game::IsHeroRecord(obj) || state == kStateReached) return 0;
    const std::optional<std::int32_t> gain = WorldKillTrace{storedExperience, storedKills}.Take(obj);
    if (!gain) return 0;
    // A sliding window with the newest gain at the back: after gains of 10, 20 and 30, a gain of
    // 40 leaves 20, 30, 40. A chain can therefore begin at any kill, and a wrong start needs no
    // reset.
    std::shift_left(lastGains.begin(), lastGains.end(), 1);
    lastGains.back() = *gain;
    if (WorldKillIs(lastGains[0], monsterA) && WorldKillIs(lastGains[1], monsterB) &&
        WorldKillIs(lastGains[2], monsterC)) {
        state = kStateReached;
    }
    return 0;
}

void Mission48::Reset() {
    monster = WorldFloorMonster();
    WorldKillTrace{storedExperience, storedKills}.Start();
}

std::string Mission48::GetText(TextDetail detail) const { return WorldNamedText({monster}, kCard.Text(detail)); }

Mask Mission48::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    if (!game::IsHeroRecord(obj) || state == kStateReached) return 0;
    const std::optional<std::int32_t> gain = WorldKillTrace{storedExperience, storedKills}.Take(obj);
    // A miss costs nothing here; the baseline has moved on and the next kill is judged afresh.
    if (gain && WorldKillIs(*gain, monster)) state = kStateReached;
    return 0;
}

void Mission49::Reset() {
    monster = WorldFloorMonster();
    // Stays fixed for the whole floor, unlike in the trace, so the kills are counted from this
    // point.
    storedKills = WorldSnapshot().killedCount;
}

std::string Mission49::GetText(TextDetail detail) const { return WorldNamedText({monster}, kCard.Text(detail)); }

Mask Mission49::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    static constexpr std::int32_t kTargetKill = 2;
    static constexpr std::int32_t kLastKill = 3;
    if (!game::IsHeroRecord(obj) || state == kStateReached) return 0;
    const std::int32_t kills = WorldSnapshot().killedCount;
    // With 10 kills stored, 12 is the count that can succeed, 11 and 13 change nothing, and 14
    // breaks the mission.
    if (kills > storedKills + kLastKill) {
        state = kStateBroken;
    } else if (state != kStateBroken && kills == storedKills + kTargetKill && monster != 0 &&
               game::MonsterIdOfFamilyLevel(obj[kWorldLastKillFamily], obj[kWorldLastKillLevel]) ==
                       static_cast<std::uint32_t>(monster)) {
        state = kStateReached;
    }
    return 0;
}

void Mission99::Reset() {
    monster = WorldFloorMonster();
    WorldKillTrace{storedExperience, storedKills}.Start();
}

std::string Mission99::GetText(TextDetail detail) const { return WorldNamedText({monster}, kCard.Text(detail)); }

Mask Mission99::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    static constexpr std::int32_t kAtOnce = 2;
    // The trace is left alone until the turn changes, so two kills seen one after the other within
    // a turn still show up as one jump of 2.
    if (!game::IsHeroRecord(obj) || state == kStateReached || !WorldTurnChanged()) return 0;
    const std::optional<std::int32_t> gain = WorldKillTrace{storedExperience, storedKills}.Take(obj, kAtOnce);
    // With a monster worth 30, kills going from 7 to 9 and experience from 500 to 560 give 60 = 2
    // * 30. A mixed pair has to reach the same sum to pass.
    if (gain && WorldKillIs(*gain, monster, kAtOnce)) state = kStateReached;
    return 0;
}

// ---- Items.
Mask Mission30::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    static constexpr std::uint16_t kGrilledRiceBall = 154;
    static constexpr std::uint16_t kWetScroll = 226;
    if (!game::IsItemObject(obj)) return 0;
    const std::uint16_t kind = game::GetObjKind(obj);
    // Each kind has its own mark that stays set, so the two items need not exist at the same time.
    if (kind == kGrilledRiceBall) firstMark = kStateReached;
    if (kind == kWetScroll) secondMark = kStateReached;
    return 0;
}

void Mission30::Judge() {
    SetResult(firstMark == kStateReached && secondMark == kStateReached ? kSucceeded : kFailed);
}

Mask Mission31::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    if (state != kStateReached && game::IsItemObject(obj) && game::IsRingKind(game::GetObjKind(obj)) &&
        obj[ItemRecord::kDurability] == 0) {
        state = kStateReached;
    }
    return 0;
}

Mask Mission32::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    static constexpr std::uint16_t kSwapStaff = 356;
    if (staffPlaced != 0 || !IsGiftCandidate(obj)) return 0;
    game::ChangeItemKind(obj, kSwapStaff);
    // The state is rolled after the change of kind, so it is drawn for the staff and not for the
    // item it replaced.
    game::RerollItemState(obj);
    game::StampItemKind(obj, game::KindStamp::kFirst);
    staffPlaced = 1;
    return WriteBack::kWholeRecord;
}

void Mission32::Judge() {
    static constexpr std::uint16_t kNdobaItem = 569;
    // Looks at the inventory at judging time. An item held earlier and lost since does not count,
    // and Watch keeps no progress for it.
    SetResult(game::HasInventoryItemOfKind(kNdobaItem) ? kSucceeded : kFailed);
}

Mask Mission50::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    static constexpr std::uint16_t kFromTurn = 5;
    // Turns before the fifth are not held against the hero, which leaves time to take off a weapon
    // or shield with such a seal.
    if (state != kStateBroken && WorldTurnChanged() && WorldSnapshot().floorTurns >= kFromTurn &&
        WorldIsWornArm(obj, address) && WorldHasGreenSeal(obj)) {
        state = kStateBroken;
    }
    return 0;
}

Mask Mission51::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    static constexpr std::int32_t kLeastGitan = 1500;
    // The stored address doubles as a latch: after the first pile of 1500 or more, further piles
    // are not examined.
    if (gitanAddress.Value() == 0 && WorldIsPlacedItem(obj, ItemRecord::kPlaceState16) &&
        game::GetObjKind(obj) == game::ItemKind::kGitanPile && game::GetItemNumber(obj) >= kLeastGitan) {
        gitanAddress = address;
        state = kStateReached;
    }
    return 0;
}

Mask Mission54::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    static constexpr std::int32_t kMostNumber = -4;
    // An upper bound on a negative number: -4 and -5 pass, -3 does not.
    if (state != kStateReached && WorldIsWornArm(obj, address) && obj[ItemRecord::kNumber] <= kMostNumber) {
        state = kStateReached;
    }
    return 0;
}

// ---- Shops.
void Mission35::Reset() {
    count = 0;
    firstAddress = secondAddress = {};
}

Mask Mission35::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress address) {
    if (game::IsHeroRecord(obj)) {
        // Looks at one shopkeeper per visit to the hero's record, the second after the first has
        // been cleared. Two that vanish together are thus cleared on two visits.
        game::GameAddress& watched = firstAddress.Value() != 0 ? firstAddress : secondAddress;
        if (watched.Value() != 0 && WorldIsGone(watched)) watched = {};
        return 0;
    }
    // A marked shopkeeper has been counted already; without this test the same one would be
    // counted again on the next call.
    if (!game::IsMonsterPlaced(obj) || !WorldIsSpecies(obj, kWorldShopkeeper) || WorldIsMarked(obj)) return 0;
    ++count;
    (count == 1 ? firstAddress : secondAddress) = address;
    // The mark has to reach the game's memory, because WorldIsGone reads it there; an unmarked
    // shopkeeper would be taken for gone.
    obj.Set(CharaRecord::kTierByte498, kWorldMarked);
    return WriteBack::kMainFields;
}

void Mission35::Judge() {
    // An empty address means cleared or not filled, so a floor on which no shopkeeper was seen
    // also succeeds.
    SetResult(firstAddress.Value() == 0 && secondAddress.Value() == 0 ? kSucceeded : kFailed);
}

Mask Mission36::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    static constexpr std::uint16_t kThiefGuard = 75;
    static constexpr std::uint8_t kTopLevel = 3;
    if (!game::IsMonsterPlaced(obj)) return 0;
    if (guardMark != kStateReached && WorldIsSpecies(obj, kThiefGuard)) guardMark = kStateReached;
    if (!WorldIsSpecies(obj, kWorldShopkeeper)) return 0;
    const std::uint8_t level = obj[kWorldLevelByte];
    const std::uint8_t stored = obj[CharaRecord::kTierByte498];
    // The byte at +498 remembers the last level. At first sight it is 0 and the level is just
    // stored; going from 1 to 2 then sets levelMark. A shopkeeper first seen at level 3 cannot
    // rise further, so the next look at it counts.
    if (stored != 0 && stored >= level && level != kTopLevel) return 0;
    if (stored != 0) levelMark = kStateReached;
    obj.Set(CharaRecord::kTierByte498, level);
    return WriteBack::kMainFields;
}

void Mission36::Judge() {
    SetResult(guardMark == kStateReached && levelMark == kStateReached ? kSucceeded : kFailed);
}

Mask Mission46::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    static constexpr std::uint16_t kLeastTurns = 2;
    // Gathers over the records watched since the last judged turn; the hero's record uses the
    // result and clears it.
    if (WorldHasPriceTag(obj)) tagSeen = 1;
    if (!game::IsHeroRecord(obj) || !WorldTurnChanged()) return 0;
    const game::GameSnapshot& snapshot = WorldSnapshot();
    const bool owing = static_cast<std::int32_t>(snapshot.record11Word128) > 0;
    // Set anew on each judged turn, not latched: a broken state turns back to reached once no
    // price tag is seen and nothing is owed.
    state = snapshot.floorTurns < kLeastTurns || tagSeen == 1 || owing ? kStateBroken : kStateReached;
    tagSeen = 0;
    return 0;
}

Mask Mission57::Watch(game::ObjView obj, game::ObjExtView, game::GameAddress) {
    static constexpr std::int64_t kGoal = 10000;
    if (state == kStateReached) return 0;
    if (WorldHasPriceTag(obj)) {
        // Added in 64 bits and capped before the cast, so a very costly shop stays at the largest
        // value instead of wrapping to a negative total.
        storedTotal = static_cast<std::int32_t>(std::min<std::int64_t>(storedTotal + WorldShopPrice(obj), INT32_MAX));
    }
    if (game::IsHeroRecord(obj)) {
        if (storedTotal >= kGoal) state = kStateReached;
        // Cleared whether or not the goal was met. Otherwise the same items would be added again
        // on the next pass and a cheap shop would reach 10000 in time.
        storedTotal = 0;
    }
    return 0;
}

}  // namespace hacks::mission
