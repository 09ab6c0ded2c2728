// The floor-start, new-turn and set-up bodies that hack classes share, run
// through the classes that use them, byte for byte on the simulated game.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/game_data_block.h"
#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/item_data.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/obj_table.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "hacks/battle/daily_dungeon.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/cooperate/share_floor_time_limit.h"
#include "hacks/cooperate/share_item/share_item3_grass.h"
#include "hacks/floor/shinsou_loop.h"
#include "hacks/item/item_plus.h"
#include "hacks/monster/floor_enemy.h"
#include "hacks/monster/monsterplus/monster_plus2020.h"
#include "hacks/monster/monsterplus/monster_plus_inferno.h"
#include "hacks/reproduce/riva_sumoguri.h"
#include "hacks/same_probability/all_item/all_item.h"
#include "hacks/state/hard_healing.h"
#include "hacks/trap/lightning_trap.h"
#include "hacks/weapon_shield/buguya.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"
#include "support/hack_pass.h"
#include "support/custom_dungeon.h"
#include "support/dungeon_block_builder.h"
#include "support/synthetic_resource.h"

using namespace game;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A hack class's hook inside one tick on a floor of the simulated game; the
// log holds the hook's writes only.
class SharedBodies : public sim::HackPassTest {
protected:
    GameAddress State() { return game.Record(ObjTable::kDungeonStateRecord); }
    std::vector<std::uint16_t> Words(GameAddress at, int count) {
        std::vector<std::uint16_t> words;
        for (int k = 0; k < count; ++k) words.push_back(Mem().U16(at.Value() + 2 * k));
        return words;
    }
    // Rows 0 .. d of a section's row table (largest index at `countIndex`),
    // `words` u16 each.
    std::vector<std::vector<std::uint16_t>> Rows(DungeonSection section, int countIndex, int words) {
        const GameAddress start = TheGameSnapshot().dungeonSections[section];
        const int d = DungeonTableRowCounts(2)[countIndex];
        std::vector<std::vector<std::uint16_t>> rows;
        for (int row = 0; row <= d; ++row) rows.push_back(Words(start + 2 * (d + 1) + row * 2 * words, words));
        return rows;
    }
};

std::uint32_t TrapRecordOf(std::uint16_t kind) { return TrapData::Pristine(kind)->record.Value(); }

// Field +10 of each trap kind becomes 100, kind by kind in the hack's order.
TEST_F(SharedBodies, TrapField10OfEachClassesKindsInOrder) {
    struct Case {
        std::function<std::unique_ptr<hack::VeyraHack>()> make;
        std::vector<std::uint16_t> kinds;
    };
    const Case cases[] = {
        {[] { return std::make_unique<hacks::VeyraHackBuguya>(); },
         {6,  7,  30, 31, 39, 16, 34, 36, 28, 29, 25, 26, 27, 17, 5, 32, 18,
          37, 19, 20, 11, 12, 13, 14, 15, 21, 4,  8,  23, 38, 10, 33, 35}},
        {[] { return std::make_unique<hacks::VeyraHackItemPlusHard>(); }, {17, 32}},
    };
    for (const Case& c : cases) {
        const auto hack = c.make();
        Run([&] { hack->Cds1Trap(); });
        std::vector<Write> expected;
        for (std::uint16_t kind : c.kinds) expected.push_back({TrapRecordOf(kind) + 10, {100, 0}});
        EXPECT_EQ(BlockWrites(), expected) << c.kinds.size();
    }
    // Every kind 4 to 39 but 9, 22 and 24, each once.
    std::set<std::uint16_t> kinds(hacks::kTrapKindsOfField10.begin(), hacks::kTrapKindsOfField10.end());
    EXPECT_EQ(kinds.size(), 33u);
    for (std::uint16_t kind = 4; kind <= 39; ++kind) {
        EXPECT_EQ(kinds.count(kind), kind == 9 || kind == 22 || kind == 24 ? 0u : 1u) << kind;
    }
}

