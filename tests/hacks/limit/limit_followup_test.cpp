// The rules of the limit hacks beside the ones the other files test:
// GoQuick's floor pairs, GoQuickChaos+'s third stage for the angel and
// yadan families, Nige's scroll and staff draws, MixTimeAttack's capacity
// row and pot merging, TimeLimit past floor 99 and +Damage's patches.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "attack_fixture.h"
#include "game/data/game_data_resource.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "hack/item_pop_control.h"
#include "hack/pop_control.h"
#include "hacks/limit/gachinko_low_level.h"
#include "hacks/limit/gachinko_time_attack_damage.h"
#include "hacks/limit/go_quick.h"
#include "hacks/limit/go_quick_chaos.h"
#include "hacks/limit/hanbun_time_attack.h"
#include "hacks/limit/mix_time_attack.h"
#include "hacks/limit/time_limit.h"
#include "hacks/limit/time_limit_mix.h"
#include "hacks/limit/tukota/tukota_time_attack_nige.h"
#include "limit_fixture.h"
#include "support/status_in_game.h"
#include "support/synthesis_monster.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// The offsets at which two monster records differ, with both bytes; not
// the level byte +496 that the pass keeps for its own change test.
std::vector<std::array<int, 3>> Differences(const game::ObjRecordBuffer& actual,
                                            const game::ObjRecordBuffer& expected) {
    std::vector<std::array<int, 3>> found;
    for (std::size_t k = 0; k < actual.size(); ++k) {
        if (k == CharaRecord::kLevelAtCreation.Offset()) continue;
        if (actual[k] != expected[k]) found.push_back({static_cast<int>(k), actual[k], expected[k]});
    }
    return found;
}

class LimitFollowupTest : public sim::AttackTest {
protected:
    std::uint16_t Chara16(std::uint32_t offset) { return Mem().U16(Item().Value() + offset); }
    std::uint16_t Species() { return Chara16(CharaRecord::kSpecies.Offset()); }
    // The record as it is with the routines of `monster` (the three modes in order) and the level word.
    game::ObjRecordBuffer WithRoutinesOf(game::ObjRecordBuffer record, int monster, std::uint16_t level) {
        Run([&] {
            const game::ObjView view(record);
            for (const game::CharaChangeMode mode : {game::CharaChangeMode::kRoutine466,
                                                     game::CharaChangeMode::kRoutines468To472,
                                                     game::CharaChangeMode::kRoutine476From16}) {
                game::ApplyMonsterToChara(view, monster, mode);
            }
            view.Set(CharaRecord::kLevel, level);
        });
        return record;
    }
};

// On floors 15/16 GoQuick lingers at level 1 or 2 by a second draw (the
// high level byte cleared); on 23/24 at level 3. GoQuickChaos+ waits 250
// turns and marks the monster 5. Nothing below the turns or on a high draw.
TEST_F(LimitFollowupTest, GoQuickFloorPairs) {
    enum class Which { kGoQuick, kChaos };
    struct Case {
        Which hack;
        std::uint16_t floor;
        std::uint16_t turns;
        std::vector<int> draws;
        std::uint16_t level;  // 0: unchanged
        std::uint16_t colourAndMark;
    };
    const Case cases[] = {
        {Which::kGoQuick, 15, 300, {127, 1}, 2, 152},  {Which::kGoQuick, 16, 300, {0, 0}, 1, 152},
        {Which::kGoQuick, 15, 300, {128}, 0, 0},       {Which::kGoQuick, 16, 299, {}, 0, 0},
        {Which::kGoQuick, 23, 300, {0}, 3, 152},       {Which::kGoQuick, 24, 400, {128}, 0, 0},
        {Which::kGoQuick, 24, 299, {}, 0, 0},          {Which::kChaos, 15, 250, {0}, 3, 1432},
        {Which::kChaos, 16, 249, {}, 0, 0},            {Which::kChaos, 23, 250, {127}, 3, 1432},
        {Which::kChaos, 24, 900, {128}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.hack == Which::kChaos ? "chaos" : "go quick") << " floor " << c.floor
                                        << " T " << c.turns);
        if (c.hack == Which::kChaos) {
            Play<hacks::VeyraHackGoQuickChaos>(27, c.floor);
        } else {
            Play<hacks::VeyraHackGoQuick>(27, c.floor);
        }
        PlaceMonster(80, 0x0105).Set(CharaRecord::kLevelAtCreation, 0);
        const game::ObjRecordBuffer before = ReadRecord();
        NewTurn(c.turns, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Species(), 80);
        if (c.level == 0) {
            EXPECT_EQ(Differences(ReadRecord(), before), (std::vector<std::array<int, 3>>{}));
            continue;
        }
        EXPECT_EQ(Differences(ReadRecord(), [&] {
            game::ObjRecordBuffer expected = WithRoutinesOf(before, 264, c.level);
            expected[CharaRecord::kByte497.Offset()] = static_cast<std::uint8_t>(c.colourAndMark);
            expected[CharaRecord::kByte497.Offset() + 1] = static_cast<std::uint8_t>(c.colourAndMark >> 8);
            return expected;
        }()), (std::vector<std::array<int, 3>>{}));
    }
}

