// KeepItem, WaverItem and Misunderstanding against the simulated game
// through the driver: the starting pot, the staff lists by floor, the
// replaced staff, チンタラ and the changed monsters; bracelets, grass by floor
// and the floor-start draws; the サビよけ flag, the weapon swaps, seals and
// the behaviour bits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/item/keep_item.h"
#include "hacks/item/misunderstanding.h"
#include "hacks/item/waver_item.h"
#include "hacks/monster/inventory_room.h"
#include "plus_keep_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

// Plays three item hacks, one at a time, in the simulated game and checks what a tick leaves in
// the item, monster and inventory records. A typical test selects a hack with PlayOn, giving floor
// and turn where the rule depends on them, places an item or monster, then lets the hack run
// through DriverTick, NewTurn or StartFloor and reads the record back. Random choices come from a
// scripted list of draws, so the values next to a limit can be tried one by one. drawsLeft then
// shows how many of them the hack did not take, which tells a failed draw from a rule that never
// drew.
class KeepWaverTest : public ItemSwapHackTest {
protected:
    // A monster whose level differs from the one it was made with.
    CharaBuilder PlaceChangedMonster(std::uint16_t species, std::uint16_t level) {
        // The creation level only has to differ from the level: level 1 is stored with 2, any
        // other level with 1. A monster placed here at level 4 therefore looks as if it had been
        // made at level 1.
        return PlaceMonster(species, level).Set(CharaRecord::kLevelAtCreation, level == 1 ? 2 : 1);
    }
    // Puts a halfword together from two bytes, high byte first, since offsets such as 0x27525 are
    // odd. The bytes 0x01 and 0x73 give 0x173, which is 371.
    std::uint16_t DataU16BE(std::uint32_t offset) {
        const Bytes bytes = Data(offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    }
    // Without an index this reads the record the placing helpers use by default; the worn
    // bracelets further down are read at 400 and 401.
    std::uint8_t Flags(std::uint32_t index = kRecord) { return ItemValue(ItemRecord::kFlags, index); }
};

// ---- KeepItem.

TEST_F(KeepWaverTest, KeepItemStartsWithAStoragePotWhenThereIsRoom) {
    struct Case {
        std::uint8_t capacity;
        std::uint32_t held;
        std::vector<std::uint16_t> kinds;
    };
    // The first case has 20 free places and gains one pot of kind 388. The second holds 4 of 4, so
    // nothing may be added.
    for (const Case& c : {Case{20, 0, {388}}, Case{4, 4, {}}}) {
        SCOPED_TRACE(testing::Message() << "room " << int{c.capacity} << " held " << c.held);
        PlayOn<hacks::VeyraHackKeepItem>(1);
        PrepareInventory(game, [&] { Tick(); }, c.capacity, c.held);
        // The result is 1 for the full inventory too, so it does not tell whether a pot was added;
        // only the records read below do.
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<std::uint16_t> kinds;
        // Reading starts behind the items already held, so only additions are collected. With a
        // full inventory the loop has nothing to visit and kinds stays empty, as the second case
        // wants.
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, c.held)) {
            const game::ConstObjView item(record);
            EXPECT_EQ(item[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
            EXPECT_EQ(item[ItemRecord::kNumber], 4);
            kinds.push_back(item[ItemRecord::kKind]);
        }
        EXPECT_EQ(kinds, c.kinds);
    }
}

TEST_F(KeepWaverTest, KeepItemDrawsTheRoutineStaffsOnEveryNewTurnByFloor) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint16_t level1, level2, level3;
    };
    // The same draw can mean different staffs on different floors: a leading 0 gives 357 for the
    // first level on floor 85 but 374 on floor 99. Floor 85 appears twice with other draws to show
    // that the result follows the draws as well.
    const Case cases[] = {
        {85, {1, 0, 2}, 371, 355, 365},
        {85, {0, 2, 1}, 357, 365, 371},
        {86, {2, 2, 2}, 374, 365, 365},
        {99, {0, 1, 0}, 374, 371, 361},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " draw " << c.draws.front());
        PlayOn<hacks::VeyraHackKeepItem>(c.floor);
        NewTurn(11, c.draws);
        EXPECT_EQ(DataU16BE(0x27525), c.level1);
        EXPECT_EQ(DataU16BE(0x27540), c.level2);
        EXPECT_EQ(DataU16BE(0x27551), c.level3);
    }
}

