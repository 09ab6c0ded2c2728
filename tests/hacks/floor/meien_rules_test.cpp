// Meien1/10 against the simulated game: the jump from floor 999 to 9999, the
// floor item script, the item conversions and floor rewards, the signal
// traps, the synthesis rules and the monster and trap tables.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "game/data/trap_data.h"
#include "game/records/fixed_records.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/monster_index_table.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "hack/hack_context.h"
#include "hack/pop_control.h"
#include "hack/veyra_hack.h"
#include "meien_fixture.h"
#include "support/status_in_game.h"
#include "support/synthesis_monster.h"

namespace sim {
namespace {

using game::DungeonStateRecord;
using game::ItemRecord;
using game::TrapRecord;
using Meien = hacks::VeyraHackMeien1_10;

class MeienRulesTest : public MeienTest<Meien> {
protected:
    std::uint16_t FloorNumber() { return Mem().U16(DungeonStateAt(DungeonStateRecord::kFloorIndex.Offset())); }
    void SetFloorNumber(std::uint16_t floor) { Mem().Set(DungeonStateAt(0) + DungeonStateRecord::kFloorIndex, floor); }
    std::vector<std::uint8_t> FloorItemScript() { return Mem().Bytes(Block() + kFloorItemScript, 17); }
    static std::vector<std::uint8_t> ScriptOf(std::uint16_t kind) {
        std::vector<std::uint8_t> bytes{0x1F, 0xB0, 0x05, 0x01, static_cast<std::uint8_t>(kind >> 8),
                                        static_cast<std::uint8_t>(kind)};
        bytes.resize(17, 0x06);
        return bytes;
    }
    static constexpr std::uint32_t kFloorItemScript = 0x1931E;
};

// The game raises the floor number as the hero takes the stairs: 998 is
// left alone, 999 becomes 9999, which stays.
TEST_F(MeienRulesTest, TheStairsFrom998LeadTo9999) {
    Play(998);
    NewTurn(11);
    EXPECT_EQ(FloorNumber(), 998);
    SetFloorNumber(999);
    NewTurn(12);
    EXPECT_EQ(FloorNumber(), 9999);
    NewTurn(13);
    EXPECT_EQ(FloorNumber(), 9999);
}

// The hook's answer: the floor change from 999 on, 9999 included.
TEST_F(MeienRulesTest, TheDungeonStateHookAnswersTheFloorChangeFrom999On) {
    Meien& hack = Play(998);
    constexpr game::WriteBackMask kFloorChange = game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
    for (const auto& [floor, mask] : {std::pair<std::uint16_t, game::WriteBackMask>{998, 0}, {999, kFloorChange},
                                      {9999, kFloorChange}}) {
        SCOPED_TRACE(floor);
        game::ObjRecordBuffer record = ReadRecord(game::ObjTable::kDungeonStateRecord);
        game::ObjView view(record);
        view.Set(DungeonStateRecord::kFloorIndex, floor);
        EXPECT_EQ(hack.ObjConvertDungeonState(view, game.Record(game::ObjTable::kDungeonStateRecord)), mask);
        EXPECT_EQ(view[DungeonStateRecord::kFloorIndex], floor < 999 ? floor : 9999);
    }
}

// The 17 bytes at MAIN 0x1931E by the current floor; floor 500 draws among three.
TEST_F(MeienRulesTest, TheFloorItemScriptByFloor) {
    struct Case {
        std::uint16_t floor;
        std::vector<int> draws;
        std::uint16_t kind;
    };
    const Case cases[] = {
        {100, {}, 200}, {200, {}, 628}, {500, {0}, 193}, {500, {4}, 225}, {500, {2}, 109},
        {600, {}, 567}, {900, {}, 628}, {101, {}, 155}, {1000, {}, 155},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floor << " draw " << (c.draws.empty() ? -1 : c.draws[0]));
        Play(c.floor);
        RunDrawing(c.draws, &hack::VeyraHack::Cds1Map);
        EXPECT_EQ(FloorItemScript(), ScriptOf(c.kind));
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// The driver's floor start writes it.
TEST_F(MeienRulesTest, AFloorStartWritesTheFloorItemScript) {
    Play(599);
    StartFloor(600);
    EXPECT_EQ(FloorItemScript(), ScriptOf(567));
}

// Up to floor number 99 the listed types keep their own sleep and wake
// bytes; from 100 on all of them are 255.
TEST_F(MeienRulesTest, SleepAndWakeBytesByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        int type;
        std::array<std::uint8_t, 3> bytes;
    };
    const Case cases[] = {
        {99, 174, {0, 0, 255}},     {99, 203, {0, 255, 255}},    {99, 204, {0, 255, 255}},
        {99, 259, {192, 128, 204}}, {99, 261, {192, 128, 204}},  {99, 262, {255, 128, 128}},
        {99, 264, {255, 128, 128}}, {100, 174, {255, 255, 255}}, {100, 259, {255, 255, 255}},
        {100, 263, {255, 255, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " on " << c.floor);
        Play(c.floor - 1);
        StartFloor(c.floor);
        const game::MonsterStatusBuffer status = StatusRecordInGame(game, game::Monster(c.type));
        using Rec = game::MonsterStatusRecord;
        EXPECT_EQ((std::array<std::uint8_t, 3>{status[Rec::kSleep.Offset()], status[Rec::kWake46.Offset()],
                                               status[Rec::kWake47.Offset()]}),
                  c.bytes);
    }
}

// Eight trap kinds get 100 in byte 10 of their data at every floor start.
TEST_F(MeienRulesTest, TrapDataField10) {
    Play(49);
    StartFloor(50);
    for (const std::uint16_t kind : {25, 26, 27, 17, 5, 32, 29, 18}) {
        EXPECT_EQ(Mem().U16(Block() + game::TrapData::Pristine(kind)->record.Value() + 10), 100) << kind;
    }
}

// From floor number 100 the staff-waving family waves けものみちの杖 or
// another staff, one drawn per level (the rest first); above, the game's own.
TEST_F(MeienRulesTest, StaffsOfTheStaffWavingFamily) {
    const auto kind = [&](std::uint32_t offset) {
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Block() + offset, 2);
        return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
    };
    Play(150);
    RunDrawing({1, 0, 1}, &hack::VeyraHack::Cds3MonsterAttack);
    EXPECT_EQ(kind(0x27525), 356);
    EXPECT_EQ(kind(0x27540), 370);
    EXPECT_EQ(kind(0x27551), 371);
    RunDrawing({0, 1, 0}, &hack::VeyraHack::Cds3MonsterAttack);
    EXPECT_EQ(kind(0x27525), 370);
    EXPECT_EQ(kind(0x27540), 384);
    EXPECT_EQ(kind(0x27551), 370);

    SetFloorNumber(99);
    Run(&hack::VeyraHack::Cds3MonsterAttack);
    for (const std::uint32_t site : {0x27525u, 0x27540u, 0x27551u}) {
        EXPECT_EQ(Mem().Bytes(Block() + site, 2), Pristine(site, 2)) << site;
    }
}

struct ItemCase {
    std::uint16_t floor;
    std::uint16_t kind;
    std::int32_t number;
    std::uint8_t flags;
    std::vector<int> draws;
    std::uint16_t kindAfter;
    std::int32_t numberAfter;
    // Blessed and cursed bits.
    std::uint8_t flagsAfter;
    // Every draw is the rule's own; otherwise the kind change draws too, and
    // the draws after the first repeat one value for it.
    bool ownDraws = true;
};

class MeienItemsTest : public MeienRulesTest {
protected:
    void ExpectItems(std::span<const ItemCase> cases) {
        for (const ItemCase& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << c.kind << " on " << c.floor);
            Play(c.floor);
            PlaceItem(c.kind, c.number, c.flags);
            Pass(c.draws);
            EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.numberAfter);
            EXPECT_EQ(ItemValue(ItemRecord::kFlags) & (kCursed | kBlessed), c.flagsAfter);
            if (c.ownDraws) {
                EXPECT_EQ(drawsLeft, 0u);
            }
        }
    }
    static constexpr std::uint8_t kCursed = ItemRecord::kFlagCursed;
    static constexpr std::uint8_t kBlessed = ItemRecord::kFlagBlessed;
};

