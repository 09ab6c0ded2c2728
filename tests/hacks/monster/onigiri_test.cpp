// Onigiri against the simulated game through the real selection, driver and
// per-object pass: its custom items and trap, the weapon and shield rules,
// the tint, the floor-start bytes and statuses, the staffs of each new turn,
// the pop tables over a block of the test's own, the rice-ball bracelet and
// the starting items.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "hacks/monster/onigiri.h"
#include "written_pop_rows.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_shield.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"
#include "support/custom_dungeon.h"
#include "support/custom_item_checks.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::Monster;
using Bytes = std::vector<std::uint8_t>;
using Buffer = game::ObjRecordBuffer;

constexpr std::uint8_t kType = 16;
constexpr std::uint16_t kSword = 17;
constexpr std::uint16_t kShield = 77;
constexpr std::uint8_t kMarkedLook = 19;

class Onigiri : public sim::MonsterHackTest {
protected:
    // Selected on `floor` of a type-16 block at turn 10, its floor start run
    // by the driver.
    hacks::VeyraHackOnigiri& Play(std::uint16_t floor, const sim::DungeonBlockSpec& spec = sim::DeepDungeonSpec(kType)) {
        auto& hack = SelectIn<hacks::VeyraHackOnigiri>(spec, floor);
        DriverTick(std::vector<int>(8, 0));
        return hack;
    }

    // An item lying on the floor at the record, its kind stamped unless new.
    sim::ItemBuilder Put(std::uint32_t index, std::uint16_t kind, std::uint8_t flags = 0, bool stamped = true) {
        ClearRecord(index);
        const std::uint16_t stamp = stamped ? kind : 0;
        return game.Item(index)
            .Kind(kind)
            .At(4, 4)
            .PlaceState(ItemRecord::kPlaceState16)
            .Set(ItemRecord::kFlags, flags)
            .Set(ItemRecord::kKindStamp, stamp)
            .Set(ItemRecord::kKindStampCopy, stamp);
    }
    static game::ConstObjView View(const Buffer& buffer) { return game::ConstObjView(buffer); }
    Bytes Data(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
};

// ---- Custom items and the trap.

TEST_F(Onigiri, RegistersItsItemsAndTheTrapWithBothSettings5) {
    auto& hack = Play(5);
    sim::ExpectItemRegistrations(hack, {{77, typeid(items::OriginalItemShieldOnigiri)},
                                        {121, typeid(items::OriginalItemRingOnigiri)},
                                        {400, typeid(items::OriginalItemTsuboOnigiri)}});
    ASSERT_EQ(hack.OriginalTraps().size(), 1u);
    const auto& set = hack.OriginalTraps()[0];
    EXPECT_EQ(set.trapKind, 10);
    EXPECT_EQ(set.firstFloor, 1);
    EXPECT_EQ(set.lastFloor, 9999);
    const auto& trap = dynamic_cast<const items::OriginalTrapOnigiri&>(*set.trap);
    EXPECT_EQ(trap.recordFields.at(344), 5);
    EXPECT_EQ(trap.parameter, 5);
    // In the game after the floor start: trap kind 10's value and the trap's script byte.
    const std::uint32_t entry = game::TrapData::kTable.Value() + 2 * 10;
    const Bytes relative = Pristine(entry, 2);
    const std::uint32_t value5 = entry + static_cast<std::uint32_t>(relative[0] | relative[1] << 8) +
                                 game::TrapData::kValue5.Offset();
    ASSERT_NE(Pristine(value5, 2), (Bytes{5, 0}));
    EXPECT_EQ(Data(value5, 2), (Bytes{5, 0}));
    EXPECT_EQ(Data(579273, 1), Bytes{5});
}

// ---- Weapons and shields.

// A new sword gets seal capacity 5; on a new turn its strength becomes 7.
// Every other weapon and shield takes look 19 and loses its curse on the
// first new turn; the sword and the custom shield keep their look, the
// bracelet is left alone.
TEST_F(Onigiri, WeaponsAndShieldsTakeOneLookOnANewTurn) {
    struct Case {
        std::uint16_t kind;
        bool marked;
    };
    const Case cases[] = {{kSword, false}, {kShield, false}, {1, true}, {43, true}, {44, true}, {79, true}, {100, false}};
    constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    Play(5);
    std::vector<Buffer> before;
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        Put(static_cast<std::uint32_t>(300 + k), cases[k].kind, kCursed, false).Set(ItemRecord::kLook, 3);
    }
    DriverTick();
    for (std::size_t k = 0; k < std::size(cases); ++k) before.push_back(ReadRecord(static_cast<std::uint32_t>(300 + k)));
    // The custom shield takes its capacity from its own definition.
    EXPECT_EQ(View(before[0])[ItemRecord::kSealCapacity], 5);
    for (std::size_t k = 2; k < std::size(cases); ++k) {
        EXPECT_EQ(View(before[k])[ItemRecord::kSealCapacity], 0) << cases[k].kind;
    }

