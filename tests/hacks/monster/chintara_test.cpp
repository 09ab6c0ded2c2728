// Chintara against the simulated game, selected as the menu selects it, its
// floor starts and new turns through the driver, draws scripted: the custom
// items as written into the game's item data (and ShinsouMPIEasy's branch
// beside them), bracelets and pots, the five-seal conversions, tints, the
// monster statuses, the tables and the bracelet synthesis.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/records/obj_record.h"
#include "game/records/obj_table.h"
#include "game/records/seals.h"
#include "hack/pop_control.h"
#include "hacks/monster/chintara.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"
#include "support/custom_item_checks.h"
#include "support/monster_hacks.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::DataSource;
using game::ItemRecord;
using game::Monster;
using game::MonsterStatusAll;
using game::ObjRecord;
using hacks::VeyraHackChintara;
using Bytes = std::vector<std::uint8_t>;
using Rec = game::MonsterStatusRecord;

constexpr std::uint8_t kUraHakuja = 16;
constexpr std::uint16_t kTurns = 10;

class Chintara : public sim::MonsterHackTest {
protected:
    // The hack selected on `floor` of a deep dungeon of type 16, the floor
    // started through the driver (the floor turn counter at 0).
    VeyraHackChintara& Play(std::uint16_t floor) {
        VeyraHackChintara& hack = SelectIn<VeyraHackChintara>(sim::DeepDungeonSpec(kUraHakuja), floor, kTurns);
        StartFloor(floor);
        return hack;
    }
    // Ticked once at `turns` without the driver: its next tick sees no new turn.
    void SettleAt(std::uint16_t turns) {
        SetTurns(turns);
        Tick();
    }

    // An item the driver has stamped as its kind, with the seals given.
    sim::ItemBuilder PlaceStamped(std::uint16_t kind, const Bytes& seals = {}, std::int32_t number = 3) {
        sim::ItemBuilder item = PlaceItem(kind, number);
        item.Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
        item.Set(ItemRecord::kSealCapacity, 16);
        Bytes slots(game::kSealSlotCount, 0);
        std::copy(seals.begin(), seals.end(), slots.begin());
        Mem().SetBytes(game.Record(kRecord) + ItemRecord::kSealIds.Offset(), slots);
        item.Set(ItemRecord::kSealCount, static_cast<std::int64_t>(seals.size()));
        return item;
    }
    // The record worn as the weapon, or nothing worn.
    void WearAsWeapon(bool worn) {
        const game::GameAddress inventory = game.Record(game::ObjTable::kHeroInventoryRecord);
        Mem().Set(inventory + game::HeroInventoryRecord::kEquipment[0], worn ? game.Record(kRecord).Value() : 0);
    }

    template <game::GameScalar T>
    T Field(game::ObjField<T> field, std::uint32_t index = kRecord) {
        const game::ObjRecordBuffer record = ReadRecord(index);
        return game::ConstObjView(record)[field];
    }
    Bytes SealSlots(std::uint32_t index = kRecord) {
        const game::ObjRecordBuffer record = ReadRecord(index);
        const auto slots = game::ConstObjView(record)[ItemRecord::kSealIds];
        return {slots.begin(), slots.end()};
    }
};

Bytes Repeated(std::uint8_t id, std::size_t n) { return Bytes(n, id); }
Bytes Joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// ---- The custom items.

// The first 44 bytes of a kind's item-data entry: type code and behaviour
// words, description id and reading offset, prices, then the weapon and
// shield columns.
constexpr std::uint32_t kEntryBytes = game::ItemDataTable::kEntryBytes;
// The columns filled with a marker before the floor start: what the
// definition does not write keeps it.
constexpr std::uint32_t kMarkedFrom = game::ItemDataTable::kBehaviourWords;
constexpr std::uint32_t kMarkedUntil = game::ItemDataTable::kDescriptionId;
constexpr std::uint32_t kMarkedAgainFrom = game::ItemDataTable::kBuyPrice;
constexpr std::uint8_t kMarker = 0x5A;