// Kind 628 by floor and draw: made plain clears what the kind change left,
// made blessed lifts a curse; a reward pot keeps its number; other floors
// leave it.
TEST_F(MeienItemsTest, TheFloorRewardsOfKind628) {
    const ItemCase cases[] = {
        {200, 628, 0, kCursed, {0}, 172, 0, kBlessed},
        {200, 628, 0, kCursed, {1, 3, 3, 3, 3, 3, 3, 3, 3}, 29, 7, 0, false},
        {200, 628, 0, kCursed, {2, 0, 0, 0, 0, 0, 0, 0, 0}, 47, 4, 0, false},
        {200, 628, 0, kBlessed, {2, 255, 255, 255, 255, 255, 255, 255}, 47, 7, 0, false},
        {300, 628, 0, 0, {1}, 567, 0, 0},
        {400, 628, 0, kBlessed, {5}, 225, 0, 0},
        {700, 628, 0, 0, {0}, 133, 20, 0},
        {700, 628, 0, 0, {1}, 132, 30, 0},
        {700, 628, 0, 0, {2}, 145, 25, 0},
        {800, 628, 0, 0, {3}, 401, 2, 0},
        {800, 628, 0, 0, {4}, 390, 2, 0},
        {800, 628, 0, 0, {5}, 394, 1, 0},
        {900, 628, 0, kCursed, {1}, 373, 8, 0},
        {500, 628, 0, 0, {}, 628, 0, 0},
        {600, 628, 0, 0, {}, 628, 0, 0},
        {1000, 628, 0, 0, {}, 628, 0, 0},
    };
    ExpectItems(cases);
}