    NewTurn(11);
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        Buffer expected = before[k];
        game::ObjView view(expected);
        if (c.kind == kSword) view.Set(ItemRecord::kBaseStrength, 7);
        if (c.marked) {
            view.Set(ItemRecord::kLook, kMarkedLook);
            view.Set(ItemRecord::kFlags2, view[ItemRecord::kFlags2] | ItemRecord::kFlags2Marked);
            view.Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
        }
        EXPECT_EQ(ReadRecord(static_cast<std::uint32_t>(300 + k)), expected);
    }
    // Without a new turn nothing more is written.
    DriverTick();
    for (std::size_t k = 0; k < std::size(cases); ++k) EXPECT_FALSE(RecordWritten(static_cast<std::uint32_t>(300 + k)));
}

// Seal 51 leaves every weapon and shield that is not worn at the next new
// turn, the other seals moved up; the worn pair keeps it until taken off.
TEST_F(Onigiri, Seal51LeavesWhatIsNotWorn) {
    Play(5);
    sim::WearKinds(game, {kSword, kShield});
    for (const std::uint32_t worn : {400u, 401u}) game.Item(worn).Seals({51, 3, 51}).Set(ItemRecord::kSealCapacity, 5);
    Put(300, 2).Seals({51, 51, 51, 51, 51, 51, 51, 51, 51, 51, 51, 51, 51, 51, 51, 51}).Set(ItemRecord::kSealCapacity, 16);
    Put(301, 50).Seals({3, 51, 7, 51}).Set(ItemRecord::kSealCapacity, 6);
    // Left with no seal and no look of its own to take: identified all the same.
    Put(302, kShield).Seals({51}).Set(ItemRecord::kSealCapacity, 5);
    const Bytes wornSeals{51, 3, 51, 0};
    const auto seals = [&](std::uint32_t index) {
        const Buffer record = ReadRecord(index);
        const auto ids = View(record)[ItemRecord::kSealIds];
        return std::pair{Bytes(ids.begin(), ids.begin() + 4), View(record)[ItemRecord::kSealCount]};
    };
    DriverTick();
    EXPECT_EQ(seals(301), (std::pair{Bytes{3, 51, 7, 51}, std::uint8_t{4}}));

    NewTurn(11);
    EXPECT_EQ(seals(300), (std::pair{Bytes{0, 0, 0, 0}, std::uint8_t{0}}));
    EXPECT_EQ(seals(301), (std::pair{Bytes{3, 7, 0, 0}, std::uint8_t{2}}));
    EXPECT_EQ(seals(302), (std::pair{Bytes{0, 0, 0, 0}, std::uint8_t{0}}));
    for (const std::uint32_t index : {301u, 302u}) {
        EXPECT_NE(View(ReadRecord(index))[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, 0) << index;
    }
    for (const std::uint32_t worn : {400u, 401u}) EXPECT_EQ(seals(worn), (std::pair{wornSeals, std::uint8_t{3}}));

    sim::WearKinds(game, {});
    game.Item(400).Seals({51, 3, 51}).Set(ItemRecord::kSealCapacity, 5);
    DriverTick();
    EXPECT_EQ(seals(400), (std::pair{wornSeals, std::uint8_t{3}}));
    NewTurn(12);
    EXPECT_EQ(seals(400), (std::pair{Bytes{3, 0, 0, 0}, std::uint8_t{1}}));
}

// ---- The tint.

// Families 102 and 112 at levels 3 and 4 (types 238, 239, 270, 271) get
// colour code 141 when changed since their creation, and only then.
TEST_F(Onigiri, TintOfTheFourChangedTypes) {
    struct Case {
        std::uint16_t family, level;
        bool changed;
        bool tinted;
    };
    const Case cases[] = {
        {102, 3, true, true},   {102, 4, true, true},   {112, 3, true, true},   {112, 4, true, true},
        {102, 3, false, false}, {112, 4, false, false}, {102, 2, true, false},  {112, 5, true, false},
        {103, 3, true, false},  {101, 4, true, false},
    };
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.family) + "/" + std::to_string(c.level) + (c.changed ? " changed" : ""));
        sim::CharaBuilder monster = PlaceMonster(c.family, c.level);
        if (c.changed) monster.Set(CharaRecord::kLevelAtCreation, 1).Set(CharaRecord::kSpeciesAtCreation, 80);
        Buffer expected = ReadRecord();
        game::ObjView view(expected);
        if (c.changed) {
            // The pass's stamp of the family and level.
            view.Set(CharaRecord::kSpeciesAtCreation, c.family);
            view.Set(CharaRecord::kLevelAtCreation, static_cast<std::uint8_t>(c.level));
        }
        if (c.tinted) view.Set(CharaRecord::kByte497, 141);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        // Stamped: a code cleared later stays cleared.
        Mem().SetU8(game.Record(kRecord) + CharaRecord::kByte497.Offset(), 0);
        DriverTick();
        EXPECT_EQ(View(ReadRecord())[CharaRecord::kByte497], 0);
    }
}

