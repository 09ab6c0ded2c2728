// The GomIsGod hack against the simulated game, through the selection, the
// driver and the per-object pass: the rubber shields' chain, the rubber
// monsters' statuses by the floor number, their anger and their staffs.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "hacks/special_attack/gom_is_god.h"
#include "../reproduce/ura_hakuja_hack_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;

constexpr std::uint8_t kRubber = 76;
constexpr std::uint8_t kOtherSeal = 5;
constexpr std::uint32_t kHeldRecord = 310;
constexpr std::uint16_t kHeldKind = 108;

class GomIsGodTest : public HakujaHackTest<hacks::VeyraHackGomIsGod> {
protected:
    // On floor 5 after its start: the rubber shields' definitions are in the game.
    void SetUp() override {
        Play(5);
        OnCurrentFloor(5);
    }
    // A floor start on the floor number and the current floor, then a turn later.
    void OnFloors(std::uint16_t number, std::uint16_t current) {
        StartOn(number, current);
        NewTurn(10);
    }
    // A known shield of the kind, number 3, with the seals after `lead`, at kRecord.
    void PlaceShield(std::uint16_t kind, std::uint8_t rubber, std::uint8_t lead = kOtherSeal) {
        PlaceKnownItem(kind, 3);
        std::vector<std::uint8_t> seals{lead};
        seals.insert(seals.end(), rubber, kRubber);
        SetSeals(seals);
    }
    void WearShield(game::GameAddress shield) {
        Mem().Set(HeroInventory(game) + game::HeroInventoryRecord::kEquipment[1], shield.Value());
    }
    // The monster of the type at kRecord; holding record 310 of kind 108 when told.
    CharaBuilder PlaceType(int type, bool holds, const std::string& name = "ケルナ") {
        const game::Monster key(type);
        CharaBuilder monster = PlaceMonster(key.kind, key.level, 20, 20, name);
        if (holds) {
            game.Item(kHeldRecord)
                .Kind(kHeldKind)
                .Set(ItemRecord::kKindStamp, kHeldKind)
                .Set(ItemRecord::kKindStampCopy, kHeldKind);
            monster.Set(CharaRecord::kHeldItems[0], game.Record(kHeldRecord).Value());
        }
        return monster;
    }
    template <typename T>
    T At(game::ObjField<T> field, std::uint32_t index = kRecord) {
        return Mem().Get(game.Record(index) + field);
    }
    std::string Name() {
        const game::ObjRecordBuffer record = ReadRecord();
        return game::CharaName(game::ConstObjView(record));
    }
};

// Each step of the chain needs its count of rubber seals, other seals counting for nothing; the shield becomes
// the registered one, identified, of number 0, and the kind change takes its seals.
TEST_F(GomIsGodTest, ShieldsClimbTheChainByRubberSeals) {
    struct Case {
        std::uint16_t kind;
        std::uint8_t rubber;
        std::uint16_t into;  // 0: unchanged
        std::uint16_t capacity = 0, strength = 0;
        std::uint8_t lead = kOtherSeal;
    };
    const Case cases[] = {
        {71, 2, 0},          {71, 3, 73, 5, 9}, {73, 4, 0}, {73, 5, 46, 8, 15}, {46, 7, 0},
        {46, 8, 60, 12, 56}, {71, 8, 73, 5, 9},
        // Shields off the chain, and a weapon, whatever their rubber seals.
        {60, 8, 0},          {50, 8, 0},        {3, 8, 0},
        // An empty first slot: no seals, whatever the count and the slots after it hold.
        {71, 3, 0, 0, 0, 0},
    };
    std::uint16_t turns = 11;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " with " << int{c.rubber} << " after " << int{c.lead});
        PlaceShield(c.kind, c.rubber, c.lead);
        const std::vector<std::uint8_t> seals = HeldSeals();
        NewTurn(turns++);
        if (c.into == 0) {
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kind);
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3);
            EXPECT_EQ(HeldSeals(), seals);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.into);
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
            EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), c.capacity);
            EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), c.strength);
            EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
            EXPECT_TRUE(HeldSeals().empty());
            EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset(), game::kSealSlotCount),
                      std::vector<std::uint8_t>(game::kSealSlotCount, 0));
        }
        // Settled, the shield stays as it is: nothing more is written.
        const game::ObjRecordBuffer settled = ReadRecord();
        NewTurn(turns++);
        EXPECT_EQ(ReadRecord(), settled);
        EXPECT_FALSE(RecordWritten());
    }
}

TEST_F(GomIsGodTest, TheWornShieldChangesOnlyOnceTakenOff) {
    PlaceShield(71, 3);
    game.Item(kRecord).InInventory(0);
    WearShield(Item());
    const game::ObjRecordBuffer before = ReadRecord();
    NewTurn(11);
    NewTurn(12);
    EXPECT_EQ(ReadRecord(), before);
    EXPECT_FALSE(RecordWritten());
    WearShield({});
    DriverTick();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 73);
}