TEST_F(KeepWaverTest, KeepItemReplacesANewTenbinStaffWithThreeToSevenCharges) {
    struct Case {
        std::vector<int> draws;
        std::uint16_t becomes;
        std::int32_t charges;
    };
    // The first draw picks the staff, with 127 and 128 on the two sides of the split between 374
    // and 377. The second draw plus 3 is the number of charges: 4 gives 7 and 0 gives 3, the two
    // ends of the range.
    for (const Case& c : {Case{{127, 4}, 374, 7}, Case{{128, 0}, 377, 3}}) {
        SCOPED_TRACE(c.draws.front());
        PlayOn<hacks::VeyraHackKeepItem>();
        // The 9 charges lie outside the range of 3 to 7, so a number left over from the old staff
        // cannot pass for a drawn one.
        NewItem(371, 9);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.charges);
        EXPECT_EQ(drawsLeft, 0u);
    }
    // Another staff, or a 371 met before, is left alone.
    PlayOn<hacks::VeyraHackKeepItem>();
    NewItem(372, 9);
    DriverTick({0, 0});
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 372);
    // Both draws are still there: the kind is checked before anything is drawn, so an unrelated
    // staff does not shift the random sequence for later rules.
    EXPECT_EQ(drawsLeft, 2u);
    PlaceKnownItem(371, 9);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
}

TEST_F(KeepWaverTest, KeepItemWeakensAChintaraOfLevel3UpToFloor20) {
    // 20 is the last floor on which the rule applies and 21 the first on which it does not.
    for (const std::uint16_t floor : {20, 21}) {
        SCOPED_TRACE(floor);
        PlayOn<hacks::VeyraHackKeepItem>(floor);
        PlaceMonster(103, 3);
        DriverTick();
        // Above the limit the record must not be written at all, and the name stays without the
        // plus sign that marks the weakened monster.
        if (floor == 21) {
            EXPECT_FALSE(RecordWritten());
            EXPECT_EQ(Name(), "ケルナ");
            continue;
        }
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), 1);
        EXPECT_EQ(Chara(CharaRecord::kStrength), 5);
        EXPECT_EQ(Chara(CharaRecord::kDefence), 3);
        EXPECT_EQ(Chara(CharaRecord::kExperienceGiven), 3);
        EXPECT_EQ(Name(), "ケルナ+");
    }
}

TEST_F(KeepWaverTest, KeepItemChangedMonstersTakeTheirLevelsAndRoutines) {
    // A チンタラ grown to level 2 becomes level 3, and in the same tick, as a
    // level-3 one on floor 20, weak; on floor 21 it stays strong.
    for (const std::uint16_t floor : {20, 21}) {
        SCOPED_TRACE(floor);
        PlayOn<hacks::VeyraHackKeepItem>(floor);
        // Level 2 against a creation level of 1 makes this monster a changed one. The weakening
        // applies to level 3, so the level has to be raised before it is tested, or the floor 20
        // case would keep its 20 max HP for this tick.
        PlaceChangedMonster(103, 2);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kLevel), 3);
        EXPECT_EQ(Chara(CharaRecord::kMaxHp), floor == 20 ? 1 : 20);
        EXPECT_EQ(Name(), floor == 20 ? "ケルナ+" : "ケルナ");
    }
    // ダイキライ: level 3 and routine 3210, only once changed.
    PlayOn<hacks::VeyraHackKeepItem>(30);
    // The same species and level without a change is the control: it shows that the difference
    // from the creation level triggers the rule, and not level 2 itself.
    PlaceMonster(105, 2);
    DriverTick();
    EXPECT_FALSE(RecordWritten());
    PlaceChangedMonster(105, 2);
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kLevel), 3);
    EXPECT_EQ(Chara(CharaRecord::kRoutineWord478), 3210);
    // 馬武者 of level 4 goes back to level 1.
    PlaceChangedMonster(108, 4);
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kLevel), 1);
}

TEST_F(KeepWaverTest, KeepItemTablesReplaceFourteenKinds) {
    const Tables tables = ItemTablesOf(PlayOn<hacks::VeyraHackKeepItem>());
    struct Merge {
        std::uint16_t into;
        std::vector<std::uint16_t> from;
    };
    // The kinds on the right disappear from the hack's tables and their entries go to the kind on
    // the left. They number 2 + 4 + 4 + 3 + 1 = 14.
    const Merge merges[] = {
        {22, {17, 32}}, {52, {59, 50, 53, 54}}, {96, {104, 99, 103, 105}}, {218, {197, 210, 211}}, {402, {388}},
    };
    std::size_t moved = 0;
    for (const Merge& m : merges) {
        // Starts from the entries the target kind has in the game's own tables and adds those of
        // each replaced kind. An exact match means that no entry was lost or added in the merge.
        std::size_t expected = CountOfKind(tables.own, m.into);
        for (const std::uint16_t kind : m.from) {
            EXPECT_EQ(CountOfKind(tables.hack, kind), 0u) << kind;
            expected += CountOfKind(tables.own, kind);
            moved += CountOfKind(tables.own, kind);
        }
        EXPECT_EQ(CountOfKind(tables.hack, m.into), expected) << m.into;
    }
    // If none of the replaced kinds stood in the game's own tables, the comparisons above would
    // hold with nothing moved. This makes sure there was something to merge.
    EXPECT_GT(moved, 0u);
}

