// ChaoticMP+'s monster hook through the per-object pass: the statuses scaled
// by floor, the level forced by the variant byte, the rage of event 6 and of
// deep floors, the deep-floor recovery, the per-turn family rules, and the
// family rows with their draws and special variants.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "../monsterplus/monster_plus_pass.h"
#include "chaotic_mp_fixture.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "hacks/monster/chaotic_mp/chaotic_mp_monster_rows.h"

using sim::Row;

namespace {

using game::CharaRecord;

TEST(ChaoticMpMonsterRows, EntriesOfTheListedFamiliesOnly) {
    const std::set<int> without{127, 133, 134, 135, 136, 138, 140, 142, 144, 145, 146, 148, 150,
                                152, 154, 156, 158, 160, 161, 162, 163, 164, 166, 169};
    for (int family = 0; family <= 600; ++family) {
        const bool listed = family >= 73 && family <= 170 && !without.contains(family);
        EXPECT_EQ(hacks::chaotic_mp::HasMonsterRows(static_cast<std::uint16_t>(family)), listed) << family;
    }
}

class ChaoticMpMonsters : public sim::ChaoticMpTest {
protected:
    static constexpr std::uint16_t kTurns = 10;
    static constexpr std::uint32_t kHeldItem = 310;
    static constexpr std::uint16_t kLastFloor = 99;
    static constexpr std::uint8_t kEndlessType = 23;

    void SetUp() override {
        Play();
        // An inventory item the snapshot takes as the template of new held items.
        game.Item(400).Kind(2).InInventory(0);
        StampItems({400});
    }

    // The game on that floor (floor number and current floor), ticked once.
    // The pass skips floors beyond the dungeon's last (99 in type 16), so
    // deeper ones are floors of type 23: the rules read only the floor.
    void OnCmpFloor(std::uint16_t floor) {
        if (floor <= kLastFloor) {
            Dungeon().Enter(floor);
        } else {
            game.EnterDungeon(kEndlessType, floor);
        }
        SetTurns(turns_);
        Tick();
    }

    enum class Turn : std::uint8_t { kSame, kNew };
    // One per-object pass; a new turn moves the floor turn counter first.
    void PassAt(std::initializer_list<int> draws = {}, Turn turn = Turn::kSame) {
        if (turn == Turn::kNew) SetTurns(++turns_);
        Pass(std::vector<int>(draws));
    }

