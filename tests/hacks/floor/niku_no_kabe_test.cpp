// NikuNoKabe against the simulated game through the driver: the custom arms,
// the starting techniques, the floor-start patches and statuses, the fire
// pair, the hero's flags, thrown numbers, repeated seals, base strengths,
// the companions' counters and the item tables.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/snapshot_reader.h"
#include "hack/item_pop_control.h"
#include "hacks/floor/niku_no_kabe.h"
#include "hacks/reproduce/ura_hakuja_hack_fixture.h"
#include "items/original_item.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace sim {
namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

// Runs NikuNoKabe on the simulated game and compares memory, items and monsters with the values
// the hack has to leave there. PlayOn selects the hack, runs the floor start and ticks once; a
// test then changes records or worn gear and lets the driver pass again. DriverTick repeats the
// pass on the same turn, whereas NextTurn raises the turn counter first, and the companions'
// counters move only on a new turn. A few tests call a single hook through Run or RunDrawing
// instead, where the driver's other work would blur the result.
class NikuNoKabeTest : public UraHakujaHackTest<hacks::VeyraHackNikuNoKabe> {
protected:
    // Selected on `floor`, its start run by the driver, then ticked once.
    hacks::VeyraHackNikuNoKabe& PlayOn(std::uint16_t floor = 5) {
        hacks::VeyraHackNikuNoKabe& hack = Play(floor, turn_);
        StartFloor(floor);
        // The game's counter is set to the turn that Play was given, so this tick belongs to turn
        // 10 and the first NextTurn, as 11, is a new one.
        SetTurns(turn_);
        DriverTick();
        return hack;
    }
    std::vector<Write> NextTurn(const std::vector<int>& draws = {}) { return NewTurn(++turn_, draws); }
    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    Bytes Seals(std::uint32_t index = kRecord) {
        const std::uint8_t count = ItemValue(ItemRecord::kSealCount, index);
        const Bytes slots = Mem().Bytes(Item(index) + ItemRecord::kSealIds.Offset(), game::kSealSlotCount);
        // The count comes from the record and may be larger than the slots; the smaller of the two
        // keeps the range inside the copy. A count of 3 gives three ids, a count of 200 gives the
        // sixteen slots.
        return Bytes(slots.begin(), slots.begin() + std::min<std::size_t>(count, slots.size()));
    }
    // A companion placed at `index`.
    void PlaceCompanion(std::uint32_t index, std::uint16_t species, std::uint8_t x) {
        ClearRecord(index);
        game.Monster(index, species).Level(1).Hp(20).At(x, 6);
    }
    // The field's type sets the width that is read, so one helper serves byte and word fields.
    template <game::GameScalar T>
    T Chara(game::ObjField<T> field, std::uint32_t index = kRecord) {
        return Mem().Get(game.Record(index) + field);
    }
    void SetChara(game::ObjField<std::uint16_t> field, std::uint16_t value, std::uint32_t index = kRecord) {
        Mem().SetU16(game.Record(index) + field.Offset(), value);
    }

private:
    std::uint16_t turn_ = 10;
};

TEST_F(NikuNoKabeTest, InitRegistersTheSixArmsWithThreeSealSlots) {
    const hack::VeyraHack& hack = Play();
    // The order counts: each entry is compared with the kind at the same position.
    const std::vector<std::uint16_t> kinds{38, 15, 16, 77, 76, 60};
    ASSERT_EQ(hack.OriginalItems().size(), kinds.size());
    for (std::size_t k = 0; k < kinds.size(); ++k) {
        const hack::OriginalItemEntry& entry = hack.OriginalItems()[k];
        SCOPED_TRACE(entry.itemKind);
        EXPECT_EQ(entry.itemKind, kinds[k]);
        EXPECT_EQ(entry.firstFloor, 1);
        EXPECT_EQ(entry.lastFloor, hack::kToLastFloor);
        const items::OriginalItem* item = items::ItemOf(entry);
        // Stops the test here, because the lines below read through the pointer.
        ASSERT_NE(item, nullptr);
        // The fire shield keeps its class's own definition.
        if (entry.itemKind == 76) continue;
        EXPECT_EQ(item->sealCapacity, 3);
        // at() throws for a field the definition lacks, so this also shows that 348, the base
        // strength, is set to 0 explicitly and not just left out.
        EXPECT_EQ(item->recordFields.at(348), 0);
        EXPECT_EQ(item->recordFields.at(350), 3);
    }
}

