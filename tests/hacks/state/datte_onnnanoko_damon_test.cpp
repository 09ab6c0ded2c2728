// DatteOnnnanokoDamon against the simulated game through the driver and the
// per-object pass: the hero caps, the item rules, the held items drawn again,
// the starting shield, the staffs, the seal effects, the staff kinds and the
// pop tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "datte_onnnanoko_damon_fixture.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_record.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_table.h"
#include "hack/item_pop_control.h"
#include "items/original_item_staff.h"
#include "support/hero_inventory.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Most tests here place a thing and then call Pass or NewTurn with scripted draws. Pass shows what
// happens at first sight of it, NewTurn what happens when the turn count moves on, and several
// rules differ between the two.
class Datte : public sim::DatteOnnnanokoDamonTest {
protected:
    // The item record of inventory entry `row`.
    std::uint32_t InventoryItem(std::uint32_t row) {
        // Zero means that the entry is empty, so check the result before using it as an address.
        return Mem().Get(sim::HeroInventory(game) + game::HeroInventoryRecord::kItems[row]);
    }
};

// --- Hero.

TEST_F(Datte, HeroCapsLowerTheMaximumThenTheValue) {
    struct Case {
        std::uint16_t hp, maxHp, strength, maxStrength, fullness, maxFullness;
        std::uint16_t wantHp, wantMaxHp, wantFullness, wantMaxFullness;
    };
    // The first row is above the caps, the second below them and the third exactly on them. 580 of
    // 620 HP becomes 500 of 500 and 90 of 100 fullness becomes 70 of 70, while 380 of 400 stays.
    // Strength has a cap of 0, so 3 of 8 drops to 0 of 0.
    const Case cases[] = {
        {580, 620, 3, 8, 90, 100, 500, 500, 70, 70},
        {380, 400, 0, 0, 50, 60, 380, 400, 50, 60},
        {500, 500, 0, 0, 70, 70, 500, 500, 70, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.maxHp);
        SetHero(CharaRecord::kHp, c.hp);
        SetHero(CharaRecord::kMaxHp, c.maxHp);
        SetHero(CharaRecord::kStrength, c.strength);
        SetHero(CharaRecord::kMaxStrength, c.maxStrength);
        SetHero(CharaRecord::kFullness, c.fullness);
        SetHero(CharaRecord::kMaxFullness, c.maxFullness);
        Pass();
        EXPECT_EQ(Hero(CharaRecord::kHp), c.wantHp);
        EXPECT_EQ(Hero(CharaRecord::kMaxHp), c.wantMaxHp);
        EXPECT_EQ(Hero(CharaRecord::kStrength), 0);
        EXPECT_EQ(Hero(CharaRecord::kMaxStrength), 0);
        EXPECT_EQ(Hero(CharaRecord::kFullness), c.wantFullness);
        EXPECT_EQ(Hero(CharaRecord::kMaxFullness), c.wantMaxFullness);
    }
    // Nothing above the caps: the hero's record is not written.
    Pass();
    EXPECT_FALSE(RecordWritten(game::ObjTable::kHeroRecord));
}

// --- Items.

TEST_F(Datte, FoundShieldsGetTheirCapacityAndStrength) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t capacity;
        std::uint16_t strength;
    };
    for (const Case c : {Case{55, 10, 3}, Case{45, 6, 7}, Case{71, 4, 12}}) {
        SCOPED_TRACE(c.kind);
        // Number 0, capacity 3 and strength 9 differ from all the wanted values, so each later
        // match is a real write.
        PlaceItem(c.kind, 0).Set(ItemRecord::kSealCapacity, 3).Set(ItemRecord::kBaseStrength, 9);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacity);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 1);
        // The first pass sets capacity and number but leaves the strength at 9; that follows at
        // the next turn.
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 9);
        NewTurn(11);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
        // The number went from 0 to 1 when the shield was first seen. Still 1 here, so the new
        // turn does not add to it again.
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 1);
        // Moves the turn count off 11, so that NewTurn(11) in the next round is a change of turn
        // again.
        NewTurn(10);
    }
}

// Kind 50 has no capacity and strength of its own in the test above. It is placed as already
// known, so the cut from 75 to 60, look 19 and the identified flag come from the new turn and not
// from first sight.
TEST_F(Datte, OtherShieldsAreMarkedAndEveryShieldNumberIsCut) {
    PlaceKnownItem(50, 75);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 60);
    EXPECT_EQ(ItemValue(ItemRecord::kLook), 19);
    EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
}

