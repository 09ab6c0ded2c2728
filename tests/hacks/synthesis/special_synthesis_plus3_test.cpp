// SpecialSynthesisPlus3 against the simulated game through the driver and the
// per-object pass: the Ereki box cap, new staffs and price-tagged equipment,
// the 19 + 17 recipes, the 10,000-gitan piles, the monsters' strengths, the
// starting items and the item and trap tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "hack/pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/monster/inventory_room.h"
#include "hacks/synthesis/special_synthesis_plus3.h"
#include "synthesis_fixture.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Plus3 = hacks::VeyraHackSpecialSynthesisPlus3;

constexpr std::uint16_t kBox = 546;
constexpr std::uint16_t kStaff = 371;

class SpecialSynthesisPlus3Test : public SynthesisHackTest<Plus3> {
protected:
    // A box the pass has stamped, lying on the floor.
    void PlaceBox(std::uint16_t gauge, std::uint16_t max) {
        PlaceKnownItem(kBox).Set(ItemRecord::kGauge, gauge).Set(ItemRecord::kGaugeMax, max);
    }
    std::pair<std::uint16_t, std::uint16_t> Gauges() {
        return {ItemValue(ItemRecord::kGauge), ItemValue(ItemRecord::kGaugeMax)};
    }
    // A floor start of type 15 on `floor` through the driver.
    void StartOn(std::uint16_t floor) {
        StartFloor(floor);
        SetTurns(10);
    }
};

// Gauge maximum above 10 becomes 10, the gauge too when above 10; nothing
// else of the record changes, and a capped box is not written again.
TEST_F(SpecialSynthesisPlus3Test, ErekiBoxCappedAtTen) {
    Play();
    const struct {
        std::uint16_t gauge, max;
        std::pair<std::uint16_t, std::uint16_t> capped;
    } cases[] = {{30, 50, {10, 10}}, {8, 50, {8, 10}}, {30, 10, {30, 10}}, {4, 9, {4, 9}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gauge << "/" << c.max);
        PlaceBox(c.gauge, c.max);
        game::ObjRecordBuffer expected = ReadRecord();
        game::ObjView(expected).Set(ItemRecord::kGauge, c.capped.first);
        game::ObjView(expected).Set(ItemRecord::kGaugeMax, c.capped.second);
        DriverTick();
        EXPECT_EQ(ReadRecord(), expected);
        const bool capped = c.capped.first != c.gauge || c.capped.second != c.max;
        EXPECT_EQ(RecordWritten(), capped);
        DriverTick();
        EXPECT_FALSE(RecordWritten());
    }
}

// At the start of floors 10 and 20 the box is full at 10/10 again; other
// floor starts and later ticks of a tenth floor leave it.
TEST_F(SpecialSynthesisPlus3Test, ErekiBoxRefilledAtATenthFloorsStart) {
    const struct {
        std::uint16_t floor;
        std::pair<std::uint16_t, std::uint16_t> after;
    } cases[] = {{20, {10, 10}}, {10, {10, 10}}, {21, {3, 8}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor - 1);
        PlaceBox(3, 8);
        StartOn(c.floor);
        EXPECT_EQ(Gauges(), c.after);
        PlaceBox(3, 8);
        DriverTick();
        EXPECT_EQ(Gauges(), (std::pair<std::uint16_t, std::uint16_t>{3, 8}));
    }
}

// A new staff 371 takes 3 + r % 5 charges and is blessed (its curse gone);
// a staff the pass knows keeps its number and state.
TEST_F(SpecialSynthesisPlus3Test, NewCautionStaffsChargedAndBlessed) {
    Play();
    const struct {
        bool known;
        std::uint8_t flags;
        int draw;
        std::int32_t number;
        std::uint8_t flagsAfter;
    } cases[] = {
        {false, 0x00, 0, 3, 0x40}, {false, 0x04, 9, 7, 0x40}, {false, 0x41, 6, 4, 0x41},
        {true, 0x04, 0, 1, 0x04},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "draw " << c.draw << " flags " << int{c.flags});
        (c.known ? PlaceKnownItem(kStaff, 1) : PlaceItem(kStaff, 1)).Set(ItemRecord::kFlags, c.flags);
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), c.flagsAfter);
    }
}

