// MonsterPlusAllstar's monster settings, attacks and houses at the floor
// start, its staffs, cheers and sleep attack every tick, and its hero and
// equipment patches every new turn, through the driver. Generated routines
// and patch sites are compared with the same writers run by hand on the bytes
// the game held before.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "allstar_pass.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/bracelet_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_object_call_routines.h"
#include "game/script/script_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/house_pop_support.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
// A run of master-block bytes.
struct Span {
    std::uint32_t offset;
    std::uint32_t count;
};

Span RoutineSpan(std::uint16_t id) {
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kChrBank, id);
    return {routine.offset.Value(), routine.length};
}
void AddSites(std::vector<Span>& spans, const Data::Array<game::DataOffset>& sites, std::uint32_t size) {
    for (const game::DataOffset site : sites) spans.push_back({site.Value(), size});
}
std::vector<Span> BraceletSpans(int kind) {
    std::vector<Span> spans;
    AddSites(spans, game::BraceletSiteList(kind), game::kBraceletFunctionTestSize);
    AddSites(spans, game::BraceletCallSiteList(kind), game::kBraceletCallTestSize);
    return spans;
}
std::vector<Span> SealSpans(std::uint8_t id) {
    std::vector<Span> spans;
    AddSites(spans, game::SealQuerySites(id), game::kSealQuerySiteSize);
    AddSites(spans, game::SealCallSites(id), game::kSealCallSiteSize);
    return spans;
}
std::vector<Span> Join(std::initializer_list<std::vector<Span>> lists) {
    std::vector<Span> spans;
    for (const auto& list : lists) spans.insert(spans.end(), list.begin(), list.end());
    return spans;
}

class AllstarTurnPatches : public sim::AllstarDeepPass {
protected:
    AllstarTurnPatches() { Hack(); }

    // A floor start through the driver, with the draws given.
    void StartFloor(std::uint16_t floor, const std::vector<int>& draws = {}) {
        dungeon.Enter(floor);
        SetTurns(0);
        Tick();
        DriverTick(draws);
    }
    // The driver's step on a new turn of the floor.
    void NewTurn(const std::vector<int>& draws = {}) {
        SetTurns(++turns);
        DriverTick(draws);
    }

    Bytes Read(const Span& span) { return Mem().Bytes(Block() + span.offset, span.count); }
    std::vector<Bytes> Read(const std::vector<Span>& spans) {
        std::vector<Bytes> bytes;
        for (const Span& span : spans) bytes.push_back(Read(span));
        return bytes;
    }
    void Put(const std::vector<Span>& spans, const std::vector<Bytes>& bytes) {
        for (std::size_t i = 0; i < spans.size(); ++i) Mem().SetBytes(Block() + spans[i].offset, bytes[i]);
    }
    // `step` changes the spans as `reference`, run by hand on the bytes the
    // game held before the step, changes them; and changes something.
    void ExpectSameAs(const std::function<void()>& step, const std::vector<Span>& spans,
                      const std::function<void()>& reference, bool changes = true) {
        const std::vector<Bytes> before = Read(spans);
        step();
        const std::vector<Bytes> after = Read(spans);
        Put(spans, before);
        Run(reference);
        const std::vector<Bytes> expected = Read(spans);
        Put(spans, after);
        EXPECT_EQ(after, expected);
        if (changes) {
            EXPECT_NE(after, before);
        }
    }

