// ProportionToFloor against the simulated game through the driver: the
// floor start's settings, item data, rows, MAIN bytes and statuses as the
// write log holds them, the hero's start, seal 51 on equipment not worn,
// the enemy flag and the item and trap tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_table.h"
#include "hack/pop_control.h"
#include "hacks/floor/proportion_to_floor.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"
#include "support/synthetic_resource.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;
using Rec = game::MonsterStatusRecord;

// Kinds and traps the tables take out, and one of each they keep.
constexpr std::uint16_t kRemovedKinds[] = {17, 18, 27, 198, 206, 223, 215, 370, 394};
constexpr std::uint16_t kKeptKind = 147;
constexpr std::uint8_t kRemovedTraps[] = {29, 20, 18};
constexpr std::uint8_t kKeptTrap = 11;

class ProportionToFloorTest : public HakujaHackTest<hacks::VeyraHackProportionToFloor, 23> {
protected:
    using Proportion = hacks::VeyraHackProportionToFloor;

    // The bytes at `at` as the logged writes left them; -1 where none wrote.
    std::vector<int> LoggedBytes(game::GameAddress at, std::uint32_t count) {
        std::vector<int> logged(count, -1);
        for (const auto& [address, bytes] : Writes()) {
            for (std::uint32_t k = 0; k < bytes.size(); ++k) {
                const std::uint32_t offset = address + k - at.Value();
                if (address + k >= at.Value() && offset < count) logged[offset] = bytes[k];
            }
        }
        return logged;
    }
    // The game holds `after` at `at`, every byte that differs from `before`
    // was logged, and every logged byte is the one of `after`.
    void ExpectWritten(game::GameAddress at, const Bytes& before, const Bytes& after) {
        const std::vector<int> logged = LoggedBytes(at, static_cast<std::uint32_t>(after.size()));
        EXPECT_EQ(Mem().Bytes(at, static_cast<std::uint32_t>(after.size())), after);
        for (std::size_t k = 0; k < after.size(); ++k) {
            if (before[k] != after[k] || logged[k] >= 0) {
                EXPECT_EQ(logged[k], after[k]) << "byte " << k;
            }
        }
    }
    Bytes GameBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    static Bytes LittleEndian(const Words& words) {
        Bytes bytes;
        for (const std::uint16_t word : words) {
            bytes.push_back(static_cast<std::uint8_t>(word & 0xFF));
            bytes.push_back(static_cast<std::uint8_t>(word >> 8));
        }
        return bytes;
    }

private:
    // Room for every trap row and one list per item pop type: no write-out
    // of the tables draws.
    static constexpr std::size_t kTrapRows = 40;
    static constexpr std::uint8_t kUnlistedFloor = 150;
    // The removed kinds in a floor list and a shop beside a kept one; the
    // removed traps beside a kept one.
    DungeonBlockSpec PlayBlock() const override {
        DungeonBlockSpec spec = DeepDungeonSpec(23);
        spec.traps.resize(kTrapRows, {kUnlistedFloor, 1, 1, 1});
        OneItemListPerPopType(spec, 1, 1);
        std::vector<PopEntrySpec> entries{{5, kKeptKind}};
        for (const std::uint16_t kind : kRemovedKinds) entries.push_back({5, kind});
        spec.items.lists[0] = entries;
        spec.shops.lists[0] = entries;
        spec.traps[0] = {1, 99, 5, kKeptTrap};
        for (std::size_t k = 0; k < std::size(kRemovedTraps); ++k) spec.traps[k + 1] = {1, 99, 5, kRemovedTraps[k]};
        return spec;
    }
};