TEST_F(NikuNoKabeTest, ANewAdventureHoldsTechniques275And292Only) {
    const Bytes all(12, 0xFF);
    // The bit of a technique is its id less 255. 275 gives bit 20, which is 0x10 in byte 2, and
    // 292 gives bit 37, which is 0x20 in byte 4. Bit 0, bit 79 and the last two bytes are left as
    // they were. On total turn 2 the adventure is no longer new, so nothing is cleared.
    for (const auto& [total, expected] :
         {std::pair{1u, Bytes{0x01, 0, 0x10, 0, 0x20, 0, 0, 0, 0, 0x80, 0xFF, 0xFF}}, std::pair{2u, all}}) {
        SCOPED_TRACE(total);
        PlayOn(1);
        // All bits are set first, so that each one the hack clears can be seen.
        Mem().SetBytes(game::kHigiFlags.address, all);
        SetTotalTurns(total);
        NextTurn();
        EXPECT_EQ(Mem().Bytes(game::kHigiFlags.address, 12), expected);
    }
}

TEST_F(NikuNoKabeTest, FloorStartPatchesTechniqueItemAndScriptBytes) {
    PlayOn(5);
    EXPECT_EQ(BlockBytes(0xB7FFD, 1), Bytes{3});
    // The run covers 0xB7FED to 0xB7FF2, so the byte checked further down, 0xB7FF3, is the first
    // one behind it.
    EXPECT_EQ(BlockBytes(0xB7FED, 6), (Bytes{0x9F, 0x07, 0x01, 0x00, 0x01, 0x06}));
    EXPECT_EQ(BlockBytes(0x6854, 1), Bytes{0x14});
    EXPECT_EQ(BlockBytes(0x684F, 1), Bytes{0x08});
    EXPECT_EQ(BlockBytes(0x2030C, 1), Bytes{16});
    // The three runs join without a gap: 0xFD7E + 21 is 0xFD93, and 0xFD93 + 21 is 0xFDA8.
    for (const std::uint32_t site : {0xFD7Eu, 0xFD93u, 0xFDA8u}) EXPECT_EQ(BlockBytes(site, 21), Bytes(21, 0x06));
    // The bytes beside the runs stay the game's.
    EXPECT_EQ(BlockBytes(0xB7FF3, 1), Pristine(0xB7FF3, 1));
    // 0xFDA8 + 21 is 0xFDBD, the first byte after the third run; a run written one byte too long
    // would show here.
    EXPECT_EQ(BlockBytes(0xFDBD, 1), Pristine(0xFDBD, 1));
    for (const auto& [id, value] : {std::pair{274, 2}, std::pair{275, 1}, std::pair{292, 2}, std::pair{293, 3},
                                    std::pair{302, 3}, std::pair{303, 4}}) {
        // None of the expected values is 0, so a read that fails to fill this in cannot pass.
        std::uint16_t held = 0;
        // kGame reads the running game's table, where the patch is, and not the pristine data.
        Run([&] { held = game::HigiField4Of(static_cast<std::uint16_t>(id), game::DataSource::kGame); });
        EXPECT_EQ(held, value) << id;
    }
    for (const std::vector<std::uint16_t>& row : SectionRows(Mem(), game::kItemWeightSection, 0, 15)) {
        EXPECT_EQ(row, (std::vector<std::uint16_t>{10, 10, 5, 5, 6, 20, 50, 60, 0, 30, 20, 0, 20, 0, 0}));
    }
}

TEST_F(NikuNoKabeTest, TheMonsterSettingValueIsDrawnFromFourAndWrittenWithTheType) {
    Play(5);
    // Draws 0 to 3 pick 1, 2, 4 and 6. A draw of 7 gives 6 as well, so it is brought into the
    // range of the four choices.
    for (const auto& [draw, value] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 4}, std::pair{3, 6},
                                      std::pair{7, 6}}) {
        SCOPED_TRACE(draw);
        RunDrawing({draw}, &hack::VeyraHack::Cds1MonsterSetting);
        EXPECT_EQ(BlockBytes(0xBFF81, 1), Bytes{static_cast<std::uint8_t>(value)});
        // The same value is stored a second time, right after the type 16; the two places have to
        // agree.
        EXPECT_EQ(BlockBytes(0xFD5D, 2), (Bytes{16, static_cast<std::uint8_t>(value)}));
    }
}