// A new weapon or shield with a price tag (place 80) and +2 or more seen at
// a floor start becomes +0 or +1; on later ticks, at +1, or lying untagged
// it keeps its number.
TEST_F(SpecialSynthesisPlus3Test, PriceTaggedEquipmentAtAFloorStart) {
    const struct {
        std::uint16_t kind;
        std::uint8_t place;
        std::int32_t number;
        bool atStart;
        bool redrawn;
    } cases[] = {
        {2, ItemRecord::kPlaceState80, 5, true, true},   {50, ItemRecord::kPlaceState80, 2, true, true},
        {2, ItemRecord::kPlaceState80, 1, true, false},  {2, ItemRecord::kPlaceState80, 5, false, false},
        {2, ItemRecord::kPlaceState16, 5, true, false},  {130, ItemRecord::kPlaceState80, 5, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " +" << c.number << (c.atStart ? " at start" : ""));
        Play(7);
        PlaceItem(c.kind, c.number).PlaceState(c.place);
        if (c.atStart) {
            StartFloor(8);
        } else {
            DriverTick();
        }
        if (c.redrawn) {
            EXPECT_LE(ItemValue(ItemRecord::kNumber), 1);
            EXPECT_GE(ItemValue(ItemRecord::kNumber), 0);
        } else {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.number);
        }
    }
}

// Each case: kind and seals, the draw, the kind made; a rule leaves no seals
// and an identified item, and no rule (nor an empty first slot) leaves the
// item as it was.
TEST_F(SpecialSynthesisPlus3Test, RecipesOfBothTables) {
    Play();
    const struct {
        std::uint16_t kind;
        std::vector<std::uint8_t> seals;
        int draw;
        std::uint16_t made;
    } cases[] = {
        // Weapons: the clubs' picks, kinds named and not named.
        {1, {38}, 0, 2}, {1, {38}, 1, 13}, {1, {38}, 2, 39}, {2, {38}, 0, 2}, {1, {0, 38}, 0, 1},
        {1, {39}, 2, 25}, {1, {51}, 1, 27}, {1, {47}, 2, 7}, {1, {48}, 1, 22},
        {3, {37, 37, 37, 37, 37}, 0, 15}, {3, {37, 37, 37, 37, 37}, 1, 15}, {3, {37, 37, 37, 37, 37}, 2, 40},
        {3, {23, 37, 19, 17, 12}, 0, 6}, {3, {23, 37, 19, 17, 11}, 0, 6}, {3, {37, 23, 19, 17, 12}, 0, 3},
        {6, {15, 44}, 0, 16}, {5, {15, 44}, 0, 5},
        {2, {45, 51}, 0, 37},
        {2, {40, 40}, 0, 2}, {2, {40, 40, 40}, 0, 11},
        {2, {51, 51, 51, 51}, 0, 2}, {2, {51, 51, 51, 51, 51}, 0, 17},
        {2, {37, 37, 37}, 2, 19}, {2, {37, 37, 37}, 0, 4}, {2, {37, 37, 37}, 5, 19}, {3, {37, 37, 37}, 2, 3},
        {2, {42, 44, 32}, 0, 36}, {2, {42, 44}, 0, 2},
        {2, {37, 19, 37, 19}, 0, 10},
        {2, {13, 13}, 0, 28}, {2, {13}, 0, 2},
        {2, {23, 19, 5, 6, 8}, 0, 12},
        {2, {8, 8, 8, 8, 8, 8, 8, 8}, 0, 38}, {2, {8, 8, 8, 8, 8, 8, 8}, 0, 2},
        {38, {49}, 0, 74}, {2, {49}, 0, 2},
        {2, {7, 23, 19, 20, 5, 16, 6, 17}, 0, 18}, {2, {7, 23, 19, 20, 5, 6, 17}, 0, 2},
        // Shields.
        {46, {82}, 2, 64}, {46, {83}, 1, 71}, {46, {67}, 0, 52}, {46, {90}, 2, 65}, {45, {82}, 0, 45},
        {51, {56, 56, 56}, 0, 72}, {51, {56, 56}, 0, 51},
        {48, {63, 94, 88, 86, 80}, 0, 50}, {48, {62, 94, 88, 86, 80}, 0, 50}, {48, {94, 88, 86, 80}, 0, 48},
        {72, {93, 89, 64, 90, 53, 66, 62, 54}, 0, 68}, {72, {93, 89, 64, 90, 53, 66, 54}, 0, 72},
        {50, {73}, 0, 60},
        {61, {58, 74, 70}, 0, 53}, {61, {74, 58, 70}, 0, 61},
        {45, {95}, 1, 75}, {45, {69, 69}, 0, 67}, {45, {69}, 0, 45},
        {45, {81, 81, 81}, 0, 49}, {45, {81, 81, 81}, 1, 49}, {45, {81, 81, 81}, 2, 58},
        {45, {88, 87, 82, 83, 84}, 0, 63},
        {45, {62, 84, 59}, 0, 59}, {45, {63, 84, 59}, 0, 59}, {45, {84, 63, 59}, 0, 45},
        {45, {86, 85, 87}, 0, 73}, {45, {86, 81, 84, 55}, 0, 54},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", draw " << c.draw << ", seals "
                                        << testing::PrintToString(c.seals));
        PlaceSealed(c.kind, c.seals);
        DriverTick({c.draw});
        EXPECT_EQ(KindOf(), c.made);
        if (c.made == c.kind) {
            EXPECT_EQ(HeldSeals(), c.seals) << "no rule";
            EXPECT_FALSE(RecordWritten());
            continue;
        }
        EXPECT_TRUE(HeldSeals().empty());
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
        EXPECT_EQ(ItemValue(ItemRecord::kKindStamp), c.made) << "stamped in the same tick";
        DriverTick();
        EXPECT_FALSE(RecordWritten()) << "no conversion on the next tick";
    }
}