    Bytes StateBytes(std::uint32_t offset, std::uint32_t count) {
        return Mem().Bytes(game.Record(game::ObjTable::kDungeonStateRecord) + offset, count);
    }
    game::GameAddress Section(game::DungeonSection section) {
        return game::TheGameSnapshot().dungeonSections[section];
    }
    // The rows of a game house kind in the dungeon block.
    Bytes HouseRows(int houseKind) {
        const auto& list = game::DungeonDataOf(kDungeonType).houseLists[static_cast<std::size_t>(houseKind)];
        if (list.empty()) return {};
        return Mem().Bytes(Section(game::kHouseListSection) + list.front().entryOffset,
                           static_cast<std::uint32_t>(list.size() * game::kPopEntrySize));
    }
    void SetHouseRows(int houseKind, const Bytes& rows) {
        const auto& list = game::DungeonDataOf(kDungeonType).houseLists[static_cast<std::size_t>(houseKind)];
        Mem().SetBytes(Section(game::kHouseListSection) + list.front().entryOffset, rows);
    }
    // Every row of section 7 (a word per row and floor first, then the rows).
    std::vector<Bytes> Section7Rows() {
        const std::int32_t last = game::DungeonTableRowCounts(kDungeonType)[6];
        const std::uint32_t first = 2 * static_cast<std::uint32_t>(last + 1);
        std::vector<Bytes> rows;
        for (std::int32_t i = 0; i <= last; ++i) {
            rows.push_back(Mem().Bytes(Section(game::kSection7) + first + static_cast<std::uint32_t>(i) * 18, 18));
        }
        return rows;
    }
    // The text of a game house kind's message slot, its padding cut off;
    // empty unless the slot holds its full width and the NUL.
    std::string HouseMessage(int houseKind) {
        const hack::HouseMessageSlot& slot = *hack::FindHouseMessageSlot(houseKind);
        const Bytes held = Read(Span{slot.offset.Value(), slot.width + 1});
        if (held.back() != 0) return {};
        std::string text(held.begin(), held.end() - 1);
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }
    // Every row written holds a monster of the hack's table valid on the floor.
    bool RowsFromTable(int houseKind, int table, std::uint16_t floor) {
        std::set<std::pair<int, int>> valid;
        for (const hack::PopData& entry : Hack().housePop.tables[table]) {
            if (entry.firstFloor <= floor && floor <= entry.LastFloor()) valid.insert({entry.id & 0xFF, entry.level});
        }
        const Bytes rows = HouseRows(houseKind);
        int filled = 0;
        for (std::size_t i = 0; i + 3 < rows.size(); i += game::kPopEntrySize) {
            if (rows[i] == 0) continue;
            ++filled;
            if (!valid.contains({rows[i + 2], rows[i + 3]})) return false;
        }
        return filled > 0;
    }
    // The shield is worn with these seals, a weapon of `weaponKind` too.
    void WearShieldWithSeals(const Bytes& seals, std::uint16_t weaponKind = 2) {
        sim::WearKinds(game, {weaponKind, 45});
        Bytes slots(game::ItemRecord::kSealIds.kCount, 0);
        std::copy(seals.begin(), seals.end(), slots.begin());
        Mem().SetBytes(game.Record(401) + game::ItemRecord::kSealIds.Offset(), slots);
    }

    std::uint16_t turns = 10;
};

// --- Floor start -------------------------------------------------------------

TEST_F(AllstarTurnPatches, FloorBytesFollowTheFloorBands) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t byte15C2;
    };
    const Case cases[] = {{1, 1},   {30, 1},  {31, 20}, {50, 20}, {51, 30}, {58, 30}, {59, 40}, {60, 40}, {61, 50},
                          {63, 50}, {64, 60}, {70, 60}, {71, 70}, {77, 70}, {78, 80}, {87, 80}, {88, 99}, {99, 99}};
    for (const Case& c : cases) {
        // A value no band writes, so that a floor no band holds shows.
        Mem().SetU8(game.Record(game::ObjTable::kDungeonStateRecord) + 450, 0xEE);
        StartFloor(c.floor);
        EXPECT_EQ(StateBytes(444, 1), Bytes{0}) << c.floor;
        EXPECT_EQ(StateBytes(448, 1), Bytes{static_cast<std::uint8_t>(c.floor)}) << c.floor;
        EXPECT_EQ(StateBytes(450, 1), Bytes{c.byte15C2}) << c.floor;
        EXPECT_EQ(Read(Span{0xC9A2A, 1}), Bytes{255}) << c.floor;
    }
}

TEST_F(AllstarTurnPatches, MonsterAttacksAtTheFloorStart) {
    ExpectSameAs([&] { StartFloor(12); }, {RoutineSpan(2631), RoutineSpan(3474)}, [] {
        game::WriteChrRoutineWithValueC(2631, 25);
        game::WriteChrRoutine3474(3474, 25);
    });
    EXPECT_EQ(Read(Span{0x2E206, 4}), (Bytes{0x70, 0x02, 0x00, 0x69}));
    EXPECT_EQ(Read(Span{0x34BFF, 1}), Bytes{static_cast<std::uint8_t>(game::MonsterIndexEntryOf(205)->family)});
    EXPECT_EQ(Read(Span{0x34C04, 1}), Bytes{static_cast<std::uint8_t>(game::MonsterIndexEntryOf(311)->family)});
}

