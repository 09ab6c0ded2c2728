// Season: the cycle of seasons over the floors, the saved state bytes, the
// message log with the information window and the felt temperature.

#include "hacks/floor/season.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "game/floor/turn_counters.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/common/floor_bands.h"
#include "hacks/common/kind_rows.h"

namespace hacks {

namespace {

// Also the modulus of the cycle and the length of the tables indexed by season, so a season used
// as an index has to stay within 0 to 3.
constexpr std::uint32_t kCycleSeasonCount = 4;
constexpr std::uint16_t kCycleAdventureFloor = 1;

// The three state bytes and what is read back of each.
constexpr std::uint32_t kCycleStateSize = 3;
// Keeps 0 to 3, so whatever the saved byte holds, the result is a valid season index.
constexpr std::uint8_t kCycleStateSeasonBits = 0x03;
// Keeps 0 to 7. The longest run, 4 + 3 = 7 floors, just fits; a longer run would lose its top bit
// when read back.
constexpr std::uint8_t kCycleStateFloorsLeftBits = 0x07;
using CycleStateBytes = std::array<std::uint8_t, kCycleStateSize>;

// A season lasts kCycleShortestRun plus a draw below kCycleRunSpread floors.
constexpr std::uint32_t kCycleShortestRun = 4;
// The draw gives 0 to 3, so a run is 4 to 7 floors. Raise this or the shortest run only together
// with kCycleStateFloorsLeftBits.
constexpr std::uint32_t kCycleRunSpread = 4;

// Odds of 256 that the weather turns abnormal, by floor.
constexpr FloorBand kCycleAbnormalWeatherOdds[] = {{{25, 89}, 13}, {{90, 99}, 128}};

// By season.
constexpr std::array<void (VeyraHackSeason::*)(), kCycleSeasonCount> kCycleEventDraws{
    &VeyraHackSeason::EventSpring, &VeyraHackSeason::EventSummer, &VeyraHackSeason::EventAutumn,
    &VeyraHackSeason::EventWinter};
// Indexed by season; the starting value before equipment and water jars count.
constexpr std::array<int, kCycleSeasonCount> kCycleBaseTemperatures{20, 30, 15, 0};

// A shield that keeps the felt temperature mild whatever else counts.
constexpr std::uint16_t kCycleMildShieldKind = 65;
constexpr int kCycleMildTemperature = 20;
// Water jars cool by their water.
constexpr std::uint16_t kCycleWaterJarKind = 399;
constexpr int kCycleWaterCooling = 2;
// Taken off for each unit of water in place of kCycleWaterCooling: a jar with 5 water cools by 15
// degrees in winter and by 10 otherwise.
constexpr int kCycleWinterWaterCooling = 3;

// What an equipped item's kind, or one of its seals, adds to the felt temperature.
struct CycleWarmth {
    int degrees;
    // Rows with fewer than ten ids are filled up with zeros.
    std::array<std::uint16_t, 10> kinds;
};
constexpr CycleWarmth kCycleKindWarmth[] = {
    {8, {37}},
    {-10, {45, 47, 53, 54, 55, 59, 62, 64, 68, 71}},
    {10, {46, 48, 50, 51, 52, 56, 61, 67}},
    {20, {49, 58, 69, 73}},
    {5, {66}},
};
constexpr CycleWarmth kCycleSealWarmth[] = {
    {-10, {19, 60}}, {8, {35}}, {3, {37, 66, 81}}, {-5, {47, 55, 76}}, {10, {58, 59, 61}},
};
// Looks for the row that lists the id and returns its degrees; an id in no row adds nothing. With
// kCycleKindWarmth, kind 37 gives 8 and kind 45 gives -10.
template <std::size_t N>
int CycleWarmthOf(const CycleWarmth (&rows)[N], std::uint16_t id) {
    const CycleWarmth* row = RowListingKind(rows, id);
    return row != nullptr ? row->degrees : 0;
}

// The hero's turns in the cold (0 and below) and the heat (41 and above).
constexpr int kCycleColdest = 0;
constexpr int kCycleHottest = 41;
constexpr game::ObjField<std::uint16_t> kCycleSpeedWord = game::CharaRecord::kSpeeds[1];
constexpr std::uint16_t kCycleSlowSpeed = 1;
constexpr std::uint16_t kCycleSlowTurns = 4;
constexpr game::ObjField<std::uint16_t> kCycleSlowCounter = game::CharaRecord::StatusCounterAt(418);
constexpr game::ObjField<std::uint16_t> kCycleWeaknessCounter = game::CharaRecord::StatusCounterAt(404);
// The weakness word is set while its high byte is at most this.
constexpr std::uint8_t kCycleWeaknessHighByteLimit = 2;
// The high byte is 4, above the limit of 2, so a word just written is left alone until that byte
// has fallen to 2 or lower.
constexpr std::uint16_t kCycleWeakness = 0x0401;
// In the heat the hero is sealed in the second half of every 40 turns.
constexpr std::uint16_t kCycleHeatCycle = 40;
constexpr std::uint16_t kCycleHeatSealFrom = 20;
// Sleepless nights set bit 0 of +101.
constexpr std::uint8_t kCycleSleeplessBit = 0x01;
// The confusing bracelet outside autumn.
constexpr std::uint16_t kCycleConfusingBracelet = 103;
constexpr std::uint16_t kCycleConfusionTurns = 2;
// Byte offset of the confusion counter within the snapshot's copy of the status counters, which
// starts at kStatusCounters and not at the start of the record.
constexpr std::size_t kCycleConfusionCopyAt =
    game::CharaRecord::kConfusionCounter.Offset() - game::CharaRecord::kStatusCounters.Offset();
// Blindness lasts on the deep floors.
constexpr std::uint16_t kCycleLastingBlindFloor = 80;
constexpr game::ObjField<std::uint16_t> kCycleBlindCounter = game::CharaRecord::StatusCounterAt(424);
// The highest 16-bit value. It doubles as the mark that blindness was already made lasting, so it
// is not written again each turn.
constexpr std::uint16_t kCycleLasting = 0xFFFF;

// A typhoon floor's turn counter jumps from this range to its end.
constexpr std::uint16_t kCycleTyphoonFirstTurn = 499;
// Lies just outside the range that triggers the jump, so the jump does not repeat once the
// snapshot shows this count.
constexpr std::uint16_t kCycleTyphoonTurn = 1299;

// The hero's speed word and status counters as the game holds them: a state
// applied straight to the game is not undone by the record's write-back.
void TakeCycleHeroStatesFromGame(game::ObjView hero, game::GameAddress heroAddress) {
    // Just the speed word and the counters are refreshed; the rest of the buffer stays as the
    // caller received it. The counters are 16 bits wide, hence two bytes for each.
    constexpr std::uint32_t speedAt = kCycleSpeedWord.Offset();
    constexpr std::uint32_t countersAt = game::CharaRecord::kStatusCounters.Offset();
    constexpr std::uint32_t countersSize = game::CharaRecord::kStatusCounters.kCount * 2;
    game::ReadGameMemory(heroAddress + speedAt, hero.data() + speedAt, 2);
    game::ReadGameMemory(heroAddress + countersAt, hero.data() + countersAt, countersSize);
}

}  // namespace

// Called by OnFloorStart once for a newly reached floor. Floor 1 restarts the cycle; on other
// floors either abnormal weather draws a season, the current run gets one floor shorter, or the
// next season begins. Whichever branch ran, the floor's events are then drawn for the resulting
// season.
void VeyraHackSeason::AdvanceSeason() {
    seasonChanged = false;
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    if (floor == kCycleAdventureFloor) {
        messages.clear();
        // ChangeSeason compares with the old season. Starting from winter makes spring count as a
        // change, so the log announces it and seasonChanged is set even if the last adventure
        // ended in spring.
        season = kWinter;
        ChangeSeason(kSpring);
    } else {
        // Takes the season and the remaining floors from the game's saved bytes, which replace the
        // members. lastFloor is read back too, which is why OnFloorStart saves it first.
        ReadSeasonState();
        // Floors outside both bands, such as 2 to 24, fall back to odds of 0. Floors 25 to 89 have
        // 13 in 256, about 5 percent, and floors 90 to 99 have one half.
        if (game::ByteDrawBelow(ValueOnFloor(kCycleAbnormalWeatherOdds, floor, 0))) {
            AddMessage("異常気象だ。");
            // The draw covers all four seasons, so it can hit the current one; that still starts a
            // new run, but is logged as no change.
            ChangeSeason(static_cast<int>(game::GetRandomBelow(kCycleSeasonCount)));
        } else if (--floorsLeft > 0) {
            // The condition above has already lowered the count. Without this save, the next floor
            // would read the old count back and the season would not end.
            SaveSeasonState();
        } else {
            // The remainder wraps winter (3) round to spring (0).
            ChangeSeason((season + 1) % static_cast<int>(kCycleSeasonCount));
        }
    }
    // Events and statuses left from the previous floor are dropped before the season's function
    // draws new ones, so nothing carries over.
    events = {};
    pendingHeroStatuses.clear();
    if (season >= 0 && season < static_cast<int>(kCycleSeasonCount)) {
        (this->*kCycleEventDraws[static_cast<std::size_t>(season)])();
    }
    // AddMessage leaves the window as it is, so one refresh here shows the lines logged during the
    // whole floor start.
    UpdateSubWindowText();
}

// Starts a fresh run even when the season stays the same. seasonChanged is set just for a real
// change, and Cds1MonsterSetting reads it later in the floor start.
void VeyraHackSeason::ChangeSeason(int next) {
    const int old = season;
    season = next;
    floorsLeft = static_cast<std::int32_t>(kCycleShortestRun + game::GetRandomBelow(kCycleRunSpread));
    // Has to follow both assignments, since the saved bytes are built from the members.
    SaveSeasonState();
    if (next == old) {
        AddMessage("しかし、季節は変わらなかった。");
    } else {
        AddMessage("季節が" + GetSeasonName() + "になった。");
        seasonChanged = true;
    }
}

// Compares before writing, so unchanged bytes cost one read. If the game memory can't be written,
// the snapshot's copy is left alone too and the two do not drift apart.
void VeyraHackSeason::SaveSeasonState() {
    // Each value is cut to one byte. Seasons, runs of up to 7 floors and kFloorNotRead (200) all
    // fit.
    const CycleStateBytes wanted{static_cast<std::uint8_t>(season), static_cast<std::uint8_t>(floorsLeft),
                                  static_cast<std::uint8_t>(lastFloor)};
    CycleStateBytes held{};
    const bool holds = game::ReadGameMemory(stateAddress, held.data(), kCycleStateSize) && held == wanted;
    if (!holds && !game::WriteGameMemory(stateAddress, wanted.data(), kCycleStateSize)) return;
    // Whoever writes the technique flags back from the snapshot writes these too.
    std::array<std::uint8_t, 12>& copy = game::TheGameSnapshot().higiFlags;
    const std::uint32_t flagsAt = game::kHigiFlags.address.Value();
    const std::uint32_t at = stateAddress.Value();
    // The order of the tests matters: the subtraction is unsigned and would wrap for an address
    // below the flags. The three bytes must also lie inside the 12-byte copy, so offset 9 is the
    // last that passes.
    if (at < flagsAt || at - flagsAt + kCycleStateSize > copy.size()) return;
    std::copy(wanted.begin(), wanted.end(), copy.begin() + (at - flagsAt));
}

void VeyraHackSeason::ReadSeasonState() {
    CycleStateBytes bytes{};
    if (!game::ReadGameMemory(stateAddress, bytes.data(), kCycleStateSize)) return;
    season = bytes[0] & kCycleStateSeasonBits;
    floorsLeft = bytes[1] & kCycleStateFloorsLeftBits;
    // Unmasked, because the floor number uses the whole byte.
    lastFloor = bytes[2];
}

// The floor is taken at the moment of the call, so a line keeps the floor it was logged on: text
// added on floor 12 starts with " 12F:".
void VeyraHackSeason::AddMessage(const std::string& text) {
    std::string line = " ";
    line += std::to_string(game::TheGameSnapshot().floorIndex);
    line += "F:";
    line += text;
    messages.push_back(std::move(line));
    while (messages.size() > static_cast<std::size_t>(maximumMessageCount)) messages.pop_front();
}

std::string VeyraHackSeason::GetSeasonName() const {
    switch (season) {
    case kSpring: return "春";
    case kSummer: return "夏";
    case kAutumn: return "秋";
    case kWinter: return "冬";
    default: return "謎";
    }
}

// Rebuilds the whole text each time: a heading with season and felt temperature, a rule of dashes,
// then the log. Call it after a batch of AddMessage calls or a change of the values in the
// heading.
void VeyraHackSeason::UpdateSubWindowText() {
    std::string text = "今の季節は ";
    text += GetSeasonName();
    text += " 、体感温度 ";
    text += std::to_string(feltTemperature);
    text += " ℃です。\n";
    text += std::string(44, '-');
    text += '\n';
    for (const std::string& message : messages) {
        text += message;
        text += '\n';
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

// Adds the season's base, the weapon and the shield, then subtracts the water carried. In summer,
// a weapon of kind 49 without listed seals and a jar with 5 water give 30 + 20 - 10 = 40, one
// degree short of the heat effects.
void VeyraHackSeason::UpdateTemperature() {
    const int old = feltTemperature;
    if (game::EquippedKind(game::EquipSlot::kShield) == kCycleMildShieldKind) {
        feltTemperature = kCycleMildTemperature;
    } else {
        const auto& equipped = game::TheGameSnapshot().equippedItems;
        // The range test keeps a season outside the four from indexing past the table; such a
        // season starts from 0 degrees.
        int degrees = season >= 0 && season < static_cast<int>(kCycleSeasonCount)
                          ? kCycleBaseTemperatures[static_cast<std::size_t>(season)]
                          : 0;
        degrees += GetEquipTemperature(equipped[static_cast<std::size_t>(game::EquipSlot::kWeapon)]);
        degrees += GetEquipTemperature(equipped[static_cast<std::size_t>(game::EquipSlot::kShield)]);
        const int cooling = season == kWinter ? kCycleWinterWaterCooling : kCycleWaterCooling;
        for (const GameAddress jar : game::ListInventoryItems(kCycleWaterJarKind, game::PotContents::kInclude)) {
            std::uint16_t water = 0;
            // A jar whose water can't be read cools nothing.
            if (game::ReadGameValue(jar + game::ItemRecord::kDurability, water)) degrees -= cooling * water;
        }
        feltTemperature = degrees;
    }
    // Refreshing just on a change avoids rebuilding the window text on each call.
    if (feltTemperature != old) UpdateSubWindowText();
}

// The kind and the seals add up: kind 37 with seals 19 and 58 gives 8 - 10 + 10 = 8.
int VeyraHackSeason::GetEquipTemperature(GameAddress item) const {
    // An empty slot, or an address that is no record of the object table, adds nothing and is not
    // read.
    if (item.IsZero() || !game::ObjRecordIndexAt(item)) return 0;
    game::ObjRecordBuffer buffer{};
    const game::ObjView record(buffer);
    if (!game::ReadObjRecord(item, record)) return 0;
    int degrees = CycleWarmthOf(kCycleKindWarmth, record[game::ItemRecord::kKind]);
    // Each entry counts on its own, so a seal listed twice adds its degrees twice.
    for (const std::uint8_t seal : record[game::ItemRecord::kSealIds]) degrees += CycleWarmthOf(kCycleSealWarmth, seal);
    return degrees;
}

// Tries each waiting status once and logs whether it took hold. The list is emptied either way, so
// a status that failed is not tried again on the next turn.
void VeyraHackSeason::ApplyPendingStatus() {
    for (const game::CharaState& state : pendingHeroStatuses) {
        const std::string name = state.Name();
        if (state.ApplyToHero(game::StateApply::kUnlessRunning) != 0) {
            AddMessage("→" + name + " 状態になってしまった。");
        } else {
            AddMessage("→しかし " + name + " 状態にはならなかった。");
        }
    }
    pendingHeroStatuses.clear();
    UpdateSubWindowText();
}

// The first call loads the saved state, so loading a game on a floor that was already counted ends
// at the comparison below and does not advance the season twice.
void VeyraHackSeason::OnFloorStart() {
    if (lastFloor == kFloorNotRead) ReadSeasonState();
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    if (lastFloor == floor) return;
    lastFloor = floor;
    // Must come before AdvanceSeason, which rereads the three bytes on floors other than 1 and
    // would otherwise bring back the previous floor number.
    SaveSeasonState();
    AdvanceSeason();
}

// Changes the member and not the saved byte. With 0 in lastFloor, the next start on floor 1
// differs from it and passes the comparison in OnFloorStart.
void VeyraHackSeason::OnTick() {
    // A new adventure starts on floor 1 again even though the state bytes say 1.
    if (lastFloor == kCycleAdventureFloor && game::TheGameSnapshot().floorTurns >= 1) lastFloor = 0;
}

void VeyraHackSeason::Cds3Text() { UpdateTemperature(); }

VeyraHackSeason::Mask VeyraHackSeason::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress objAddress) {
    using game::CharaRecord;
    using game::WriteBack;
    // Limits everything below to once a turn, so counters are not set again on each pass over the
    // hero's record.
    if (!hack::TurnCounterChanged()) return 0;
    // Has to be noted now, because ApplyPendingStatus empties the list.
    const bool statesPending = !pendingHeroStatuses.empty();
    ApplyPendingStatus();
    if (statesPending) TakeCycleHeroStatesFromGame(obj, objAddress);

    Mask mask = 0;
    const std::uint8_t flags = obj[CharaRecord::kFlagByte101];
    if (events.sleeplessNights && (flags & kCycleSleeplessBit) == 0) {
        // Sets one bit and keeps the others. The test above skips the write-back when the bit is
        // already there.
        obj.Set(CharaRecord::kFlagByte101, flags | kCycleSleeplessBit);
        mask |= WriteBack::kCharaBlock;
    }
    game::GameSnapshot& s = game::TheGameSnapshot();
    std::uint8_t* const confusionCopy = s.hero.statusCounters.data() + kCycleConfusionCopyAt;
    if (season != kAutumn && game::CountEquippedKind(kCycleConfusingBracelet, game::EquipSlots::kAll) != 0 &&
        game::LoadLE<std::uint16_t>(confusionCopy) == 0) {
        // The snapshot's copy and the record get the same value, so later readers of either see
        // the hero confused. A counter still running is not extended.
        game::StoreSaturatedLE<std::uint16_t>(confusionCopy, kCycleConfusionTurns);
        obj.Set(CharaRecord::kConfusionCounter, kCycleConfusionTurns);
        mask |= WriteBack::kCharaBlock;
    }
    if (feltTemperature <= kCycleColdest || feltTemperature >= kCycleHottest) {
        // The slow counter is set together with the speed word, so it starts again only after the
        // speed has moved away from 1.
        if (obj[kCycleSpeedWord] != kCycleSlowSpeed) {
            obj.Set(kCycleSpeedWord, kCycleSlowSpeed);
            obj.Set(kCycleSlowCounter, kCycleSlowTurns);
            mask |= WriteBack::kCharaBlock;
        }
        // The byte at 405 is the high byte of the little-endian word at 404, the one
        // kCycleWeaknessCounter writes.
        if (obj[LowByte(CharaRecord::kWord405)] <= kCycleWeaknessHighByteLimit) {
            obj.Set(kCycleWeaknessCounter, kCycleWeakness);
            mask |= WriteBack::kCharaBlock;
        }
    }
    if (feltTemperature >= kCycleHottest) {
        const std::uint16_t t = s.floorTurns % kCycleHeatCycle;
        if (t >= kCycleHeatSealFrom && obj[CharaRecord::kSealedCounter] == 0) {
            // Grows with the position in the cycle: t = 20 gives 1 and t = 39 gives 20. It is
            // written just while the hero is not sealed.
            obj.Set(CharaRecord::kSealedCounter, t - (kCycleHeatSealFrom - 1));
            mask |= WriteBack::kCharaBlock;
        }
    }
    const std::uint16_t blind = obj[kCycleBlindCounter];
    // Makes existing blindness last but does not cause it: a counter of 0 stays 0.
    if (s.currentFloor >= kCycleLastingBlindFloor && blind != 0 && blind != kCycleLasting) {
        obj.Set(kCycleBlindCounter, kCycleLasting);
        // The branches above set no bit but this one, so returning it directly loses nothing. A
        // branch that adds another bit would need it joined here.
        return WriteBack::kCharaBlock;
    }
    return mask;
}

// Moves the turn counter for counts of 499 to 1298. The record passed in is not touched, hence the
// 0 returned.
VeyraHackSeason::Mask VeyraHackSeason::ObjConvertType79(ObjView, GameAddress) {
    const std::uint16_t turns = game::TheGameSnapshot().floorTurns;
    if (events.typhoon && turns >= kCycleTyphoonFirstTurn && turns < kCycleTyphoonTurn) {
        game::SetFloorTurnCount(kCycleTyphoonTurn);
    }
    return 0;
}

}  // namespace hacks
