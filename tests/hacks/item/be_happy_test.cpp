// BeHappy!!: changed items turning happy or unhappy, the しあわせ草の杖 made
// of seals, fixed shield strengths, ケンゴウ and experience, the staffs the
// monsters wave, the starting bracelets and the appearance tables, through
// the real selection, driver and per-object pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/seals.h"
#include "hack/item_pop_control.h"
#include "hacks/item/be_happy.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "items/original_item_staff.h"
#include "support/custom_item_checks.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using BeHappy = hacks::VeyraHackBeHappy;
using game::CharaRecord;
using game::ItemRecord;

class BeHappyTest : public HakujaHackTest<BeHappy> {
protected:
    static constexpr std::uint16_t kTurns = 10;
    // The record next to the item's own, so that a pot and the item inside it can exist at the
    // same time.
    static constexpr std::uint32_t kPot = kRecord + 1;

    // Selected on floor 30, its start ticked at turn 1; the counter then at
    // kTurns, seen by a plain tick, so that the next driver tick is neither a
    // floor start nor a new turn.
    BeHappy& PlayQuiet() {
        BeHappy& hack = Play(30, 1);
        DriverTick();
        SetTurns(kTurns);
        Tick();
        return hack;
    }
    // A known item that the game changed from `was` into `kind`.
    ItemBuilder PlaceChangedItem(std::uint16_t kind, std::uint16_t was, std::uint32_t index = kRecord) {
        // An item counts as changed when its kind differs from its stamps. Both stamps therefore
        // get the old kind, and the category is set to fit the new one.
        return PlaceKnownItem(kind, 1, index)
            .Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind))
            .Set(ItemRecord::kKindStamp, was)
            .Set(ItemRecord::kKindStampCopy, was);
    }
    // The record as the game holds it, with `edit` run on it in a tick and
    // the pass's stamp of its kind.
    template <typename Edit>
    game::ObjRecordBuffer Expected(Edit edit, std::uint32_t index = kRecord) {
        // Works on a copy, so the edit does not reach the game's record. Call it before the tick
        // under test, because it starts from the record as it stands at that moment.
        game::ObjRecordBuffer record = ReadRecord(index);
        const game::ObjView view(record);
        Run([&] { edit(view); });
        // The stamps are set after the edit and so carry the final kind, whether or not the edit
        // changed it.
        view.Set(ItemRecord::kKindStamp, view[ItemRecord::kKind]);
        view.Set(ItemRecord::kKindStampCopy, view[ItemRecord::kKind]);
        return record;
    }
    // The hero's equipment slot (0 weapon, 1 shield) holds the record, or nothing.
    void Equip(std::uint32_t slot, std::uint32_t index) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        // The slot stores the record's address in the game, not its index, and 0 stands for an
        // empty slot.
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], game.Record(index).Value());
    }
    void Unequip(std::uint32_t slot) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[slot], std::uint32_t{0});
    }
    // The text words and own texts zeroed: the registered staff writes its
    // names there after the hooks.
    static game::ObjRecordBuffer WithoutTexts(game::ObjRecordBuffer record) {
        // The record is taken by value, so the caller's copy keeps its texts. Both sides of a
        // comparison must pass through here, otherwise the names written by the staff would make
        // them differ.
        std::fill_n(record.begin() + ItemRecord::kThirdTextAddress.Offset(), 12, 0);
        std::fill_n(record.begin() + ItemRecord::kOwnNameText.Offset(), 100, 0);
        return record;
    }
    std::uint16_t BlockU16BE(std::uint32_t offset) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Block() + offset, 2);
        // High byte first: the bytes 0x01 and 0x62 give 354.
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
};

TEST_F(BeHappyTest, InitRegistersBothStaffs) {
    // These are the same kinds that appear later on: 375 is what the seals turn into, and 384 is
    // among the staffs the monsters wave.
    ExpectItemRegistrations(Play(), {{375, typeid(items::OriginalItemStaffShiawase)},
                                     {384, typeid(items::OriginalItemStaffFukoutane)}});
}