TEST_F(AllstarTurnPatches, HousesTakeTheTablesOfTheFloor) {
    struct Case {
        std::uint16_t floor;
        std::vector<std::pair<int, int>> kindTables;
    };
    const Case cases[] = {
        {7, {{2, 13}, {4, 14}, {7, 15}, {8, 16}, {1, 9}, {3, 10}, {6, 11}}},
        {26, {{8, 12}, {1, 17}, {3, 18}, {6, 19}}},
        {35, {{8, 16}, {1, 20}, {3, 21}, {6, 19}}},
        {50, {{8, 12}, {1, 22}, {3, 23}, {6, 19}}},
        {61, {{8, 16}, {1, 24}, {3, 25}, {6, 26}}},
    };
    for (const Case& c : cases) {
        StartFloor(c.floor);
        for (const auto& [kind, table] : c.kindTables) {
            if (HouseRows(kind).empty()) continue;
            EXPECT_TRUE(RowsFromTable(kind, table, c.floor)) << c.floor << " house " << kind << " table " << table;
            EXPECT_EQ(HouseMessage(kind), Hack().housePop.messages.at(table))
                << c.floor << " house " << kind << " table " << table;
        }
    }
}

TEST_F(AllstarTurnPatches, Floor83KeepsTheGamesHousesAndEmptiesSection7) {
    // A first floor start, then the house rows cleared: the second one
    // writes only the houses it owns on the floor.
    dungeon.Enter(83);
    SetTurns(0);
    Tick();
    for (const int kind : {1, 2, 3, 6}) {
        ASSERT_FALSE(HouseRows(kind).empty()) << kind;
        SetHouseRows(kind, Bytes(HouseRows(kind).size(), 0xEE));
    }
    DriverTick();
    for (const int kind : {1, 3, 6}) EXPECT_EQ(HouseRows(kind), Bytes(HouseRows(kind).size(), 0xEE)) << kind;
    EXPECT_NE(HouseRows(2), Bytes(HouseRows(2).size(), 0xEE));
    EXPECT_EQ(StateBytes(450, 1), Bytes{80});
    EXPECT_EQ(Section7Rows(), (std::vector<Bytes>(Section7Rows().size(), {55, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                            0, 0, 0, 0, 0})));

    StartFloor(80);
    EXPECT_EQ(Section7Rows(), (std::vector<Bytes>(Section7Rows().size(), {55, 0, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0, 1,
                                                                            0, 1, 0, 2, 0})));
}

// --- Every tick -----------------------------------------------------------------

