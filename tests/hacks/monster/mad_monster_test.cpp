// MadMonster and MadMonster2 against the simulated game through the real
// driver and per-object pass, draws scripted: the enemy statuses as the
// game's table holds them after a floor start, the floor-start sites, the
// item and monster hooks, the kangaroo removal and the prepared pot.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/hack_context.h"
#include "inventory_room.h"
#include "mad_monster_fixture.h"
#include "planted_status.h"
#include "support/section_rows.h"
#include "support/synthetic_chrdata.h"

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ItemRecord;
using game::MonsterStatusRecord;
using game::ObjTable;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

using sim::PlantedStatus;
using sim::StatusRecordOffset;

class MadMonster : public sim::MadMonsterTest {
protected:
    GameAddress DungeonState() { return game.Record(ObjTable::kDungeonStateRecord); }
    Bytes GameBlock(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    Bytes GameStatus(int type) { return GameBlock(StatusRecordOffset(type), game::MonsterStatusLayout::kSize); }
    template <typename T>
    T At(game::ObjField<T> field, std::uint32_t record = kRecord) {
        return Mem().Get(game.Record(record) + field);
    }
};

// ---- The enemy status rule.

// A type's pristine record under the rule on the floor.
Bytes MadStatus(int type, std::uint16_t floor, std::uint16_t maxHp, std::uint16_t attack) {
    const game::Monster key(type);
    game::MonsterStatusBuffer record = sim::SyntheticStatusRecord(key.kind, key.level);
    const game::MonsterStatusView view(record);
    view.Set(MonsterStatusRecord::kMaxHp, std::min(maxHp, floor));
    view.Set(MonsterStatusRecord::kAttack, std::min(2 * attack, 0x7FFF));
    view.Set(MonsterStatusRecord::kAttack2, std::min(2 * view[MonsterStatusRecord::kAttack2], 0x7FFF));
    view.Set(MonsterStatusRecord::kSpeedClass, floor < 50 ? 2 : 3);
    view.Set(MonsterStatusRecord::kSleep, 0xFF);
    view.Set(MonsterStatusRecord::kWake46, 0xFF);
    view.Set(MonsterStatusRecord::kWake47, 0xFF);
    return {record.begin(), record.end()};
}

TEST_F(MadMonster, EnemyStatusesByFloor) {
    // Type 250 carries max HP 5 and attack 0x4000, the others their own
    // (max HP ten times the family and more, so the floor caps it).
    constexpr int kPlanted = 250;
    constexpr std::uint16_t kPlantedMaxHp = 5;
    constexpr std::uint16_t kPlantedAttack = 0x4000;
    for (const Variant variant : kVariants) {
        hacks::VeyraHackMadMonster& hack = Play(variant);
        const PlantedStatus planted(kPlanted, kPlantedMaxHp, kPlantedAttack);
        for (const std::uint16_t floor : {1, 10, 49, 50}) {
            SCOPED_TRACE(NameOf(variant) + " floor " + std::to_string(floor));
            StartFloor(floor);
            EXPECT_EQ(GameStatus(kPlanted), MadStatus(kPlanted, floor, kPlantedMaxHp, kPlantedAttack));
            for (const int type : {166, 168, 169, 200, 328}) {
                SCOPED_TRACE(type);
                const game::Monster key(type);
                const game::MonsterStatusBuffer own = sim::SyntheticStatusRecord(key.kind, key.level);
                const game::ConstMonsterStatusView view(own);
                EXPECT_EQ(GameStatus(type),
                          MadStatus(type, floor, view[MonsterStatusRecord::kMaxHp], view[MonsterStatusRecord::kAttack]));
            }
            // 158 enemy types and family 73's three; 312 and 313 are left alone.
            EXPECT_EQ(hack.monsterStatus.Statuses().size(), 161u);
            for (const int type : {165, 312, 313}) {
                EXPECT_EQ(GameStatus(type), Pristine(StatusRecordOffset(type), game::MonsterStatusLayout::kSize))
                    << type;
            }
        }
    }
}

// ---- Floor-start sites.

// The ITEM script operands: the byte each class leaves (nullopt: pristine).
struct ScriptSite {
    std::uint32_t offset;
    std::optional<std::uint8_t> mad;
    std::optional<std::uint8_t> mad2;
};
constexpr std::uint8_t kFF = 0xFF;
const ScriptSite kScriptSites[] = {
    {0x882CA, 0x55, 0x55}, {0x882E0, 0x56, 0x56}, {0x882E4, kFF, kFF},
    {0x87610, 0x51, 0x51}, {0x87623, 0x52, 0x52}, {0x87627, kFF, kFF},
    {0x8868F, 0x53, 0x53}, {0x886C5, 0x54, 0x54}, {0x886C9, kFF, kFF}, {0x886D0, 0xA6, 0xA6},
    {0x886D4, kFF, kFF},   {0x886E5, 0x58, 0x58}, {0x886E9, kFF, kFF},
    {0x76D7F, 0x3A, 0x3A}, {0x76D88, 0x4B, 0x4B}, {0x76DA3, 0x4C, 0x4C}, {0x76DA7, kFF, kFF},
    {0x76E7C, 0x3A, 0x3A}, {0x76E92, 0xA4, 0xA4}, {0x76E96, kFF, kFF},
    {0x79674, 0x47, 0x47}, {0x7968A, 0x48, 0x48}, {0x7968E, kFF, kFF},
    {0x7BB9F, {}, kFF},    {0x78247, {}, kFF},    {0x76CD0, {}, kFF},
    {0x2B508, {}, 15},
};

TEST_F(MadMonster, ItemScriptSitesOfBothClasses) {
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        Play(variant);
        // The 0xB002 command changed in the game since the hack was chosen.
        const Bytes changedCommand{0x1F, 0xB0, 0x02, 0x00, 0x01, 0x06};
        Mem().SetBytes(Block() + 0x2B520, changedCommand);
        StartFloor(7);
        for (const ScriptSite& site : kScriptSites) {
            const std::optional<std::uint8_t> wanted = variant == kMad ? site.mad : site.mad2;
            const Bytes pristine = Pristine(site.offset, 2);
            // The byte after each site keeps the game's own.
            const Bytes expected{wanted.value_or(pristine[0]), pristine[1]};
            EXPECT_EQ(GameBlock(site.offset, 2), expected) << std::hex << site.offset;
        }
        // MadMonster2 gives the command back the game's own bytes.
        EXPECT_EQ(GameBlock(0x2B520, 6), variant == kMad2 ? Pristine(0x2B520, 6) : changedCommand);
    }
}