enum class Width : std::uint8_t { kByte, kWord };
struct Column {
    std::uint32_t at;
    std::uint16_t value;
    Width width;
};
Column Word(std::uint32_t at, std::uint16_t value) { return {at, value, Width::kWord}; }
Column Byte(std::uint32_t at, std::uint16_t value) { return {at, value, Width::kByte}; }

struct DefinitionCase {
    std::uint16_t kind;
    std::vector<Column> columns;
};

// The columns every one of the four writes: look 1, words 4051 and 4070.
std::vector<Column> WithCommon(std::uint16_t flags, std::vector<Column> columns) {
    const std::vector<Column> common = {Word(2, 1), Word(4, flags), Word(12, 4051), Word(16, 4070)};
    columns.insert(columns.begin(), common.begin(), common.end());
    return columns;
}

class ChintaraItems : public Chintara {
protected:
    game::GameAddress Entry(std::uint16_t kind) { return Block() + game::ItemDataEntryOf(kind).value().Value(); }
    void Mark(std::uint16_t kind) {
        Mem().Fill(Entry(kind) + kMarkedFrom, kMarkedUntil - kMarkedFrom, kMarker);
        Mem().Fill(Entry(kind) + kMarkedAgainFrom, kEntryBytes - kMarkedAgainFrom, kMarker);
    }
    // The entry as marked, with the columns written.
    static Bytes Expected(const Bytes& before, const std::vector<Column>& columns) {
        Bytes entry = before;
        for (const Column& c : columns) {
            entry[c.at] = static_cast<std::uint8_t>(c.value);
            if (c.width == Width::kWord) entry[c.at + 1] = static_cast<std::uint8_t>(c.value >> 8);
        }
        return entry;
    }
    void ExpectDefinitions(const std::vector<DefinitionCase>& cases, const std::function<void()>& startFloor) {
        std::vector<Bytes> before;
        for (const DefinitionCase& c : cases) {
            Mark(c.kind);
            before.push_back(Mem().Bytes(Entry(c.kind), kEntryBytes));
        }
        startFloor();
        for (std::size_t k = 0; k < cases.size(); ++k) {
            SCOPED_TRACE(cases[k].kind);
            EXPECT_EQ(Mem().Bytes(Entry(cases[k].kind), kEntryBytes), Expected(before[k], cases[k].columns));
        }
    }
};

TEST_F(ChintaraItems, RegistersItsThreeItemsOnEveryFloor) {
    const VeyraHackChintara& hack = Play(5);
    sim::ExpectItemRegistrations(hack, {{15, typeid(VeyraHackChintara::OriginalItemWeaponChintara)},
                                        {38, typeid(VeyraHackChintara::OriginalItemWeaponChintara2)},
                                        {60, typeid(VeyraHackChintara::OriginalItemShieldChintara)}});
}