// ---- Floor start.

// The ten script bytes (three already as the game has them), the bytes
// beside them left alone, and the floor byte at ObjTable + 0x15BE, written
// at every floor start.
TEST_F(Onigiri, ScriptBytesAndFloorByteAtEachFloorStart) {
    const std::pair<std::uint32_t, std::uint8_t> sites[] = {
        {0x8868F, 0x4D}, {0x886C5, 0x4E}, {0x886C9, 0x05}, {0x886D0, 0x58}, {0x886D4, 0x00},
        {0x886E5, 0x58}, {0x886E9, 0x00}, {0x77F9, 0x4D},  {0x7844, 0x4E},  {0x7848, 0x03},
    };
    Play(5);
    for (const std::uint16_t floor : {6, 7}) {
        SCOPED_TRACE(floor);
        for (const auto& [offset, byte] : sites) Mem().SetBytes(Block() + offset - 1, Bytes{0xEE, 0xEE, 0xEE});
        Mem().SetU8(game.ObjTable() + 0x15BE, 0);
        StartFloor(floor, std::vector<int>(8, 0));
        for (const auto& [offset, byte] : sites) {
            EXPECT_EQ(Data(offset - 1, 3), (Bytes{0xEE, byte, 0xEE})) << std::hex << offset;
        }
        EXPECT_EQ(Mem().U8(game.ObjTable() + 0x15BE), 1);
    }
}

constexpr int kLookTypes[] = {
    166, 169, 170, 171, 174, 175, 178, 181, 184, 187, 190, 193, 196, 197, 198, 200, 203, 214, 219, 222,
    226, 229, 240, 243, 246, 249, 252, 259, 262, 265, 272, 275, 282, 283, 286, 289, 292, 295, 298, 314,
    320, 323, 326, 232, 236, 210, 205, 268, 255, 278, 223, 224, 225, 317, 318, 319, 217, 218, 209,
};

// Statuses in the game's table after a floor start: the apprentice's look
// for the listed types, the mamul's routines 8-16 for six of them, routine
// word +18 for three, and no drop item at rate 3 for the head family.
TEST_F(Onigiri, LooksRoutinesAndDropsAfterAFloorStart) {
    using Rec = game::MonsterStatusRecord;
    const auto pristine = [](int type) { return game::MonsterStatusAll(Monster(type), game::DataSource::kPristine); };
    const auto look = [&](int type) {
        return Mem().U16(Block() + game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(pristine(type).entryOffset));
    };
    const auto status = [&](int type) {
        const game::MonsterStatusAll p = pristine(type);
        return Mem().Bytes(Block() + game::kMonsterStatusTable.Value() + static_cast<std::uint32_t>(p.levelRecordOffset),
                           p.statusRecord.size());
    };
    const auto word = [&](int type, game::StatusWord field) {
        const Bytes bytes = status(type);
        return game::ConstMonsterStatusView(bytes.data())[field];
    };
    const std::uint16_t apprentice = pristine(205).Header()[game::MonsterStatusHeader::kLook];
    ASSERT_NE(pristine(166).Header()[game::MonsterStatusHeader::kLook], apprentice);
    Play(5);

    // A family's types share its look: every type of a listed family looks
    // like the apprentice, every other keeps its own.
    std::set<int> families;
    for (const int type : kLookTypes) families.insert(Monster(type).kind);
    for (int type = 166; type <= 366; ++type) {
        const Monster key(type);
        if (key.kind == 0) continue;
        const std::uint16_t own = pristine(type).Header()[game::MonsterStatusHeader::kLook];
        EXPECT_EQ(look(type), families.contains(key.kind) ? apprentice : own) << type;
    }
    const game::StatusWord mamulWords[] = {Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12, Rec::kRoutine14,
                                           Rec::kRoutine16};
    for (const int type : {223, 224, 225, 317, 318, 319}) {
        for (const game::StatusWord field : mamulWords) {
            EXPECT_EQ(word(type, field), pristine(200).Status()[field]) << type << " +" << field.Offset();
        }
        EXPECT_EQ(word(type, Rec::kRoutine18), pristine(type).Status()[Rec::kRoutine18]) << type;
    }
    for (const int type : {217, 218, 209}) EXPECT_EQ(word(type, Rec::kRoutine18), 2348) << type;
    for (const int type : {286, 287, 288}) {
        const Bytes bytes = status(type);
        EXPECT_EQ(bytes[45], 3) << type;
        EXPECT_EQ(Bytes(bytes.begin() + 48, bytes.begin() + 50), (Bytes{0, 0})) << type;
    }
}