TEST_F(AllstarTurnPatches, StaffsAndCheersByFloorAndDraw) {
    using game::ChainedValueRow;
    const auto cheer = [](const Data::Array<ChainedValueRow>& rows) {
        return [rows] {
            game::WriteChrMessageEffectRoutine(3475, "応援!!", rows, {}, game::ChrRedirect::kNone,
                                               game::ChrAttackTarget::kSearch);
        };
    };
    const auto value = [](std::uint16_t routine, std::uint32_t v) {
        return [routine, v] { game::WriteChrRoutineWithValueB(routine, v); };
    };
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;  // levels 1-3, routine 2639, routine 3475
        std::vector<int> staffs;
        std::function<void()> routine2639;
        std::function<void()> routine3475;
    };
    const Case cases[] = {
        {10, {0, 1, 2, 1}, {360, 357, 379}, value(2639, 356), value(3475, 407)},
        {40, {2, 2, 3, 2}, {378, 409, 354}, value(2639, 409), cheer({{1990, 5, 5, 5, 5}, {1989, 5, 5, 5, 5}})},
        {70, {0, 0, 0, 0, 14}, {360, 361, 361}, value(2639, 361), value(3475, 407)},
        {70, {0, 0, 0, 0, 15}, {360, 361, 361}, value(2639, 361), value(3475, 378)},
        {90, {0, 0, 3, 1, 0}, {360, 361, 381}, value(2639, 369), cheer({{1872, 500, 500, 500, 500}})},
        {90, {0, 0, 1, 2, 1}, {360, 361, 357}, value(2639, 378), cheer({{1858, 50, 50, 50, 50}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        const Span staffSites{0x27520, 0x40};
        // The hook alone: the custom items draw before it in the driver's tick.
        ExpectSameAs([&] {
            RunDrawing(c.draws, &hack::VeyraHack::Cds2MonsterAttack);
            EXPECT_EQ(drawsLeft, 0u);
        }, {staffSites, RoutineSpan(2639), RoutineSpan(3475)}, [&] {
            game::PatchChr27525Level1({c.staffs[0]});
            game::PatchChr27540Level2({c.staffs[1]});
            game::PatchChr27551Level3({c.staffs[2]});
            c.routine2639();
            c.routine3475();
        }, false);
    }
}

TEST_F(AllstarTurnPatches, SleepAttackFollowsTheShieldsSeals) {
    struct Case {
        const char* name;
        Bytes seals;
        bool sealed;
    };
    const Case cases[] = {
        {"74 then 89", {74, 89}, true},
        {"85 then 89 after others", {3, 85, 89}, true},
        {"89 then 74", {89, 74}, false},
        {"74 and 89 apart", {74, 3, 89}, false},
        {"none", {}, false},
    };
    StartFloor(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WearShieldWithSeals(c.seals);
        const std::uint32_t token = c.sealed ? 0xF0000101 : 0xF0000102;
        ExpectSameAs([&] { DriverTick(); }, Join({BraceletSpans(101), {RoutineSpan(2628)}}), [&] {
            game::PatchBraceletSites(101, c.sealed ? 1 : -1);
            game::WriteChrMessageEffectRoutine(2628, "睡眠攻撃!!", {game::ChainedValueRow(1951, 5, 5, 5, 5)},
                                               {0x10000065, 0xF0000002, token, 0x4000071E, 0xF0000001},
                                               game::ChrRedirect::kRedirect, game::ChrAttackTarget::kSearch);
        }, false);
    }
    // The seals on the weapon do not count.
    sim::WearKinds(game, {45, 2});
    Mem().SetBytes(game.Record(400) + game::ItemRecord::kSealIds.Offset(), Bytes{74, 89});
    DriverTick();
    const std::vector<Span> sites = BraceletSpans(101);
    ASSERT_FALSE(sites.empty());
    EXPECT_EQ(Read(sites[0]), Pristine(sites[0].offset, sites[0].count));
}

// --- Every new turn ------------------------------------------------------------------

TEST_F(AllstarTurnPatches, HeroPatchesByFloorBand) {
    const std::vector<Span> spans{{0x14180, 0x30}, {0x2D290, 0x48}};
    struct Case {
        std::uint16_t floor;
        std::function<void()> reference;
    };
    const Case cases[] = {
        {10, [] {
             for (const std::uint32_t at : {0x2D290u, 0x2D2AAu, 0x2D2D1u}) game::RestoreDataBytes(game::DataOffset{at}, 1);
             game::PatchMain14183(3);
         }},
        {43, [] {
             for (const std::uint32_t at : {0x14183u, 0x14188u, 0x141A3u, 0x141A8u}) {
                 game::RestoreDataBytes(game::DataOffset{at}, 2);
             }
             game::RestoreDataBytes(game::DataOffset{0x2D290}, 1);
             game::PatchChr2D290(true);
         }},
        {35, [] {
             game::PatchMain14183(1);
             game::PatchChr2D290(false);
         }},
        {95, [] {
             game::PatchMain14183(1);
             game::PatchChr2D290(false);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        StartFloor(c.floor);
        // Both switches set otherwise first, so that every band changes them.
        Run([&] {
            game::PatchMain14183(5);
            game::PatchChr2D290(c.floor != 43);
        });
        ExpectSameAs([&] { NewTurn(); }, spans, c.reference);
    }
}

TEST_F(AllstarTurnPatches, EquipmentRules) {
    const std::vector<Span> spans = Join({BraceletSpans(96), BraceletSpans(83), BraceletSpans(86), BraceletSpans(95),
                                          BraceletSpans(81), SealSpans(55), SealSpans(89),
                                          {{0x6010, 0x40}, {0x5B10, 0x30}, {0x75C0, 0x30}, {0x6130, 0x30}}});
    constexpr int kOff = -1;
    constexpr int kKeep = game::KeepValue;
    struct Case {
        const char* name;
        std::vector<std::uint16_t> worn;
        std::uint8_t weaponSeal;
        int script6020;
        int bracelet96, bracelet83, seal55, bracelet86, bracelet95, bracelet81, script5B23, sleep;
        int script613A;
    };
    const Case cases[] = {
        {"nothing", {}, 0, 5, kOff, kOff, kOff, kOff, kOff, kOff, 4, kOff, 1},
        {"bracelet 84", {2, 45, 84}, 0, 4, kOff, kOff, kOff, kOff, kOff, kOff, 4, kOff, 1},
        {"bracelet 84, weapon seal 3", {2, 45, 84}, 3, 5, kOff, kOff, kOff, kOff, kOff, kOff, 4, kOff, 1},
        {"weapon 3 with two 96", {3, 45, 96, 96}, 0, 5, 3, kOff, kOff, kOff, kOff, kOff, 4, kOff, 1},
        {"shield 50", {2, 50}, 0, 5, 1, kOff, kOff, kOff, kOff, kOff, 4, kOff, 1},
        {"weapon 19", {19, 45}, 0, 5, kOff, 1, 1, kOff, kOff, kOff, 4, kOff, 1},
        {"shield 74", {2, 74}, 0, 5, kOff, 1, kOff, 1, kOff, kOff, 4, kOff, 1},
        {"bracelet 104", {2, 45, 104}, 0, 5, kOff, kOff, kOff, kOff, 1, kOff, 4, kOff, 1},
        {"weapon 38", {38, 45}, 0, 5, kOff, kOff, kOff, kOff, kOff, 1, 4, kOff, 1},
        {"shield 73", {2, 73}, 0, 5, kOff, kOff, kOff, kOff, kOff, kOff, 1, kOff, 1},
        {"weapon 42", {42, 45}, 0, 5, kOff, kOff, kOff, kOff, kOff, kOff, 4, 1, 2},
        {"shield 76", {2, 76}, 0, 5, kOff, kOff, kOff, kOff, kOff, kOff, 4, 1, 1},
        {"bracelet 101", {2, 45, 101}, 0, 5, kOff, kOff, kOff, kOff, kOff, kOff, 4, kOff, 2},
    };
    StartFloor(12);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim::WearKinds(game, c.worn);
        if (!c.worn.empty()) {
            Bytes seals(game::ItemRecord::kSealIds.kCount, 0);
            seals[0] = c.weaponSeal;
            Mem().SetBytes(game.Record(400) + game::ItemRecord::kSealIds.Offset(), seals);
        }
        ExpectSameAs([&] { NewTurn(); }, spans, [&] {
            game::PatchScript6020(2, 1, c.script6020, 1);
            game::PatchBraceletSites(96, c.bracelet96);
            game::PatchBraceletSites(83, c.bracelet83);
            game::ApplySealPatches(55, c.seal55);
            game::PatchBraceletSites(86, c.bracelet86);
            game::PatchBraceletSites(95, c.bracelet95);
            game::PatchBraceletSites(81, c.bracelet81);
            game::PatchScript5B23(c.script5B23);
            game::ApplySealPatches(89, c.sleep);
            game::PatchScript75CE(kKeep, kKeep, c.sleep == 1 ? 1 : 8, 1);
            game::PatchScript613A(kKeep, kKeep, kKeep, c.script613A);
        }, false);
    }
}

TEST_F(AllstarTurnPatches, MainTestsOnTheNewTurn) {
    const std::vector<Span> spans{{0x10000, 0x30}};
    // Floor 20 once the first golden room was found: its last treasure floor.
    SetFound(true);
    StartFloor(20);
    ASSERT_TRUE(Hack().IsLastTreasureFloor());
    ExpectSameAs([&] { NewTurn(); }, spans, [] { game::PatchMain10009(true); });

    // From the golden room's test, which the other floors put back.
    SetFound(false);
    StartFloor(20);
    Run([] { game::PatchMain10009(true); });
    ExpectSameAs([&] { NewTurn(); }, spans, [] { game::PatchMain1000E(40, 10); });
    StartFloor(85);
    ExpectSameAs([&] { NewTurn(); }, spans, [] { game::PatchMain1000E(10, 1); });
}

}  // namespace