// Eight of seal 76 on a グランドカウンター make a scroll 207, identified.
TEST_F(SpecialSynthesisPlus3Test, ShieldBecomesAScroll) {
    Play();
    PlaceSealed(72, std::vector<std::uint8_t>(8, 76));
    DriverTick();
    EXPECT_EQ(KindOf(), 207);
    EXPECT_TRUE(game::IsScrollKind(KindOf()));
    EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
}

// The worn club keeps its seal; taken off it is converted on the next tick.
TEST_F(SpecialSynthesisPlus3Test, WornWeaponKeepsItsSeals) {
    Play();
    PlaceSealed(1, {38}, kWornRecord);
    WearWeapon();
    DriverTick({1});
    EXPECT_EQ(KindOf(kWornRecord), 1);
    EXPECT_EQ(HeldSeals(kWornRecord), (std::vector<std::uint8_t>{38}));
    TakeOffWeapon();
    DriverTick({1});
    EXPECT_EQ(KindOf(kWornRecord), 13);
}

// A new pile of exactly 10,000 gitan in place 0 with +38 = 8 becomes the
// grass that r & 3 picks; 9,999, 10,001 and a pile the pass knows stay.
TEST_F(SpecialSynthesisPlus3Test, TenThousandGitanBecomeAGrass) {
    Play();
    const struct {
        std::int32_t amount;
        bool known;
        int draw;
        std::uint16_t kind;
    } cases[] = {
        {10000, false, 0, 167}, {10000, false, 1, 170}, {10000, false, 6, 178}, {10000, false, 7, 182},
        {9999, false, 0, 566},  {10001, false, 0, 566}, {10000, true, 0, 566},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.amount << " draw " << c.draw);
        constexpr std::uint16_t kPile = game::ItemKind::kGitanPile;
        (c.known ? PlaceKnownItem(kPile, c.amount) : PlaceItem(kPile, c.amount))
            .PlaceState(ItemRecord::kPlaceState0)
            .Set(ItemRecord::kSubState, ItemRecord::kSubStateTagged);
        DriverTick({c.draw});
        EXPECT_EQ(KindOf(), c.kind);
    }
}

struct Strength {
    std::uint16_t maxHp, attack, defence, speed, exp;
    bool operator==(const Strength&) const = default;
};

// Matched monsters take variant A below r = 10,000 of 65,536 and B from
// there; unmatched and 83/3 are only marked; a marked one is left alone.
TEST_F(SpecialSynthesisPlus3Test, MonsterStrengths) {
    Play();
    const Strength plain{20, 7, 5, 2, 9};
    const struct {
        std::uint16_t species, level;
        int draw;
        Strength after;
        std::size_t drawsLeft;
    } cases[] = {
        {92, 4, 9999, {180, 60, 25, 8, 8600}, 0},
        {92, 4, 10000, {180, 60, 25, 6, 3600}, 0},
        {92, 4, 65536 + 9999, {180, 60, 25, 8, 8600}, 0},
        {92, 3, 0, {120, 50, 25, 8, 3000}, 0},
        {92, 2, 0, plain, 1},
        {89, 2, 20000, {20, 80, 99, 4, 7777}, 0},
        {132, 3, 0, {300, 60, 30, 2, 3610}, 0},
        {131, 3, 10000, {220, 50, 30, 2, 2080}, 0},
        {83, 3, 0, plain, 0},
        {78, 4, 0, plain, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << "/" << c.level << " r " << c.draw);
        PlaceMonster(c.species, c.level);
        DriverTick({c.draw});
        EXPECT_EQ((Strength{ItemValue(CharaRecord::kMaxHp), ItemValue(CharaRecord::kStrength),
                            ItemValue(CharaRecord::kDefence), ItemValue(CharaRecord::kSpeeds[0]),
                            ItemValue(CharaRecord::kExperienceGiven)}),
                  c.after);
        EXPECT_EQ(game::CharaName(game::ConstObjView(ReadRecord())), "ケルナ+");
        EXPECT_EQ(drawsLeft, c.drawsLeft);
    }
    PlaceMonster(92, 4, 20, 20, "ケルナ+");
    DriverTick({0});
    EXPECT_FALSE(RecordWritten());
}