// The floor start: the settings +354, +358 and +362 at min(floor number,
// 100) and the words after them 0 in one write; EE 0F 00 at +22 of the
// eight kinds' item data; section-3 values 1-3 and 10-13 and section-4
// values 0, 2, 5 and 12 cleared in every row, the others kept; the MAIN
// test of 0x7011 always true and the three comparisons at 100.
TEST_F(ProportionToFloorTest, FloorStartWritesSettingsItemDataRowsAndComparisons) {
    constexpr std::uint16_t kItemDataKinds[] = {129, 130, 131, 134, 145, 173, 174, 175};
    struct Case {
        std::uint16_t floor;
        std::uint16_t setting;
    };
    for (const Case c : {Case{150, 100}, Case{7, 7}, Case{100, 100}}) {
        SCOPED_TRACE(c.floor);
        Play(c.floor > 1 ? c.floor - 1 : 1);
        const game::GameAddress words = DungeonStateAt(game::DungeonStateRecord::kWords350.Offset());
        SetCountWords({0x1111, 0x2222, 3, 4, 5, 6, 7, 8});
        for (const std::uint16_t kind : kItemDataKinds) {
            Mem().SetBytes(Block() + game::ItemDataEntryOf(kind)->Value() + 22, Bytes{1, 2, 3});
        }
        const std::uint32_t sites[] = {0x10009, 0xFF79, 0x11F79, 0x1246E};
        std::vector<Bytes> siteBytes;
        for (const std::uint32_t site : sites) siteBytes.push_back(GameBytes(site, site == 0x10009 ? 6 : 1));
        std::vector<Words> section3;
        std::vector<Words> section4;
        Run([&] {
            section3 = SectionRows(Mem(), game::kSection3, 3, 17);
            section4 = SectionRows(Mem(), game::kSection4, 2, 17);
        });
        for (Words& row : section3) {
            for (const std::size_t at : {1, 2, 3, 10, 11, 12, 13}) row[at] = 0;
        }
        for (Words& row : section4) {
            for (const std::size_t at : {0, 2, 5, 12}) row[at] = 0;
        }

        StartFloor(c.floor);
        const std::uint16_t v = c.setting;
        ExpectWritten(words, LittleEndian({0x1111, 0x2222, 3, 4, 5, 6, 7, 8}),
                      LittleEndian({0x1111, 0x2222, v, 0, v, 0, v, 0}));
        for (const std::uint16_t kind : kItemDataKinds) {
            SCOPED_TRACE(kind);
            ExpectWritten(Block() + game::ItemDataEntryOf(kind)->Value() + 22, {1, 2, 3}, {0xEE, 0x0F, 0x00});
        }
        EXPECT_EQ(SectionRows(Mem(), game::kSection3, 3, 17), section3);
        EXPECT_EQ(SectionRows(Mem(), game::kSection4, 2, 17), section4);
        ExpectWritten(Block() + sites[0], siteBytes[0], {0x15, 0x10, 0x00, 0x00, 0x00, 0x00});
        for (std::size_t k = 1; k < std::size(sites); ++k) ExpectWritten(Block() + sites[k], siteBytes[k], {100});
    }
}

// The 121 listed monsters are stored as they are; シューベル, メンベルス and
// ベルトーベン take マムル's words +2, +8, +10, +12 and +16, seven others its
// damage reaction +4; the game's table holds them after the floor start.
TEST_F(ProportionToFloorTest, StoredStatusesAtTheFloorStart) {
    Proportion& hack = Play(9);
    StartFloor(10);
    EXPECT_EQ(hack.monsterStatus.Statuses().size(), 131u);
    struct Case {
        int id;
        std::vector<game::StatusWord> fromMamul;
    };
    const std::vector<game::StatusWord> routines{Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12,
                                                 Rec::kRoutine16};
    const Case cases[] = {
        {169, {}},          {177, {}},          {184, {}},          {216, {}},          {237, {}},
        {258, {}},          {304, {}},          {328, {}},          {178, routines},    {180, routines},
        {191, {Rec::kRoutine4}}, {239, {Rec::kRoutine4}}, {271, {Rec::kRoutine4}}, {217, {Rec::kRoutine4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ExpectedStatus expected(c.id);
        for (const game::StatusWord word : c.fromMamul) expected.From({word}, 200);
        EXPECT_TRUE(hack.monsterStatus.Statuses().contains(game::Monster(c.id)));
        EXPECT_EQ(StatusRecordInGame(game, game::Monster(c.id)), expected.record);
    }
    for (const int unlisted : {171, 173, 181, 203, 259, 286, 305, 329}) {
        EXPECT_FALSE(hack.monsterStatus.Statuses().contains(game::Monster(unlisted))) << unlisted;
    }
}

// Up to total turn 1 maximum HP and HP below 35 rise to 35, a level of 1
// becomes 5 and an experience of 0 becomes 100; anything else is kept.
TEST_F(ProportionToFloorTest, TheHeroStartsStronger) {
    struct Case {
        std::string what;
        std::uint32_t totalTurns;
        std::uint16_t maxHp, hp;
        std::uint8_t level;
        std::uint32_t experience;
        std::uint16_t expectedMaxHp, expectedHp;
        std::uint8_t expectedLevel;
        std::uint32_t expectedExperience;
    };
    const Case cases[] = {
        {"a new hero", 0, 15, 15, 1, 0, 35, 35, 5, 100},
        {"turn 1", 1, 34, 20, 1, 0, 35, 35, 5, 100},
        {"strong already", 1, 40, 40, 3, 5, 40, 40, 3, 5},
        {"HP alone low", 0, 40, 12, 2, 7, 40, 35, 2, 7},
        {"experience alone", 0, 35, 35, 4, 0, 35, 35, 4, 100},
        {"turn 2", 2, 15, 15, 1, 0, 15, 15, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Play(1);
        SetTotalTurns(c.totalTurns);
        SetHeroU16(CharaRecord::kMaxHp.Offset(), c.maxHp);
        SetHeroU16(CharaRecord::kHp.Offset(), c.hp);
        SetHeroU8(CharaRecord::kLevel.Offset(), c.level);
        SetHeroU8(CharaRecord::kLevel.Offset() + 1, 0x40);
        Mem().Set(HeroAt(0) + CharaRecord::kExperience, c.experience);
        NewTurn(11);
        EXPECT_EQ(HeroU16(CharaRecord::kMaxHp.Offset()), c.expectedMaxHp);
        EXPECT_EQ(HeroU16(CharaRecord::kHp.Offset()), c.expectedHp);
        EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kLevel.Offset())), c.expectedLevel);
        EXPECT_EQ(Mem().U8(HeroAt(CharaRecord::kLevel.Offset() + 1)), 0x40);
        EXPECT_EQ(Mem().Get(HeroAt(0) + CharaRecord::kExperience), c.expectedExperience);
    }
}