// Draws: the 16-of-256 chance, then the choice by its lowest bit.
TEST_F(BeHappyTest, ChangedItemsTurnIntoShiawaseGrassOrChouFukouSeed) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::uint16_t was;  // 0: never stamped
        std::uint16_t pot;  // 0: lying on the floor
        std::vector<int> draws;
        std::uint16_t wanted;
    };
    // 15 passes the chance and 16 does not, and then an even second draw gives 166 and an odd one
    // 170. The exempt items get draws of 0, which would pass, so it is their kind, stamp or place
    // that keeps them as they are.
    const Case cases[] = {
        {"changed grass at 15, even", 160, 161, 0, {15, 2}, 166},
        {"changed grass at 15, odd", 160, 161, 0, {15, 3}, 170},
        {"changed grass at 16", 160, 161, 0, {16, 0}, 160},
        {"changed sword", 2, 3, 0, {0, 0}, 166},
        {"new grass", 160, 0, 0, {0, 0}, 160},
        {"special weapon", 9, 3, 0, {0, 0}, 9},
        {"shield 60", 60, 61, 0, {0, 0}, 60},
        {"shield 62", 62, 61, 0, {0, 0}, 62},
        {"gitan lying", 566, 160, 0, {0, 0}, 566},
        {"gitan in another pot", 566, 160, 388, {0, 0}, 566},
        {"gitan in a henka pot", 566, 160, 396, {0, 1}, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayQuiet();
        // The cases share the same records, so a pot left by an earlier case has to go before the
        // next item is placed.
        ClearRecord(kPot);
        ItemBuilder item = PlaceChangedItem(c.kind, c.was);
        if (c.was == 0) item.Set(ItemRecord::kKindStamp, 0).Set(ItemRecord::kKindStampCopy, 0);
        if (c.pot != 0) {
            PlaceKnownItem(c.pot, 3, kPot).Contents({Item()});
            // The item needs its own place state as well as its entry in the pot's contents; the
            // two together put it inside.
            item.PlaceState(ItemRecord::kPlaceState32);
        }
        // When the kind should stay, the edit does nothing but the stamps are still expected. An
        // exempt or unlucky item is thus stamped as well and gets no second chance.
        const game::ObjRecordBuffer wanted = Expected([&](game::ObjView view) {
            if (c.wanted != c.kind) {
                ASSERT_TRUE(game::ChangeItemKind(view, c.wanted));
            }
        });
        DriverTick(c.draws);
        EXPECT_EQ(ReadRecord(), wanted);
        // Stamped: the next tick leaves it alone.
        DriverTick({0, 0});
        // Draws of 0 would pass the chance again, so an unwritten record shows that the stamp, and
        // not luck, ended the matter.
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(BeHappyTest, ShiawaseShieldSoldAtAFloorStartMayGetSixSealSlots) {
    struct Case {
        const char* what;
        std::uint8_t place;
        std::uint16_t turns;
        int draw;
        std::uint16_t capacity;
    };
    // Six slots need three things at once: place state 80, a floor start and a draw below 20. A
    // draw of 89 counts as 19 once 70 is taken off, so it succeeds, while 20 just misses.
    const Case cases[] = {
        {"sold, floor start, 19", ItemRecord::kPlaceState80, 1, 19, 6},
        {"sold, floor start, 89 wraps to 19", ItemRecord::kPlaceState80, 1, 89, 6},
        {"sold, floor start, 20", ItemRecord::kPlaceState80, 1, 20, 3},
        {"sold, later turn", ItemRecord::kPlaceState80, kTurns, 0, 3},
        {"carried, floor start", ItemRecord::kPlaceState16, 1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayQuiet();
        PlaceItem(65).PlaceState(c.place).Set(ItemRecord::kSealCapacity, 3);
        // PlayQuiet leaves the counter at kTurns. Setting it to 1 and letting a plain tick see it
        // makes the driver tick below a floor start, while the later turn case stays at 10.
        SetTurns(c.turns);
        Tick();
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacity);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), 65);
    }
}

TEST_F(BeHappyTest, ShieldsGetFixedBaseStrengthsAtATurnChange) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t strength;
    };
    // Shields start at strength 1, which is none of the fixed values. Kind 47 is the control: it
    // has no fixed strength and must still hold 1 after the turn.
    const Case cases[] = {{46, 5}, {66, 5}, {48, 6}, {49, 7}, {50, 9}, {51, 3}, {52, 8}, {56, 8}, {65, 10}, {47, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        PlayQuiet();
        PlaceKnownItem(c.kind).Set(ItemRecord::kBaseStrength, 1);
        // A driver tick within the same turn must leave the strength alone; the value comes with
        // the turn change that follows.
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 1);
        NewTurn(kTurns + 1);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
    }
}