TEST_F(MadMonster, MapRowsAndFloorSettings) {
    constexpr std::uint16_t K = 0xFFFF;
    const Words section3Row{K, K, K, K, 0, 0, K, 0, 0, 0, 0, 0, 0, K, K, K, K};
    const Words section4Row{K, K, 0, K, K, 0, K, 0, K, 0, K, 0, 0, K, K, K, K};
    struct Case {
        Variant variant;
        std::uint16_t floor;
        std::uint16_t floorWord;   // the fifth word at +350
        std::uint16_t section4At0;
    };
    const Case cases[] = {
        {kMad, 10, 10, 31},  {kMad, 30, 25, 31},  {kMad, 49, 25, 31},  {kMad, 50, 25, 15},
        {kMad2, 10, 10, 31}, {kMad2, 30, 30, 31}, {kMad2, 40, 30, 31}, {kMad2, 50, 30, 31},
    };
    // Keeps the pristine value where the row says K.
    const auto merged = [&](const Words& held, const Words& row) {
        Words out = held;
        for (std::size_t k = 0; k < row.size(); ++k) {
            if (row[k] != K) out[k] = row[k];
        }
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " floor " + std::to_string(c.floor));
        Play(c.variant, c.floor);
        Dungeon().Enter(c.floor);
        const auto rows3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        const auto rows4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        Words words;
        for (std::size_t k = 0; k < 8; ++k) words.push_back(Mem().Get(DungeonState() + game::DungeonStateRecord::kWords350[k]));
        Mem().SetU8(DungeonState() + 0x1BC, 9);
        Mem().SetU8(DungeonState() + 0x1AE, 0);
        StartFloor(c.floor);

        words[0] = 5;
        words[1] = 3;
        words[4] = c.floorWord;
        words[5] = 0;
        for (std::size_t k = 0; k < 8; ++k) {
            EXPECT_EQ(Mem().Get(DungeonState() + game::DungeonStateRecord::kWords350[k]), words[k]) << "word " << k;
        }
        Words row4 = section4Row;
        row4[0] = c.section4At0;
        const auto after3 = sim::SectionRows(Mem(), game::kSection3, 3, 17);
        const auto after4 = sim::SectionRows(Mem(), game::kSection4, 2, 17);
        ASSERT_EQ(after3.size(), rows3.size());
        ASSERT_EQ(after4.size(), rows4.size());
        for (std::size_t i = 0; i < rows3.size(); ++i) EXPECT_EQ(after3[i], merged(rows3[i], section3Row)) << i;
        for (std::size_t i = 0; i < rows4.size(); ++i) EXPECT_EQ(after4[i], merged(rows4[i], row4)) << i;

        // The monster settings: +0x1BC cleared; MadMonster2 also sets
        // +0x1AE and the three comparisons of MAIN 0xFF79.
        EXPECT_EQ(Mem().U8(DungeonState() + 0x1BC), 0);
        EXPECT_EQ(Mem().U8(DungeonState() + 0x1AE), c.variant == kMad2 ? 2 : 0);
        EXPECT_EQ(GameBlock(0x1000E, 1), Bytes{10});
        EXPECT_EQ(GameBlock(0x10018, 1), Bytes{1});
        for (const std::uint32_t site : {0xFF79u, 0x11F79u, 0x1246Eu}) {
            EXPECT_EQ(GameBlock(site, 1), c.variant == kMad2 ? Bytes{100} : Pristine(site, 1)) << std::hex << site;
        }
    }
}