// The kind rules of new items, the durabilities and the pot numbers.
TEST_F(MeienItemsTest, NewItemsByKind) {
    const ItemCase cases[] = {
        {50, 17, 0, 0, {191, 3}, 5, 0, 0},
        {50, 40, 0, 0, {192}, 40, 0, 0},
        {50, 75, 0, 0, {0, 17}, 71, 0, 0},
        {50, 132, 3, 0, {}, 132, 8, 0},
        {50, 133, 1, 0, {}, 133, 1, 0},
        {99, 149, 0, 0, {}, 149, 0, 0},
        {100, 149, 0, 0, {}, 155, 0, 0},
        {50, 215, 0, 0, {23}, 224, 0, 0},
        {50, 201, 0, 0, {5}, 199, 0, 0},
        {599, 567, 0, 0, {}, 569, 0, 0},
        {600, 567, 0, 0, {}, 567, 0, 0},
        {50, 390, 5, 0, {}, 390, 2, 0},
        {50, 397, 5, 0, {1}, 397, 3, 0},
        {50, 388, 5, 0, {10}, 388, 2, 0},
        {50, 387, 5, 0, {}, 387, 5, 0},
        {50, 403, 5, 0, {}, 403, 5, 0},
    };
    ExpectItems(cases);
}

// A wet blank scroll becomes a wet あかりの巻物; a stamped 201 or one for
// sale at the floor start is kept.
TEST_F(MeienItemsTest, WetAndSuckingScrolls) {
    Play(50);
    PlaceItem(226).Set(ItemRecord::kAuxValue, 215);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 226);
    EXPECT_EQ(ItemValue(ItemRecord::kAuxValue), 192);

    PlaceItem(201).Set(ItemRecord::kKindStampCopy, 5);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 201);

    Play(50);
    StartFloor(51);
    PlaceItem(201).PlaceState(ItemRecord::kPlaceState80);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 201);
}

// Durability by the kind the item has now.
TEST_F(MeienItemsTest, BraceletDurabilities) {
    struct Case {
        std::uint16_t kind;
        int draw;
        std::uint16_t durability;
    };
    for (const Case& c : {Case{84, 10, 50}, Case{93, 0, 15}, Case{109, 21, 20}, Case{81, 0, 7}}) {
        SCOPED_TRACE(c.kind);
        Play(50);
        PlaceItem(c.kind).Set(ItemRecord::kDurability, 7);
        Pass({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kDurability), c.durability);
    }
}

// Kind 567, new or not, costs 200,000 to buy and sells for 184; a bracelet
// loses its corrosion proofing unless the ring option keeps it.
TEST_F(MeienItemsTest, EveryTickRulesForOldItems) {
    Play(650);
    PlaceKnownItem(567).Set(ItemRecord::kBuyPrice, 5).Set(ItemRecord::kSellPrice, 6);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 200000u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 184u);
    Pass();
    EXPECT_FALSE(RecordWritten());

    for (const bool ring : {false, true}) {
        SCOPED_TRACE(ring);
        hack::TheHackContext().OptionRing = ring;
        PlaceKnownItem(90).Set(ItemRecord::kFlags, ItemRecord::kFlagCorrosionProof);
        Pass();
        EXPECT_EQ(ItemValue(ItemRecord::kFlags), ring ? ItemRecord::kFlagCorrosionProof : 0);
    }
}

// On floor 300 the reward is 567 with its prices, and the pass's stamp keeps
// it from becoming 569 later.
TEST_F(MeienItemsTest, TheRewardOfFloor300StaysAWindStone) {
    Play(300);
    PlaceItem(628);
    Pass({0});
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kKind), 567);
    EXPECT_EQ(ItemValue(ItemRecord::kBuyPrice), 200000u);
    EXPECT_EQ(ItemValue(ItemRecord::kSellPrice), 184u);
}

