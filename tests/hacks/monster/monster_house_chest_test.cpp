// MonsterHouse and Chest against the simulated game, selected as the menu
// selects them, through the driver's tick and its per-object pass:
// MonsterHouse's floor rows and tables, Chest's turn-by-turn movement and
// techniques, and the starting items of both.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hack/trap_pop_control.h"
#include "hacks/monster/chest.h"
#include "hacks/monster/monster_house.h"
#include "inventory_room.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::MonsterStatusRecord;
using game::ObjRecordBuffer;
using game::ObjTable;
using game::ObjView;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kFloor = 5;

class MonsterHouseChestTest : public sim::MonsterHackTest {
protected:
    // The hack selected on `floor` at turn 10, its floor start ticked.
    template <typename Hack>
    Hack& Play(std::uint16_t floor = kFloor, const sim::DungeonBlockSpec& spec = sim::DeepDungeonSpec(kType)) {
        Hack& hack = SelectIn<Hack>(spec, floor);
        DriverTick();
        return hack;
    }
    GameAddress StateRecord() { return game.Record(ObjTable::kDungeonStateRecord); }
    Words CountWords() {
        Words words;
        for (std::size_t k = 0; k < game::DungeonStateRecord::kWords350.kCount; ++k) {
            words.push_back(Mem().Get(StateRecord() + game::DungeonStateRecord::kWords350[k]));
        }
        return words;
    }
};

// ---- MonsterHouse.

// At every floor start: the second count pair 1 and 1, words 2, 11 and 12 of
// every section-4 row 0, 0 and 24, every section-7 row the house row; the
// other words as the game has them.
TEST_F(MonsterHouseChestTest, MonsterHouseFloorRows) {
    Play<hacks::VeyraHackMonsterHouse>();
    Dungeon().Enter(kFloor + 1);
    Words counts = CountWords();
    const auto section4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
    const auto section7 = sim::SectionRows(Mem(), game::kSection7, 6, 9);
    StartFloor(kFloor + 1);

    counts[2] = 1;
    counts[3] = 1;
    EXPECT_EQ(CountWords(), counts);
    const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
    ASSERT_EQ(rows4.size(), section4.size());
    for (std::size_t i = 0; i < rows4.size(); ++i) {
        Words expected = section4[i];
        expected[2] = 0;
        expected[11] = 0;
        expected[12] = 24;
        EXPECT_EQ(rows4[i], expected) << "section 4 row " << i;
    }
    const auto rows7 = sim::SectionRows(Mem(), game::kSection7, 6, 9);
    EXPECT_EQ(rows7, decltype(rows7)(section7.size(), Words{200, 1, 1, 1, 1, 0, 1, 1, 1}));
}

// The alarm switch and the tripping stone leave, the pitfall weighs 1 and
// the anger trap comes on floors 1 to 99; bracelets 99 and 103, the confusion
// scroll and staff 365 leave every item table.
TEST_F(MonsterHouseChestTest, MonsterHouseTrapAndItemTables) {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    for (const std::uint8_t kind : {19, 17, 28, 5}) spec.traps.push_back({1, 99, 7, kind});
    for (auto* tables : {&spec.items, &spec.shops}) {
        for (std::vector<sim::PopEntrySpec>& list : tables->lists) {
            for (const std::uint16_t kind : {99, 103, 199, 365, 100}) list.push_back({4, kind});
        }
    }
    hacks::VeyraHackMonsterHouse& hack = Play<hacks::VeyraHackMonsterHouse>(kFloor, spec);
    Run({&hack::VeyraHack::SetTrapPopControlData, &hack::VeyraHack::SetItemPopControlData});

    hack::TrapPopControl trapDefaults;
    hack::ItemPopControl itemDefaults;
    Run([&] {
        trapDefaults.LoadDefault(kType);
        itemDefaults.LoadDefault(kType);
    });
    std::vector<hack::PopData> traps;
    int pitfalls = 0;
    for (hack::PopData entry : *trapDefaults.GetTable(0)) {
        if (entry.id == 19 || entry.id == 17) continue;
        if (entry.id == 28) {
            entry.popNumber = 1;
            ++pitfalls;
        }
        traps.push_back(entry);
    }
    traps.push_back({1, 99, 10, 38, 0, 0});
    EXPECT_GT(pitfalls, 0);
    EXPECT_EQ(*hack.trapPop.GetTable(0), traps);

    int removed = 0;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* own = itemDefaults.GetTable(popType);
        if (own == nullptr) continue;
        SCOPED_TRACE("pop type " + std::to_string(popType));
        std::vector<hack::PopData> expected;
        for (const hack::PopData& entry : *own) {
            if (entry.id == 99 || entry.id == 103 || entry.id == 199 || entry.id == 365) {
                ++removed;
            } else {
                expected.push_back(entry);
            }
        }
        EXPECT_EQ(*hack.itemPop.GetTable(popType), expected);
    }
    EXPECT_GT(removed, 0);
}