TEST_F(ChintaraItems, DefinitionsAsWrittenIntoTheGamesItemData) {
    const auto w354 = game::ItemRecordWord354Of;
    const auto w356 = game::ItemRecordWord356Of;
    // The spear carries kind 22's strengths, not those of its own kind.
    ASSERT_NE(w354(22), w354(38));
    ASSERT_NE(w356(22), w356(38));
    // The shield's name column lies at +40: the category word "盾" goes there;
    // it has no class code (+35) nor second or third weapon word.
    const Bytes shieldWord = {0x8F, 0x82, 0x00};
    const std::vector<DefinitionCase> chintara = {
        {15, WithCommon(0, {Word(28, 15000), Word(30, 6000), Byte(32, 20), Byte(33, 8), Byte(34, 0), Byte(35, 3),
                            Word(36, w354(15)), Word(40, w356(15)), Word(42, 0)})},
        {38, WithCommon(32, {Word(28, 3500), Word(30, 1200), Byte(32, 5), Byte(33, 3), Byte(34, 25), Byte(35, 10),
                             Word(36, w354(22)), Word(40, w356(22)), Word(42, 3)})},
        {60, WithCommon(0, {Word(28, 15000), Word(30, 6000), Byte(32, 15), Byte(33, 6), Byte(34, 0),
                            Word(36, w354(60)), Byte(40, shieldWord[0]), Byte(41, shieldWord[1]),
                            Byte(42, shieldWord[2])})},
    };
    UseDungeon(sim::DeepDungeonSpec(kUraHakuja));
    Dungeon().Enter(5);
    SettleAt(kTurns);
    Select<VeyraHackChintara>();
    ExpectDefinitions(chintara, [&] { StartFloor(5); });

    // The weakening branch of ShinsouMPIEasy, on the words of kind 36.
    const std::vector<DefinitionCase> branch = {
        {18, WithCommon(32, {Word(28, 6000), Word(30, 100), Byte(32, 1), Byte(33, 0), Byte(34, 34), Byte(35, 3),
                             Word(36, w354(36)), Word(40, w356(36)), Word(42, 0)})},
    };
    SettleAt(kTurns);
    Select<hacks::VeyraHackShinsouMPIEasy>();
    ExpectDefinitions(branch, [&] { StartFloor(6); });

    // Capacity 0: a branch lying on the floor takes it, and no seal goes in.
    SettleAt(kTurns);
    PlaceItem(18).Set(ItemRecord::kSealCapacity, 4);
    Pass();
    EXPECT_EQ(Field(ItemRecord::kSealCapacity), 0);
    game::ObjRecordBuffer branchRecord = ReadRecord();
    EXPECT_FALSE(game::AddSeal(game::ObjView(branchRecord), 50));
}

TEST_F(ChintaraItems, DescriptionsOverTheGamesOwn) {
    Play(5);
    const std::pair<std::uint16_t, std::string> texts[] = {{15, "チン"}, {38, "ヤリ"}, {60, "タラ"}};
    for (const auto& [kind, text] : texts) {
        // The kind's own description in the game's messages, as long as the text.
        const game::ItemDefinition own(kind, DataSource::kPristine);
        ASSERT_EQ(own.description.size(), text.size()) << kind;
        const game::GameAddress at = Block() + (game::ItemMessageMap::kStart + own.descriptionOffset).Value();
        EXPECT_EQ(Mem().Bytes(at, text.size() + 1), Joined(Bytes(text.begin(), text.end()), {0})) << kind;
    }
}

// ---- Bracelets and pots.

TEST_F(Chintara, BraceletsPlacedAfterTheFloorStartBecomeGitan) {
    Play(5);
    enum class Placed { kLater, kStampedAtStart, kForSaleAtStart, kForSaleLater };
    struct Case {
        Placed placed;
        std::vector<int> draws;
        std::uint16_t kind;
        std::optional<std::int32_t> number;
    };
    const Case cases[] = {
        {Placed::kLater, {0}, 566, 100},
        {Placed::kLater, {699}, 566, 799},
        {Placed::kStampedAtStart, {}, 90, 2},
        {Placed::kForSaleAtStart, {}, 90, std::nullopt},
        {Placed::kForSaleLater, {5}, 566, 105},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.placed));
        const bool atStart = c.placed == Placed::kStampedAtStart || c.placed == Placed::kForSaleAtStart;
        SettleAt(atStart ? 1 : kTurns);
        sim::ItemBuilder bracelet = PlaceItem(90, 2);
        if (c.placed == Placed::kStampedAtStart) bracelet.Set(ItemRecord::kKindStampCopy, 90);
        if (c.placed == Placed::kForSaleAtStart || c.placed == Placed::kForSaleLater) {
            bracelet.PlaceState(ItemRecord::kPlaceState80);
        }
        Pass(c.draws);
        EXPECT_EQ(Field(ItemRecord::kKind), c.kind);
        if (c.number) {
            EXPECT_EQ(Field(ItemRecord::kNumber), *c.number);
        }
    }
}