// ---- New turns.

// The three staffs of the monster script (u16 big-endian), each drawn
// between the game's staff and 362: the third site first.
TEST_F(Onigiri, StaffsDrawnOnEachNewTurn) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t first, second, third;
    };
    const Case cases[] = {
        {{0, 0, 0}, 357, 360, 361}, {{1, 1, 1}, 362, 362, 362}, {{1, 0, 0}, 357, 360, 362}, {{0, 0, 1}, 362, 360, 361},
    };
    const auto bigEndian = [](std::uint16_t kind) { return Bytes{static_cast<std::uint8_t>(kind >> 8), static_cast<std::uint8_t>(kind)}; };
    Play(5);
    std::uint16_t turn = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(turn);
        NewTurn(turn++, c.draws);
        EXPECT_EQ(Data(0x27525, 2), bigEndian(c.first));
        EXPECT_EQ(Data(0x27540, 2), bigEndian(c.second));
        EXPECT_EQ(Data(0x27551, 2), bigEndian(c.third));
    }
}

// ---- Pop tables over a block of the test's own.

constexpr std::size_t kMonsterRows = 60;
constexpr std::size_t kTrapRows = 30;
// Filler rows lie past the floor table.
constexpr std::uint8_t kUnlistedFloor = 150;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kOwnItems = {
    {0, {{3, 20}, {4, 22}, {5, 192}, {2, 61}, {6, 2}, {1, 23}, {1, 26}, {1, 39}, {1, 25}}},
    {7, {{3, 217}, {4, 223}, {5, 224}, {1, 212}, {8, 201}}},
    {9, {{7, 362}, {2, 357}}},
    {15, {{2, 25}, {3, 61}, {4, 362}}},
};

sim::DungeonBlockSpec OwnBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kType);
    // {first floor, floors, weight, family, level}: the boss on 1-99, others on 99.
    spec.monsters = {{1, 99, 7, 90, 4}, {1, 99, 4, 85, 1}, {90, 10, 2, 120, 1}, {99, 1, 3, 110, 3}};
    spec.monsters.resize(kMonsterRows, {kUnlistedFloor, 1, 1, 1, 1});
    // {first floor, floors, weight, kind}: kind 10 at 3 and at 0.
    spec.traps = {{1, 50, 3, 10}, {51, 49, 0, 10}, {1, 99, 5, 16}, {1, 99, 5, 34},
                  {1, 99, 5, 36}, {1, 99, 5, 39}, {1, 99, 4, 5}};
    spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
    sim::AddOwnItemLists(spec, kOwnItems);
    return spec;
}

class OnigiriTables : public sim::WrittenPopRows<Onigiri, kMonsterRows, kTrapRows> {};

// The boss (90/4) by depth in place of the block's own; floor 99 holds only
// it at 115 and the devil kangaroo (110/3) at 10, whatever the block had.
TEST_F(OnigiriTables, BossByDepthAndFloor99) {
    struct Case {
        std::uint16_t floor;
        sim::PopWeights weights;
    };
    const Case cases[] = {
        {1, {{{90, 4}, 1}, {{85, 1}, 4}}},
        {16, {{{90, 4}, 1}, {{85, 1}, 4}}},
        {17, {{{90, 4}, 2}, {{85, 1}, 4}}},
        {25, {{{90, 4}, 5}, {{85, 1}, 4}}},
        {41, {{{90, 4}, 10}, {{85, 1}, 4}}},
        {98, {{{90, 4}, 10}, {{85, 1}, 4}, {{120, 1}, 2}}},
        {99, {{{90, 4}, 115}, {{110, 3}, 10}}},
    };
    Play(1, OwnBlock());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor, std::vector<int>(8, 0));
        EXPECT_EQ(MonstersOn(c.floor), c.weights);
    }
}