TEST_F(BeHappyTest, FiveSeals70And87MakeAShiawaseStaffOnceTakenOff) {
    struct Case {
        const char* what;
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        bool converted;
    };
    // Seals 70 and 87 count together in any mix, and others may stand between them, as the 3 in
    // the weapon case. An empty first slot prevents the change even though five fitting seals
    // follow it.
    const Case cases[] = {
        {"shield, three 87 and two 70", 47, {87, 70, 87, 70, 87}, true},
        {"weapon, five 70 among others", 2, {70, 3, 70, 70, 70, 70}, true},
        {"four", 47, {70, 87, 70, 87, 3}, false},
        {"first slot empty", 47, {0, 70, 87, 70, 87, 70}, false},
        {"not weapon or shield", 80, {70, 87, 70, 87, 70}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayQuiet();
        // A capacity of 8 has room for the longest seal list used here, which is six.
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, 8).InInventory(0);
        SetSeals(c.seals);
        // Slot 0 takes weapons and slot 1 the rest, so kind 80 also lands in the shield slot,
        // though it is neither.
        const std::uint32_t slot = game::IsWeaponKind(c.kind) ? 0 : 1;
        Equip(slot, kRecord);
        Tick();
        // The seals are complete and the turn changes, but the item is still worn, so nothing may
        // happen yet.
        NewTurn(kTurns + 1);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind) << "while equipped";

        Unequip(slot);
        Tick();
        // Taken off but still in the same turn: the change has to wait for the next turn change.
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind) << "no turn change";

        // Built after the item was taken off and before the turn that changes it. For the
        // unconverted cases the edit returns at once, so their record must stay as it is apart
        // from the stamps.
        const game::ObjRecordBuffer wanted = Expected([&](game::ObjView view) {
            if (!c.converted) return;
            ASSERT_TRUE(game::ChangeItemKind(view, 375));
            game::SetItemNumber(view, 5);
            view.Set(ItemRecord::kFlags, view[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
            game::CompactSeals(view);
            game::RebuildSealBits(view);
            view.Set(ItemRecord::kFlags, view[ItemRecord::kFlags] | ItemRecord::kFlagIdentified);
        });
        // A second turn change is needed, since the first one was spent while the item was
        // equipped.
        NewTurn(kTurns + 2);
        EXPECT_EQ(WithoutTexts(ReadRecord()), WithoutTexts(wanted));
        if (c.converted) {
            // Checked directly as well, because the expected record is built with the same game
            // helpers and would not show a mistake inside them.
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
            EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
        }
    }
}

TEST_F(BeHappyTest, KengouMeetsTheHeroAtLevel3AndMonstersGiveNoExperience) {
    struct Case {
        const char* what;
        std::uint16_t species;
        std::uint16_t level;
        std::uint16_t levelAfter;
    };
    // Family 113 below level 3 is raised straight to 3, so level 1 does not stop at 2. The level 3
    // row shows that nothing is written when there is nothing to raise.
    const Case cases[] = {
        {"kengou level 1", 113, 1, 3},
        {"kengou level 2", 113, 2, 3},
        {"kengou level 3", 113, 3, 3},
        {"other family", 112, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayQuiet();
        // The 7 is a marker: the byte becomes 44 together with a raise and keeps the 7 otherwise.
        PlaceMonster(c.species, c.level).Set(CharaRecord::kByte482, 7);
        const bool raised = c.levelAfter != c.level;
        // No turn change: only the level.
        DriverTick();
        // ItemValue reads the fields of a character here, since the monster was placed in the
        // record the other tests use for items.
        EXPECT_EQ(ItemValue(CharaRecord::kLevel), c.levelAfter);
        EXPECT_EQ(ItemValue(CharaRecord::kByte482), raised ? 44 : 7);
        EXPECT_EQ(ItemValue(CharaRecord::kExperienceGiven), 9);
        // For a monster that is not raised the record must not be written at all, not even with
        // equal values.
        EXPECT_EQ(RecordWritten(), raised);
        DriverTick();
        EXPECT_FALSE(RecordWritten()) << "raised once";
        // A turn change clears the experience.
        NewTurn(kTurns + 1);
        EXPECT_EQ(ItemValue(CharaRecord::kExperienceGiven), 0);
        EXPECT_EQ(ItemValue(CharaRecord::kLevel), c.levelAfter);
        NewTurn(kTurns + 2);
        // The clearing is skipped once the value is 0, so later turns leave the record unwritten.
        EXPECT_FALSE(RecordWritten()) << "experience already 0";
    }
}

// Every draw the same: the lists' picks do not hang on how many are drawn.
TEST_F(BeHappyTest, StaffWaversWaveMisfortuneStaffsDrawnOnEveryNewTurn) {
    struct Case {
        int draw;
        std::uint16_t level1, level2, rest, secondFamily;
    };
    // Draws 0 and 2 give 354 for level 2 and draw 1 gives 384, while the rest get 384 for both 1
    // and 2. The level 1 word is 354 whatever is drawn.
    const Case cases[] = {{0, 354, 354, 354, 353}, {1, 354, 384, 384, 376}, {2, 354, 354, 384, 353}};
    // Selected once for all the cases, so each new turn has to overwrite the words of the one
    // before: level 2 goes from 384 back to 354 in the last case.
    PlayQuiet();
    std::uint16_t turns = kTurns;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // The counter must move on for each case, as the staffs are drawn when the turn changes.
        // Eight equal draws cover the lists with some to spare.
        NewTurn(++turns, std::vector<int>(8, c.draw));
        EXPECT_EQ(BlockU16BE(0x27525), c.level1);
        EXPECT_EQ(BlockU16BE(0x27540), c.level2);
        EXPECT_EQ(BlockU16BE(0x27551), c.rest);
        EXPECT_EQ(BlockU16BE(0x27A9E), c.secondFamily);
    }
}