TEST_F(NikuNoKabeTest, WallsShopkeepersAndHeadDropsInTheStatusTable) {
    using Rec = game::MonsterStatusRecord;
    PlayOn(5);
    // These are monster numbers as game::Monster takes them, not the species numbers of the
    // companion tests below, where species 4 is no companion.
    for (const int companion : {4, 6, 8, 9}) {
        // The whole record is compared, so a change to a field that the chain does not name fails
        // too.
        EXPECT_EQ(StatusRecordInGame(game, game::Monster(companion)),
                  ExpectedStatus(companion)
                      .S(100, 0, 10, 2, 50)
                      .From({Rec::kRoutine2, Rec::kRoutine8, Rec::kRoutine10, Rec::kRoutine12}, 38)
                      .W(Rec::kRoutine18, 2348)
                      .record)
            << companion;
    }
    for (const auto& [type, hp, attack, defence, speed, exp] :
         {std::tuple{166, 500, 200, 50, 2, 5000}, std::tuple{167, 700, 300, 70, 4, 7000},
          std::tuple{168, 900, 400, 90, 6, 10000}}) {
        EXPECT_EQ(StatusRecordInGame(game, game::Monster(type)),
                  ExpectedStatus(type).S(hp, attack, defence, speed, exp).record)
            << type;
    }
    for (const auto& [type, rate] : {std::pair{286, 63}, std::pair{287, 15}, std::pair{288, 15}}) {
        EXPECT_EQ(StatusRecordInGame(game, game::Monster(type)),
                  ExpectedStatus(type).Drop(23, static_cast<std::uint8_t>(rate)).record)
            << type;
    }
}

TEST_F(NikuNoKabeTest, TheFirePairEnablesItsByteAndTakingOneOffRestoresIt) {
    PlayOn(5);
    WearKinds(game, {15, 76});
    DriverTick();
    EXPECT_EQ(BlockBytes(0x34C3A, 1), Bytes{1});
    // The weapon stays on and the shield changes to another of the custom arms: half of the pair
    // is not enough, and the next tick has to put the game's own byte back.
    WearKinds(game, {15, 77});
    DriverTick();
    EXPECT_EQ(BlockBytes(0x34C3A, 1), Pristine(0x34C3A, 1));
}

TEST_F(NikuNoKabeTest, TheChainPairOrTheBraceletSetsBothHeroFlags) {
    PlayOn(5);
    // Each byte starts with another bit set, so the test also shows that the hack touches nothing
    // but 0x80: 0x01 becomes 0x81 and then 0x01 again.
    SetHeroU8(342, 0x01);
    SetHeroU8(343, 0x02);
    struct Case {
        std::vector<std::uint16_t> worn;
        bool flags;
    };
    // In order: each case starts from the one before.
    for (const Case& c : {Case{{38, 77}, true}, Case{{38, 60}, false}, Case{{5, 44, 103}, true}, Case{{}, false},
                          Case{{77, 38}, true}, Case{{0, 77}, false}}) {
        SCOPED_TRACE(testing::PrintToString(c.worn));
        WearKinds(game, c.worn);
        DriverTick();
        const std::uint8_t bit = c.flags ? 0x80 : 0;
        EXPECT_EQ(Mem().U8(HeroAt(342)), 0x01 | bit);
        EXPECT_EQ(Mem().U8(HeroAt(343)), 0x02 | bit);
    }
}

TEST_F(NikuNoKabeTest, NewThrownItemsOf2To15GetTheirKindsNumber) {
    PlayOn(5);
    struct Case {
        std::uint16_t kind;
        std::int32_t number;
        int draw;
        std::int32_t expected;
    };
    // For kind 129 the draw is added to 20, so draw 3 gives 23 and draw 5 gives 25. The numbers 1
    // and 16 lie just outside the range and stay as they are.
    for (const Case& c : {Case{129, 1, 5, 1}, Case{129, 2, 3, 23}, Case{129, 15, 5, 25}, Case{129, 16, 0, 16},
                          Case{142, 9, 11, 25}, Case{130, 2, 0, 15}, Case{131, 4, 1, 11}, Case{132, 4, 2, 12},
                          Case{145, 4, 3, 13}, Case{133, 7, 4, 9}, Case{134, 7, 4, 7}}) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.number);
        PlaceItem(c.kind, c.number);
        DriverTick({c.draw});
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expected);
        // Stamped: the next pass leaves it.
        DriverTick({0});
        // Some results, such as 11 for kind 131 or 9 for kind 133, lie between 2 and 15 again.
        // Without the stamp the second pass would take them for new items and draw once more.
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.expected);
    }
}