class MeienTrapsTest : public MeienRulesTest {
protected:
    static constexpr std::uint32_t kSignal = 300;
    static constexpr std::uint32_t kOther = 301;
    void LayTrap(std::uint32_t index, std::uint16_t kind, bool shown) {
        ClearRecord(index);
        game.Trap(index, kind).At(static_cast<std::uint8_t>(index - 290), 7).WithExtRecord().Set(
            game::ObjRecord::kState, shown ? TrapRecord::kStateShown : 0);
    }
    bool Shown(std::uint32_t index) {
        return Mem().U8(game.Record(index) + game::ObjRecord::kState.Offset()) == TrapRecord::kStateShown;
    }
};

// A shown signal trap shows traps of its kind on the next turn: 34 every
// kind, 16 kind 20, 36 kind 28; nothing on a tick of the same turn.
TEST_F(MeienTrapsTest, SignalTrapsRevealOthersOnTheNextTurn) {
    struct Case {
        std::uint16_t signal;
        std::uint16_t other;
        bool revealed;
    };
    const Case cases[] = {{34, 5, true}, {34, 28, true}, {16, 20, true}, {16, 28, false},
                          {36, 28, true}, {36, 20, false}, {5, 20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.signal << " then " << c.other);
        Play(50, 10);
        LayTrap(kSignal, c.signal, true);
        LayTrap(kOther, c.other, false);
        DriverTick();
        EXPECT_FALSE(Shown(kOther));
        NewTurn(11);
        EXPECT_EQ(Shown(kOther), c.revealed);
        if (c.revealed) {
            EXPECT_NE(Mem().U8(game.Record(kOther) + game::ObjRecord::kPlaceState.Offset()) & TrapRecord::kShown, 0);
        }
    }
}

// The flags go with the floor: on the next floor, with the signal trap
// unseen, nothing is shown.
TEST_F(MeienTrapsTest, TheSignalFlagsResetOnTheNextFloor) {
    Play(50, 10);
    LayTrap(kSignal, 34, true);
    LayTrap(kOther, 5, false);
    DriverTick();
    NewTurn(11);
    ASSERT_TRUE(Shown(kOther));
    StartFloor(51);
    LayTrap(kSignal, 34, false);
    LayTrap(kOther, 5, false);
    NewTurn(2);
    NewTurn(3);
    EXPECT_FALSE(Shown(kOther));
}

// Traps with both bits 0x18 of +96 are left alone.
TEST_F(MeienTrapsTest, LeftAloneTrapsAreNotShown) {
    Play(50, 10);
    LayTrap(kSignal, 34, true);
    LayTrap(kOther, 5, false);
    Mem().Set(game.Record(kOther) + game::ObjRecord::kPlaceState, TrapRecord::kLeftAloneBits);
    NewTurn(11);
    EXPECT_FALSE(Shown(kOther));
}

class MeienSynthesisTest : public SynthesisMonsterTest<MeienRulesTest> {
protected:
    // A weapon with the number and seals and a scroll, held by the
    // synthesis monster; the pass with the draws.
    void Synthesise(std::int32_t number, const std::vector<std::uint8_t>& seals, std::uint8_t countByte,
                    std::uint16_t scroll, const std::vector<int>& draws) {
        const std::array<game::GameAddress, 2> items = Hold(kWeapon, scroll);
        weapon_ = items[0];
        scroll_ = items[1];
        std::vector<std::uint8_t> slots = seals;
        slots.resize(16, 0);
        Mem().SetBytes(weapon_ + ItemRecord::kSealIds.Offset(), slots);
        Mem().Set(weapon_ + ItemRecord::kSealCount, countByte);
        Mem().Set(weapon_ + ItemRecord::kSealCapacity, 16);
        Mem().Set(weapon_ + ItemRecord::kNumber, number);
        Pass(draws);
    }
    std::int32_t Number() { return Mem().Get(weapon_ + ItemRecord::kNumber); }
    std::vector<std::uint8_t> Seals() {
        const std::vector<std::uint8_t> ids = Mem().Bytes(weapon_ + ItemRecord::kSealIds.Offset(), 16);
        return {ids.begin(), ids.begin() + Mem().U8(weapon_ + ItemRecord::kSealCount.Offset())};
    }
    bool ScrollFreed() { return Freed(scroll_); }

    game::GameAddress weapon_;
    game::GameAddress scroll_;
};

