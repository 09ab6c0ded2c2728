// KakezikuUra's tables as floor starts through the driver write them into a
// block of the test's own (room for every row, so that nothing is drawn), the
// identification at the adventure's start, the floor-start patches and
// statuses, the
// hero's counters and the last floor leading back while the pot's carrier
// lives.

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/trap_data.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record_io.h"
#include "game/records/trap_record.h"
#include "game/records/write_back.h"
#include "game/records/monster.h"
#include "game/script/camp_routines.h"
#include "game/script/script_routines.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/random.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/monster/written_pop_rows.h"
#include "kakeziku_ura_fixture.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

constexpr std::size_t kKakezikuMonsterRows = 30;
constexpr std::size_t kKakezikuTrapRows = 20;
constexpr std::uint8_t kKakezikuUnlistedFloor = 150;
constexpr int kKakezikuListRows = 60;
constexpr int kKakezikuShopRows = 60;
constexpr std::uint16_t kKakezikuFillerKind = 1000;
constexpr int kKakezikuPopTypeWithoutList = 13;

// The block's own item lists by pop type: {weight, kind}.
const std::map<int, std::vector<sim::PopEntrySpec>> kKakezikuOwnItems = {
    {0, {{10, 29}}}, {2, {{10, 103}}}, {6, {{10, 157}}}, {15, {{10, 388}}},
};

sim::DungeonBlockSpec KakezikuPopBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(16);
    // 怪盗ペリカン below and above its floors, another family left alone.
    spec.monsters = {{1, 99, 2, 123, 1}, {1, 99, 7, 123, 2}, {1, 99, 3, 123, 4}, {1, 99, 2, 88, 1}};
    spec.monsters.resize(kKakezikuMonsterRows, {kKakezikuUnlistedFloor, 1, 1, 1, 1});
    spec.traps = {{1, 99, 5, 17}, {1, 99, 5, 11}, {1, 99, 5, 25}, {1, 99, 5, 26}, {1, 99, 6, 4}};
    spec.traps.resize(kKakezikuTrapRows, {kKakezikuUnlistedFloor, 1, 1, 1});
    sim::AddPaddedItemLists(spec, kKakezikuOwnItems, kKakezikuListRows, kKakezikuShopRows, kKakezikuFillerKind);
    return spec;
}

using Weights = sim::PopWeights;
using PerList = std::map<int, std::uint32_t>;  // pop type -> weight

class KakezikuUraPop : public sim::WrittenPopRows<sim::KakezikuUraTest, kKakezikuMonsterRows, kKakezikuTrapRows> {
protected:
    Kakeziku& PlayOwn(std::uint16_t floor = 5) { return SelectIn<Kakeziku>(KakezikuPopBlock(), floor); }
};

TEST_F(KakezikuUraPop, FloorStartWritesTheDungeonsMonstersAndTrapsEdited) {
    PlayOwn();
    StartFloor(20);
    EXPECT_EQ(MonstersOn(20), (Weights{{{123, 1}, 4}, {{123, 2}, 7}, {{123, 4}, 10}, {{88, 1}, 2}}));
    EXPECT_EQ(TrapsOn(20), (Weights{{{4, 0}, 6}}));
}

// Only the hack's own rows: the dungeon's own kinds are gone, the bracelet
// table is written empty.
TEST_F(KakezikuUraPop, FloorStartWritesTheItemLists) {
    struct Case {
        std::uint16_t kind;
        PerList weights;
    };
    const Case cases[] = {
        {5, {{0, 600}, {15, 30}}}, {8, {{0, 100}}},          {47, {{15, 60}}},
        {58, {{1, 100}, {15, 60}}}, {158, {{6, 400}, {15, 400}}}, {171, {{15, 120}}},
        {206, {{7, 400}, {15, 400}}}, {357, {{9, 100}, {15, 100}}}, {129, {{3, 50}, {15, 50}}},
        {149, {{5, 100}, {15, 100}}}, {395, {{15, 70}}},          {29, {}},
        {103, {}},                   {388, {}},
    };
    PlayOwn();
    for (const std::uint16_t floor : {1, 99}) {
        StartFloor(floor);
        for (const Case& c : cases) {
            SCOPED_TRACE("floor " + std::to_string(floor) + " kind " + std::to_string(c.kind));
            EXPECT_EQ(ItemWeights(c.kind, kKakezikuPopTypeWithoutList), c.weights);
        }
    }
}