// ---- WaverItem.

TEST_F(KeepWaverTest, WaverItemGrassTakesTheStateOfEachFloorItStartsOn) {
    // Carried from floor 16 to 17 and 18: cursed, blessed, then plain; on
    // floor 19 and later in a floor it is left alone.
    PlayOn<hacks::VeyraHackWaverItem>(15, 1);
    PlaceKnownItem(157);
    struct Step {
        std::uint16_t floor;
        std::uint8_t flags;
    };
    // One item goes through all the steps, so each floor has to undo the state of the one before:
    // 17 takes the curse off as well as blessing, and 18 takes the blessing off. The whole flag
    // byte is compared, so a leftover bit would show.
    for (const Step s : {Step{16, ItemRecord::kFlagCursed}, Step{17, ItemRecord::kFlagBlessed}, Step{18, 0},
                         Step{19, 0}}) {
        SCOPED_TRACE(s.floor);
        StartFloor(s.floor);
        EXPECT_EQ(Flags(), s.flags);
        // The second turn of the floor too.
        SetTurns(1);
        DriverTick();
        EXPECT_EQ(Flags(), s.flags);
    }
    // Both bits of a grass made plain on floor 18: the blessing goes first.
    StartFloor(17);
    // Leaves the floor's start behind, so that the bits set by hand next are still there when
    // floor 18 begins.
    NewTurn(5);
    Mem().Set(Item() + ItemRecord::kFlags, ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed);
    StartFloor(18);
    // One floor start removes one bit only. With both set, the blessing goes and the curse is
    // still there afterwards.
    EXPECT_EQ(Flags(), ItemRecord::kFlagCursed);
    StartFloor(26);
    // By turn 5 the start of the floor is over. The flags cleared by hand stay 0 through the next
    // tick, so the state is not given again within a floor.
    NewTurn(5);
    Mem().Set(Item() + ItemRecord::kFlags, 0);
    DriverTick();
    EXPECT_EQ(Flags(), 0);
}

TEST_F(KeepWaverTest, WaverItemBraceletsOfTheListNeverWearOut) {
    struct Case {
        std::uint16_t kind;
        std::uint16_t durability;
        std::uint16_t after;
    };
    // The bracelets last because they are refilled, not because wear stops: at 20 or less the
    // durability goes to 60, while 21 is left as it is. Kind 82 is not in the list and keeps its
    // 10.
    for (const Case c : {Case{81, 20, 60}, Case{101, 1, 60}, Case{81, 21, 21}, Case{82, 10, 10}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " at " << c.durability);
        PlayOn<hacks::VeyraHackWaverItem>();
        PlaceKnownItem(c.kind).Set(ItemRecord::kDurability, c.durability);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.after);
        // The record may be written only when the durability really changes, so a bracelet above
        // the limit costs no write.
        EXPECT_EQ(RecordWritten(), c.after != c.durability);
    }
}