TEST_F(Chintara, ThreePotsHoldOne) {
    Play(5);
    SettleAt(kTurns);
    for (const auto& [kind, number] : {std::pair{389, 1}, {390, 1}, {401, 1}, {391, 5}}) {
        SCOPED_TRACE(kind);
        PlaceItem(static_cast<std::uint16_t>(kind), 5);
        Pass();
        EXPECT_EQ(Field(ItemRecord::kNumber), number);
        // A stamped pot is left alone.
        game.Item(kRecord).Number(5);
        Pass();
        EXPECT_EQ(Field(ItemRecord::kNumber), 5);
    }
}

// ---- The five-seal conversions.

TEST_F(Chintara, FiveSealsOfOneIdConvertAnUnwornWeaponOrShieldOnANewTurn) {
    Play(5);
    struct Case {
        std::uint16_t kind;
        Bytes seals;
        std::uint16_t expectedKind;
        std::uint8_t capacity;
    };
    const Bytes five50 = Repeated(50, 5);
    const Bytes five92 = Repeated(92, 5);
    const Case cases[] = {
        // The count decides, not the item's class.
        {46, five50, 15, 8},
        {22, five50, 38, 3},
        {2, five92, 60, 6},
        {22, five92, 60, 6},
        // Seal 50 comes first.
        {2, Joined(five92, five50), 15, 8},
        {22, Joined(five92, five50), 38, 3},
        // Not enough, or an empty first slot.
        {2, Repeated(50, 4), 2, 16},
        {2, Joined({0}, five50), 2, 16},
    };
    std::uint16_t turns = kTurns;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << ", " << c.seals.size() << " slots");
        SettleAt(turns);
        PlaceStamped(c.kind, c.seals);
        // Nothing without a new turn.
        Pass();
        EXPECT_EQ(Field(ItemRecord::kKind), c.kind);
        NewTurn(++turns);
        EXPECT_EQ(Field(ItemRecord::kKind), c.expectedKind);
        EXPECT_EQ(Field(game::LowByte(ItemRecord::kSealCapacity)), c.capacity);
        if (c.expectedKind == c.kind) {
            EXPECT_EQ(Field(ItemRecord::kNumber), 3);
            continue;
        }
        EXPECT_EQ(Field(ItemRecord::kNumber), 0);
        EXPECT_NE(Field(ObjRecord::kFlags) & ItemRecord::kFlagIdentified, 0);
        // The kind change takes the seals: the item converts once.
        EXPECT_EQ(SealSlots(), Bytes(game::kSealSlotCount, 0));
        EXPECT_EQ(Field(ItemRecord::kSealCount), 0);
    }
}

TEST_F(Chintara, AWornItemConvertsOnlyOnceTakenOff) {
    Play(5);
    SettleAt(kTurns);
    PlaceStamped(2, Repeated(50, 5));
    WearAsWeapon(true);
    NewTurn(11);
    EXPECT_EQ(Field(ItemRecord::kKind), 2);
    NewTurn(12);
    EXPECT_EQ(Field(ItemRecord::kKind), 2);

    WearAsWeapon(false);
    NewTurn(13);
    EXPECT_EQ(Field(ItemRecord::kKind), 15);
    EXPECT_EQ(Field(ItemRecord::kNumber), 0);

    // Its seals went with the kind change: later turns keep its number.
    game.Item(kRecord).Number(4);
    NewTurn(14);
    EXPECT_EQ(Field(ItemRecord::kKind), 15);
    EXPECT_EQ(Field(ItemRecord::kNumber), 4);
}

// ---- Tints.