using KakezikuUraSetup = sim::KakezikuUraTest;

// Scrolls and grass only.
TEST_F(KakezikuUraSetup, ScrollsAndGrassIdentifiedAtTheStart) {
    Play();
    Mem().SetU8(game::kScrollIdentification.address + 63, 3);
    Mem().SetU8(game::kGrassIdentification.address, 4);
    Mem().SetU8(game::kGrassIdentification.address + 32, 5);
    Mem().SetU8(game::kStaffIdentification.address, 6);
    Tick();
    Run(&hack::VeyraHack::ChangeShikibetsu);
    EXPECT_EQ(Mem().Bytes(game::kScrollIdentification.address, 64), std::vector<std::uint8_t>(64, 0xFF));
    EXPECT_EQ(Mem().Bytes(game::kGrassIdentification.address, 33), std::vector<std::uint8_t>(33, 0xFF));
    EXPECT_EQ(Mem().U8(game::kStaffIdentification.address), 6);
}

class KakezikuUraFloorStart : public sim::KakezikuUraTest {
protected:
    // Words `first` .. `first + count - 1` of every row of a section.
    std::vector<std::vector<std::uint16_t>> RowWords(game::DungeonSection section, int countIndex, int words) {
        const game::GameAddress start = game::TheGameSnapshot().dungeonSections[section];
        const int last = game::DungeonTableRowCounts(16)[countIndex];
        std::vector<std::vector<std::uint16_t>> rows;
        for (int row = 0; row <= last; ++row) {
            std::vector<std::uint16_t> values;
            for (int k = 0; k < words; ++k) values.push_back(Mem().U16(start + 2 * (last + 1) + row * 2 * words + 2 * k));
            rows.push_back(values);
        }
        return rows;
    }
};