TEST_F(KeepWaverTest, WaverItemNewItemDraws) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::uint16_t turns;
        std::uint8_t place;
        std::vector<int> draws;
        std::uint16_t becomes;
        std::uint8_t flags;
        std::size_t drawsLeft;
    };
    constexpr std::uint8_t kFloor = ItemRecord::kPlaceState16;
    constexpr std::uint8_t kGoods = ItemRecord::kPlaceState80;
    // Neighbouring draws mark the limits: 24 hits and 25 misses for a bracelet, 59 and 60 for a
    // scroll, 9 and 10 for shop goods. After a hit on shop goods, 15 gives kind 567, while 16
    // leads to a book, which takes a third draw. Rows with one draw left were turned away by turn
    // or kind before any draw.
    const Case cases[] = {
        {"bracelet at the start", 82, 1, kFloor, {24, 1}, 107, 0, 0},
        {"bracelet at the start, other", 82, 1, kFloor, {24, 0}, 104, 0, 0},
        {"bracelet not drawn", 82, 1, kFloor, {25}, 82, 0, 0},
        {"bracelet later", 82, 10, kFloor, {0}, 82, 0, 1},
        {"scroll blessed", 221, 10, kFloor, {59}, 221, ItemRecord::kFlagBlessed, 0},
        {"scroll not drawn", 198, 10, kFloor, {60}, 198, 0, 0},
        {"scroll not listed", 200, 10, kFloor, {0}, 200, 0, 1},
        {"pot at the start", 389, 1, kFloor, {15}, 402, 0, 0},
        {"pot later", 389, 10, kFloor, {0}, 389, 0, 1},
        {"shop goods to 風魔石", 3, 1, kGoods, {9, 15}, 567, 0, 0},
        {"shop goods to a book", 3, 1, kGoods, {9, 16, 2}, 292, ItemRecord::kFlagBlessed, 0},
        {"shop goods not drawn", 3, 1, kGoods, {10}, 3, 0, 0},
        {"shop goods later", 3, 10, kGoods, {0}, 3, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn<hacks::VeyraHackWaverItem>(30, c.turns);
        NewItem(c.kind).PlaceState(c.place);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        // Only blessing and curse are compared, so other flags, such as the identified one, cannot
        // disturb the result.
        EXPECT_EQ(Flags() & (ItemRecord::kFlagBlessed | ItemRecord::kFlagCursed), c.flags);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
}

TEST_F(KeepWaverTest, WaverItemChangedMonstersAreFasterAndWeakerOnce) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        bool changed;
        bool enhanced;
    };
    // Species 88 qualifies at level 3 and 123 at level 4, but neither at level 2, where 76 does.
    // The last two rows fail for other reasons: no change of level, and a species that is not
    // listed.
    const Case cases[] = {
        {76, 2, true, true},  {88, 3, true, true},  {88, 2, true, false}, {123, 4, true, true},
        {123, 2, true, false}, {76, 2, false, false}, {80, 2, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << " level " << c.level);
        PlayOn<hacks::VeyraHackWaverItem>();
        if (c.changed) {
            PlaceChangedMonster(c.species, c.level).Set(CharaRecord::kStrength, 8);
        } else {
            PlaceMonster(c.species, c.level).Set(CharaRecord::kStrength, 8);
        }
        // The second tick sees the monster as made so.
        for (int tick = 0; tick < 2; ++tick) DriverTick();
        // Two ticks have run, yet strength has gone from 8 to 4 just once; halving it again would
        // leave 2.
        EXPECT_EQ(Chara(CharaRecord::kSpeeds[0]), c.enhanced ? 4 : 2);
        EXPECT_EQ(Chara(CharaRecord::kStrength), c.enhanced ? 4 : 8);
        EXPECT_EQ(Name(), "ケルナ");
    }
}

// ---- Misunderstanding.

TEST_F(KeepWaverTest, MisunderstandingPowerBraceletsAreRustProofWhileTwoAreWorn) {
    PlayOn<hacks::VeyraHackMisunderstanding>();
    // The worn bracelets land in records 400 and 401, which the checks read. One alone must stay
    // without the flag.
    WearKinds(game, {96});
    DriverTick();
    EXPECT_EQ(Flags(400) & ItemRecord::kFlagCorrosionProof, 0);
    WearKinds(game, {96, 96});
    DriverTick();
    EXPECT_NE(Flags(400) & ItemRecord::kFlagCorrosionProof, 0);
    EXPECT_NE(Flags(401) & ItemRecord::kFlagCorrosionProof, 0);
    // One taken off: both lose it on the next tick.
    WearKinds(game, {96});
    DriverTick();
    EXPECT_EQ(Flags(400) & ItemRecord::kFlagCorrosionProof, 0);
    EXPECT_EQ(Flags(401) & ItemRecord::kFlagCorrosionProof, 0);
}