TEST_F(NikuNoKabeTest, RepeatedSealsFallOffBut37) {
    PlayOn(5);
    struct Case {
        std::uint16_t kind;
        Bytes seals;
        Bytes kept;
    };
    // The first of each id is kept in its place and later ones fall out, so 3 5 3 37 5 37 3
    // becomes 3 5 37 37. An id of 0 is dropped altogether. Kind 200 keeps its repeated seals.
    for (const Case& c : {Case{5, {37, 37}, {37, 37}}, Case{5, {3, 3}, {3}},
                          Case{50, {3, 5, 3, 37, 5, 37, 3}, {3, 5, 37, 37}}, Case{5, {0, 4, 0, 4}, {4}},
                          Case{200, {3, 3}, {3, 3}}}) {
        SCOPED_TRACE(testing::PrintToString(c.seals));
        // Room for sixteen, so no seal is missing because of the capacity.
        PlaceKnownItem(c.kind).Set(ItemRecord::kSealCapacity, 16);
        SetSeals(c.seals);
        DriverTick();
        // Seals reads as many ids as the record's count says, so a count that was not lowered
        // along with the ids fails as well.
        EXPECT_EQ(Seals(), c.kept);
    }
}

TEST_F(NikuNoKabeTest, ACountAbove16WalksTheSixteenSlotsAlone) {
    PlayOn(5);
    PlaceKnownItem(5).Set(ItemRecord::kSealCapacity, 16);
    SetSeals(Bytes(16, 7));
    // Set after the seals, so that it replaces the true count of 16 with one far beyond the slots.
    Mem().Set(Item() + ItemRecord::kSealCount, 200);
    // The bytes behind the slots hold the same id.
    Mem().SetBytes(Item() + ItemRecord::kSealIds.Offset() + 16, Bytes(16, 7));
    // A walk that trusted the count of 200 would take these bytes for repeated seals and change
    // them. The copy is made before the tick to show that they stay.
    const Bytes behind = Mem().Bytes(Item() + ItemRecord::kSealIds.Offset() + 16, 16);
    DriverTick();
    EXPECT_EQ(Seals(), Bytes{7});
    EXPECT_EQ(ItemValue(ItemRecord::kSealCount), 1);
    EXPECT_EQ(Mem().Bytes(Item() + ItemRecord::kSealIds.Offset() + 16, 16), behind);
}

TEST_F(NikuNoKabeTest, BaseStrengthIsClearedButOnTheFourOwnArms) {
    hacks::VeyraHackNikuNoKabe& hack = PlayOn(5);
    // Kind 60 is one of the six registered arms but not one of the four that keep their base
    // strength, so it is cleared like 5 and 50. Kind 100 shows that other items are left alone.
    for (const auto& [kind, cleared] : {std::pair{5, true}, std::pair{50, true}, std::pair{60, true},
                                        std::pair{100, false}}) {
        SCOPED_TRACE(kind);
        PlaceKnownItem(static_cast<std::uint16_t>(kind)).Set(ItemRecord::kBaseStrength, 7);
        DriverTick();
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), cleared ? 0 : 7);
    }
    // The four own arms' definitions set +348 themselves: the hook alone.
    for (const std::uint16_t kind : {15, 38, 76, 77}) {
        // The record lives in local buffers and not in the game's memory, so the hook is the only
        // code that can change it. The view writes through to the buffer, which makes the hook's
        // work visible below.
        game::ObjRecordBuffer record{};
        game::ObjExtBuffer ext{};
        const game::ObjView view(record.data());
        view.Set(ItemRecord::kKind, kind);
        // Both stamps match the kind, so the record looks like an item that has been handled
        // before and not like a new one.
        view.Set(ItemRecord::kKindStamp, kind);
        view.Set(ItemRecord::kKindStampCopy, kind);
        view.Set(ItemRecord::kBaseStrength, 7);
        Run([&] { EXPECT_EQ(hack.ObjConvertItem(view, game::ObjExtView(ext.data()), game::GameAddress{}), 0u); });
        EXPECT_EQ(view[ItemRecord::kBaseStrength], 7) << kind;
    }
}