// The shield is kind 55, which gets capacity 10 and strength 3 when found. The one handed out at
// the start must escape that rule and keep 3, 5 and number 0, also after a new turn.
TEST_F(Datte, StartingShieldKeepsCapacity3AndGetsStrength5) {
    sim::EmptyInventory(game, sim::EquipmentToo::kYes);
    EXPECT_EQ(RunAddHaveItem(), 1);
    // The second entry is still empty, so a single item was handed out.
    EXPECT_EQ(InventoryItem(1), 0u);
    const std::uint32_t shield = InventoryItem(0);
    // The lambda below reads through this address, so a zero must end the test here.
    ASSERT_NE(shield, 0u);
    const auto value = [&](auto field) { return Mem().Get(game::GameAddress(shield) + field); };
    EXPECT_EQ(value(ItemRecord::kKind), 55);
    EXPECT_EQ(value(ItemRecord::kSealCapacity), 3);
    EXPECT_NE(value(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    NewTurn(11);
    EXPECT_EQ(value(ItemRecord::kSealCapacity), 3);
    EXPECT_EQ(value(ItemRecord::kBaseStrength), 5);
    EXPECT_EQ(value(ItemRecord::kNumber), 0);
}

// Filling every entry with the same record is enough, since the entries just have to be non-zero.
// The routine still answers 1, so its result does not tell whether a shield was given; the empty
// write list does.
TEST_F(Datte, NoStartingShieldIntoAFullInventory) {
    const std::uint32_t taken = game.Record(301).Value();
    for (std::uint32_t row = 0; row < game::HeroInventoryRecord::kItems.kCount; ++row) {
        sim::SetInventoryEntry(game, row, taken);
    }
    EXPECT_EQ(RunAddHaveItem(), 1);
    EXPECT_TRUE(Writes().empty());
}

TEST_F(Datte, NewItemsOfTheRules) {
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        game::ObjField<std::uint16_t> field;
        std::int64_t want;
    };
    // Bracelet 100: durability 50 + R(20); pot 399: 3 + R(3) free room; staffs 359, 366: 3 more charges.
    const std::vector<Case> cases = {
        {100, 0, {19}, ItemRecord::kDurability, 69},
        {100, 0, {0}, ItemRecord::kDurability, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlaceItem(c.kind, c.number);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(c.field), c.want);
    }
    // A second table is needed because the number is a 32-bit field and the durability a 16-bit
    // one, so one field member cannot name both.
    struct NumberCase {
        std::uint16_t kind;
        std::int32_t number;
        std::vector<int> draws;
        std::int32_t want;
    };
    // Pot 399 draws 2 and gets 3 + 2 = 5. The staffs need no draw: 4 + 3 = 7 and 2 + 3 = 5.
    for (const NumberCase& c : {NumberCase{399, 0, {2}, 5}, NumberCase{359, 4, {}, 7}, NumberCase{366, 2, {}, 5}}) {
        SCOPED_TRACE(c.kind);
        PlaceItem(c.kind, c.number);
        Pass(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.want);
    }
    // Kind 181 is identified at first sight, without waiting for a new turn.
    PlaceItem(181);
    Pass();
    EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
    // A known staff keeps its charges.
    PlaceKnownItem(366, 2);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2);
}

TEST_F(Datte, NewTurnRules) {
    PlaceKnownItem(131, 5);
    // A plain pass leaves a known item's number at 5; the cut to 1 takes a change of turn.
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
    NewTurn(11);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 1);

    PlaceKnownItem(150).Set(ItemRecord::kLook, 3);
    NewTurn(12);
    EXPECT_EQ(ItemValue(ItemRecord::kLook), 19);

    PlaceKnownItem(100).Set(ItemRecord::kDurability, 10);
    // The staff kinds draw three first.
    NewTurn(13, {0, 0, 0, 7});
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 57);

    // Number 8 is brought down to 5, the most a new pot can get from 3 + R(3).
    PlaceKnownItem(399, 8);
    NewTurn(14);
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
}