    // The monster at record 300 as the game holds it.
    std::uint8_t U8At(std::uint32_t offset, std::uint32_t record = kRecord) {
        return Mem().U8(game.Record(record) + offset);
    }
    std::uint16_t U16At(std::uint32_t offset, std::uint32_t record = kRecord) {
        return Mem().U16(game.Record(record) + offset);
    }
    void SetU8(std::uint32_t offset, std::uint8_t value) { Mem().SetU8(game.Record(kRecord) + offset, value); }
    void SetU16(std::uint32_t offset, std::uint16_t value) { Mem().SetU16(game.Record(kRecord) + offset, value); }
    std::uint32_t HeldAddress(std::size_t slot = 0) { return Mem().U32(game.Record(kRecord) + 224 + 4 * slot); }
    std::uint16_t HeldKind(std::size_t slot = 0) {
        return Mem().U16(game::GameAddress{HeldAddress(slot)} + game::ItemRecord::kKind.Offset());
    }
    // The monster holds item record 310 of kind 108.
    void GiveItem() {
        game.Item(kHeldItem).Kind(108);
        StampItems({kHeldItem});
        Mem().SetU32(game.Record(kRecord) + 224, game.Record(kHeldItem).Value());
    }
    // The monster counts as changed since its making.
    void MarkChanged() { SetU8(CharaRecord::kLevelAtCreation.Offset(), 9); }
    // Record 300's bytes at another record.
    void CopyMonsterTo(std::uint32_t record) {
        Mem().SetBytes(game.Record(record), Mem().Bytes(game.Record(kRecord), game::ObjLayout::kSize));
    }
    // The values a row gives, as the record holds them.
    Row Written() {
        const bool speedAgrees = U16At(382) == U16At(384) && U16At(382) == U16At(386);
        return {U16At(362), U16At(364) == U16At(366) ? U16At(364) : std::uint16_t{0xDEAD}, U16At(378),
                speedAgrees ? U16At(382) : std::uint16_t{0xDEAD}, U16At(380)};
    }
    std::string Name() {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(game.Record(kRecord) + 156, 30);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    }

private:
    int turns_ = kTurns;
};

TEST_F(ChaoticMpMonsters, StatusesScaleByFloor) {
    struct Case {
        std::uint16_t family, level, floor;
        Row row;
    };
    const Case cases[] = {
        // Family 85, S 18/3/5/2/14: halved HP, then + F/2 and F/3, speed x 1.5 on 94-99, plain from 100.
        {85, 1, 10, {9, 3, 5, 2, 14}},
        {85, 1, 30, {33, 13, 15, 2, 14}},
        {85, 1, 95, {65, 34, 36, 3, 14}},
        {85, 1, 100, {18, 3, 5, 2, 14}},
        // Families 73 (S 500/500/50/3) and 89 halved and sped up, never raised.
        {73, 1, 10, {250, 500, 50, 3, 12500}},
        {73, 1, 30, {500, 500, 50, 3, 12500}},
        {73, 1, 95, {500, 500, 50, 4, 12500}},
        {89, 1, 10, {5, 60, 99, 2, 3000}},
        {89, 2, 95, {10, 105, 99, 9, 9999}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "family " << c.family << " floor " << c.floor);
        OnCmpFloor(c.floor);
        PlaceMonster(c.family, c.level);
        GiveItem();
        PassAt();
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Written(), c.row);
        EXPECT_EQ(U8At(498), 99);
    }
    // The second attack of S2 rises with the first: family 108 level 3, S2 68/35/35/22/4.
    OnCmpFloor(30);
    PlaceMonster(108, 3);
    PassAt();
    EXPECT_EQ(Written(), (Row{83, 45, 32, 4, 165}));
    EXPECT_EQ(U16At(376), 45);
}

TEST_F(ChaoticMpMonsters, AMarkedOrDeadMonsterKeepsItsStatus) {
    OnCmpFloor(30);
    PlaceMonster(85, 1, 20, 20, "ケルナ+");
    PassAt();
    EXPECT_FALSE(RecordWritten());
    // A dead one gets the mark alone.
    PlaceMonster(85, 1, 0, 20);
    PassAt();
    EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 9}));
    EXPECT_EQ(Name(), "ケルナ+");
}