// Stage 3 of a marked angel: プチフェニックス's routines below 128 (level
// kept), else タイガーウッホ's with the mark as level; a yadan of level 3
// takes タイガーウホーン's below 128 (192 while its counter runs), else
// しおやだん's; a yadan of another level draws nothing. The same draw again
// writes nothing.
TEST_F(LimitFollowupTest, ChaosStageThreeAngelAndYadan) {
    struct Case {
        std::uint16_t species;
        std::uint16_t level;
        std::uint16_t counter442;
        std::vector<int> draws;
        int routinesOf;  // 0: unchanged
        std::uint16_t levelAfter;
    };
    const Case cases[] = {
        {111, 0x0102, 0, {127}, 282, 0x0102}, {111, 0x0102, 0, {128}, 265, 3},
        {111, 0x0102, 5, {150}, 265, 3},      {112, 3, 0, {127}, 267, 3},
        {112, 3, 0, {128}, 270, 3},           {112, 3, 5, {191}, 267, 3},
        {112, 3, 5, {192}, 270, 3},           {112, 2, 0, {}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << " level " << c.level << " counter " << c.counter442);
        Play<hacks::VeyraHackGoQuickChaos>(27, 3);
        PlaceMonster(c.species, c.level)
                .Set(CharaRecord::kTierByte498, 3)
                .Set(CharaRecord::kAngerCounter, c.counter442);
        const game::ObjRecordBuffer before = ReadRecord();
        NewTurn(11, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(Differences(ReadRecord(),
                              c.routinesOf == 0 ? before : WithRoutinesOf(before, c.routinesOf, c.levelAfter)),
                  (std::vector<std::array<int, 3>>{}));
        // The same draw on the next tick finds nothing to write.
        Pass(c.draws);
        EXPECT_EQ(RecordWrites(), (std::vector<std::pair<std::uint32_t, std::size_t>>{}));
    }
}

// A new scroll: below 30 an escape scroll, メッキ when r mod 30 is at most 4,
// else 混乱 on 128 or more, else バクスイ. A new staff: below 20 身がわり, or
// 場所替え on 128 or more, then (after the draw of the new kind's own
// charges) 3 + r mod 4 charges.
TEST_F(LimitFollowupTest, NigeScrollAndStaffDraws) {
    struct Case {
        std::uint16_t kind;
        std::vector<int> draws;
        std::uint16_t kindAfter;
        std::optional<std::int32_t> numberAfter;
    };
    const Case cases[] = {
        {200, {29, 4}, 205, {}},         {200, {29, 34}, 205, {}},        {200, {29, 5, 127}, 196, {}},
        {200, {29, 5, 128}, 199, {}},    {200, {30}, 200, 2},             {360, {19, 127, 0, 0}, 355, 3},
        {360, {19, 128, 0, 7}, 356, 6},  {360, {20}, 360, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " draws " << c.draws.size());
        Play<hacks::VeyraHackTukotaTimeAttackNige>(28, 6);
        PlaceItem(c.kind, 2);
        NewTurn(11, c.draws);
        EXPECT_EQ(drawsLeft, 0u);
        EXPECT_EQ(ItemValue(ItemRecord::kKind), c.kindAfter);
        if (c.numberAfter) {
            EXPECT_EQ(ItemValue(ItemRecord::kNumber), *c.numberAfter);
        }
    }
}

// TimeLimit's band past floor 99 is the last one: the limit of 90-99.
TEST_F(LimitFollowupTest, TimeLimitPastFloor99KeepsTheLastBand) {
    struct Case {
        std::uint8_t type;
        std::uint32_t playTime;
        bool capped;
    };
    const Case cases[] = {{15, 540000, false}, {15, 540001, true}, {16, 648000, false}, {16, 648001, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.type} << " at " << c.playTime);
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(c.type);
        // Floors 100-110 after floor 99, before the closing record.
        for (std::uint16_t floor = 100; floor <= 110; ++floor) {
            sim::DungeonFloorSpec record = spec.floors[spec.floors.size() - 2];
            record.floorNumber = floor;
            spec.floors.insert(spec.floors.end() - 1, record);
        }
        SelectIn<hacks::VeyraHackTimeLimit>(spec, 105);
        ASSERT_EQ(game::TheGameSnapshot().currentFloor, 105);
        Mem().Set(HeroAt(0) + CharaRecord::kMaxHp, std::uint16_t{40});
        Mem().Set(HeroAt(0) + CharaRecord::kHp, std::uint16_t{30});
        SetPlayTime(c.playTime);
        game::ObjRecordBuffer expected = ReadRecord(game::ObjTable::kHeroRecord);
        if (c.capped) {
            for (const auto field : {CharaRecord::kHp, CharaRecord::kMaxHp}) {
                expected[field.Offset()] = 1;
                expected[field.Offset() + 1] = 0;
            }
        }
        NewTurn(11);
        EXPECT_EQ(ReadRecord(game::ObjTable::kHeroRecord), expected);
    }
}