// A redraw equal to the old durability still counts as a change of the lying item.
TEST_F(Datte, BraceletRedrawRaisesTheFloorStateCounter) {
    const auto counter = game.Record(kFloorStateRecord) + game::FloorStateRecord::kCounter;
    // Starting from 4 makes a single rise to 5 visible. The stored 57 equals the redraw of 50 + 7,
    // so comparing old and new durability could not have raised the counter.
    Mem().Set(counter, 4);
    PlaceKnownItem(100).Set(ItemRecord::kDurability, 57);
    // The staff kinds draw three first.
    NewTurn(11, {0, 0, 0, 7});
    EXPECT_EQ(ItemValue(ItemRecord::kDurability), 57);
    EXPECT_EQ(Mem().Get(counter), 5);
}

// --- Held items.

class DatteHeld : public Datte {
protected:
    // All tests of this fixture share this one item. The hack rewrites it in place, so a test with
    // several cases must set kind and number again if it relies on the starting values.
    const game::GameAddress held = game.Item(301).Kind(129).Number(5).Address();

    // Monster `id` at its level, its level stamp `levelStamp`, holding `held`.
    sim::CharaBuilder PlaceHolder(std::uint32_t id, std::uint16_t levelStamp) {
        // Family and level come from the monster id, and the entry is dereferenced unchecked, so
        // pass an id that the index table has.
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(id);
        const std::vector<game::GameAddress> items{held};
        // A stamp that differs from the level makes the pass treat the monster as new or levelled;
        // an equal one makes it a known monster.
        return PlaceMonster(entry.family, entry.level).Holding(items).Set(CharaRecord::kLevelAtCreation, levelStamp);
    }
    std::uint16_t HeldKind() { return Mem().Get(held + ItemRecord::kKind); }
    std::int32_t HeldNumber() { return Mem().Get(held + ItemRecord::kNumber); }
};

TEST_F(DatteHeld, TheRowsOfTheFourMonsters) {
    struct Case {
        std::uint32_t id;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t number;
    };
    // The results fit chances tried in order, with a 0 taking the entry. For 197, a first 0 gives
    // 366 with number 6 plus the second draw, so {0, 4} gives 10; {1, 0} gives 220; with no 0 at
    // all it is 129 with 30. Monster 199 has one more step: {1, 0, 2} gives 365, {4, 3, 0} gives
    // 145.
    const Case cases[] = {
        {197, {0, 4}, 366, 10}, {197, {1, 0}, 220, 0}, {197, {3, 2}, 129, 30}, {197, {0, 0}, 366, 6},
        {196, {3, 2}, 129, 20}, {198, {1, 0}, 145, 10}, {198, {2, 1}, 129, 20}, {199, {1, 0, 2}, 365, 5},
        {199, {4, 3, 0}, 145, 15}, {199, {1, 1, 1}, 129, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " " << c.kind);
        PlaceHolder(c.id, 0);
        Pass(c.draws);
        // All scripted draws must be used up, which pins how many draws a row costs as well as
        // what it gives.
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(HeldKind(), c.kind);
        EXPECT_EQ(HeldNumber(), c.number);
        // The monster still holds the same item record: kind and number were changed in it and no
        // new item was made.
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kHeldItems[0]), held.Value());
    }
}