// Weight 12 of every section-1 row becomes 0, the other fourteen stay.
TEST_F(SharedBodies, ItemWeight12OfEverySection1Row) {
    const auto before = Rows(kItemWeightSection, 0, 15);
    ASSERT_FALSE(before.empty());
    Run([] { hacks::ClearItemWeight12(); });
    auto expected = before;
    for (auto& row : expected) row[12] = 0;
    EXPECT_EQ(Rows(kItemWeightSection, 0, 15), expected);
}

// Words +354 and +356 of the dungeon state become 10 and 11 in one write
// of the eight count-pair words; section-4 rows get 8 in word 0.
TEST_F(SharedBodies, CountPairWordsAndSection4Rows) {
    Mem().SetU16((State() + 350).Value(), 1);
    Mem().SetU16((State() + 364).Value(), 7);
    Run([] { hacks::SetSecondCountPairTo10And11(); });
    EXPECT_EQ(Writes(),
              (std::vector<Write>{{(State() + 350).Value(), {1, 0, 0, 0, 10, 0, 11, 0, 0, 0, 0, 0, 0, 0, 7, 0}}}));

    const auto before = Rows(kSection4, 2, 17);
    ASSERT_FALSE(before.empty());
    hacks::VeyraHackLightningTrap lightning;
    Run([&] { lightning.Cds1Map(); });
    auto expected = before;
    for (auto& row : expected) row[0] = 8;
    EXPECT_EQ(Rows(kSection4, 2, 17), expected);
}

// The fifteen script bytes at 0x90FE6 become no-ops; the floor bytes.
TEST_F(SharedBodies, ScriptBlankingAndFloorBytes) {
    hacks::VeyraHackShinsouLoop shinsou;
    Run([&] { shinsou.Cds1Equip(); });
    EXPECT_EQ(BlockWrites(), (std::vector<Write>{{0x90FE6, Bytes(15, 0x06)}}));

    Run([] { hacks::ClearFloorByte15BC(); });
    EXPECT_EQ(Writes(), (std::vector<Write>{{(State() + 444).Value(), {0}}}));
    Run([] { hacks::SetFloorByte15AETo3(); });
    EXPECT_EQ(Writes(), (std::vector<Write>{{(State() + 430).Value(), {3}}}));
}

// Section-7 rows: the house body gives {10, 0...} on floors 1-20 and the
// floor's own row above, in each class that uses it; the fill gives
// {10, 0...} on every floor.
TEST_F(SharedBodies, Section7RowsByFloor) {
    const std::vector<std::uint16_t> row10{10, 0, 0, 0, 0, 0, 0, 0, 0};
    Run([] { SetSection7Rows(RowSource::kFloorsOwn); });
    ASSERT_NE(Rows(kSection7, 6, 9)[0], row10);
    Run([] { hacks::FillSection7RowsWith10(); });
    for (const auto& row : Rows(kSection7, 6, 9)) EXPECT_EQ(row, row10);

    hacks::VeyraHackShareItem3Grass share;
    hacks::VeyraHackDailyDungeon daily;
    hacks::VeyraHackShareFloorTimeLimit timeLimit;
    for (hack::VeyraHack* hack : std::initializer_list<hack::VeyraHack*>{&share, &daily, &timeLimit}) {
        for (const std::uint16_t floor : {1, 20, 21}) {
            SCOPED_TRACE(testing::Message() << hack->GetHackName() << " on floor " << floor);
            OnFloor(2, floor);
            Run([] { SetSection7Rows(RowSource::kFloorsOwn); });
            const auto own = Rows(kSection7, 6, 9);
            ASSERT_NE(own[0], row10);
            // The rows start as the other source gives them.
            const bool fixed = floor <= 20;
            if (!fixed) Run([] { hacks::FillSection7RowsWith10(); });
            Run([&] { hack->Cds1House(); });
            if (fixed) {
                for (const auto& row : Rows(kSection7, 6, 9)) EXPECT_EQ(row, row10);
            } else {
                EXPECT_EQ(Rows(kSection7, 6, 9), own);
            }
        }
    }
}