TEST_F(ChaoticMpMonsters, TheVariantByteForcesTheLevelOrTheSpecialVariant) {
    OnCmpFloor(50);
    // 23 reads as level 2: family 73's level-2 row.
    PlaceMonster(73, 3);
    GiveItem();
    SetU8(498, 23);
    PassAt();
    EXPECT_EQ(Written(), (Row{700, 700, 70, 4, 25000}));
    EXPECT_EQ(U8At(498), 99);

    // Family 82 level 3: byte 1 is the special variant without a draw, 2 never
    // is; 0 draws (below 32 in 256). Bit 0x01 of +103 is cleared first.
    struct Case {
        std::uint8_t variantByte;
        std::initializer_list<int> draws;
        bool special;
    };
    for (const Case& c : {Case{1, {}, true}, Case{2, {}, false}, Case{0, {31}, true}, Case{0, {32}, false}}) {
        SCOPED_TRACE(testing::Message() << "byte " << int{c.variantByte} << " draws " << c.draws.size());
        PlaceMonster(82, 3);
        SetU8(498, c.variantByte);
        SetU8(103, 0x03);
        PassAt(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        if (c.special) {
            EXPECT_EQ(Name(), "プチアークドラゴン+");
            EXPECT_EQ(Written(), (Row{28, 316, 46, 2, 32767}));
            EXPECT_EQ(U16At(497), 423);
            EXPECT_EQ(U8At(103), 0x03);
        } else {
            EXPECT_EQ(Name(), "ケルナ1+");
            EXPECT_EQ(Written(), (Row{802, 266, 46, 2, 15554}));
            EXPECT_EQ(U8At(498), 99);
            EXPECT_EQ(U8At(103), 0x02);
        }
    }
}

TEST_F(ChaoticMpMonsters, AThirtyByteNameWithoutTerminatorStaysInItsField) {
    OnCmpFloor(30);
    PlaceMonster(96, 3);
    const game::GameAddress name = game.Record(kRecord) + 156;
    Mem().SetBytes(name, std::vector<std::uint8_t>(30, 'A'));
    const std::vector<std::uint8_t> after = Mem().Bytes(name + 30, 8);
    PassAt();
    // The tier digit finds no room; the mark always does.
    std::string expected(28, 'A');
    expected.push_back('+');
    EXPECT_EQ(Name(), expected);
    EXPECT_EQ(Mem().Bytes(name + 29, 1), std::vector<std::uint8_t>{0});
    EXPECT_EQ(Mem().Bytes(name + 30, 8), after);
    EXPECT_EQ(Written(), (Row{165, 55, 30, 2, 600}));
}

TEST_F(ChaoticMpMonsters, Family84OnFloor94WritesTheStateWithOrWithoutItsExtensionRecord) {
    const game::GameAddress ext = game.ExtRecord(kRecord);
    for (const bool withExt : {true, false}) {
        SCOPED_TRACE(withExt ? "with an extension record" : "without");
        OnCmpFloor(94);
        auto monster = PlaceMonster(84, 3);
        if (withExt) monster.WithExtRecord();
        Mem().SetBytes(ext, std::vector<std::uint8_t>(24, 0));
        SetU8(100, 0x04);
        PassAt();
        EXPECT_EQ(Written(), (Row{202, 111, 43, 4, 2000}));
        EXPECT_EQ(Name(), "ケルナ3+");
        EXPECT_EQ(U8At(2) & 0x20, 0x20);
        EXPECT_EQ(U8At(38), 9);
        EXPECT_EQ(U8At(100), 0x20);
        EXPECT_EQ(Mem().U8(ext), withExt ? 0x10 : 0x00);
    }
}

TEST_F(ChaoticMpMonsters, Event6EnragesTheFirstChangedMonstersOncePerSlot) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> eventDraws;  // the floor's draw: r(16) = 5 is event 6
        int enraged;
    };
    for (const Case& c : {Case{20, {5}, 1}, Case{50, {1, 5, 5}, 2}}) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        auto& hack = Play();
        StartFloor(c.floor, c.eventDraws);
        ASSERT_EQ(std::count(hack.eventIds.begin(), hack.eventIds.end(), 6), c.enraged);
        // Monsters take part in the pass once the floor's first turn has passed.
        SetTurns(1);
        Tick();
        // Records 300 and 302 unchanged; 301, 303 and 304 changed.
        PlaceMonster(40, 1, 20, 20, "ケルナ+");
        CopyMonsterTo(302);
        MarkChanged();
        for (const std::uint32_t record : {301u, 303u, 304u}) CopyMonsterTo(record);
        PlaceMonster(40, 1, 20, 20, "ケルナ+");
        PassAt();
        std::vector<std::uint16_t> rage;
        for (std::uint32_t record = 300; record <= 304; ++record) rage.push_back(U16At(442, record));
        EXPECT_EQ(rage, c.enraged == 1 ? (std::vector<std::uint16_t>{0, 100, 0, 0, 0})
                                       : (std::vector<std::uint16_t>{0, 100, 0, 100, 0}));
        // Once per draw: the next pass enrages no more.
        PassAt();
        EXPECT_EQ(U16At(442, 304), 0);
    }
}

TEST_F(ChaoticMpMonsters, ChangedMonstersRageByChanceOnFloorNumbers81To99) {
    struct Case {
        std::uint16_t floor;
        bool changed;
        std::initializer_list<int> draws;
        std::uint16_t rage;
        std::size_t left;
    };
    const Case cases[] = {
        {85, true, {0}, 100, 0}, {85, true, {1}, 0, 0},  {81, true, {256}, 100, 0}, {99, true, {0}, 100, 0},
        {80, true, {0}, 0, 1},   {100, true, {0}, 0, 1}, {85, false, {0}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor << " changed " << c.changed);
        OnCmpFloor(c.floor);
        PlaceMonster(40, 1, 20, 20, "ケルナ+");
        if (c.changed) MarkChanged();
        PassAt(c.draws);
        EXPECT_EQ(U16At(442), c.rage);
        EXPECT_EQ(drawsLeft, c.left);
    }
}