TEST_F(Chintara, MonstersTintedByLevelOnANewTurn) {
    struct Case {
        std::uint16_t floor;
        std::uint16_t species;
        std::uint16_t level;
        std::uint8_t colour;  // 0: left alone
    };
    const Case cases[] = {
        {5, 76, 1, 168}, {5, 76, 2, 170}, {5, 76, 3, 173}, {5, 132, 4, 173}, {5, 73, 1, 168}, {5, 75, 2, 170},
        {5, 133, 1, 168}, {5, 171, 2, 170},
        // Families 123, 134-136 and those below 73 keep theirs.
        {5, 123, 1, 0}, {5, 135, 1, 0}, {5, 72, 1, 0}, {5, 172, 1, 0},
        // おうごんマムル from the current floor 94.
        {93, 89, 2, 170}, {94, 89, 2, 176}, {94, 89, 1, 168},
    };
    std::optional<std::uint16_t> floor;
    std::uint16_t turns = kTurns;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.species << "/" << c.level << " on " << c.floor);
        if (floor != c.floor) {
            Play(c.floor);
            floor = c.floor;
        }
        SettleAt(turns);
        PlaceMonster(c.species, c.level);
        Pass();
        EXPECT_EQ(Field(CharaRecord::kByte497), 0);
        NewTurn(++turns);
        EXPECT_EQ(Field(CharaRecord::kByte497), c.colour);
    }
}

// ---- Monster statuses.

struct StatusCase {
    int type;
    std::uint16_t floor;
    // Status words taken from another type: {offset, source type}.
    std::vector<std::pair<std::size_t, int>> borrowed;
    std::optional<std::uint16_t> word18;
    std::optional<std::uint16_t> word28;
    // The look of チンタラ plus this; nothing: the type's own. A family
    // shares its look, so a type whose first level takes チンタラ's shows it.
    std::optional<int> look;
};

TEST_F(Chintara, StatusesWrittenAtTheFloorStart) {
    const std::vector<std::pair<std::size_t, int>> mamul8To16 = {{8, 200}, {10, 200}, {12, 200}, {14, 200},
                                                                 {16, 200}};
    const std::vector<std::pair<std::size_t, int>> boureiMusha = {{2, 222},  {4, 222},  {8, 222},
                                                                  {10, 222}, {12, 222}, {14, 222}, {16, 222}};
    const StatusCase cases[] = {
        // ンドゥバ afresh: its own routines on floor 8, ぼうれい武者's from 9.
        {209, 8, {}, std::nullopt, 0x0040, std::nullopt},
        {209, 9, boureiMusha, std::nullopt, 0x1041, std::nullopt},
        // シューベル takes マムル's +14 and +16 from floor 41.
        {178, 40, {}, std::nullopt, std::nullopt, 0},
        {178, 41, {{14, 200}, {16, 200}}, std::nullopt, std::nullopt, 0},
        // One less than the look from the floor limit on.
        {232, 67, {}, 2348, std::nullopt, 0},
        {232, 68, {}, 2348, std::nullopt, -1},
        {278, 41, {}, 2348, std::nullopt, -1},
        {223, 5, mamul8To16, std::nullopt, std::nullopt, 0},
        {319, 5, mamul8To16, std::nullopt, std::nullopt, 0},
        {233, 5, {}, 2348, std::nullopt, 0},
        {258, 5, {}, 2348, std::nullopt, 0},
        {217, 5, {}, 2348, std::nullopt, 0},
        {326, 5, {}, std::nullopt, std::nullopt, 0},
    };
    const auto pristine = [](int type) { return MonsterStatusAll(Monster(type), DataSource::kPristine); };
    const auto put = [](game::MonsterStatusBuffer& bytes, std::size_t at, std::uint16_t value) {
        bytes[at] = static_cast<std::uint8_t>(value);
        bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
    };
    const auto lookOf = [&](int type) { return pristine(type).Header()[game::MonsterStatusHeader::kLook]; };
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << c.type << " on " << c.floor);
        Play(c.floor);
        game::MonsterStatusBuffer expected = pristine(c.type).statusRecord;
        for (const auto& [at, source] : c.borrowed) {
            const game::MonsterStatusBuffer from = pristine(source).statusRecord;
            expected[at] = from[at];
            expected[at + 1] = from[at + 1];
        }
        if (c.word18) put(expected, 18, *c.word18);
        if (c.word28) put(expected, 28, *c.word28);
        MonsterStatusAll inGame;
        Run([&] { inGame = MonsterStatusAll(Monster(c.type), DataSource::kGame); });
        EXPECT_EQ(inGame.statusRecord, expected);
        const auto look = c.look ? lookOf(240) + *c.look : lookOf(c.type);
        EXPECT_EQ(inGame.Header()[game::MonsterStatusHeader::kLook], look);
    }
}