// The statuses the game's table holds after a floor start: the rows at speed 2 up to floor number 46, at speed 4
// from 47 on; the rest of each record pristine.
TEST_F(GomIsGodTest, RubberMonsterStatusesBySpeedOfTheFloorNumber) {
    struct Case {
        int type;
        std::uint16_t hp, attack, defence, exp;
    };
    const Case cases[] = {{295, 35, 17, 8, 27}, {296, 43, 20, 11, 63}, {297, 120, 45, 15, 800}};
    for (const std::uint16_t floor : {46, 47, 80}) {
        StartOn(floor);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.type << " on floor number " << floor);
            const std::uint16_t speed = floor <= 46 ? 2 : 4;
            EXPECT_EQ(InGame(game::Monster(c.type)),
                      ExpectedStatus(c.type).S(c.hp, c.attack, c.defence, speed, c.exp).record);
        }
    }
    // The floor number counts, not the current floor.
    StartOn(47, 46);
    EXPECT_EQ(InGame(game::Monster(296)), ExpectedStatus(296).S(43, 20, 11, 4, 63).record);
    StartOn(46, 47);
    EXPECT_EQ(InGame(game::Monster(296)), ExpectedStatus(296).S(43, 20, 11, 2, 63).record);
    // Other types keep the game's.
    EXPECT_EQ(InGame(game::Monster(294)), ExpectedStatus(294).record);
}

// A rubber monster that holds an item carries the staff in two draws of three, with 3 to 7 charges in the
// record it held; one holding nothing takes no draw.
TEST_F(GomIsGodTest, RubberMonstersHoldingAnItemOftenCarryTheStaff) {
    struct Case {
        int type;
        bool holds;
        std::vector<int> draws;
        std::uint16_t kind;
        std::int32_t charges;
        std::size_t left;
    };
    const Case cases[] = {
        {295, true, {0, 0}, 366, 3, 0},   {296, true, {1, 4}, 366, 7, 0},   {297, true, {3, 2}, 366, 5, 0},
        {295, true, {2, 0}, kHeldKind, 0, 1}, {296, true, {5, 0}, kHeldKind, 0, 1},
        {295, false, {0, 0}, 0, 0, 2},
        // Not a rubber monster.
        {294, true, {0, 0}, kHeldKind, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " holds " << c.holds << " draw " << c.draws[0]);
        PlaceType(c.type, c.holds);
        const game::ObjRecordBuffer before = ReadRecord();
        Pass(c.draws);
        EXPECT_EQ(drawsLeft, c.left);
        EXPECT_EQ(Name(), "ケルナ+");
        // Of the monster's record only the name changes.
        const game::ObjRecordBuffer after = ReadRecord();
        const std::size_t name = CharaRecord::kName.Offset();
        for (std::size_t k = 0; k < after.size(); ++k) {
            if (k < name || k >= name + CharaRecord::kName.kCount) {
                EXPECT_EQ(after[k], before[k]) << "at +" << k;
            }
        }
        const std::uint32_t held = At(CharaRecord::kHeldItems[0]);
        if (!c.holds) {
            EXPECT_EQ(held, 0u);
            continue;
        }
        EXPECT_EQ(held, game.Record(kHeldRecord).Value());
        EXPECT_EQ(At(ItemRecord::kKind, kHeldRecord), c.kind);
        if (c.kind == 366) {
            EXPECT_EQ(At(ItemRecord::kNumber, kHeldRecord), c.charges);
            // Plain, stamped so the item hooks leave it, not marked as the holder's own.
            EXPECT_EQ(At(ItemRecord::kFlags, kHeldRecord) & (ItemRecord::kFlagCursed | ItemRecord::kFlagBlessed), 0);
            EXPECT_EQ(At(ItemRecord::kKindStamp, kHeldRecord), 366);
            EXPECT_EQ(At(ItemRecord::kHeldMark, kHeldRecord), 0);
        }
    }
}

// On current floors from 47 on a rubber monster is angry for good; a marked one is left as it is.
TEST_F(GomIsGodTest, RubberMonstersAreAngryFromCurrentFloor47) {
    for (const auto& [number, current] : {std::pair<std::uint16_t, std::uint16_t>{46, 46}, {47, 47}, {47, 46},
                                          {46, 47}}) {
        SCOPED_TRACE(testing::Message() << "floor number " << number << ", current floor " << current);
        OnFloors(number, current);
        PlaceType(296, false).Set(CharaRecord::kAngerCounter, 3);
        Pass();
        EXPECT_EQ(At(CharaRecord::kAngerCounter), current >= 47 ? 0xFFFF : 3);
    }
    PlaceType(296, true, "ケルナ+").Set(CharaRecord::kAngerCounter, 3);
    const game::ObjRecordBuffer before = ReadRecord();
    Pass({0, 0});
    EXPECT_EQ(ReadRecord(), before);
    EXPECT_FALSE(RecordWritten());
    EXPECT_EQ(drawsLeft, 2u);
}

}  // namespace
}  // namespace sim