// One draw when the monster is first seen and after each level change, as the driver stamps its level then; a
// monster whose word +410 is set is not stamped, so it draws on every pass.
TEST_F(DatteHeld, DrawnWhenFirstSeenAndAfterEachLevelChange) {
    // Both levels of family 86 share id 197 and so the same rows. The levelled cases therefore
    // test the change of level alone, not a change of monster.
    static_assert(game::MonsterIdOfFamilyLevel(86, 1) == 197 && game::MonsterIdOfFamilyLevel(86, 2) == 197);
    struct Case {
        const char* what;
        std::uint16_t level, levelStamp, word410;
        bool drawsAgain;
    };
    const Case cases[] = {
        {"stamped at its level", 1, 1, 0, false},
        {"freshly placed", 1, 0, 0, false},
        {"levelled", 2, 1, 0, false},
        {"levelled, +410 set", 2, 1, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case may have rewritten the shared item, so it goes back to 129 with 5, a
        // pair that neither scripted draw produces.
        Mem().Set(held + ItemRecord::kKind, 129);
        Mem().Set(held + ItemRecord::kNumber, 5);
        PlaceHolder(197, c.levelStamp).Level(c.level).Set(CharaRecord::kStatusCounters[5], c.word410);
        const bool drawsFirst = c.levelStamp != c.level;
        // Two zeros give 366 with 6 if the pass draws. If it does not, both draws are left over
        // and the item keeps 129 with 5.
        Pass({0, 0});
        EXPECT_EQ(drawsLeft, drawsFirst ? 0u : 2u);
        EXPECT_EQ(HeldKind(), drawsFirst ? 366 : 129);
        EXPECT_EQ(HeldNumber(), drawsFirst ? 6 : 5);
        const std::uint16_t firstKind = HeldKind();
        const std::int32_t firstNumber = HeldNumber();
        // The second script {1, 1} would give 129 with 30, unlike the first result, so an unwanted
        // redraw cannot go unnoticed. Just the monster with +410 set uses it, because its stamp
        // still lags behind its level.
        Pass({1, 1});
        EXPECT_EQ(drawsLeft, c.drawsAgain ? 0u : 2u);
        EXPECT_EQ(HeldKind(), c.drawsAgain ? 129 : firstKind);
        EXPECT_EQ(HeldNumber(), c.drawsAgain ? 30 : firstNumber);
    }
}

TEST_F(Datte, ALevelledMonsterHoldingNothingIsLeftAlone) {
    // Level 2 against stamp 1 would cause a redraw if it held something. With empty slots no draw
    // may be spent and no item may appear.
    PlaceMonster(87, 2).Set(CharaRecord::kLevelAtCreation, 1);
    Pass({0, 0});
    EXPECT_EQ(drawsLeft, 2u);
    for (std::uint32_t slot = 0; slot < CharaRecord::kHeldItems.kCount; ++slot) {
        EXPECT_EQ(Mem().Get(game.Record(kRecord) + CharaRecord::kHeldItems[slot]), 0u);
    }
}

// --- Registrations.

TEST_F(Datte, TheTwoStaffsAreRegistered) {
    const auto& items = hack.OriginalItems();
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].itemKind, 381);
    EXPECT_EQ(items[1].itemKind, 383);
    // The entries hold base pointers, so the casts check which class was registered for each kind,
    // and the null check must come before the fields are read.
    EXPECT_NE(dynamic_cast<const items::OriginalItemStaffFukoutane*>(items[0].item.get()), nullptr);
    const auto* damage = dynamic_cast<const items::OriginalItemStaffDamage*>(items[1].item.get());
    ASSERT_NE(damage, nullptr);
    EXPECT_EQ(damage->routineId, 4076);
    EXPECT_EQ(damage->damage, 150);
    for (const auto& item : items) {
        EXPECT_EQ(item.firstFloor, 1);
        EXPECT_EQ(item.lastFloor, 9999);
    }
}

// --- New turns.

// Seals 83 and 51 answer the equipped count plus one and plus two.
TEST_F(Datte, SealEffectsActAsIfMoreWereEquipped) {
    // Collects the answer byte, four bytes into each site that queries the seal, so all sites of a
    // seal are checked and not just one.
    const auto answers = [&](std::uint8_t seal) {
        std::vector<int> values;
        for (const game::DataOffset site : game::SealQuerySites(seal)) values.push_back(Data(site.Value() + 4, 1)[0]);
        return values;
    };
    // With no sites the loops below would check nothing and pass.
    ASSERT_FALSE(game::SealQuerySites(83).empty());
    ASSERT_FALSE(game::SealQuerySites(51).empty());
    const game::GameAddress weapon = game.Item(400).Kind(3).Seals({83, 51}).InInventory(0).Address();
    const game::GameAddress shield = game.Item(401).Kind(46).Seals({83}).InInventory(1).Address();
    struct Case {
        std::vector<game::GameAddress> worn;
        int seal83;
        int seal51;
    };
    // Nothing worn gives 0 + 1 and 0 + 2. The weapon alone carries both seals: 1 + 1 = 2 and 1 + 2
    // = 3. The shield adds a second 83, so 2 + 1 = 3, while 51 stays at 3.
    for (const Case& c : {Case{{}, 1, 2}, Case{{weapon}, 2, 3}, Case{{weapon, shield}, 3, 3}}) {
        SCOPED_TRACE(c.worn.size());
        for (std::uint32_t slot = 0; slot < 2; ++slot) {
            // Slots beyond the case's list are cleared to 0, so a piece left from an earlier case
            // is not counted.
            Mem().Set(sim::HeroInventory(game) + game::HeroInventoryRecord::kEquipment[slot],
                      slot < c.worn.size() ? c.worn[slot].Value() : 0u);
        }
        // Each case has its own turn, 11, 12 or 13, because the answers are rewritten when the
        // turn changes.
        NewTurn(static_cast<std::uint16_t>(11 + c.worn.size()));
        for (const int v : answers(83)) EXPECT_EQ(v, c.seal83);
        for (const int v : answers(51)) EXPECT_EQ(v, c.seal51);
    }
}