// ---- Starting items.

enum class Hack : std::uint8_t { kMonsterHouse, kChest };

class MonsterHouseChestStartingItems : public MonsterHouseChestTest {
protected:
    struct Held {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t identified;
        sim::UnnamedFields unnamed{};
        bool operator==(const Held&) const = default;
    };
    std::vector<Held> ItemsFrom(std::uint32_t row) {
        std::vector<Held> items;
        for (const game::ObjRecordBuffer& record : sim::InventoryRecordsFrom(game, row)) {
            const game::ConstObjView item(record);
            items.push_back({item[ItemRecord::kKind], item[ItemRecord::kNumber],
                             static_cast<std::uint8_t>(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified),
                             sim::UnnamedFieldsOf(item)});
        }
        return items;
    }
};

// Given on floor 1 at the first turn change of an adventure, in order, while
// the inventory has room.
TEST_F(MonsterHouseChestStartingItems, GivenWhileThereIsRoom) {
    struct Case {
        Hack hack;
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<Held> given;
    };
    const Case cases[] = {
        {Hack::kMonsterHouse, 20, 0, {{25, 0, 1}, {199, 0, 1}}},
        {Hack::kMonsterHouse, 4, 3, {{25, 0, 1}}},
        {Hack::kMonsterHouse, 3, 3, {}},
        {Hack::kChest, 20, 0, {{12, 0, 1}, {397, 5, 1}}},
        {Hack::kChest, 4, 3, {{12, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.hack == Hack::kChest ? "Chest" : "MonsterHouse") + std::string(" room ") +
                     std::to_string(c.capacity - c.held));
        if (c.hack == Hack::kChest) {
            Play<hacks::VeyraHackChest>(1);
        } else {
            Play<hacks::VeyraHackMonsterHouse>(1);
        }
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        sim::PrepareInventory(game, [this] { Tick(); }, c.capacity, c.held);
        NewTurn(11);
        EXPECT_EQ(ItemsFrom(c.held), c.given);
    }
}

// ---- Chest.

constexpr auto kWord466 = CharaRecord::kRoutineWord466;
constexpr auto kWord468 = CharaRecord::kRoutineWords[2];
constexpr auto kWord470 = CharaRecord::kRoutineWords[3];
constexpr auto kWord472 = CharaRecord::kRoutineWords[4];
constexpr auto kWord476 = CharaRecord::kRoutineWords[6];

// Whose routines a monster ends up with: its own type's on odd turns, types
// 350 and 360 on even ones, or untouched.
enum class Moves : std::uint8_t { kOwn, kBorrowed, kUntouched };

class ChestMovement : public MonsterHouseChestTest {
protected:
    static constexpr std::uint16_t kPlacedRoutine = 0x0F0F;

    // A monster with routine words of its own, unchanged since it was made.
    void Place(std::uint16_t family, std::uint16_t level) {
        sim::CharaBuilder monster = PlaceMonster(family, level);
        for (const auto word : {kWord466, kWord468, kWord470, kWord472, kWord476}) monster.Set(word, kPlacedRoutine);
    }
    // `before` with the routine words of `walking` (+2, +8, +10, +12) and
    // word +16 of `special`.
    static ObjRecordBuffer WithRoutines(ObjRecordBuffer before, int walking, int special) {
        const game::MonsterStatusAll walk(game::Monster(walking), game::DataSource::kPristine);
        const game::MonsterStatusAll other(game::Monster(special), game::DataSource::kPristine);
        const ObjView record(before);
        record.Set(kWord466, walk.Status()[MonsterStatusRecord::kRoutine2]);
        record.Set(kWord468, walk.Status()[MonsterStatusRecord::kRoutine8]);
        record.Set(kWord470, walk.Status()[MonsterStatusRecord::kRoutine10]);
        record.Set(kWord472, walk.Status()[MonsterStatusRecord::kRoutine12]);
        record.Set(kWord476, other.Status()[MonsterStatusRecord::kRoutine16]);
        return before;
    }
};

// Families 76 to 132 on a new turn: their own type's routines on an odd
// floor turn, those of types 350 and 360 on an even one. Type 222 (family 97
// at level 1) is passed over with byte +60 at 8, without an extension record
// or with its byte 0 at 17; other families are not.
TEST_F(ChestMovement, RoutinesFollowTheTurnsParity) {
    enum class Ghost : std::uint8_t { kNone, kFree, kByte60Is8, kExtByte0Is17, kNoExtRecord };
    struct Case {
        std::uint16_t family, level;
        std::uint16_t turn;
        Moves moves;
        Ghost ghost = Ghost::kNone;
    };
    const Case cases[] = {
        {76, 1, 11, Moves::kOwn},
        {76, 1, 12, Moves::kBorrowed},
        {132, 3, 13, Moves::kOwn},
        {132, 3, 14, Moves::kBorrowed},
        {97, 1, 12, Moves::kBorrowed, Ghost::kFree},
        {97, 1, 11, Moves::kOwn, Ghost::kFree},
        {97, 1, 12, Moves::kUntouched, Ghost::kByte60Is8},
        {97, 1, 12, Moves::kUntouched, Ghost::kExtByte0Is17},
        {97, 1, 11, Moves::kUntouched, Ghost::kNoExtRecord},
        {96, 2, 12, Moves::kBorrowed, Ghost::kNoExtRecord},
        {75, 1, 12, Moves::kUntouched},
        {133, 1, 12, Moves::kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("family " + std::to_string(c.family) + " level " + std::to_string(c.level) + " turn " +
                     std::to_string(c.turn) + " ghost " + std::to_string(static_cast<int>(c.ghost)));
        Play<hacks::VeyraHackChest>();
        Place(c.family, c.level);
        sim::CharaBuilder monster = game.Monster(kRecord, c.family);
        if (c.ghost != Ghost::kNoExtRecord && c.ghost != Ghost::kNone) {
            monster.WithExtRecord();
            Mem().Set(game.ExtRecord(kRecord) + game::ObjExtRecord::kByte0, std::uint8_t{1});
        }
        if (c.ghost == Ghost::kByte60Is8) monster.Set(CharaRecord::kByte60, 8);
        if (c.ghost == Ghost::kExtByte0Is17) {
            Mem().Set(game.ExtRecord(kRecord) + game::ObjExtRecord::kByte0, std::uint8_t{17});
        }
        const ObjRecordBuffer placed = ReadRecord();
        DriverTick();
        EXPECT_EQ(ReadRecord(), placed) << "same turn";

        const int own = static_cast<int>(game::MonsterIdOfFamilyLevel(c.family, c.level));
        ObjRecordBuffer expected = placed;
        if (c.moves == Moves::kOwn) expected = WithRoutines(placed, own, own);
        if (c.moves == Moves::kBorrowed) expected = WithRoutines(placed, 350, 360);
        NewTurn(c.turn);
        EXPECT_EQ(ReadRecord(), expected);
    }
}

// Every floor start: field +4 of the dash attack (277) and the tackle (278)
// becomes 0.
TEST_F(ChestMovement, TechniqueFieldsClearedAtFloorStart) {
    Play<hacks::VeyraHackChest>();
    for (const std::uint16_t id : {277, 278}) {
        std::uint16_t before = 0;
        Run([&] { before = game::HigiField4Of(id, game::DataSource::kGame); });
        SCOPED_TRACE("technique " + std::to_string(id));
        EXPECT_EQ(before, 0);
    }
    std::uint16_t other = 0;
    Run([&] { other = game::HigiField4Of(279, game::DataSource::kGame); });
    EXPECT_EQ(other, game::HigiField4Of(279, game::DataSource::kPristine));
    EXPECT_NE(game::HigiField4Of(277, game::DataSource::kPristine), 0);
}

// On a turn change of floor 1 while the total turns are at most 1 the hero
// holds the dash attack and the tackle alone; later, or on another floor,
// his techniques stay.
TEST_F(ChestMovement, TechniquesReplacedOnlyAtTheStart) {
    struct Case {
        std::uint16_t floor;
        std::uint32_t totalTurns;
        bool replaced;
    };
    const Case cases[] = {{1, 0, true}, {1, 1, true}, {1, 2, false}, {2, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("floor " + std::to_string(c.floor) + " total turns " + std::to_string(c.totalTurns));
        Play<hacks::VeyraHackChest>(c.floor);
        Mem().SetBytes(game::kHigiFlags.address.Value(), Bytes(12, 0xFF));
        SetTotalTurns(c.totalTurns);
        DriverTick();
        EXPECT_EQ(Mem().Bytes(game::kHigiFlags.address.Value(), 12), Bytes(12, 0xFF)) << "same turn";
        NewTurn(11);
        if (!c.replaced) {
            EXPECT_EQ(Mem().Bytes(game::kHigiFlags.address.Value(), 12), Bytes(12, 0xFF));
            continue;
        }
        for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
            const game::HigiBit bit = *game::HigiBitOf(id);
            const std::uint8_t held = Mem().U8(game::kHigiFlags.address.Value() + bit.byteIndex) & bit.mask;
            EXPECT_EQ(held != 0, id == 277 || id == 278) << "technique " << id;
        }
    }
}

}  // namespace