// The box 546 (number 0) and the staff 371 with 5, identified, as room allows.
TEST_F(SpecialSynthesisPlus3Test, StartingItems) {
    struct Given {
        std::uint16_t kind;
        std::int32_t number;
        std::uint8_t flags;
        bool operator==(const Given&) const = default;
    };
    const std::vector<Given> both{{kBox, 0, 1}, {kStaff, 5, 1}};
    for (const std::uint8_t room : {20, 1, 0}) {
        SCOPED_TRACE(int{room});
        Base::Play(1);
        PrepareInventory(game, [&] { Tick(); }, room, 0);
        EXPECT_EQ(RunAddHaveItem(), 1);
        std::vector<Given> given;
        for (const game::ObjRecordBuffer& record : InventoryRecordsFrom(game, 0)) {
            const game::ConstObjView item(record);
            given.push_back({item[ItemRecord::kKind], item[ItemRecord::kNumber], item[ItemRecord::kFlags]});
        }
        EXPECT_EQ(given, std::vector<Given>(both.begin(), both.begin() + std::min<std::size_t>(room, 2)));
    }
}

// Clubs and bronze shields alone of the weapons and shields (in their
// floor table, the normal shop and their shop at 100), the eight bracelets
// as staffs 371, the pop numbers of 157, 196, 202 and 371, 205 and 207
// gone; trap 17 gone.
TEST_F(SpecialSynthesisPlus3Test, ItemAndTrapTables) {
    DungeonBlockSpec spec = DeepDungeonSpec(15);
    for (std::vector<PopEntrySpec>& list : spec.shops.lists) {
        list.push_back({5, 3});
        list.push_back({5, 50});
        list.push_back({5, 105});
    }
    Plus3& hack = SelectIn<Plus3>(spec, 5);
    hack::ItemPopControl own;
    Run([&] {
        hack.SetItemPopControlData();
        hack.SetTrapPopControlData();
        hacks::SetItemPopDataDefault(own);
    });
    const std::vector<std::uint16_t> staffsFrom{105, 99, 103, 108, 97, 84, 98, 100};
    for (int popType = 0; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        const hack::PopTable* table = hack.itemPop.GetTable(popType);
        if (table == nullptr) continue;
        SCOPED_TRACE(popType);
        const bool shop = popType >= 15;
        std::size_t staffs = 0;
        std::size_t ownStaffs = 0;
        for (const hack::PopData& entry : *own.GetTable(popType)) {
            if (entry.id == kStaff || std::ranges::count(staffsFrom, entry.id) != 0) ++ownStaffs;
        }
        std::vector<hack::PopData> equipment;
        for (const hack::PopData& entry : *table) {
            if (hack::IsWeaponOrShieldKind(entry.id)) equipment.push_back(entry);
            EXPECT_EQ(std::ranges::count(staffsFrom, entry.id), 0);
            EXPECT_NE(entry.id, 205);
            EXPECT_NE(entry.id, 207);
            if (entry.id == 157 && !shop) {
                EXPECT_EQ(entry.popNumber, 110);
            }
            if (entry.id == 196) {
                EXPECT_EQ(entry.popNumber, shop ? 15 : 10);
            }
            if (entry.id == 202) {
                EXPECT_EQ(entry.popNumber, 60);
            }
            if (entry.id == kStaff) {
                EXPECT_EQ(entry.popNumber, shop ? 120 : 80);
                ++staffs;
            }
        }
        EXPECT_EQ(staffs, ownStaffs);
        std::vector<hack::PopData> expected;
        const hack::PopData club{1, 9999, 100, 1};
        const hack::PopData bronze{1, 9999, 100, 46};
        if (popType == 0 || popType == 15 || popType == 16) expected.push_back(club);
        if (popType == 1 || popType == 15 || popType == 17) expected.push_back(bronze);
        EXPECT_EQ(equipment, expected);
    }
    ASSERT_FALSE(hack.trapPop.table.empty());
    for (const hack::PopData& entry : hack.trapPop.table) EXPECT_NE(entry.id, 17);
}

}  // namespace
}  // namespace sim