TEST_F(ChaoticMpMonsters, DeepFloorRecoveryOnAChangedTurn) {
    // Counters +400, +402, +408, +438 running, +410 at 1: one draw each below 52 ends it.
    const auto place = [&] {
        PlaceMonster(40, 1, 20, 20, "ケルナ+");
        for (const auto& [offset, value] : {std::pair{400u, 5}, {402u, 3}, {408u, 2}, {410u, 1}, {438u, 7}}) {
            SetU16(offset, static_cast<std::uint16_t>(value));
        }
    };
    const auto counters = [&] {
        return std::vector<std::uint16_t>{U16At(400), U16At(402), U16At(408), U16At(410), U16At(438)};
    };
    OnCmpFloor(85);
    place();
    PassAt({0, 0, 0, 0});
    EXPECT_EQ(drawsLeft, 4u) << "not on an unchanged turn";
    EXPECT_FALSE(RecordWritten());
    PassAt({51, 52, 51, 52}, Turn::kNew);
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(counters(), (std::vector<std::uint16_t>{1, 3, 1, 1, 7}));
    EXPECT_EQ(U8At(102) & 0x20, 0x20);

    OnCmpFloor(80);
    place();
    PassAt({0, 0, 0, 0}, Turn::kNew);
    EXPECT_EQ(drawsLeft, 4u);
    EXPECT_EQ(counters(), (std::vector<std::uint16_t>{5, 3, 2, 1, 7}));
    EXPECT_EQ(U8At(102) & 0x20, 0);
}

TEST_F(ChaoticMpMonsters, PerTurnFamilyRules) {
    // Family 83 level 3 holding an item: speed 6 on 1-80, 8 on 81-99, nothing on 100.
    for (const auto& [floor, speed] : {std::pair{50, 6}, {81, 8}, {99, 8}, {100, 2}}) {
        OnCmpFloor(static_cast<std::uint16_t>(floor));
        PlaceMonster(83, 3, 20, 20, "ケルナ+");
        GiveItem();
        PassAt();
        EXPECT_EQ(U16At(382), 2) << "not on an unchanged turn";
        PassAt({}, Turn::kNew);
        EXPECT_EQ(U16At(382), speed) << floor;
    }
    // Family 115 level 4 at 30 of 130 HP: speed 8 on the next turn; healed to 40, speed 2 again.
    OnCmpFloor(50);
    PlaceMonster(115, 4, 30, 130, "ケルナ+");
    PassAt({}, Turn::kNew);
    EXPECT_EQ(Written().speed, 8);
    SetU16(358, 40);
    PassAt({}, Turn::kNew);
    EXPECT_EQ(Written().speed, 2);
    // Family 91 on floor 37: attack, maximum attack and defence 37 whatever its level.
    OnCmpFloor(37);
    PlaceMonster(91, 6);
    PassAt();
    EXPECT_EQ(Written(), (Row{20, 37, 37, 2, 9}));
}

TEST_F(ChaoticMpMonsters, Family74WithExperienceWord4BecomesItsSpecialIdentity) {
    for (const std::uint16_t level : {1, 3}) {
        OnCmpFloor(level == 1 ? 10 : 50);
        PlaceMonster(74, level);
        GiveItem();
        SetU16(380, 4);
        PassAt({0});
        EXPECT_EQ(drawsLeft, 1u) << "no draw for the held item";
        EXPECT_EQ(Name(), "いやしけいかんべん+");
        EXPECT_EQ(U16At(340), 112);
        EXPECT_EQ(U16At(354), 4);
        EXPECT_EQ(U16At(442), 65535);
        EXPECT_EQ(U8At(497), 178);
        EXPECT_EQ(Written(), (Row{20, 7, 5, 2, 4}));
        EXPECT_EQ(HeldKind(), 108);
    }
    // Otherwise the floor's row, and a held item becomes 99 or 172 by draw.
    OnCmpFloor(40);
    for (const auto& [draw, kind] : {std::pair{0, 99}, {1, 172}}) {
        PlaceMonster(74, 1);
        GiveItem();
        PassAt({draw});
        EXPECT_EQ(Written(), (Row{120, 313, 33, 6, 1500}));
        EXPECT_EQ(Name(), "ケルナ2+");
        EXPECT_EQ(HeldKind(), kind);
    }
}