// +Damage's floor start: seals 70 and 87 given their pristine bytes, 88
// answering one copy, the operands of script 7462, and the three runs of
// script bytes.
TEST_F(LimitFollowupTest, DamageSealAndScriptPatches) {
    constexpr std::uint32_t kSize = game::GameDataResource::kMasterBlockSize;
    hack::VeyraHack& hack = Play<hacks::VeyraHackGachinkoTimeAttackDamage>(27, 5);
    // Seals 70 and 87 patched before, so that their restores show.
    Run([] {
        game::ApplySealPatches(70, 2);
        game::ApplySealPatches(87, 2);
    });
    const Bytes before = Mem().Bytes(Block(), kSize);
    Run([] {
        game::ApplySealPatches(70, -1);
        game::ApplySealPatches(87, -1);
        game::ApplySealPatches(88, 1);
        game::PatchScript7462(100, 100);
    });
    Mem().SetBytes(Block() + 0x2F4A1, Bytes(5, 0x06));
    Mem().SetBytes(Block() + 0x73C1, Bytes{0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x15});
    Mem().SetBytes(Block() + 0x7500,
                   Bytes{0x20, 0xF1, 0x03, 0x88, 0x02, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06});
    const Bytes expected = Mem().Bytes(Block(), kSize);
    ASSERT_NE(expected, before);
    Mem().SetBytes(Block(), before);

    Run([&] { hack.Cds1Item(); });
    EXPECT_TRUE(Mem().Bytes(Block(), kSize) == expected);
}

// ---- Monster tables and statuses.

class LimitTablesTest : public sim::AttackTest {
protected:
    using Rows = std::vector<std::array<std::uint16_t, 3>>;
    // A deep block of the type whose default rows also hold these families and levels.
    template <typename Hack>
    Hack& PlayWithRows(std::uint8_t type, std::initializer_list<sim::MonsterRowSpec> extra) {
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
        spec.monsters.insert(spec.monsters.end(), extra.begin(), extra.end());
        return SelectIn<Hack>(spec, 5);
    }
    // First floor, last floor and pop number of the monster's rows, in order.
    static Rows RowsOf(const hack::PopTable& table, int monster) {
        const game::Monster m(monster);
        Rows rows;
        for (const hack::PopData& entry : table) {
            if (entry.id == m.kind && entry.level == m.level) {
                rows.push_back({entry.firstFloor, entry.LastFloor(), entry.popNumber});
            }
        }
        return rows;
    }
    static game::MonsterStatusBuffer Pristine(int monster) {
        return sim::PristineStatus(game::Monster(monster)).statusRecord;
    }
};

// Hanbun: おうごんマムル added on 75-99 after the defaults; デビルカンガルー's
// default row replaced by one on 75-99.
TEST_F(LimitTablesTest, HanbunMonsterTable) {
    auto& hack = PlayWithRows<hacks::VeyraHackHanbunTimeAttack>(28, {{2, 3, 7, 110, 3}, {4, 2, 9, 89, 2}});
    Run([&] { hack.SetMonsterPopControlData(); });
    const Rows mamul = RowsOf(hack.monsterPop.table, 204);
    ASSERT_EQ(mamul.size(), 2u);
    EXPECT_EQ(mamul.back(), (std::array<std::uint16_t, 3>{75, 99, 10}));
    EXPECT_EQ(RowsOf(hack.monsterPop.table, 264), (Rows{{75, 99, 10}}));
}