TEST_F(Chintara, ShopkeepersKeepTheirLookWithTheirOwnValues) {
    Play(5);
    const std::pair<int, std::uint16_t> shopkeepers[] = {{166, 500}, {167, 700}, {168, 900}};
    for (const auto& [type, maxHp] : shopkeepers) {
        MonsterStatusAll inGame;
        Run([&] { inGame = MonsterStatusAll(Monster(type), DataSource::kGame); });
        EXPECT_EQ(inGame.Status()[Rec::kMaxHp], maxHp) << type;
        EXPECT_EQ(inGame.Header()[game::MonsterStatusHeader::kLook],
                  MonsterStatusAll(Monster(type), DataSource::kPristine).Header()[game::MonsterStatusHeader::kLook])
            << type;
    }
}

// ---- The floor start's sections, the tables and the synthesis rule.

TEST_F(Chintara, FloorStartWritesTheItemSectionsAndTheFloorByte) {
    Play(5);
    const std::vector<std::uint16_t> weights = {15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0};
    const std::vector<std::uint16_t> section5 = {190, 10, 10, 10, 10, 10, 0, 10, 10, 0, 10, 0, 0};
    Run([&] {
        for (const auto& row : sim::SectionRows(Mem(), game::kItemWeightSection, 0, 15)) EXPECT_EQ(row, weights);
        for (const auto& row : sim::SectionRows(Mem(), game::kSection5, 4, 13)) EXPECT_EQ(row, section5);
    });
    EXPECT_EQ(Mem().U8(game.Record(game::ObjTable::kDungeonStateRecord) + 446), 1);
}

// A block whose monster, item and house lists hold what the edits name.
sim::DungeonBlockSpec EditedBlock() {
    sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(kUraHakuja);
    spec.monsters = {{1, 99, 4, 104, 1}, {1, 99, 4, 104, 3}, {1, 99, 4, 111, 3}, {1, 99, 4, 111, 2},
                     {1, 99, 4, 116, 1}, {1, 99, 4, 123, 1}, {1, 99, 4, 123, 2}};
    for (auto* tables : {&spec.items, &spec.shops}) {
        for (auto& list : tables->lists) list.push_back({10, 400});
    }
    const auto entry = [](int type) {
        const Monster monster(type);
        return sim::HouseEntrySpec{10, static_cast<std::uint8_t>(monster.kind), static_cast<std::uint8_t>(monster.level)};
    };
    spec.houseLists[0] = {entry(210), entry(213), {10, 73, 1}};
    spec.houseLists[2] = {entry(232), entry(271), entry(236), {10, 74, 1}};
    spec.houseLists[6] = {entry(258), {10, 75, 1}};
    return spec;
}

using Entry = std::tuple<int, int, int, int, int>;  // first floor, last floor, pop number, family, level
std::vector<Entry> EntriesOf(const hack::PopTable& table) {
    std::vector<Entry> entries;
    for (const hack::PopData& e : table) entries.emplace_back(e.firstFloor, e.LastFloor(), e.popNumber, e.id, e.level);
    return entries;
}
Entry OfType(int type, int first, int last, int popNumber) {
    const Monster monster(type);
    return {first, last, popNumber, monster.kind, monster.level};
}