TEST_F(ChaoticMpMonsters, Family108Level4SpecialOnFloors94To99) {
    struct Case {
        std::uint16_t floor;
        std::initializer_list<int> draws;
        bool special;
        Row row;
        std::uint16_t attack2;
    };
    const Case cases[] = {
        // S2 125/100/150/22/2/4000 raised by 47 and 31; its speed ends at 2 by the every-call rule.
        {94, {127}, true, {172, 131, 53, 2, 4000}, 181},
        {94, {128}, false, {297, 126, 53, 12, 3600}, 126},
        {100, {}, false, {250, 95, 22, 8, 3600}, 95},
        {85, {}, false, {292, 123, 50, 8, 3600}, 123},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "floor " << c.floor);
        OnCmpFloor(c.floor);
        PlaceMonster(108, 4);
        PassAt(c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Name(), "暴れ馬王+");
        EXPECT_EQ(Written(), c.row);
        EXPECT_EQ(U16At(376), c.attack2);
        EXPECT_EQ(U8At(498), c.special ? 1 : 99);
        if (c.special) {
            EXPECT_EQ(U8At(497), 162);
        }
    }
}

TEST_F(ChaoticMpMonsters, Family92Level4SpecialOnFloor95) {
    for (const auto& [draw, special] : {std::pair{31, true}, {32, false}}) {
        SCOPED_TRACE(draw);
        OnCmpFloor(95);
        PlaceMonster(92, 4);
        SetU8(343, 0x01);
        PassAt({draw});
        EXPECT_EQ(drawsLeft, 0u);
        if (special) {
            EXPECT_EQ(Name(), "シャドウ+");
            EXPECT_EQ(Written(), (Row{547, 166, 126, 13, 9999}));
            EXPECT_EQ(U8At(343), 0x41);
            EXPECT_EQ(U8At(2), 1) << "state 3";
            EXPECT_EQ(U16At(497), 416);
        } else {
            EXPECT_EQ(Name(), "ケルナ3+");
            EXPECT_EQ(Written(), (Row{357, 131, 51, 13, 6000}));
            EXPECT_EQ(U8At(343), 0x01);
            EXPECT_EQ(U8At(498), 99);
        }
    }
}

TEST_F(ChaoticMpMonsters, Family149FillsItsFiveSlotsWithTrapItems) {
    OnCmpFloor(30);
    PlaceMonster(149, 1);
    GiveItem();
    PassAt({0, 1, 2, 3, 4});
    EXPECT_EQ(drawsLeft, 0u);
    EXPECT_EQ(Written(), (Row{16, 11, 11, 10, 1}));
    std::vector<std::uint16_t> kinds;
    for (std::size_t slot = 0; slot < 5; ++slot) kinds.push_back(HeldKind(slot));
    EXPECT_EQ(kinds, (std::vector<std::uint16_t>{570, 571, 572, 573, 574}));
}

TEST_F(ChaoticMpMonsters, Family73HeldItemsByDraw) {
    OnCmpFloor(30);
    // Level 1 holding nothing: slot 1 kind 214, and slot 2 kind 594 when r(2) = 0.
    for (const auto& [draw, second] : {std::pair{0, 594}, {1, 0}}) {
        PlaceMonster(73, 1);
        PassAt({draw});
        EXPECT_EQ(HeldKind(0), 214);
        EXPECT_EQ(HeldAddress(1) != 0 ? HeldKind(1) : 0, second);
        EXPECT_EQ(U8At(103) & 0x04, 0x04);
    }
    // Level 3: one of three by r(3), then bit 0x04 of +103 cleared.
    for (const auto& [draw, kind] : {std::pair{0, 390}, {1, 401}, {2, 567}}) {
        PlaceMonster(73, 3);
        SetU8(103, 0x04);
        PassAt({draw});
        EXPECT_EQ(HeldKind(), kind);
        EXPECT_EQ(U8At(103), 0);
        EXPECT_EQ(U8At(343) & 0x20, 0x20);
    }
}

}  // namespace