// The three rules and the number's bounds: 223 takes every seal, 195 one
// drawn among at most 16 even when the count byte says 200, 225 the last.
TEST_F(MeienSynthesisTest, WeaponNumbersAndSealsWithTheThreeScrolls) {
    struct Case {
        std::int32_t number;
        std::vector<std::uint8_t> seals;
        std::uint8_t countByte;
        std::uint16_t scroll;
        std::vector<int> draws;
        std::int32_t numberAfter;
        std::vector<std::uint8_t> sealsAfter;
    };
    const std::vector<std::uint8_t> sixteen{3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18};
    std::vector<std::uint8_t> sixteenBut4 = sixteen;
    sixteenBut4.erase(sixteenBut4.begin() + 1);
    const Case cases[] = {
        {98, {7, 8}, 2, 223, {8}, 99, {}},
        {-97, {7}, 1, 223, {0}, -99, {}},
        {10, {}, 0, 223, {4}, 11, {}},
        {5, sixteen, 200, 195, {3, 17}, 9, sixteenBut4},
        {5, {7, 8, 9}, 3, 195, {0, 2}, 6, {7, 8}},
        {5, {7, 8, 9}, 3, 225, {0}, 4, {7, 8}},
        {5, {}, 0, 225, {4}, 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.number << " with " << c.scroll);
        Play(50);
        Synthesise(c.number, c.seals, c.countByte, c.scroll, c.draws);
        EXPECT_EQ(Number(), c.numberAfter);
        EXPECT_EQ(Seals(), c.sealsAfter);
        EXPECT_TRUE(ScrollFreed());
        EXPECT_EQ(drawsLeft, 0u);
    }
}

// Another scroll is no material of these rules.
TEST_F(MeienSynthesisTest, OtherScrollsAreNoMaterial) {
    Play(50);
    Synthesise(5, {7}, 1, 224, {});
    EXPECT_EQ(Number(), 5);
    EXPECT_FALSE(ScrollFreed());
}

// From floor 100 only the hack's rows apply; up to 99 only the dungeon's,
// its rows to the last floor shortened to 99. Trap 28 stops at 989.
TEST_F(MeienRulesTest, TheMonsterAndTrapTablesFromFloor100) {
    Meien& hack = Play(50);
    Run(&hack::VeyraHack::SetMonsterPopControlData);
    Run(&hack::VeyraHack::SetTrapPopControlData);
    const auto on = [](const hack::PopTable& table, std::uint16_t floor) {
        std::vector<hack::PopData> rows;
        for (const hack::PopData& row : table) {
            if (row.firstFloor <= floor && floor <= row.LastFloor()) rows.push_back(row);
        }
        return rows;
    };
    const std::vector<hack::PopData> floor99 = on(hack.monsterPop.table, 99);
    ASSERT_FALSE(floor99.empty());
    for (const hack::PopData& row : floor99) EXPECT_LT(row.firstFloor, 100);
    EXPECT_TRUE(std::any_of(floor99.begin(), floor99.end(), [](const hack::PopData& row) {
        return row.LastFloor() == 99;
    }));
    for (const std::uint16_t floor : {100, 599, 600, 9999}) {
        SCOPED_TRACE(floor);
        const std::vector<hack::PopData> rows = on(hack.monsterPop.table, floor);
        EXPECT_EQ(rows.size(), 59u);
        for (const hack::PopData& row : rows) {
            EXPECT_GE(row.firstFloor, 100);
            EXPECT_EQ(row.extra, 0u);
        }
    }
    // 213 アストラルデビル: 18 up to 599, 6 from 600.
    const auto popOf213 = [&](std::uint16_t floor) {
        const game::MonsterIndexEntry entry = *game::MonsterIndexEntryOf(213);
        for (const hack::PopData& row : on(hack.monsterPop.table, floor)) {
            if (row.id == entry.family && row.level == entry.level) return int{row.popNumber};
        }
        return -1;
    };
    EXPECT_EQ(popOf213(599), 18);
    EXPECT_EQ(popOf213(600), 6);

    std::vector<hack::PopData> traps28;
    for (const hack::PopData& row : hack.trapPop.table) {
        if (row.id == 28) traps28.push_back(row);
    }
    ASSERT_EQ(traps28.size(), 1u);
    EXPECT_EQ(traps28[0].firstFloor, 1);
    EXPECT_EQ(traps28[0].LastFloor(), 989);
    EXPECT_EQ(traps28[0].popNumber, 10);
}

}  // namespace
}  // namespace sim