TEST_F(NikuNoKabeTest, CompanionsAreHeldAndPinnedWhileTwoShareTheFloor) {
    PlayOn(5);
    constexpr std::uint32_t kSecond = 301;
    PlaceCompanion(kRecord, 5, 4);
    // Starts from a known 0, so that a later 0xFFFF has to come from the pass.
    SetChara(CharaRecord::kPinnedCounter, 0);
    // No new turn: nothing.
    DriverTick();
    EXPECT_EQ(Chara(CharaRecord::kLetPassCounter), 0);

    NextTurn();
    // One companion alone is held already on the first new turn, but pinning waits for a second
    // one.
    EXPECT_EQ(Chara(CharaRecord::kLetPassCounter), 0xFFFF);
    EXPECT_EQ(Chara(CharaRecord::kPinnedCounter), 0);

    PlaceCompanion(kSecond, 10, 9);
    NextTurn();
    EXPECT_EQ(Chara(CharaRecord::kPinnedCounter), 0xFFFF);
    EXPECT_EQ(Chara(CharaRecord::kPinnedCounter, kSecond), 0xFFFF);

    // One left: the counter comes back to 0; another value is kept.
    ClearRecord(kSecond);
    // 0xFFFF is the value the pass itself writes, so it takes it back once a companion is alone.
    // The 5 set below is not its own value and must survive.
    SetChara(CharaRecord::kPinnedCounter, 0xFFFF);
    NextTurn();
    EXPECT_EQ(Chara(CharaRecord::kPinnedCounter), 0);
    SetChara(CharaRecord::kPinnedCounter, 5);
    NextTurn();
    EXPECT_EQ(Chara(CharaRecord::kPinnedCounter), 5);
}

TEST_F(NikuNoKabeTest, OthersThanCompanionsAreLeftAlone) {
    PlayOn(5);
    // Species 5 and 10 count as companions in the test above, and 4 and 11 lie just outside them.
    // The first pair has the right species but a 1 in byte 61, which rules it out.
    for (const auto& [species, byte61] : {std::pair{5, 1}, std::pair{11, 0}, std::pair{4, 0}}) {
        SCOPED_TRACE(species);
        PlaceCompanion(kRecord, static_cast<std::uint16_t>(species), 4);
        Mem().SetU8(game.Record(kRecord) + CharaRecord::kByte61.Offset(), static_cast<std::uint8_t>(byte61));
        // It has to be a new turn: on a repeated tick the counter would stay 0 for a real
        // companion too, and the test would prove nothing.
        NextTurn();
        EXPECT_EQ(Chara(CharaRecord::kLetPassCounter), 0);
    }
}

TEST_F(NikuNoKabeTest, OnlyTheWeaponAndShieldTablesAreFilled) {
    hacks::VeyraHackNikuNoKabe& hack = PlayOn(5);
    // Holds the dungeon's default tables as the base for comparison, so the expectation follows
    // them and only the hack's changes are written out here.
    hack::ItemPopControl own;
    Run([&] {
        hack.SetItemPopControlData();
        own.LoadDefault(game::kDungeonUraHakuja);
    });
    const hack::ItemPopControl& items = hack.itemPop;
    // Starts at 2, since tables 0 and 1 are compared in full below. A type without a table passes
    // like an empty one.
    for (int popType = 2; popType < hack::ItemPopControl::kPopTypeCount; ++popType) {
        if (const hack::PopTable* table = items.GetTable(popType)) {
            EXPECT_TRUE(table->empty()) << popType;
        }
    }
    const auto numbers = [](const hack::PopTable& table) {
        // A multiset ignores the order of the entries but still notices one that appears twice.
        std::multiset<std::pair<int, int>> kindsAndNumbers;
        for (const hack::PopData& entry : table) kindsAndNumbers.emplace(entry.id, entry.popNumber);
        return kindsAndNumbers;
    };
    // Of these default weapons, 8, 12, 22, 25 and 26 come back below with the hack's own numbers,
    // while 17 stays out. Their old entries must go first, or the kinds would be listed twice.
    const std::set<int> removed{17, 8, 12, 22, 25, 26};
    std::multiset<std::pair<int, int>> weapons;
    for (const auto& entry : numbers(*own.GetTable(0))) {
        if (!removed.contains(entry.first)) weapons.insert(entry);
    }
    for (const auto& added : {std::pair{38, 60}, std::pair{15, 60}, std::pair{16, 60}, std::pair{8, 60},
                              std::pair{12, 7}, std::pair{22, 90}, std::pair{25, 60}, std::pair{26, 60}}) {
        weapons.insert(added);
    }
    EXPECT_EQ(numbers(*items.GetTable(0)), weapons);
    // Nothing is taken out of the shield table. The additions are three of the custom arms and, at
    // 20 each, the six techniques whose values the floor start patches.
    std::multiset<std::pair<int, int>> shields = numbers(*own.GetTable(1));
    for (const auto& added : {std::pair{77, 60}, std::pair{76, 60}, std::pair{60, 60}, std::pair{274, 20},
                              std::pair{275, 20}, std::pair{292, 20}, std::pair{293, 20}, std::pair{302, 20},
                              std::pair{303, 20}}) {
        shields.insert(added);
    }
    EXPECT_EQ(numbers(*items.GetTable(1)), shields);
}

}  // namespace
}  // namespace sim