// The GAMESEQ hook: floor 1, a dungeon type without a pristine block and a
// floor past the block's records put the game's routine 1 back; another
// floor makes byte +14 (plus a draw below byte +15) passes with type 334.
TEST_F(SharedBodies, GameSeqRoutine1ByFloor) {
    hacks::VeyraHackLightningTrap lightning;
    const ScriptRoutine routine = FindScriptRoutine(kGameSeqBank, 1);
    const std::vector<Write> restored{{routine.offset.Value(), Pristine(routine.offset.Value(), routine.length)}};

    struct Restores {
        std::uint8_t type;
        std::uint16_t floor;
    };
    for (const Restores c : {Restores{2, 1}, Restores{1, 5}, Restores{2, 250}}) {
        OnFloor(c.type, c.floor);
        Run([&] { lightning.Cds1MonsterSetting(); });
        EXPECT_EQ(BlockWrites(), restored) << int{c.type} << " " << c.floor;
    }

    // Floor 2: bytes +14, +15 = 9, 0 (exactly 9 passes); floor 3: 4, 3.
    sim::DungeonBlockSpec spec = sim::SyntheticDungeonSpec(2);
    ASSERT_GT(spec.floors.size(), 3u);
    spec.floors[2].countPairs[4] = 9;
    spec.floors[2].countPairs[5] = 0;
    spec.floors[3].countPairs[4] = 4;
    spec.floors[3].countPairs[5] = 3;
    sim::CustomDungeon dungeon(game, spec);
    const Monster first(334);
    struct Passes {
        std::uint16_t floor;
        std::uint8_t base;
        std::uint32_t spread;
    };
    for (const Passes c : {Passes{2, 9, 0}, Passes{3, 4, 3}}) {
        dungeon.Enter(c.floor);
        SeedRandom(7);
        const auto passes = static_cast<std::uint8_t>(c.base + GetRandomBelow(c.spread));
        Run([&] { WriteGameSeqRoutine1(passes, {first.kind, first.level}, 1, {}); });
        const std::vector<Write> expected = BlockWrites();
        ASSERT_NE(expected, restored);
        SeedRandom(7);
        Run([&] { lightning.Cds1MonsterSetting(); });
        EXPECT_EQ(BlockWrites(), expected) << c.floor;
    }
}

// The new-turn hook draws every staff site from 352-374, 376 and 377: over
// many turns each of the 25 kinds comes up, 375 never.
TEST_F(SharedBodies, NewTurnStaffKindsComeFromTheList) {
    hacks::VeyraHackAllItem allItem;
    constexpr std::uint32_t kSites[] = {0x27525, 0x27540, 0x27551, 0x27A9E, 0x27AB9, 0x27ACA};
    SeedRandom(3);
    std::set<int> seen;
    for (int turn = 0; turn < 200; ++turn) {
        Run([&] { allItem.Cds3MonsterAttack(); });
        for (std::uint32_t site : kSites) {
            const Bytes word = Mem().Bytes(Block() + site, 2);
            seen.insert(word[0] << 8 | word[1]);
        }
    }
    std::set<int> expected;
    for (int kind = 352; kind <= 377; ++kind) {
        if (kind != 375) expected.insert(kind);
    }
    EXPECT_EQ(seen, expected);
}