TEST_F(BeHappyTest, StartsWithTwoShiawaseBracelets) {
    PlayQuiet();
    EXPECT_EQ(RunAddHaveItem(), 1);
    std::vector<game::GameAddress> listed;
    // Pot contents are left out, so the two entries have to be carried items themselves.
    Run([&] { listed = game::ListInventoryItems(0, game::PotContents::kLeaveOut); });
    ASSERT_EQ(listed.size(), 2u);
    // The two bracelets differ in their flags alone: the first has 9, the second is just
    // identified. The order of the inventory list therefore matters here.
    const std::uint8_t flags[] = {9, ItemRecord::kFlagIdentified};
    for (std::size_t k = 0; k < listed.size(); ++k) {
        EXPECT_EQ(Mem().Get(listed[k] + ItemRecord::kKind), 88) << k;
        EXPECT_EQ(Mem().Get(listed[k] + ItemRecord::kFlags), flags[k]) << k;
        EXPECT_EQ(Mem().Get(listed[k] + ItemRecord::kNumber), 0) << k;
    }
}

TEST_F(BeHappyTest, PurunsDropHappinessWhileTheTablesHoldNone) {
    PlayQuiet();
    using Rec = game::MonsterStatusRecord;
    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    for (const Drop d : {Drop{295, 166, 32}, Drop{296, 167, 16}, Drop{297, 170, 255}}) {
        const game::MonsterStatusBuffer status = StatusRecordInGame(game, game::Monster(d.type));
        // Read from the game's copy of the status. The item number takes two bytes, low byte
        // first, so 166 is 0xA6 followed by 0.
        EXPECT_EQ(status[Rec::kDropItem.Offset()] | status[Rec::kDropItem.Offset() + 1] << 8, d.item) << d.type;
        EXPECT_EQ(status[Rec::kDropRate.Offset()], d.rate) << d.type;
    }

    // Every item and shop list of the block holds the kinds the tables edit.
    DungeonBlockSpec spec = DeepDungeonSpec(15);
    // One entry for each kind, plus kind 2, which none of the checks mention. Kind 169 is left out
    // on purpose of the count below: what is found of it must come from 167.
    const std::vector<PopEntrySpec> list{{5, 65}, {5, 88}, {5, 166}, {5, 167}, {5, 168}, {5, 170}, {5, 2}};
    for (auto& pool : {&spec.items.lists, &spec.shops.lists}) std::ranges::fill(*pool, list);
    BeHappy& hack = SelectIn<BeHappy>(spec, 30);
    hack::ItemPopControl defaults;
    Run([&] {
        // The unedited tables of the same block, loaded as the baseline for the counts before and
        // after.
        defaults.LoadDefault(15);
        hack.SetItemPopControlData();
    });
    struct Pops {
        std::uint16_t kind, onFloors, inShops;
    };
    const Pops pops[] = {{65, 100, 70}, {88, 30, 50}, {170, 10, 50}};
    std::size_t seen = 0;
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        if (table == nullptr) continue;
        const hack::PopTable& before = *defaults.GetTable(popType);
        const auto count = [](const hack::PopTable& t, std::uint16_t id) {
            return std::ranges::count(t, id, &hack::PopData::id);
        };
        // Entries of 166 become 168 and those of 167 become 169. A table with one each of 166, 167
        // and 168 thus ends with two of 168 and one of 169, and none are lost.
        EXPECT_EQ(count(*table, 166) + count(*table, 167), 0) << popType;
        EXPECT_EQ(count(*table, 168), count(before, 168) + count(before, 166)) << popType;
        EXPECT_EQ(count(*table, 169), count(before, 169) + count(before, 167)) << popType;
        for (const hack::PopData& entry : *table) {
            for (const Pops& p : pops) {
                if (entry.id != p.kind) continue;
                // Tables below 15 are floor tables and those from 15 on are shops, so kind 65 must
                // have 100 in table 14 but 70 in table 15.
                EXPECT_EQ(entry.popNumber, popType < 15 ? p.onFloors : p.inShops) << popType << " " << p.kind;
                ++seen;
            }
        }
    }
    // Without this the test could pass on tables that hold none of the three kinds, as the
    // comparison inside the loop would never run.
    EXPECT_GT(seen, 0u);

}

}  // namespace
}  // namespace sim