// Field 10 of the 33 trap kinds cleared; section-4 words 2 and 5 are 0 on
// the last floor only, the other words kept; section 5, the category
// weights and 毒矢's data bytes.
TEST_F(KakezikuUraFloorStart, PatchesOfEveryFloorStart) {
    Play();
    for (const std::uint16_t kind : hacks::kTrapKindsOfField10) {
        Mem().SetU8(Block() + game::TrapData::Pristine(kind)->record.Value() + 10, 7);
    }
    for (const std::uint16_t floor : {20, 99}) {
        SCOPED_TRACE(floor);
        StartFloor(floor);
        for (const std::uint16_t kind : hacks::kTrapKindsOfField10) {
            EXPECT_EQ(Mem().U8(Block() + game::TrapData::Pristine(kind)->record.Value() + 10), 0) << kind;
        }
        const std::uint16_t word = floor == 99 ? 0 : 1;
        const auto section4 = RowWords(game::kSection4, 2, 17);
        ASSERT_FALSE(section4.empty());
        for (const auto& row : section4) {
            EXPECT_EQ(row[2], word);
            EXPECT_EQ(row[5], word);
        }
        for (const auto& row : RowWords(game::kSection5, 4, 13)) {
            EXPECT_EQ(row, (std::vector<std::uint16_t>{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        }
        for (const auto& row : RowWords(game::kItemWeightSection, 0, 15)) {
            EXPECT_EQ(row, (std::vector<std::uint16_t>{15, 15, 0, 5, 0, 20, 50, 50, 0, 30, 0, 0, 20, 0, 0}));
        }
        const game::GameAddress poisonArrow = Block() + game::ItemDataEntryOf(134)->Value();
        EXPECT_EQ(Mem().Bytes(poisonArrow + 22, 3), (std::vector<std::uint8_t>{238, 15, 0}));
    }
}

// Section-4 words other than 2 and 5 keep the game's values.
TEST_F(KakezikuUraFloorStart, Section4KeepsItsOtherWords) {
    Play();
    const auto before = RowWords(game::kSection4, 2, 17);
    StartFloor(30);
    auto expected = before;
    for (auto& row : expected) row[2] = row[5] = 1;
    EXPECT_EQ(RowWords(game::kSection4, 2, 17), expected);
}

// The routine from floor 99's pristine record on the last floor; restored
// on other floors and where the dungeon type has no pristine block.
TEST_F(KakezikuUraFloorStart, GameSeqRoutineOnTheLastFloor) {
    const game::ScriptRoutine routine = game::FindScriptRoutine(game::kGameSeqBank, 1);
    const std::vector<Write> restored{{routine.offset.Value(), Pristine(routine.offset.Value(), routine.length)}};
    Kakeziku& hack = Play(99);
    StartFloor(99);
    const auto record = game::FindFloorRecordOf(16, 99);
    ASSERT_TRUE(record.has_value());
    game::SeedRandom(5);
    const game::Monster first(334);
    const auto passes = static_cast<std::uint8_t>(
        record->values[game::ParsedFloorRecord::kFirstCountPair + 6] +
        game::GetRandomBelow(static_cast<std::uint32_t>(record->values[game::ParsedFloorRecord::kFirstCountPair + 7])));
    Run([&] { game::WriteGameSeqRoutine1(passes, {first.kind, first.level}, 1, {}); });
    const std::vector<Write> expected = BlockWrites();
    ASSERT_NE(expected, restored);
    game::SeedRandom(5);
    Run([&] { hack.Cds1MonsterSetting(); });
    EXPECT_EQ(BlockWrites(), expected);

    StartFloor(98);
    Run([&] { hack.Cds1MonsterSetting(); });
    EXPECT_EQ(BlockWrites(), restored);

    OnFloor(1, 99);
    Run([&] { hack.Cds1MonsterSetting(); });
    EXPECT_EQ(BlockWrites(), restored);
}

class KakezikuUraLastFloor : public sim::KakezikuUraTest {
protected:
    std::uint16_t NextFloor() { return Mem().U16(State() + game::DungeonStateRecord::kFloorIndex.Offset()); }
    std::int32_t MonsterAddress() { return static_cast<std::int32_t>(game.Record(kRecord).Value()); }
};

// With the carrier alive the last floor leads to 98 from turn 1 on; once its
// record is no character (seen by the hero hook on a new turn) it leads to 99.
TEST_F(KakezikuUraLastFloor, LeadsBackUntilTheCarrierIsGone) {
    Kakeziku& hack = Play(99, 10);
    PlaceMonster(50, 1);
    hack.carrierAddress = MonsterAddress();
    NewTurn(11);
    EXPECT_EQ(NextFloor(), 98);
    EXPECT_EQ(hack.carrierAddress, 0);

    // Floor 98 as the next floor keeps the carrier; still alive, still 98.
    hack.carrierAddress = MonsterAddress();
    NewTurn(12);
    EXPECT_EQ(NextFloor(), 98);
    EXPECT_EQ(hack.carrierAddress, MonsterAddress());

    ClearRecord();
    NewTurn(13);
    EXPECT_EQ(hack.carrierAddress, Kakeziku::kCarrierGone);
    EXPECT_EQ(NextFloor(), 99);
    NewTurn(14);
    EXPECT_EQ(NextFloor(), 99);
    EXPECT_EQ(hack.carrierAddress, Kakeziku::kCarrierGone);
}

// An address outside the table is never read: the carrier counts as gone.
TEST_F(KakezikuUraLastFloor, CarrierOutsideTheTableIsGone) {
    Kakeziku& hack = Play(98, 10);
    hack.carrierAddress = MonsterAddress() + 1;
    NewTurn(11);
    EXPECT_EQ(hack.carrierAddress, Kakeziku::kCarrierGone);
}

// Turn 0 of the last floor leaves the next floor but still answers the
// floor-change mask; the same turn answers nothing; away from 98-99 the
// carrier is forgotten.
TEST_F(KakezikuUraLastFloor, StateHookAnswers) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t turns;
        std::int32_t carrier;
        std::uint16_t next;
        game::WriteBackMask mask;
        std::int32_t carrierAfter;
    };
    constexpr game::WriteBackMask kChange = game::WriteBack::kFloorChange | game::WriteBack::kSkipKindSync;
    const Case cases[] = {
        {99, 0, 0, 99, kChange, 0},
        {99, 1, 0, 98, kChange, 0},
        {99, 10, 0, 99, 0, 0},  // not a new turn
        {99, 1, -1, 99, kChange, -1},
        {98, 1, 1234, 98, 0, 1234},
        {97, 1, 1234, 97, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " turn " + std::to_string(c.turns));
        Kakeziku& hack = Play(c.floor, 10);
        hack.carrierAddress = c.carrier;
        SetTurns(c.turns);
        game::ObjRecordBuffer buffer;
        const game::ObjView state(buffer);
        game::WriteBackMask mask = 0;
        Run([&] {
            ASSERT_TRUE(game::ReadObjRecord(State(), state));
            mask = hack.ObjConvertDungeonState(state, State());
        });
        EXPECT_EQ(mask, c.mask);
        EXPECT_EQ(state[game::DungeonStateRecord::kFloorIndex], c.next);
        EXPECT_EQ(hack.carrierAddress, c.carrierAfter);
    }
}

// The let-pass counter held at 20 (pinned counter 0xFFFF) while the hero is
// neither pinned nor invisible; a pinned counter without it cleared.
TEST_F(KakezikuUraLastFloor, HeroCounters) {
    using game::CharaRecord;
    struct Case {
        std::uint16_t letPass, pinned, invisible;
        std::uint16_t letPassAfter, pinnedAfter;
    };
    const Case cases[] = {
        {5, 0, 0, 20, 0xFFFF}, {20, 0xFFFF, 0, 20, 0xFFFF}, {0, 7, 0, 0, 0}, {5, 0, 3, 5, 0}, {0, 0, 0, 0, 0},
    };
    Play(20);
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.letPass) + " " + std::to_string(c.pinned) + " " + std::to_string(c.invisible));
        Mem().SetU16(hero + CharaRecord::kLetPassCounter.Offset(), c.letPass);
        Mem().SetU16(hero + CharaRecord::kPinnedCounter.Offset(), c.pinned);
        Mem().SetU16(hero + CharaRecord::kInvisibleCounter.Offset(), c.invisible);
        DriverTick();
        EXPECT_EQ(Mem().U16(hero + CharaRecord::kLetPassCounter.Offset()), c.letPassAfter);
        EXPECT_EQ(Mem().U16(hero + CharaRecord::kPinnedCounter.Offset()), c.pinnedAfter);
    }
}