// One identified item of the class's kind into the first free entry; a
// full inventory gets nothing, and the answer is 1 either way.
TEST_F(SharedBodies, StartingItemIntoTheFirstFreeEntry) {
    const auto capacity = GameValueAt<std::uint8_t>(*ResolveDataOffset(DataOffset{0xCE6F3}));
    Mem().Set(capacity, 20);
    hacks::VeyraHackFloorEnemy floorEnemy;
    int answer = 0;
    Run([&] {
        // A template that makes item records.
        auto& itemTemplate = TheGameSnapshot().itemRecordTemplate;
        itemTemplate.fill(0);
        itemTemplate[0] = ObjType::kItem;
        answer = floorEnemy.AddHaveItem();
    });
    EXPECT_EQ(answer, 1);
    const auto writes = Writes();
    ASSERT_EQ(writes.size(), 2u);
    const GameAddress item{Mem().U32((game.Record(ObjTable::kHeroInventoryRecord) + 192).Value())};
    EXPECT_EQ(writes[0].first, item.Value());
    EXPECT_EQ(Mem().U16((item + ObjRecord::kKind.Offset()).Value()), 2);
    EXPECT_EQ(Mem().U8((item + ObjRecord::kFlags.Offset()).Value()), ItemRecord::kFlagIdentified);
    EXPECT_EQ(writes[1], (Write{(game.Record(ObjTable::kHeroInventoryRecord) + 192).Value(),
                                {static_cast<std::uint8_t>(item.Value()), static_cast<std::uint8_t>(item.Value() >> 8),
                                 static_cast<std::uint8_t>(item.Value() >> 16),
                                 static_cast<std::uint8_t>(item.Value() >> 24)}}));

    Mem().Set(capacity, 1);
    Run([&] { answer = floorEnemy.AddHaveItem(); });
    EXPECT_EQ(answer, 1);
    EXPECT_TRUE(game.WriteLog().empty());
}

// The technique flags on floor 1: cleared up to total turn 1, set up to
// total turn 2; later turns and other floors write nothing.
TEST_F(SharedBodies, TechniquesAtTheStartOfTheAdventure) {
    struct Case {
        void (*hook)();
        std::uint16_t floor;
        std::uint32_t totalTurns;
        bool writes;
        std::uint8_t byte;  // every byte of the twelve but the last, whose high bits stay
    };
    const Case cases[] = {
        {hacks::ClearAllHigiAtStart, 1, 1, true, 0x00}, {hacks::ClearAllHigiAtStart, 1, 2, false, 0},
        {hacks::ClearAllHigiAtStart, 2, 0, false, 0},   {hacks::SetAllHigiAtStart, 1, 2, true, 0xFF},
        {hacks::SetAllHigiAtStart, 1, 3, false, 0},     {hacks::SetAllHigiAtStart, 3, 1, false, 0},
    };
    for (const Case& c : cases) {
        Run([&] {
            GameSnapshot& s = TheGameSnapshot();
            s.currentFloor = c.floor;
            s.totalTurns = c.totalTurns;
            s.higiFlags.fill(0x5A);
            c.hook();
        });
        if (!c.writes) {
            EXPECT_TRUE(game.WriteLog().empty()) << c.floor << " " << c.totalTurns;
            continue;
        }
        // Ids 256-333 are bits 1 to 78: bit 0 and bits 79-95 keep 0x5A's.
        Bytes flags(12, c.byte);
        flags[0] = static_cast<std::uint8_t>((c.byte & 0xFE) | (0x5A & 0x01));
        flags[9] = static_cast<std::uint8_t>((c.byte & 0x7F) | (0x5A & 0x80));
        flags[10] = 0x5A;
        flags[11] = 0x5A;
        EXPECT_EQ(Writes(), (std::vector<Write>{{kHigiFlags.address.Value(), flags}})) << c.totalTurns;
    }
}