// ---- Items.

TEST_F(MadMonster, CannonballsAndBracelets) {
    struct Case {
        Variant variant;
        std::uint16_t kind;
        std::int32_t number;       // cannonballs
        std::uint16_t durability;  // bracelets
        std::int32_t numberAfter;
        std::uint16_t durabilityAfter;
    };
    const Case cases[] = {
        {kMad, 145, 5, 0, 5, 0},     {kMad, 145, 6, 0, 5, 0},     {kMad, 145, -3, 0, -3, 0},
        {kMad2, 145, 5, 0, 5, 0},    {kMad2, 145, 6, 0, 5, 0},    {kMad2, 145, -3, 0, -3, 0},
        {kMad2, 144, 9, 0, 9, 0},
        {kMad2, 90, 0, 20, 0, 60},   {kMad2, 107, 0, 3, 0, 60},   {kMad2, 90, 0, 21, 0, 21},
        {kMad2, 100, 0, 5, 0, 5},    {kMad, 90, 0, 20, 0, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(NameOf(c.variant) + " kind " + std::to_string(c.kind) + " number " + std::to_string(c.number) +
                     " durability " + std::to_string(c.durability));
        Play(c.variant);
        PlaceItem(c.kind, c.number).Set(ItemRecord::kDurability, c.durability);
        DriverTick();
        EXPECT_EQ(At(ItemRecord::kNumber), c.numberAfter);
        EXPECT_EQ(At(ItemRecord::kDurability), c.durabilityAfter);
    }
}

// ---- Monsters.

constexpr auto kC400 = CharaRecord::StatusCounterAt(400);
constexpr auto kC402 = CharaRecord::StatusCounterAt(402);
constexpr auto kC408 = CharaRecord::StatusCounterAt(408);
constexpr auto kC416 = CharaRecord::StatusCounterAt(416);
constexpr auto kC430 = CharaRecord::StatusCounterAt(430);
constexpr auto kC434 = CharaRecord::StatusCounterAt(434);
constexpr auto kC440 = CharaRecord::StatusCounterAt(440);
constexpr auto kC442 = CharaRecord::StatusCounterAt(442);
constexpr auto kC444 = CharaRecord::StatusCounterAt(444);
constexpr game::ObjField<std::uint32_t> kOwnAddress{208};

class MadMonsterMonsters : public MadMonster {
protected:
    // A monster of the family the driver has not stamped yet (its creation
    // family 0), +402 at 7, HP as told, on `floor` at turn 10.
    void NewMonster(Variant variant, std::uint16_t floor, std::uint16_t family = 100, std::uint16_t hp = 20) {
        Play(variant, floor);
        PlaceMonster(family, 1, hp).Set(CharaRecord::kSpeciesAtCreation, 0).Set(kC402, 7);
        before_ = ReadRecord();
    }
    // The record as it was, with the driver's stamp of family and level
    // and the given counters.
    game::ObjRecordBuffer Expected(const std::map<std::uint32_t, std::uint16_t>& counters, std::uint8_t flag102,
                                   std::uint32_t ownAddress) {
        game::ObjRecordBuffer expected = before_;
        const game::ObjView view(expected);
        view.Set(CharaRecord::kSpeciesAtCreation, view[CharaRecord::kSpecies]);
        view.Set(CharaRecord::kLevelAtCreation, view[CharaRecord::kLevel]);
        for (const auto& [offset, value] : counters) view.Set(CharaRecord::StatusCounterAt(offset), value);
        view.Set(CharaRecord::kFlagByte102, flag102);
        view.Set(kOwnAddress, ownAddress);
        return expected;
    }
    std::uint32_t Address() { return game.Record(kRecord).Value(); }

    game::ObjRecordBuffer before_{};
};

TEST_F(MadMonsterMonsters, MadMonsterWildCountersAndTurnValues) {
    // Floor 50: +408 and +442 come out of the four draws, then +444 = 41 + 1.
    NewMonster(kMad, 50);
    NewTurn(11, {0, 200, 3, 4, 41});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(ReadRecord(), Expected({{408, 0xFFFF}, {442, 0xFFFF}, {444, 42}, {402, 0xFFFF}}, 0x20, Address()));

    // Floor 49: no draw for the counters.
    NewMonster(kMad, 49);
    NewTurn(11, {99});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(ReadRecord(), Expected({{444, 100}, {402, 0xFFFF}}, 0x20, Address()));
}

TEST_F(MadMonsterMonsters, MadMonster2BonusLowersTheTurnValue) {
    struct Case {
        std::vector<int> draws;  // six counters, then +444
        std::map<std::uint32_t, std::uint16_t> counters;
    };
    const Case cases[] = {
        // No counter: 0 + 30.
        {{9, 9, 9, 9, 9, 9, 0}, {{444, 30}}},
        // +440, +416, +400 and +434: 0 - 40 + 30 = -10, stored as 0xFFF6;
        // +416 stays wild as +444 is out of 1..4.
        {{0, 9, 9, 3, 1, 2, 0}, {{440, 0xFFFF}, {416, 0xFFFF}, {400, 0xFFFF}, {434, 0xFFFF}, {444, 0xFFF6}}},
        // Three counters with +416: 2 - 30 + 30 = 2, so +416 is held at 1.
        {{9, 0, 0, 0, 9, 9, 2}, {{430, 0xFFFF}, {442, 0xFFFF}, {416, 1}, {444, 2}}},
        // All six: 70 - 60 + 30.
        {{0, 0, 0, 0, 0, 0, 70}, {{440, 0xFFFF}, {430, 0xFFFF}, {442, 0xFFFF}, {416, 0xFFFF}, {400, 0xFFFF},
                                  {434, 0xFFFF}, {444, 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.draws));
        NewMonster(kMad2, 60);
        NewTurn(11, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        std::map<std::uint32_t, std::uint16_t> counters = c.counters;
        counters[402] = 0xFFFF;
        // MadMonster2 leaves +102 alone.
        EXPECT_EQ(ReadRecord(), Expected(counters, before_[102], Address()));
    }
}

TEST_F(MadMonsterMonsters, TurnRulesOfPlacedMonsters) {
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        // HP 0: no +444 and no draw, but +208 still takes the address.
        NewMonster(variant, 20, 100, 0);
        NewTurn(11);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(At(kC444), 0);
        EXPECT_EQ(At(kOwnAddress), Address());

        // A placed monster with +444 in 1..4 is held at +416 = 1 on any
        // tick; at 5 it is not.
        for (const std::uint16_t turns : {1, 4, 5}) {
            Play(variant, 20);
            PlaceMonster(100, 1).Set(kC444, turns).Set(kC416, 9);
            DriverTick();
            EXPECT_EQ(At(kC416), turns <= 4 ? 1 : 9) << turns;
        }

        // Bosses qualify; a companion does not (and is left unwritten).
        Play(variant, 20);
        PlaceMonster(140, 1);
        NewTurn(11, {5});
        EXPECT_NE(At(kC444), 0);
        Play(variant, 20);
        PlaceMonster(7, 1).Set(kC402, 7);
        NewTurn(11);
        EXPECT_FALSE(RecordWritten());
        EXPECT_EQ(At(kC402), 7);
    }
}

// ---- The monster table.

class MadMonsterTables : public MadMonster {
protected:
    static constexpr std::size_t kMonsterRowWidth = 6;
    static constexpr std::size_t kMonsterRows = 60;

    static sim::DungeonBlockSpec KangarooBlock(std::uint8_t type = 16) {
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
        // {first floor, floors, weight, family, level}.
        spec.monsters = {{1, 99, 7, 78, 1}, {1, 99, 4, 110, 1}, {1, 99, 4, 110, 2}, {1, 99, 4, 110, 3},
                         {1, 99, 6, 91, 1}, {1, 99, 5, 94, 1},  {1, 99, 5, 95, 1},  {1, 99, 3, 78, 2}};
        spec.monsters.resize(kMonsterRows, {150, 1, 1, 1, 1});
        return spec;
    }
    // The families and levels of the rows that cover the floor.
    std::vector<std::pair<int, int>> MonstersOn(std::uint16_t floor) {
        std::vector<std::pair<int, int>> keys;
        for (const auto& row : sim::PopSectionRows(Mem(), game::kMonsterRowSection, kMonsterRowWidth, kMonsterRows)) {
            if (row[0] <= floor && floor < row[0] + row[1]) keys.emplace_back(row[4], row[5]);
        }
        std::sort(keys.begin(), keys.end());
        return keys;
    }
};

TEST_F(MadMonsterTables, KangaroosLeaveFromTheSecondFloorStart) {
    using Keys = std::vector<std::pair<int, int>>;
    // Families 91, 94 and 95 never appear.
    const Keys withKangaroos{{78, 1}, {78, 2}, {110, 1}, {110, 2}, {110, 3}};
    const Keys withoutKangaroos{{78, 1}, {78, 2}};
    for (const Variant variant : kVariants) {
        SCOPED_TRACE(NameOf(variant));
        PlayIn(variant, KangarooBlock(), 5);
        // The first floor start fills the table after the removal.
        StartFloor(5);
        EXPECT_EQ(MonstersOn(5), withKangaroos);
        StartFloor(6);
        EXPECT_EQ(MonstersOn(6), variant == kMad2 ? withoutKangaroos : withKangaroos);
        // A change of dungeon type fills the table again.
        UseDungeon(KangarooBlock(15));
        StartFloor(7);
        EXPECT_EQ(MonstersOn(7), withKangaroos);
    }
}

// ---- The prepared pot.

class MadMonsterPot : public MadMonster {
protected:
    GameAddress Inventory() { return game.Record(ObjTable::kHeroInventoryRecord); }
    // The inventory entries from `row` on.
    std::vector<GameAddress> ItemsFrom(std::uint32_t row) {
        std::vector<GameAddress> items;
        for (; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
            const std::uint32_t entry = Mem().Get(Inventory() + game::HeroInventoryRecord::kItems[row]);
            if (entry != 0) items.emplace_back(entry);
        }
        return items;
    }
    // A new adventure: nothing given yet, floor 1 started, then its first turn.
    void FirstTurn(Variant variant, std::uint8_t capacity, std::uint32_t held) {
        Play(variant, 1);
        hack::TheHackContext().startingItemCounter = 0;
        Mem().Set(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven, 0);
        sim::PrepareInventory(game, [this] { Tick(); }, capacity, held);
        StartFloor(1);
        NewTurn(1);
    }
};

TEST_F(MadMonsterPot, MadMonster2StartsWithThePreparedPot) {
    FirstTurn(kMad2, 20, 0);
    const std::vector<GameAddress> items = ItemsFrom(0);
    ASSERT_EQ(items.size(), 1u);
    const GameAddress pot = items[0];
    const Bytes bytes = Mem().Bytes(pot, game::ObjLayout::kSize);
    const game::ConstObjView record(bytes.data());
    EXPECT_EQ(record[ItemRecord::kKind], 393);
    EXPECT_EQ(record[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    EXPECT_EQ(record[ItemRecord::kNumber], 0);
    ASSERT_EQ(record[ItemRecord::kPotCount], 2);
    const std::pair<std::uint16_t, std::uint8_t> contents[] = {{10, 1}, {51, 1}};
    for (std::size_t k = 0; k < std::size(contents); ++k) {
        const GameAddress content{record[ItemRecord::kPotContents[k]]};
        EXPECT_EQ(Mem().Get(content + ItemRecord::kKind), contents[k].first);
        EXPECT_EQ(Mem().Get(content + ItemRecord::kFlags), contents[k].second);
        EXPECT_EQ(Mem().Get(content + ItemRecord::kNumber), 0);
    }
    // "弱者の壺" in Shift-JIS over +364..+371, in one write of eight bytes.
    EXPECT_EQ(Mem().Bytes(pot + ItemRecord::kItemDataBytes.Offset(), 8),
              (Bytes{0x8E, 0xE3, 0x8E, 0xD2, 0x82, 0xCC, 0x9A, 0xE2}));
    std::vector<std::size_t> nameWrites;
    for (const auto& [address, written] : Writes()) {
        if (address == (pot + ItemRecord::kItemDataBytes.Offset()).Value()) nameWrites.push_back(written.size());
    }
    EXPECT_EQ(nameWrites, std::vector<std::size_t>{8});
    EXPECT_EQ(Mem().Get(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven), 1);
}

TEST_F(MadMonsterPot, NothingWithoutRoomOrForMadMonster) {
    const std::pair<Variant, std::uint8_t> cases[] = {{kMad2, 3}, {kMad, 20}};
    for (const auto& [variant, capacity] : cases) {
        SCOPED_TRACE(NameOf(variant));
        FirstTurn(variant, capacity, 3);
        EXPECT_TRUE(ItemsFrom(3).empty());
        // MadMonster2 counts its items as given all the same.
        EXPECT_EQ(Mem().Get(game.Record(kFloorStateRecord) + game::FloorStateRecord::kStartItemsGiven), 1);
    }
}

}  // namespace