using KakezikuUraStatus = sim::KakezikuUraTest;
using StatusRec = game::MonsterStatusRecord;

std::uint16_t DropItemOf(const game::MonsterStatusBuffer& record) {
    return game::ConstMonsterStatusView(record)[StatusRec::kDropItem];
}
std::uint8_t DropRateOf(const game::MonsterStatusBuffer& record) {
    return game::ConstMonsterStatusView(record)[StatusRec::kDropRate];
}

// The carrier's status is マムル's with its own values; the fixed drops.
TEST_F(KakezikuUraStatus, CarrierStatusAndFixedDrops) {
    Play();
    StartFloor(20);
    const auto expected = sim::ExpectedStatus(200)
                              .S(1, 0, 0, 0, 0)
                              .From({StatusRec::kRoutine16}, 171)
                              .From({StatusRec::kRoutine2, StatusRec::kRoutine8, StatusRec::kRoutine10,
                                     StatusRec::kRoutine12},
                                    350)
                              .W(StatusRec::kRoutine18, 2348)
                              .B(StatusRec::kSleep, 0)
                              .B(StatusRec::kDropRate, 255)
                              .B(StatusRec::kWake46, 0)
                              .B(StatusRec::kWake47, 0)
                              .W(StatusRec::kDropItem, 594);
    const game::MonsterStatusBuffer carrier = sim::StatusRecordInGame(game, game::Monster(334));
    for (const game::StatusWord word : {StatusRec::kMaxHp, StatusRec::kRoutine2, StatusRec::kRoutine16,
                                        StatusRec::kRoutine18, StatusRec::kDropItem}) {
        EXPECT_EQ(game::ConstMonsterStatusView(carrier)[word], game::ConstMonsterStatusView(expected.record)[word])
            << word.Offset();
    }
    EXPECT_EQ(DropRateOf(carrier), 255);
    struct Drop {
        int type;
        std::uint16_t item;
        std::uint8_t rate;
    };
    for (const Drop d : {Drop{260, 360, 63}, Drop{261, 361, 63}, Drop{286, 0, 20}, Drop{288, 0, 3},
                         Drop{297, 0, 8}}) {
        const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(d.type));
        if (d.item != 0) {
            EXPECT_EQ(DropItemOf(record), d.item) << d.type;
        }
        EXPECT_EQ(DropRateOf(record), d.rate) << d.type;
    }
}