// Seal 51 stays on the worn weapon and shield and leaves them once taken
// off, the other seals moved up; a bracelet and a sword without it stay.
TEST_F(ProportionToFloorTest, SealFiftyOneLeavesEquipmentNotWorn) {
    constexpr std::uint32_t kWeapon = 400;
    constexpr std::uint32_t kShield = 401;
    constexpr std::uint32_t kLoose = 310;
    constexpr std::uint32_t kBracelet = 311;
    Play(5);
    WearKinds(game, {3, 50});
    for (const std::uint32_t index : {kWeapon, kShield}) {
        Mem().Set(Item(index) + ItemRecord::kSealCapacity, 8);
        SetSeals({51, 4, 51, 7}, index);
    }
    PlaceKnownItem(1, 0, kLoose).Set(ItemRecord::kSealCapacity, 8);
    SetSeals({4, 7}, kLoose);
    PlaceKnownItem(85, 0, kBracelet);
    SetSeals({51}, kBracelet);
    NewTurn(11);
    for (const std::uint32_t index : {kWeapon, kShield}) {
        EXPECT_EQ(Mem().Bytes(Item(index) + ItemRecord::kSealIds.Offset(), 4), (Bytes{51, 4, 51, 7})) << index;
    }
    const game::ObjRecordBuffer loose = ReadRecord(kLoose);
    const game::ObjRecordBuffer bracelet = ReadRecord(kBracelet);

    WearKinds(game, {});
    NewTurn(12);
    for (const std::uint32_t index : {kWeapon, kShield}) {
        SCOPED_TRACE(index);
        EXPECT_EQ(Mem().Bytes(Item(index) + ItemRecord::kSealIds.Offset(), 4), (Bytes{4, 7, 0, 0}));
        EXPECT_EQ(ItemValue(ItemRecord::kSealCount, index), 2);
    }
    EXPECT_EQ(ReadRecord(kLoose), loose);
    EXPECT_EQ(ReadRecord(kBracelet), bracelet);
}

// Species 73-132 and the bosses get bit 0x20 of +101 once; a flagged one
// is not written again; species 72, the companions, 134 and 172 stay.
TEST_F(ProportionToFloorTest, EnemiesAndBossesAreFlaggedOnce) {
    struct Case {
        std::uint16_t species;
        std::uint8_t flags;
        std::uint8_t expected;
    };
    const Case cases[] = {
        {73, 0x01, 0x21}, {100, 0x00, 0x20}, {132, 0x00, 0x20}, {133, 0x00, 0x20}, {171, 0x80, 0xA0},
        {72, 0x00, 0x00}, {5, 0x00, 0x00},   {134, 0x00, 0x00}, {172, 0x00, 0x00}, {100, 0x20, 0x20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.species);
        Play(5);
        PlaceMonster(c.species, 1).Set(CharaRecord::kFlagByte101, c.flags);
        NewTurn(11);
        EXPECT_EQ(Mem().U8(Item() + CharaRecord::kFlagByte101.Offset()), c.expected);
        if (c.expected == c.flags) {
            EXPECT_FALSE(RecordWritten());
        }
        NewTurn(12);
        EXPECT_FALSE(RecordWritten());
    }
}

// Nine kinds leave every floor list and shop, three traps the trap table;
// the others stay.
TEST_F(ProportionToFloorTest, ItemsAndTrapsLeaveTheTables) {
    Proportion& hack = Play(5);
    Run({&hack::VeyraHack::SetItemPopControlData, &hack::VeyraHack::SetTrapPopControlData});
    const auto kinds = [](const hack::PopTable& table) {
        std::vector<std::uint16_t> ids;
        for (const hack::PopData& entry : table) ids.push_back(entry.id);
        return ids;
    };
    for (const int popType : {0, 15}) {
        SCOPED_TRACE(popType);
        ASSERT_NE(hack.itemPop.GetTable(popType), nullptr);
        EXPECT_EQ(kinds(*hack.itemPop.GetTable(popType)), std::vector<std::uint16_t>{kKeptKind});
    }
    const std::vector<std::uint16_t> traps = kinds(hack.trapPop.table);
    EXPECT_NE(std::ranges::find(traps, kKeptTrap), traps.end());
    for (const std::uint16_t trap : kRemovedTraps) {
        EXPECT_EQ(std::ranges::find(traps, trap), traps.end()) << trap;
    }
}

}  // namespace
}  // namespace sim