TEST_F(Chintara, MonsterItemAndHouseTables) {
    UseDungeon(EditedBlock());
    Dungeon().Enter(5);
    SettleAt(kTurns);
    VeyraHackChintara& hack = Select<VeyraHackChintara>();
    StartFloor(5);

    // 104 at every level and 111/3 leave; 116/1 and 123/1 come back on their floors only.
    // The table holds its entries by family and level.
    std::vector<Entry> monsters = {
        {1, 100, 4, 111, 2}, {1, 100, 4, 123, 2},
        OfType(267, 56, 60, 10), OfType(267, 63, 65, 10), OfType(267, 79, 81, 10), OfType(267, 84, 90, 10),
        OfType(282, 19, 21, 3), OfType(282, 47, 49, 1), OfType(282, 87, 99, 1),
        OfType(301, 7, 9, 5), OfType(192, 94, 99, 5), OfType(174, 73, 75, 3),
    };
    ASSERT_EQ(Monster(267), Monster(111, 3));
    ASSERT_EQ(Monster(282), Monster(116, 1));
    ASSERT_EQ(Monster(301), Monster(123, 1));
    std::vector<Entry> table = EntriesOf(hack.monsterPop.table);
    std::ranges::sort(table);
    std::ranges::sort(monsters);
    EXPECT_EQ(table, monsters);

    // 換金の壺 is 変化の壺 in every table (pop type 13 has none).
    for (int popType = 0; popType < game::kPopTypeCount; ++popType) {
        SCOPED_TRACE(popType);
        const hack::PopTable* items = hack.itemPop.GetTable(popType);
        if (items == nullptr) continue;
        EXPECT_EQ(std::ranges::count(*items, 400, &hack::PopData::id), 0);
        EXPECT_GE(std::ranges::count(*items, 396, &hack::PopData::id), 1);
    }

    const auto house = [&](int kind) { return EntriesOf(*hack.housePop.GetTable(kind)); };
    EXPECT_EQ(house(1), (std::vector<Entry>{{1, 9999, 20, 73, 1}, OfType(210, 1, 67, 20), OfType(213, 68, 99, 20)}));
    EXPECT_EQ(house(3), (std::vector<Entry>{{1, 9999, 20, 74, 1}, OfType(232, 1, 67, 20), OfType(235, 68, 99, 20),
                                            OfType(236, 1, 65, 20), OfType(239, 66, 99, 20), OfType(268, 1, 55, 20),
                                            OfType(271, 56, 99, 20)}));
    EXPECT_EQ(house(7), (std::vector<Entry>{{1, 9999, 20, 75, 1}, OfType(255, 1, 86, 20), OfType(258, 87, 99, 20)}));
}

TEST_F(Chintara, ABraceletSynthesisedIntoAWeaponOrShieldAddsOneSeal) {
    constexpr std::uint32_t kFirst = 310;
    struct Case {
        std::uint16_t base;
        std::uint8_t seal;
    };
    Play(5);
    for (const Case c : {Case{2, 50}, Case{46, 92}}) {
        SCOPED_TRACE(c.base);
        SettleAt(kTurns);
        const auto put = [&](std::uint32_t index, std::uint16_t kind) {
            ClearRecord(index);
            sim::ItemBuilder item = game.Item(index).Kind(kind);
            item.Set(ItemRecord::kCategory, game::ItemCategoryOfKind(kind));
            item.Set(ItemRecord::kKindStamp, kind).Set(ItemRecord::kKindStampCopy, kind);
            item.Set(ItemRecord::kKindStamp2, kind).Set(ItemRecord::kKindStamp2Copy, kind);
            item.Set(ItemRecord::kSealCapacity, 4);
            return item.Address();
        };
        const game::GameAddress base = put(kFirst, c.base);
        const game::GameAddress bracelet = put(kFirst + 1, 90);
        ClearRecord();
        sim::ItemBuilder pot = game.Item(kRecord).Kind(game::ItemKind::kSynthesisPot).Number(3).At(5, 6);
        pot.Contents({base, bracelet});
        pot.Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot)
            .Set(ItemRecord::kKindStampCopy, game::ItemKind::kSynthesisPot);
        Pass();
        EXPECT_EQ(Field(ItemRecord::kKind, kFirst), c.base);
        EXPECT_EQ(Field(ItemRecord::kSealCount, kFirst), 1);
        EXPECT_EQ(SealSlots(kFirst)[0], c.seal);
        EXPECT_NE(Field(ObjRecord::kFlags, kFirst) & ItemRecord::kFlagIdentified, 0);
        // The bracelet is freed and leaves the pot.
        EXPECT_EQ(Mem().U16(bracelet), 0xFFFF);
    }
}

}  // namespace