// TimeLimitMix: the デブータ family's default rows give way to monster 184 on
// 1-5 and 6-9994; 怪盗ペリカン of levels 1 and 2 appear at least 10 times.
TEST_F(LimitTablesTest, TimeLimitMixMonsterTable) {
    auto& hack = PlayWithRows<hacks::VeyraHackTimeLimitMix>(
            15, {{2, 3, 7, 81, 1}, {2, 3, 7, 81, 3}, {3, 2, 4, 123, 1}, {3, 2, 40, 123, 2}, {3, 2, 4, 123, 3}});
    Run([&] { hack.SetMonsterPopControlData(); });
    const hack::PopTable& table = hack.monsterPop.table;
    for (std::uint16_t level = 1; level <= 3; ++level) {
        const int monster = static_cast<int>(game::MonsterIdOfFamilyLevel(81, level));
        EXPECT_EQ(RowsOf(table, monster), monster == 184 ? (Rows{{1, 5, 5}, {6, 9994, 10}}) : Rows{}) << level;
    }
    const auto popNumbers = [&](std::uint16_t level) {
        std::vector<std::uint16_t> numbers;
        for (const auto& row : RowsOf(table, static_cast<int>(game::MonsterIdOfFamilyLevel(123, level)))) {
            numbers.push_back(row[2]);
        }
        return numbers;
    };
    EXPECT_EQ(popNumbers(1), std::vector<std::uint16_t>{10});
    EXPECT_EQ(popNumbers(2), std::vector<std::uint16_t>{40});
    EXPECT_EQ(popNumbers(3), std::vector<std::uint16_t>{4});
}

// In the game's status table after a floor start: TimeLimitMix's デブータ
// never sleeps and three monsters drop their items; LowLevel's くねくねハニー
// has ヨシツネ丸's routine 16. Everything else of those records is pristine.
TEST_F(LimitTablesTest, StatusesInTheGame) {
    using Rec = game::MonsterStatusRecord;
    struct Case {
        const char* what;
        int monster;
        std::function<void(game::MonsterStatusView)> change;  // of the pristine record
    };
    const auto drop = [](std::uint16_t kind, std::uint8_t rate) {
        return [=](game::MonsterStatusView e) {
            e.Set(Rec::kDropItem, kind);
            e.Set(Rec::kDropRate, rate);
        };
    };
    const Case mix[] = {
        {"184 awake", 184,
         [](game::MonsterStatusView e) {
             for (const auto field : {Rec::kSleep, Rec::kWake46, Rec::kWake47}) e.Set(field, 255);
         }},
        {"182 drops", 182, drop(11, 84)},
        {"295 drops", 295, drop(172, 128)},
        {"296 drops", 296, drop(180, 84)},
    };
    Play<hacks::VeyraHackTimeLimitMix>(15, 4);
    StartFloor(5);
    for (const Case& c : mix) {
        SCOPED_TRACE(c.what);
        game::MonsterStatusBuffer expected = Pristine(c.monster);
        c.change(game::MonsterStatusView(expected));
        ASSERT_NE(expected, Pristine(c.monster));
        EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(c.monster)), expected);
    }

    Play<hacks::VeyraHackGachinkoLowLevel>(27, 4);
    StartFloor(5);
    game::MonsterStatusBuffer honey = Pristine(174);
    const game::MonsterStatusBuffer yoshitsune = Pristine(300);
    game::MonsterStatusView(honey).Set(Rec::kRoutine16, game::ConstMonsterStatusView(yoshitsune)[Rec::kRoutine16]);
    ASSERT_NE(honey, Pristine(174));
    EXPECT_EQ(sim::StatusRecordInGame(game, game::Monster(174)), honey);
}

// ---- Item tables: the pop numbers each kind gets in the floor tables and the shops.

class LimitItemTablesTest : public sim::AttackTest {
protected:
    using Numbers = std::set<std::uint16_t>;
    // In the floor tables, in the shops.
    using Found = std::pair<Numbers, Numbers>;
    // `Hack` on a deep block of the type whose first floor and shop lists also hold the kinds.
    template <typename Hack>
    Hack& PlayWithKinds(std::uint8_t type, std::initializer_list<std::uint16_t> kinds) {
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
        for (const std::uint16_t kind : kinds) {
            spec.items.lists[0].push_back({5, kind});
            spec.shops.lists[0].push_back({5, kind});
        }
        Hack& hack = SelectIn<Hack>(spec, 5);
        Run([&] { hack.SetItemPopControlData(); });
        return hack;
    }
    // As the dungeon's own rows give them.
    Found DefaultNumbersOf(std::uint8_t type, std::uint16_t kind) {
        hack::ItemPopControl plain;
        Run([&] { plain.LoadDefault(type); });
        return NumbersOf(plain, kind);
    }
    static Found NumbersOf(const hack::ItemPopControl& control, std::uint16_t kind) {
        constexpr int kFirstShop = 15;
        Found found;
        for (int type = 0; type < hack::ItemPopControl::kPopTypeCount; ++type) {
            const hack::PopTable* table = control.GetTable(type);
            if (table == nullptr) continue;
            for (const hack::PopData& entry : *table) {
                if (entry.id == kind) (type < kFirstShop ? found.first : found.second).insert(entry.popNumber);
            }
        }
        return found;
    }
};