// Monster statuses of the floor start, in the hack's own store.
TEST_F(SharedBodies, MonsterStatusBodies) {
    hacks::VeyraHackMonsterPlusInferno inferno;
    Run([&] { inferno.Cds1MonsterStatus(); });
    const auto& stored = inferno.monsterStatus.Statuses();
    struct Drop {
        int type;
        std::uint16_t kind;
        std::uint8_t rate;
    };
    for (const Drop d : {Drop{259, 374, 8}, Drop{260, 354, 8}, Drop{261, 356, 8}, Drop{264, 377, 8},
                         Drop{296, 180, 16}, Drop{297, 161, 8}}) {
        const MonsterStatusAll& status = stored.at(Monster(d.type));
        EXPECT_EQ(status.Status()[MonsterStatusRecord::kDropItem], d.kind) << d.type;
        EXPECT_EQ(status.Status()[MonsterStatusRecord::kDropRate], d.rate) << d.type;
    }
    const Monster family217(217);
    int levels = 0;
    for (const auto& [key, status] : stored) {
        if (key.kind != family217.kind) continue;
        ++levels;
        EXPECT_EQ(status.Status()[MonsterStatusRecord::kDropItem], 155);
        EXPECT_EQ(status.Status()[MonsterStatusRecord::kDropRate], 15);
    }
    EXPECT_EQ(levels, 99);
    EXPECT_EQ(stored.at(Monster(294)).Status()[MonsterStatusRecord::kSleep], 0x00);
    EXPECT_EQ(stored.at(Monster(294)).Status()[MonsterStatusRecord::kWake47], 0xFF);
    for (int type : {189, 213, 291, 319}) {
        EXPECT_EQ(stored.at(Monster(type)).Status()[MonsterStatusRecord::kSleep], 0xFF);
    }

    hacks::VeyraHackHardHealing healing;
    Run([&] { healing.Cds1MonsterStatus(); });
    const MonsterStatusAll source(Monster(200), DataSource::kPristine);
    for (int type : {298, 299, 300}) {
        const MonsterStatusAll& status = healing.monsterStatus.Statuses().at(Monster(type));
        for (StatusWord word : {MonsterStatusRecord::kRoutine2, MonsterStatusRecord::kRoutine8,
                                MonsterStatusRecord::kRoutine10, MonsterStatusRecord::kRoutine12}) {
            EXPECT_EQ(status.Status()[word], source.Status()[word]) << type;
        }
    }
}

// The floor start of a hack runs its registrations: kind 358 is the plain
// staff up to floor 67 and the jump staff from floor 68; the ItemPlus
// staffs and the stairs trap.
TEST_F(SharedBodies, RegistrationsOnTheirFloors) {
    hacks::VeyraHackMonsterPlus2020 group;
    ASSERT_EQ(group.Init(), 0);
    // The effect routine (+458) is the sixth behaviour word.
    const std::uint32_t column = ItemDataEntryOf(358).value().Value() + ItemDataTable::kBehaviourWords + 10;
    for (const auto& [floor, routine] : {std::pair<std::uint16_t, std::uint16_t>{67, 3998}, {68, 3898}}) {
        OnFloor(2, floor);
        Run([&] { group.Start(); });
        EXPECT_EQ(Mem().U16(Block() + column), routine) << floor;
    }
    std::vector<std::pair<std::uint16_t, std::int32_t>> items;
    for (const auto& entry : group.OriginalItems()) items.push_back({entry.itemKind, entry.lastFloor});
    EXPECT_EQ(items, (std::vector<std::pair<std::uint16_t, std::int32_t>>{
                         {185, 9999}, {184, 9999}, {366, 9999}, {358, 67}, {358, 9999}}));

    hacks::VeyraHackItemPlusHard itemPlus;
    ASSERT_EQ(itemPlus.Init(), 0);
    std::vector<std::uint16_t> kinds;
    for (const auto& entry : itemPlus.OriginalItems()) kinds.push_back(entry.itemKind);
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{385, 380, 382, 383}));
    const auto* damage = dynamic_cast<const items::OriginalItemStaffDamage*>(itemPlus.OriginalItems()[3].item.get());
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->routineId, 4076);
    EXPECT_EQ(damage->damage, 25);

    hacks::VeyraHackRivaSumoguri riva;
    ASSERT_EQ(riva.Init(), 0);
    ASSERT_EQ(riva.OriginalTraps().size(), 1u);
    EXPECT_EQ(riva.OriginalTraps()[0].trapKind, 22);
    EXPECT_NE(dynamic_cast<const items::OriginalTrapKaidan*>(riva.OriginalTraps()[0].trap.get()), nullptr);
}

}  // namespace