// パ王's drop redrawn each new turn from the four staffs, always at 31.
TEST_F(KakezikuUraStatus, StaffDropRedrawnEachNewTurn) {
    Play();
    StartFloor(20);
    std::uint16_t turn = 1;
    for (const auto& [draw, item] : {std::pair{0, 361}, std::pair{5, 383}, std::pair{2, 385}, std::pair{7, 382}}) {
        SCOPED_TRACE(draw);
        NewTurn(++turn, {draw});
        for (const int type : {259, 260, 261}) {
            const game::MonsterStatusBuffer record = sim::StatusRecordInGame(game, game::Monster(type));
            EXPECT_EQ(DropItemOf(record), item) << type;
            EXPECT_EQ(DropRateOf(record), 31) << type;
        }
    }
}

// Both sight bits set on any trap, its other bits kept; a trap that holds
// both is not written again.
TEST_F(KakezikuUraLastFloor, EveryTrapShown) {
    Play(20);
    for (const std::uint8_t place : {0x00, 0x08, 0x10, 0x80}) {
        SCOPED_TRACE(int{place});
        game.Trap(kRecord, 7).At(3, 3).PlaceState(place);
        DriverTick();
        EXPECT_EQ(Mem().U8(game.Record(kRecord) + game::TrapRecord::kPlaceState.Offset()), place | 0x18);
        EXPECT_TRUE(DriverTick().empty());
    }
}

class KakezikuUraItems : public sim::KakezikuUraTest {
protected:
    game::GameAddress ItemAt(std::uint16_t offset) { return game.Record(kRecord) + offset; }
    std::vector<std::uint8_t> SealsOf() { return Mem().Bytes(ItemAt(game::ItemRecord::kSealIds.Offset()), 16); }
    static std::vector<std::uint8_t> Slots(std::initializer_list<std::uint8_t> ids) {
        std::vector<std::uint8_t> slots(ids);
        slots.resize(16, 0);
        return slots;
    }
};

// 鍛えた木の盾 gets seal 62 while a slot is free; full, it gets none but still
// loses its identified bit and a number above 1 is redrawn.
TEST_F(KakezikuUraItems, TemperedShield) {
    using game::ItemRecord;
    struct Case {
        std::vector<std::uint8_t> seals;
        std::vector<std::uint8_t> after;
    };
    const std::vector<std::uint8_t> full{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 18, 19};
    const Case cases[] = {{{5}, Slots({5, 62})}, {full, full}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seals.size());
        Play(20);
        ClearRecord();
        game.Item(kRecord).Kind(47).At(3, 3).Number(9).Set(ItemRecord::kFlags, ItemRecord::kFlagIdentified);
        Mem().SetBytes(ItemAt(ItemRecord::kSealIds.Offset()), c.seals);
        Mem().SetU8(ItemAt(ItemRecord::kSealCount.Offset()), static_cast<std::uint8_t>(c.seals.size()));
        Mem().SetU16(ItemAt(ItemRecord::kSealCapacity.Offset()), 16);
        DriverTick({2});
        EXPECT_EQ(SealsOf(), c.after);
        EXPECT_EQ(Mem().U8(ItemAt(ItemRecord::kFlags.Offset())) & ItemRecord::kFlagIdentified, 0);
        EXPECT_LT(Mem().U16(ItemAt(ItemRecord::kNumber.Offset())), 4);
    }
}

// On a new turn a weapon with seals 45 and 11 keeps 11 below floor 36 and
// loses both from 36 on; a shield below 36 keeps its seals.
TEST_F(KakezikuUraItems, SealsStrippedOnNewTurns) {
    using game::ItemRecord;
    struct Case {
        std::uint16_t floor;
        std::uint16_t kind;
        std::vector<std::uint8_t> after;
    };
    const Case cases[] = {
        {20, 2, Slots({11})}, {36, 2, Slots({})}, {20, 8, Slots({11})}, {20, 50, Slots({45, 11})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " kind " + std::to_string(c.kind));
        Play(c.floor);
        ClearRecord();
        game.Item(kRecord).Kind(c.kind).At(3, 3).Seals({45, 11});
        Mem().SetU16(ItemAt(ItemRecord::kSealCapacity.Offset()), 5);
        DriverTick();
        EXPECT_EQ(SealsOf(), Slots({45, 11}));
        NewTurn(11);
        EXPECT_EQ(SealsOf(), c.after);
        EXPECT_EQ(Mem().U8(ItemAt(ItemRecord::kSealCount.Offset())), c.after[0] == 0 ? 0 : c.after[1] == 0 ? 1 : 2);
    }
}

