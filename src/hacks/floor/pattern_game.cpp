// PatternGame: the block state, its clear conditions, the saved copy in the
// technique flags, the floor number set back and the information window.

#include "hacks/floor/pattern_game.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/data/higi.h"
#include "game/floor/floor_map.h"
#include "game/floor/object_positions.h"
#include "game/floor/turn_counters.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/hack_context.h"

namespace hacks {

namespace pattern_game_rows {

using Kill = VeyraHackPatternGame::PatternState::Kill;

// What a condition tests.
enum class Test : std::uint8_t {
    kGitanLastDigit,      // gitan % 10 == value
    kHolds,               // an inventory entry of `kind`
    kHpAtMost,            // hero HP <= value
    kCounterAtLeast,      // the counter >= value
    kLevelAtMost,         // hero level <= value
    kNoKindIn,            // no inventory entry of kinds kind .. lastKind
    kKindCountAtLeast,    // at least `count` entries of `kind`
    kCounterAndKindCount, // kCounterAtLeast and kKindCountAtLeast
    kForsaken,            // level <= value, HP <= value, confused, nothing carried
    kCounterInBigRoom,    // kCounterAtLeast on a floor that is one big room
    kNoTrapsAndThief,     // no trap on the floor, a thief there
};
// The counters a condition tests or its line shows.
enum class Counter : std::uint8_t {
    kNone, kTurns, kBigRoomTurns, kShopkeepers, kDevilKangaroos, kMegataurus, kAstralDevils, kGoldenMamuls
};

// One clear condition. The id goes into the saved copy as a byte and is looked up across all
// bands, so it must be unique and not 0, which stands for no condition drawn. Which of the other
// fields matter depends on the test.
struct Condition {
    std::uint8_t id;
    std::string_view text;
    Test test;
    std::uint32_t value = 0;
    Counter counter = Counter::kNone;
    std::uint16_t kind = 0;
    std::uint16_t lastKind = 0;
    int count = 0;
    // The counter its line shows.
    Counter shown = Counter::kNone;
};

// Leaves counter and shown at kNone, so the window prints no count for these conditions.
constexpr Condition Plain(std::uint8_t id, std::string_view text, Test test, std::uint32_t value) {
    return {.id = id, .text = text, .test = test, .value = value};
}
constexpr Condition Holds(std::uint8_t id, std::string_view text, std::uint16_t kind) {
    return {.id = id, .text = text, .test = Test::kHolds, .kind = kind};
}
// The tested counter is also the shown one, so the window prints the number the test compares.
constexpr Condition Counted(std::uint8_t id, std::string_view text, Counter counter, std::uint32_t atLeast) {
    return {.id = id, .text = text, .test = Test::kCounterAtLeast, .value = atLeast, .counter = counter,
            .shown = counter};
}
constexpr Condition HoldsCount(std::uint8_t id, std::string_view text, std::uint16_t kind, int atLeast) {
    return {.id = id, .text = text, .test = Test::kKindCountAtLeast, .kind = kind, .count = atLeast};
}

constexpr std::string_view kShopkeeperText = "店主系を3体以上倒す";
constexpr Counter kShopkeeperKills = Counter::kShopkeepers;

// The three lists number from 10, 20 and 30. The shopkeeper condition stands in two of them under
// separate ids, 14 and 26, so a saved id still points to one list.
constexpr Condition kShallowConditions[] = {
    Plain(10, "ギタンの下一桁が「7」", Test::kGitanLastDigit, 7),
    Holds(11, "聖域の巻物を所持", 214),
    Holds(12, "巨大なおにぎりを所持", 149),
    Plain(13, "ケルナ:HP10以下", Test::kHpAtMost, 10),
    Counted(14, kShopkeeperText, kShopkeeperKills, 3),
};
constexpr Condition kMiddleConditions[] = {
    Plain(20, "ケルナ:HP3以下", Test::kHpAtMost, 3),
    Counted(21, "10000T経過", Counter::kTurns, 10000),
    Counted(22, "大部屋状態で200T経過", Counter::kBigRoomTurns, 200),
    Plain(23, "ケルナ:レベル1", Test::kLevelAtMost, 1),
    {.id = 24, .text = "巻物非所持", .test = Test::kNoKindIn, .kind = 190, .lastKind = 254},
    HoldsCount(25, "風魔石を3つ以上所持", 567, 3),
    Counted(26, kShopkeeperText, kShopkeeperKills, 3),
};
// Condition 30 needs both parts: 100 kills by its counter and 10 entries of kind 11. In condition
// 34 the single value 1 bounds both level and HP.
constexpr Condition kDeepConditions[] = {
    {.id = 30, .text = "メガタウロスを100体以上倒す ミノタウロスの斧を10以上所持", .test = Test::kCounterAndKindCount,
     .value = 100, .counter = Counter::kMegataurus, .kind = 11, .count = 10, .shown = Counter::kMegataurus},
    Counted(31, "おうごんマムルを300体以上倒す", Counter::kGoldenMamuls, 300),
    Counted(32, "アストラルデビルを100体以上倒す", Counter::kAstralDevils, 100),
    Counted(33, "デビルカンガルーを100体以上倒す", Counter::kDevilKangaroos, 100),
    Plain(34, "ケルナ:レベル1 HP1 混乱状態 アイテム未所持", Test::kForsaken, 1),
    {.id = 35, .text = "30000T経過 大部屋状態", .test = Test::kCounterInBigRoom, .value = 30000,
     .counter = Counter::kTurns, .shown = Counter::kTurns},
    Plain(36, "ワナを無くす 泥棒状態", Test::kNoTrapsAndThief, 0),
};

// The conditions of the floors up to lastFloor.
struct ConditionBand {
    std::uint16_t lastFloor;
    std::span<const Condition> conditions;
};
// Must stay in ascending order, since BandOf takes the first band that reaches the floor: 60 is
// still shallow, 61 and 90 are middle, 91 is deep. The 0xFFFF end lets every nonzero floor find a
// band.
constexpr ConditionBand kBands[] = {
    {60, kShallowConditions},
    {90, kMiddleConditions},
    {0xFFFF, kDeepConditions},
};

// Null on floor 0.
const ConditionBand* BandOf(std::uint16_t floor) {
    if (floor == 0) return nullptr;
    for (const ConditionBand& band : kBands) {
        if (floor <= band.lastFloor) return &band;
    }
    return nullptr;
}

// Null means that the id has no condition. Id 0 always ends here, as does a saved byte that
// matches no row, and callers treat null as unmet or as a reason to draw again.
const Condition* ConditionOf(std::uint8_t id) {
    for (const ConditionBand& band : kBands) {
        for (const Condition& condition : band.conditions) {
            if (condition.id == id) return &condition;
        }
    }
    return nullptr;
}

constexpr std::string_view kMet = "○";
constexpr std::string_view kUnmet = "×";
constexpr std::string_view kCountLabel = " count=";

// The saved copy: id, block floor, then the kill counters.
constexpr int kSavedId = 0;
constexpr int kSavedBlockFloor = 1;
// Each counter takes two bytes, so the five fill bytes 2 to 11 of the technique flags. Reordering
// the Kill enum would change what an existing saved copy means.
constexpr int kSavedKills = 2;

// Last floors of a block: every tenth, and the check floor of the deepest block.
constexpr std::uint16_t kBlockSize = 10;
constexpr std::uint16_t kCheckFloor = 99;
// The check on floor 99 needs its own target: the rule for the tens would give 99 / 10 * 10 - 10 =
// 80, a block too far back.
constexpr std::uint16_t kCheckFloorBack = 90;
// Adventure start: floor 1 below this many total turns.
constexpr std::uint32_t kAdventureStartTurns = 2;

constexpr std::uint16_t kTrapObjectType = 8;
constexpr std::uint16_t kMonsterObjectType = 2;
constexpr std::uint16_t kThiefFamilies[] = {74, 75};

}  // namespace pattern_game_rows

using PatternState = VeyraHackPatternGame::PatternState;

namespace pattern_game_rows {

std::uint32_t CounterOf(const PatternState& state, Counter which) {
    switch (which) {
    case Counter::kNone: return 0;
    case Counter::kTurns: return state.turns;
    case Counter::kBigRoomTurns: return state.bigRoomTurns;
    case Counter::kShopkeepers: return state.kills[Kill::kShopkeepers];
    case Counter::kDevilKangaroos: return state.kills[Kill::kDevilKangaroos];
    case Counter::kMegataurus: return state.kills[Kill::kMegataurus];
    case Counter::kAstralDevils: return state.kills[Kill::kAstralDevils];
    case Counter::kGoldenMamuls: return state.kills[Kill::kGoldenMamuls];
    }
    return 0;
}

}  // namespace pattern_game_rows

// Looks only at the first count entries; the rest of the fixed array is zero filling and would
// otherwise be counted as kind 0.
int PatternState::InventoryKinds::CountOf(std::uint16_t kind) const {
    return static_cast<int>(std::count(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(count), kind));
}

bool PatternState::InventoryKinds::AnyIn(std::uint16_t first, std::uint16_t last) const {
    return std::any_of(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(count),
                       [&](std::uint16_t kind) { return kind >= first && kind <= last; });
}

// Built on the first request and kept until ForgetTickFacts, so the several conditions that ask
// for the inventory within one tick share one pass over the game's records.
const PatternState::InventoryKinds& PatternState::Inventory() const {
    if (inventory_) return *inventory_;
    InventoryKinds& found = inventory_.emplace();
    const auto take = [&](game::GameAddress address) {
        if (address.IsZero()) return;
        // Set before the record is read: an entry whose kind can't be read still counts as
        // something carried, though it adds no kind to the list.
        found.empty = false;
        std::uint16_t kind = 0;
        if (!game::ObjRecordIndexAt(address) ||
            !game::ReadGameValue(game::GameValueAt<std::uint16_t>(address + game::ItemRecord::kKind), kind)) {
            return;
        }
        // Kinds beyond the array's 220 places are dropped rather than written past its end.
        if (found.count < found.kinds.size()) found.kinds[found.count++] = kind;
    };
    for (const game::InventoryMirrorRow& row : game::TheGameSnapshot().inventoryMirror) {
        take(row.item);
        // What an item holds counts like the item itself, so a scroll kept inside another item
        // satisfies or breaks a condition just as a loose one does.
        for (const game::GameAddress content : row.contents) take(content);
    }
    return found;
}

bool PatternState::IsBigRoom() const {
    if (!bigRoom_) bigRoom_ = game::IsFloorAreaAllCode5000();
    return *bigRoom_;
}

// Must run once a tick before the checks; without it the inventory and the room shape of an
// earlier tick would go on answering them.
void PatternState::ForgetTickFacts() {
    inventory_.reset();
    bigRoom_.reset();
}

void PatternState::Draw() {
    conditionId = 0;
    // With blockFloor at 0 the next comparison in ObjConvertDungeonState sees a floor change,
    // which starts the turn count at 1 and records the floor.
    blockFloor = 0;
    turns = 0;
    bigRoomTurns = 0;
    kills = {};
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    if (const pattern_game_rows::ConditionBand* band = pattern_game_rows::BandOf(floor)) {
        const std::uint32_t pick = game::GetRandomBelow(static_cast<std::uint32_t>(band->conditions.size()));
        conditionId = band->conditions[pick].id;
    }
}

// An id without a condition is never met. The counter comparison is worked out for every condition
// but used only by the tests that name it; inventory and room shape are fetched only when a test
// asks for them.
bool PatternState::IsMet(std::uint8_t id) const {
    namespace rows = pattern_game_rows;
    using rows::Counter;
    using rows::Test;
    const rows::Condition* condition = rows::ConditionOf(id);
    if (condition == nullptr) return false;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool counted = rows::CounterOf(*this, condition->counter) >= condition->value;
    const auto holds = [&] { return Inventory().CountOf(condition->kind) >= condition->count; };
    switch (condition->test) {
    case Test::kGitanLastDigit: return s.hero.gitan % 10 == condition->value;
    case Test::kHolds: return Inventory().CountOf(condition->kind) > 0;
    case Test::kHpAtMost: return s.hero.hp <= condition->value;
    case Test::kCounterAtLeast: return counted;
    case Test::kLevelAtMost: return s.hero.level <= condition->value;
    case Test::kNoKindIn: return !Inventory().AnyIn(condition->kind, condition->lastKind);
    case Test::kKindCountAtLeast: return holds();
    case Test::kCounterAndKindCount: return counted && holds();
    case Test::kForsaken: {
        // The snapshot holds the hero's status counters as a block of their own, so the record
        // offset of the confusion counter is made relative to the start of that block.
        constexpr std::size_t confusion =
            game::CharaRecord::kConfusionCounter.Offset() - game::CharaRecord::kStatusCounters.Offset();
        const std::uint16_t confused =
            game::ReadU16At(s.hero.statusCounters.data(), static_cast<int>(confusion));
        return s.hero.level <= condition->value && s.hero.hp <= condition->value && confused >= 1 &&
               Inventory().empty;
    }
    case Test::kCounterInBigRoom: return counted && IsBigRoom();
    case Test::kNoTrapsAndThief:
        // More than 0 means at least one, so the first call negated asks for a floor without
        // traps. One monster of either thief family is then enough.
        return !game::HasObjectsMoreThan({.type = rows::kTrapObjectType, .kind = 0, .n = 0}) &&
               std::any_of(std::begin(rows::kThiefFamilies), std::end(rows::kThiefFamilies), [](std::uint16_t f) {
                   return game::HasObjectsMoreThan({.type = rows::kMonsterObjectType, .kind = f, .n = 0});
               });
    }
    return false;
}

std::string_view PatternState::ConditionText(std::uint8_t id) {
    const pattern_game_rows::Condition* condition = pattern_game_rows::ConditionOf(id);
    return condition == nullptr ? std::string_view{} : condition->text;
}

std::string_view PatternState::Mark(bool met) { return met ? pattern_game_rows::kMet : pattern_game_rows::kUnmet; }

// Lists the whole band and marks each condition by its present state, without telling which one
// was drawn. On floor 0 there is no band, and the empty text replaces whatever was set before.
void PatternState::BuildInfoText() const {
    namespace rows = pattern_game_rows;
    std::string text;
    if (const rows::ConditionBand* band = rows::BandOf(game::TheGameSnapshot().currentFloor)) {
        for (const rows::Condition& condition : band->conditions) {
            text += Mark(IsMet(condition.id));
            text += ' ';
            text += condition.text;
            if (condition.shown != rows::Counter::kNone) {
                text += rows::kCountLabel;
                text += std::to_string(rows::CounterOf(*this, condition.shown));
            }
            text += '\n';
        }
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

void PatternState::Load() {
    namespace rows = pattern_game_rows;
    const game::HigiFlags& saved = game::TheGameSnapshot().higiFlags;
    // An unknown id becomes 0, which makes ObjConvertDungeonState draw a new condition. The turn
    // counters are not in the saved copy and keep their values here.
    conditionId = rows::ConditionOf(saved[rows::kSavedId]) == nullptr ? 0 : saved[rows::kSavedId];
    blockFloor = saved[rows::kSavedBlockFloor];
    for (std::size_t k = 0; k < kKillCount; ++k) {
        kills[k] = game::ReadU16At(saved.data(), rows::kSavedKills + 2 * static_cast<int>(k));
    }
}

void PatternState::Store() const {
    namespace rows = pattern_game_rows;
    game::HigiFlags& saved = game::TheGameSnapshot().higiFlags;
    saved[rows::kSavedId] = conditionId;
    saved[rows::kSavedBlockFloor] = blockFloor;
    for (std::size_t k = 0; k < kKillCount; ++k) {
        game::StoreSaturatedU16(saved.data(), rows::kSavedKills + 2 * static_cast<int>(k), kills[k]);
    }
}

// Works once per change of the floor's turn count: it settles which condition holds, resets
// counters on a floor change, sets the floor number on a check floor, then refreshes the window
// and the saved copy. The order matters, since the check needs the counters of the floor the hero
// is on now.
VeyraHackPatternGame::Mask VeyraHackPatternGame::ObjConvertDungeonState(ObjView obj, GameAddress) {
    namespace rows = pattern_game_rows;
    using game::DungeonStateRecord;
    game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.floorTurns == s.previousFloorTurns) return 0;
    const std::uint16_t floor = s.currentFloor;

    if (floor == 1 && s.totalTurns < rows::kAdventureStartTurns) state.Draw();
    // A fresh state object first tries the saved copy, so a condition survives a restart of the
    // program; only when that holds no known id is a new one drawn.
    if (state.conditionId == 0 || state.blockFloor == 0) {
        state.Load();
        if (state.conditionId == 0) state.Draw();
    }
    // Draws only on a step forward into a new block, such as 10 to 11. Coming back from 20 to 11
    // fails the test, as 20 + 1 is not 11, so the unmet condition stays.
    if (floor % rows::kBlockSize == 1 && state.blockFloor + 1 == floor) state.Draw();
    // Going to a lower floor loses the kills. Moving on within a block keeps them, so they add up
    // over its floors.
    if (floor < state.blockFloor) state.kills = {};
    // blockFloor holds the floor last handled here, not the first of the block. Both turn counters
    // therefore restart on every floor, and a turn condition has to be met on the check floor
    // itself.
    if (state.blockFloor != floor) {
        state.turns = 1;
        state.bigRoomTurns = 0;
        state.blockFloor = static_cast<std::uint8_t>(floor);
    }

    Mask mask = 0;
    if (floor == rows::kCheckFloor || floor % rows::kBlockSize == 0) {
        // Once the condition is met, back is the floor's own number, which also undoes a lower
        // number set here earlier on the same floor.
        std::uint16_t back = floor;
        if (!state.IsMet(state.conditionId)) {
            if (floor == rows::kCheckFloor) {
                back = rows::kCheckFloorBack;
            } else if (floor / rows::kBlockSize < 2) {
                back = 1;
            } else {
                // Floor 20 gives 10 and floor 70 gives 60. Floor 10 is taken by the branch above,
                // because the formula would give 0.
                back = static_cast<std::uint16_t>(floor / rows::kBlockSize * rows::kBlockSize - rows::kBlockSize);
            }
        }
        if (obj[DungeonStateRecord::kFloorIndex] != back) {
            obj.Set(DungeonStateRecord::kFloorIndex, back);
            mask = game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
        }
    }

    state.BuildInfoText();
    // Kept from before Store, which overwrites the snapshot's flags in place; comparing the two
    // lets only the bytes that differ go to the game.
    const game::HigiFlags held = s.higiFlags;
    state.Store();
    game::WriteDifferingRuns(game::kHigiFlags.address, held, s.higiFlags);
    return mask;
}

void VeyraHackPatternGame::OnTick() { state.ForgetTickFacts(); }

// Moves the turns passed on the floor into the state and puts the game's count back to 1. With a
// count of 5, 4 are added to the starting 1, so state.turns reads 5 while the game goes on from 1.
VeyraHackPatternGame::Mask VeyraHackPatternGame::ObjConvertType79(ObjView, GameAddress) {
    game::GameSnapshot& s = game::TheGameSnapshot();
    if (s.floorTurns <= 1) return 0;
    const std::uint32_t elapsed = s.floorTurns - 1u;
    state.turns += elapsed;
    // All the elapsed turns go to the big room count if the floor is one big room now.
    if (state.IsBigRoom()) state.bigRoomTurns += elapsed;
    // Makes floorTurns differ from previousFloorTurns, so code that compares the two sees a new
    // turn.
    s.previousFloorTurns = 0;
    game::SetFloorTurnCount(1);
    return 0;
}

}  // namespace hacks