TEST_F(Datte, StaffKindsAreDrawnOnEveryNewTurn) {
    const Bytes level1 = Pristine(0x27525, 2);
    // Draws: rest first, then level 2, then level 1.
    NewTurn(11, {2, 1, 0});
    EXPECT_EQ(Data(0x27525, 2), level1);
    EXPECT_EQ(Data(0x27540, 2), (Bytes{0x01, 0x69}));
    EXPECT_EQ(Data(0x27551, 2), (Bytes{0x01, 0x7F}));
    NewTurn(12, {0, 0, 0});
    EXPECT_EQ(Data(0x27540, 2), (Bytes{0x01, 0x62}));
    EXPECT_EQ(Data(0x27551, 2), (Bytes{0x01, 0x7D}));
}

// --- Pop tables.

TEST_F(Datte, PopTablesReplaceAndAddRows) {
    Run({&hack::VeyraHack::SetMonsterPopControlData, &hack::VeyraHack::SetTrapPopControlData});
    // Turns a monster type into its kind and level and gathers the matching rows of table 0 in
    // table order, so a test can compare the full list or just its end.
    const auto rowsOf = [&](int type) {
        std::vector<std::array<int, 3>> rows;
        const game::Monster key(type);
        for (const auto& row : *hack.monsterPop.GetTable(0)) {
            if (row.id == key.kind && row.level == key.level) {
                rows.push_back({row.firstFloor, row.floorCount, row.popNumber});
            }
        }
        return rows;
    };
    using Rows = std::vector<std::array<int, 3>>;
    EXPECT_EQ(rowsOf(188),
              (Rows{{25, 5, 1}, {30, 1, 5}, {36, 2, 1}, {38, 1, 5}, {56, 5, 10}, {61, 2, 5}, {63, 3, 10}}));
    // Rows hold a first floor and a count, not a last floor: 3 with 97 floors runs to floor 99.
    EXPECT_EQ(rowsOf(209), (Rows{{3, 97, 1}}));
    EXPECT_EQ(rowsOf(303), (Rows{{20, 5, 4}}));
    // Looks at the last row alone: this one is added after whatever rows 198 has before it.
    EXPECT_EQ(rowsOf(198).back(), (std::array<int, 3>{17, 2, 5}));
    for (const auto& row : *hack.trapPop.GetTable(0)) EXPECT_NE(row.id, 26);
}

// Every item and shop list holds 390, 131 and 45 at 40, loaded in kind order: 390 is fixed at 10 before it becomes
// 567, 131 is removed, 45 weighs 80%, and 374 joins three tables.
TEST_F(Datte, ItemPopEditsInOrder) {
    sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
    for (auto* lists : {&spec.items.lists, &spec.shops.lists}) {
        for (auto& list : *lists) list = {{40, 390}, {40, 131}, {40, 45}};
    }
    // This is a second selection of the hack, in the block just built. Use `datte` from here on,
    // not the fixture's `hack`.
    auto& datte = SelectIn<hacks::VeyraHackDatteOnnnanokoDamon>(spec, 10);
    datte.SetItemPopControlData();
    using Pops = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
    int tables = 0;
    for (int table = 0; table < hack::ItemPopControl::kPopTypeCount; ++table) {
        SCOPED_TRACE(table);
        if (datte.itemPop.GetTable(table) == nullptr) continue;
        ++tables;
        // 45 weighs 40 x 80% = 32. 567 stands where 390 was, with the fixed 10; renaming first
        // would leave no 390 for that fixing to find.
        Pops expected{{45, 32}, {567, 10}};
        if (table == 9 || table == 15 || table == 25) expected.emplace_back(374, 20);
        Pops held;
        for (const hack::PopData& entry : *datte.itemPop.GetTable(table)) held.emplace_back(entry.id, entry.popNumber);
        EXPECT_EQ(held, expected);
    }
    // Tables that do not exist are skipped above, so this makes sure that more were compared than
    // the three that get 374.
    EXPECT_GT(tables, 3);
}

}  // namespace