// New items by kind: 回復の剣 becomes こんぼう, the axe's capacity and
// strength, arrows of 2-15 and staffs redrawn in their ranges.
TEST_F(KakezikuUraItems, NewItemsByKind) {
    using game::ItemRecord;
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        std::uint16_t kindAfter;
        std::int32_t low, high;  // the number after
    };
    const Case cases[] = {
        {30, 0, 1, 0, 0}, {129, 5, 129, 10, 20}, {129, 1, 129, 1, 1}, {129, 16, 129, 16, 16},
        {352, 0, 352, 5, 7}, {385, 0, 385, 5, 7}, {11, 0, 11, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.kind) + " " + std::to_string(c.number));
        Play(20);
        ClearRecord();
        game.Item(kRecord).Kind(c.kind).At(3, 3).Number(c.number).Set(ItemRecord::kFlags2, 0x05);
        DriverTick();
        EXPECT_EQ(Mem().U16(ItemAt(ItemRecord::kKind.Offset())), c.kindAfter);
        const auto number = static_cast<std::int32_t>(Mem().U32(ItemAt(ItemRecord::kNumber.Offset())));
        EXPECT_GE(number, c.low);
        EXPECT_LE(number, c.high);
        if (c.kind == 11) {
            EXPECT_EQ(Mem().U16(ItemAt(ItemRecord::kSealCapacity.Offset())), 4);
            EXPECT_EQ(Mem().U16(ItemAt(ItemRecord::kBaseStrength.Offset())), 4);
            EXPECT_EQ(Mem().U16(ItemAt(ItemRecord::kFlags2.Offset())), 0x01);
        }
    }
}

// The type-334 monster becomes the carrier, once (its name marked); other
// monsters are not carriers.
TEST_F(KakezikuUraLastFloor, CarrierMarkedOnce) {
    const game::Monster carrier(334);
    for (const std::uint16_t species : {carrier.kind, std::uint16_t{50}}) {
        SCOPED_TRACE(species);
        Kakeziku& hack = Play(98);
        PlaceMonster(species, species == carrier.kind ? carrier.level : 1);
        DriverTick();
        EXPECT_EQ(hack.carrierAddress, species == carrier.kind ? MonsterAddress() : 0);
        hack.carrierAddress = 0;
        DriverTick();
        EXPECT_EQ(hack.carrierAddress, 0);
    }
}

// Monster counters: the let-pass counter held at 20, the paralysis counter at
// 0xFFFF; species 98 gets bit 0x80 of +342.
TEST_F(KakezikuUraLastFloor, MonsterCounters) {
    using game::CharaRecord;
    Play(20);
    PlaceMonster(98, 1);
    const game::GameAddress monster = game.Record(kRecord);
    Mem().SetU16(monster + CharaRecord::kLetPassCounter.Offset(), 3);
    Mem().SetU16(monster + CharaRecord::kParalysisCounter.Offset(), 4);
    DriverTick();
    EXPECT_EQ(Mem().U16(monster + CharaRecord::kLetPassCounter.Offset()), 20);
    EXPECT_EQ(Mem().U16(monster + CharaRecord::kEffectiveCounter.Offset()), 0xFFFF);
    EXPECT_EQ(Mem().U16(monster + CharaRecord::kParalysisCounter.Offset()), 0xFFFF);
    EXPECT_EQ(Mem().U8(monster + CharaRecord::kMove1.Offset()) & 0x80, 0x80);
    Mem().SetU16(monster + CharaRecord::kLetPassCounter.Offset(), 0);
    DriverTick();
    EXPECT_EQ(Mem().U16(monster + CharaRecord::kEffectiveCounter.Offset()), 0);
}

// A tick of the same turn after the rules have run writes nothing: a
// monster of species 98, an axe, a trap and the hero's held counters.
TEST_F(KakezikuUraLastFloor, SteadyTickWritesNothing) {
    Play(20);
    PlaceMonster(98, 1);
    game.Item(kRecord + 1).Kind(11).At(4, 4);
    game.Trap(kRecord + 2, 7).At(5, 5).PlaceState(0);
    const game::GameAddress hero = game.Record(game::ObjTable::kHeroRecord);
    Mem().SetU16(hero + game::CharaRecord::kLetPassCounter.Offset(), 5);
    DriverTick();
    EXPECT_TRUE(DriverTick().empty());
}

}  // namespace