// LowLevel: 不幸の種 3 on the floors and 7 in the shops; 超不幸の種 gone
// in ガチンコ万歩計, else 10 and 20; another kind keeps its rows.
TEST_F(LimitItemTablesTest, LowLevelSeeds) {
    for (const std::uint8_t type : {27, 28}) {
        SCOPED_TRACE(int{type});
        auto& hack = PlayWithKinds<hacks::VeyraHackGachinkoLowLevel>(type, {169, 170, 171});
        EXPECT_EQ(NumbersOf(hack.itemPop, 169), (Found{{3}, {7}}));
        EXPECT_EQ(NumbersOf(hack.itemPop, 170), type == 27 ? Found{} : (Found{{10}, {20}}));
        EXPECT_EQ(NumbersOf(hack.itemPop, 171), DefaultNumbersOf(type, 171));
    }
}

// TimeLimitMix takes thirteen kinds out of every table; a neighbour stays.
TEST_F(LimitItemTablesTest, TimeLimitMixRemovals) {
    const std::uint16_t removed[] = {170, 178, 179, 181, 182, 165, 210, 217, 222, 223, 224, 92, 85};
    auto& hack = PlayWithKinds<hacks::VeyraHackTimeLimitMix>(
            15, {170, 178, 179, 181, 182, 165, 210, 217, 222, 223, 224, 92, 85, 171});
    for (const std::uint16_t kind : removed) {
        ASSERT_NE(DefaultNumbersOf(15, kind), Found{}) << kind;
        EXPECT_EQ(NumbersOf(hack.itemPop, kind), Found{}) << kind;
    }
    EXPECT_EQ(NumbersOf(hack.itemPop, 171), DefaultNumbersOf(15, 171));
}

// ---- MixTimeAttack's synthesis through a synthesis monster in the pass.

class MixSynthesisTest : public sim::SynthesisMonsterTest<sim::LimitHackTest> {
protected:
    MixSynthesisTest() { PlayIn<hacks::VeyraHackMixTimeAttack>(27, 5); }
    // An empty pot of the kind with room for `capacity`.
    game::GameAddress Pot(std::uint32_t index, std::uint16_t kind, std::int32_t capacity) {
        ClearRecord(index);
        return game.Item(index).Kind(kind).Number(capacity).Address();
    }
};

// Row 12's material 215 raises a base's capacity by one and adds no seal;
// row 1's material adds its seal (the control).
TEST_F(MixSynthesisTest, RowTwelveRaisesTheCapacityOnly) {
    const SynthesisCase cases[] = {
        {kWeapon, 215, {kCapacity + 1, {kOwnSeal}}},
        {kShield, 215, {kCapacity + 1, {kOwnSeal}}},
        {kWeapon, 84, {kCapacity, {kOwnSeal, 3}}},
    };
    ExpectSynthesis(cases);
}

// Two empty pots of one kind held together become one with both capacities;
// a pot with contents keeps its partner.
TEST_F(MixSynthesisTest, TwoEqualEmptyPotsMerge) {
    const std::array<game::GameAddress, 2> pots{Pot(kFirstItem, 390, 3), Pot(kFirstItem + 1, 390, 4)};
    PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(pots);
    Pass();
    EXPECT_EQ(Mem().Get(pots[0] + ItemRecord::kNumber), 7);
    EXPECT_TRUE(Freed(pots[1]));
    EXPECT_EQ(Mem().U32(game.Record(kRecord) + CharaRecord::kHeldItems[1].Offset()), 0u);

    const std::array<game::GameAddress, 2> full{Pot(kFirstItem, 390, 3), Pot(kFirstItem + 1, 390, 4)};
    ClearRecord(kFirstItem + 2);
    const game::GameAddress content = game.Item(kFirstItem + 2).Kind(5).Address();
    Mem().SetU32(full[0] + 192, content.Value());
    Mem().SetU16(full[0] + 470, 1);
    PlaceMonster(kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(full);
    Pass();
    EXPECT_EQ(Mem().Get(full[0] + ItemRecord::kNumber), 3);
    EXPECT_FALSE(Freed(full[1]));
}

}  // namespace