// Four trap kinds leave; trap kind 10 weighs five times as much, 1 where it
// weighed 0.
TEST_F(OnigiriTables, TrapKind10TimesFive) {
    Play(1, OwnBlock());
    StartFloor(30, std::vector<int>(8, 0));
    EXPECT_EQ(TrapsOn(30), (sim::PopWeights{{{10, 0}, 15}, {{5, 0}, 4}}));
    StartFloor(60, std::vector<int>(8, 0));
    EXPECT_EQ(TrapsOn(60), (sim::PopWeights{{{10, 0}, 1}, {{5, 0}, 4}}));
}

// Reach weapons become the light scroll (192), three scrolls the no-fly
// scroll (212); shield 61 and staff 362 leave every table.
TEST_F(OnigiriTables, ItemTablesLoseReachWeaponsAndTheInvisibleStaff) {
    Play(1, OwnBlock());
    StartFloor(5, std::vector<int>(8, 0));
    const std::map<int, std::map<std::uint16_t, std::uint32_t>> expected = {
        {0, {{192, 16}, {2, 6}}},
        {7, {{212, 13}, {201, 8}}},
        {9, {{357, 2}}},
        {15, {{192, 2}}},
    };
    for (const auto& [popType, kinds] : expected) {
        SCOPED_TRACE(popType);
        std::map<std::uint16_t, std::uint32_t> got;
        for (const sim::ItemListRow& row : sim::ItemListRows(Mem(), popType)) {
            const bool own = std::ranges::any_of(kOwnItems.at(popType), [&](const sim::PopEntrySpec& e) { return e.kind == row.kind; });
            if (row.weight != 0 && (own || row.kind == 192 || row.kind == 212)) got[row.kind] += row.weight;
        }
        EXPECT_EQ(got, kinds);
    }
}

// ---- The rice-ball bracelet.

// A bracelet followed by a rice ball in a synthesis pot becomes the
// rice-ball bracelet, identified; the rice ball goes. The other order, or
// another item, changes nothing.
TEST_F(Onigiri, BraceletAndRiceBallMakeTheRiceBallBracelet) {
    struct Case {
        std::uint16_t first, second;
        bool made;
    };
    const Case cases[] = {{100, 146, true}, {85, 155, true}, {146, 100, false}, {100, 156, false}, {2, 146, false}};
    Play(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.first) + " + " + std::to_string(c.second));
        const GameAddress first = Put(310, c.first).Address();
        const GameAddress second = Put(311, c.second).Address();
        Put(kRecord, game::ItemKind::kSynthesisPot).Number(3).Contents({first, second});
        DriverTick();
        const Buffer made = ReadRecord(310);
        EXPECT_EQ(View(made)[ItemRecord::kKind], c.made ? 121 : c.first);
        if (!c.made) continue;
        EXPECT_NE(View(made)[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, 0);
        EXPECT_EQ(Mem().U16(second), 0xFFFF);
    }
}

// ---- Starting items.

// The sword and the custom shield, identified, number 0, seal capacity 5,
// no seals; with room for one, the sword alone.
TEST_F(Onigiri, StartingSwordAndShield) {
    constexpr game::DataOffset kInventoryCapacity{0xCE6F3};
    for (const std::uint8_t capacity : {20, 1}) {
        SCOPED_TRACE(capacity);
        Play(1);
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        // New records are made from an inventory item's, which a tick takes first.
        sim::WearKinds(game, {100});
        Tick();
        sim::WearKinds(game, {});
        Mem().SetU8(Block() + kInventoryCapacity.Value(), capacity);
        const GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            Mem().Set(inventory + game::HeroInventoryRecord::kItems[row], std::uint32_t{0});
        }
        NewTurn(11);
        std::vector<std::uint16_t> kinds;
        for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const std::uint32_t entry = Mem().U32(inventory + game::HeroInventoryRecord::kItems[row].Offset());
            if (entry == 0) continue;
            const Bytes bytes = Mem().Bytes(GameAddress(entry), game::ObjLayout::kSize);
            const game::ConstObjView item(bytes.data());
            kinds.push_back(item[ItemRecord::kKind]);
            EXPECT_EQ(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
            EXPECT_EQ(item[ItemRecord::kNumber], 0);
            EXPECT_EQ(item[ItemRecord::kSealCapacity], 5);
            EXPECT_EQ(item[ItemRecord::kSealCount], 0);
        }
        const std::vector<std::uint16_t> given =
            capacity == 1 ? std::vector<std::uint16_t>{kSword} : std::vector<std::uint16_t>{kSword, kShield};
        EXPECT_EQ(kinds, given);
    }
}

}  // namespace