TEST_F(KeepWaverTest, MisunderstandingNewItems) {
    struct Case {
        std::string what;
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t becomes;
        std::size_t drawsLeft;
    };
    // In the rows that swap, a first draw below the limit (63 of 64, 7 of 8, 17 of 18) goes on to
    // the change; kind 7 has no such limit, and its one draw picks the result. The late rice ball
    // still takes its draw but keeps its kind, while a single cannon ball is passed over without
    // one.
    const Case cases[] = {
        {"長巻 swapped", 2, 0, 10, {63, 1}, 13, 0},
        {"長巻 kept", 2, 0, 10, {64}, 2, 0},
        {"カタナ swapped", 3, 0, 10, {0, 3}, 31, 0},
        {"成仏のカマ always", 7, 0, 10, {4}, 24, 0},
        {"another weapon", 5, 0, 10, {0}, 5, 1},
        {"staff", 360, 3, 10, {7}, 374, 0},
        {"staff not drawn", 360, 3, 10, {8}, 360, 0},
        {"転ばぬ先の杖", 371, 3, 10, {0}, 371, 1},
        {"pot", 389, 3, 10, {7}, 402, 0},
        {"rice ball at the start", 147, 0, 1, {7, 127}, 152, 0},
        {"rice ball at the start, other", 147, 0, 1, {7, 128}, 153, 0},
        {"rice ball later", 147, 0, 10, {7}, 147, 0},
        {"cannon ball at the start", 145, 3, 1, {17}, 567, 0},
        {"cannon ball not drawn", 145, 3, 1, {18}, 145, 0},
        {"one cannon ball", 145, 1, 1, {0}, 145, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PlayOn<hacks::VeyraHackMisunderstanding>(30, c.turns);
        // A capacity of 2 differs from the 5 expected after a swap to 13 or 24, so the 5 has to
        // come from the hack.
        NewItem(c.kind, c.number).Set(ItemRecord::kSealCapacity, 2);
        DriverTick(c.draws);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.becomes);
        EXPECT_EQ(drawsLeft, c.drawsLeft);
        if (c.becomes == 13 || c.becomes == 24) {
            EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 5);
        }
    }
}

TEST_F(KeepWaverTest, MisunderstandingThrowawayShieldTakesTwoSealsAsRoomAllows) {
    struct Case {
        std::uint16_t capacity;
        Bytes seals;
        Bytes after;
    };
    // Seals 53 and 66 are added in that order while there is room. Capacity 2 with one seal
    // present has space for 53 only; a full shield, with 1 or with 16 places, stays unchanged.
    const Case cases[] = {
        {4, {}, Slots({53, 66})}, {2, {7}, Slots({7, 53})}, {1, {7}, Slots({7})}, {16, Bytes(16, 7), Bytes(16, 7)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "capacity " << c.capacity << ", " << c.seals.size() << " seals");
        PlayOn<hacks::VeyraHackMisunderstanding>();
        NewItem(57).Set(ItemRecord::kSealCapacity, c.capacity);
        SetSeals(c.seals);
        DriverTick();
        EXPECT_EQ(SealSlots(), c.after);
        // A slot holding 0 is empty, so the stored seal count has to equal the other slots. With 7
        // and 53 in 16 slots that is 16 - 14 = 2.
        const auto empty = static_cast<std::size_t>(std::count(c.after.begin(), c.after.end(), 0));
        EXPECT_EQ(static_cast<std::size_t>(ItemValue(ItemRecord::kSealCount)), c.after.size() - empty);
    }
}

TEST_F(KeepWaverTest, MisunderstandingFlipsBehaviourBitsOfChangedMonsters) {
    struct Case {
        std::uint16_t species;
        bool changed;
        // Bit 0x10 of move1 is set for species 79 and 122 (0x01 becomes 0x11) and cleared for 87
        // and 105. Species 87 also gains 0x01 in move2, from 0x02 to 0x03. The second 105 row
        // starts without the bit and stays at 0x02, so the bit is cleared and not toggled.
        std::uint8_t move1, move2;
        std::uint8_t move1After, move2After;
    };
    // (The driver's own writes of a changed monster are not looked at.)
    const Case cases[] = {
        {79, true, 0x01, 0x00, 0x11, 0x00},  {122, true, 0x00, 0x00, 0x10, 0x00},
        {87, true, 0x11, 0x02, 0x01, 0x03},  {105, true, 0x12, 0x00, 0x02, 0x00},
        {105, true, 0x02, 0x00, 0x02, 0x00}, {79, false, 0x00, 0x00, 0x00, 0x00},
        {80, true, 0x00, 0x00, 0x00, 0x00},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << c.species << " changed " << c.changed);
        PlayOn<hacks::VeyraHackMisunderstanding>();
        CharaBuilder monster = c.changed ? PlaceChangedMonster(c.species, 2) : PlaceMonster(c.species, 2);
        // The bits are set after the monster is built and before the tick, so each case starts
        // from known values.
        monster.Set(CharaRecord::kMove1, c.move1).Set(CharaRecord::kMove2, c.move2);
        DriverTick();
        EXPECT_EQ(Chara(CharaRecord::kMove1), c.move1After);
        EXPECT_EQ(Chara(CharaRecord::kMove2), c.move2After);
    }
}

}  // namespace
}  // namespace sim
