// The Freezer classes' floor start and special synthesis against the
// simulated game, through the selection, the driver and the per-object pass:
// the trap, item, seal and staff-user bytes of the data block, the map rows
// of the dungeon block, and the seal rows and rules on a synthesis monster's
// held items and in a synthesis pot.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/seals.h"
#include "hacks/special_attack/freezer.h"
#include "hacks/special_attack/freezer2.h"
#include "support/section_rows.h"
#include "support/synthesis_monster.h"
#include "../reproduce/ura_hakuja_hack_fixture.h"

namespace {

using game::GameAddress;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;
using Words = std::vector<std::uint16_t>;

constexpr std::uint16_t kKeep = 0xFFFF;

Bytes TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

template <typename Hack>
class FreezerFloorStart : public sim::UraHakujaHackTest<Hack> {
protected:
    void SetUp() override { this->Play(5); }

    Bytes BlockBytes(std::uint32_t offset, std::uint32_t count) {
        return this->Mem().Bytes(this->Block() + offset, count);
    }
    // A section's row table and the four bytes after it, as the game holds it.
    Bytes TableBytes(game::DungeonSection section, int countIndex) {
        const game::GameSnapshot& snapshot = game::TheGameSnapshot();
        const auto rows = static_cast<std::uint32_t>(
            game::DungeonTableRowCounts(snapshot.dungeonType)[static_cast<std::size_t>(countIndex)] + 1);
        return this->Mem().Bytes(snapshot.dungeonSections[section].Value(), 2 * rows + rows * kRowBytes + 4);
    }
    // The table with `values` in every row, the row's own word at kKeep.
    static Bytes Filled(Bytes table, std::uint32_t rows, const Words& values) {
        for (std::uint32_t row = 0; row < rows; ++row) {
            for (std::size_t k = 0; k < values.size(); ++k) {
                if (values[k] == kKeep) continue;
                const std::size_t at = 2 * rows + row * kRowBytes + 2 * k;
                table[at] = static_cast<std::uint8_t>(values[k] & 0xFF);
                table[at + 1] = static_cast<std::uint8_t>(values[k] >> 8);
            }
        }
        return table;
    }
    static constexpr std::uint32_t kRowBytes = 34;
};

using FreezerHacks = ::testing::Types<hacks::VeyraHackFreezer, hacks::VeyraHackFreezer2>;
TYPED_TEST_SUITE(FreezerFloorStart, FreezerHacks);

// Each site holds the bytes as given, without a terminating zero: the bytes
// either side are as they were.
TYPED_TEST(FreezerFloorStart, TrapAndItemSites) {
    struct Site {
        std::uint32_t offset;
        Bytes bytes;
    };
    const Site sites[] = {
        {0x8954E, TextBytes("凍結ガス")},
        {0x8C231, {62}},
        {0x8C235, {0}},
        {0x8C256, TextBytes("気分が わるくなった！！！")},
        {0x35D71, {0x60, 0x47}},
        {0x35D42, TextBytes("凍ってしまった！　　　　 ")},
        {0x6697D, TextBytes("敵を凍らせることがある")},
        {0x66D8D, TextBytes("敵を凍らせることがある")},
        {0x66CB9, TextBytes("凍結時間が減る　　")},
        {0x6688C, TextBytes("氷タイプの敵に効く　　　　　　")},
    };
    const std::uint32_t lengths[] = {8, 1, 1, 25, 2, 25, 22, 22, 18, 30};
    std::vector<Bytes> before;
    for (const Site& site : sites) {
        this->Mem().SetBytes(this->Block() + site.offset, Bytes(site.bytes.size(), 0x5A));
        before.push_back(this->BlockBytes(site.offset - 1, static_cast<std::uint32_t>(site.bytes.size()) + 2));
    }
    this->StartFloor(6);
    for (std::size_t k = 0; k < std::size(sites); ++k) {
        const Site& site = sites[k];
        ASSERT_EQ(site.bytes.size(), lengths[k]) << std::hex << site.offset;
        Bytes expected = before[k];
        std::copy(site.bytes.begin(), site.bytes.end(), expected.begin() + 1);
        EXPECT_EQ(this->BlockBytes(site.offset - 1, static_cast<std::uint32_t>(site.bytes.size()) + 2), expected)
            << std::hex << site.offset;
    }
}

// Every site of seals 37 and 81 answers 0; the script's variable bytes stay.
TYPED_TEST(FreezerFloorStart, SealSitesAnswerZero) {
    struct Form {
        Data::Array<game::DataOffset> sites;
        std::uint32_t size;
    };
    for (const std::uint8_t seal : {37, 81}) {
        SCOPED_TRACE(int{seal});
        const Form forms[] = {{game::SealQuerySites(seal), game::kSealQuerySiteSize},
                              {game::SealCallSites(seal), game::kSealCallSiteSize},
                              {game::GoldSealSites(seal), game::kSealQuerySiteSize}};
        std::vector<Bytes> expected;
        for (const Form& form : forms) {
            for (const game::DataOffset site : form.sites) {
                Bytes bytes = this->BlockBytes(site.Value(), form.size);
                std::fill(bytes.begin() + 3, bytes.end(), std::uint8_t{0x06});
                bytes[0] = 0x1F;
                bytes[3] = 0;
                bytes[4] = 0;
                expected.push_back(bytes);
            }
        }
        ASSERT_FALSE(expected.empty());
        this->StartFloor(6);
        std::size_t k = 0;
        for (const Form& form : forms) {
            for (const game::DataOffset site : form.sites) {
                EXPECT_EQ(this->BlockBytes(site.Value(), form.size), expected[k++]) << std::hex << site.Value();
            }
        }
    }
}

// The staff users' second and third level take staff 375 (big-endian words);
// the first level's word is the game's, whatever it holds.
TYPED_TEST(FreezerFloorStart, StaffUsersTakeTheIceStaff) {
    this->Mem().SetBytes(this->Block() + 0x27525, Bytes{0xAB, 0xCD});
    const Bytes second = this->BlockBytes(0x27540 - 1, 4);
    const Bytes third = this->BlockBytes(0x27551 - 1, 4);
    this->StartFloor(6);
    EXPECT_EQ(this->BlockBytes(0x27525, 2), (Bytes{0xAB, 0xCD}));
    EXPECT_EQ(this->BlockBytes(0x27540 - 1, 4), (Bytes{second[0], 0x01, 0x77, second[3]}));
    EXPECT_EQ(this->BlockBytes(0x27551 - 1, 4), (Bytes{third[0], 0x01, 0x77, third[3]}));
}

// Every row of sections 4 and 3 in the dungeon block, byte for byte: section
// 4 keeps the game's words but at 2, 7, 14 and 15; nothing past the rows.
TYPED_TEST(FreezerFloorStart, MapRowsOfSections4And3) {
    const Words section4{kKeep, kKeep, 0,     kKeep, kKeep, kKeep, kKeep, 0,    kKeep,
                         kKeep, kKeep, kKeep, kKeep, kKeep, 0,     0,     kKeep};
    const Words section3{200, 4, 4, 4, 10, 10, 10, 10, 3, 3, 3, 0, 3, 4, 10, 4, 4};
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const auto counts = game::DungeonTableRowCounts(snapshot.dungeonType);
    const auto rows4 = static_cast<std::uint32_t>(counts[2] + 1);
    const auto rows3 = static_cast<std::uint32_t>(counts[3] + 1);
    const Bytes before4 = this->TableBytes(game::kSection4, 2);
    const Bytes before3 = this->TableBytes(game::kSection3, 3);
    ASSERT_GE(rows4, 2u);
    ASSERT_NE(sim::SectionRows(this->Mem(), game::kSection4, 2, 17)[0][2], 0);
    this->StartFloor(6);
    EXPECT_EQ(this->TableBytes(game::kSection4, 2), this->Filled(before4, rows4, section4));
    EXPECT_EQ(this->TableBytes(game::kSection3, 3), this->Filled(before3, rows3, section3));
}

// ---- Special synthesis.

enum class Container { kMonster, kPot };

template <typename Hack>
class FreezerSynthesisTest : public sim::SynthesisMonsterTest<sim::UraHakujaHackTest<Hack>> {
protected:
    using Base = sim::SynthesisMonsterTest<sim::UraHakujaHackTest<Hack>>;
    static constexpr std::uint32_t kPotRecord = 320;
    static constexpr std::uint16_t kRoom = 8;

    void SetUp() override { this->Play(5); }

    // A base with room for seven more seals, then the material.
    std::array<GameAddress, 2> Pair(std::uint16_t base, std::uint16_t material) {
        const std::array<GameAddress, 2> items{this->Put(Base::kFirstItem, base),
                                              this->Put(Base::kFirstItem + 1, material)};
        this->Mem().SetU16(items[0] + ItemRecord::kSealCapacity.Offset(), kRoom);
        return items;
    }
    // The pair held by a synthesis monster, or listed in a synthesis pot.
    std::array<GameAddress, 2> Gather(Container container, std::uint16_t base, std::uint16_t material) {
        const std::array<GameAddress, 2> items = Pair(base, material);
        // Only the one container holds them.
        this->ClearRecord(kPotRecord);
        this->ClearRecord();
        if (container == Container::kMonster) {
            this->PlaceMonster(Base::kSynthesisMonster, 1, 20, 20, "ケルナ+").Holding(items);
        } else {
            this->game.Item(kPotRecord)
                .Kind(game::ItemKind::kSynthesisPot)
                .Number(3)
                .At(5, 6)
                .Contents({items[0], items[1]})
                .Set(ItemRecord::kKindStamp, game::ItemKind::kSynthesisPot)
                .Set(ItemRecord::kKindStampCopy, game::ItemKind::kSynthesisPot);
        }
        return items;
    }

    struct Case {
        std::uint16_t base;
        std::uint16_t material;
        Container container;
        std::vector<std::uint8_t> added;  // after the base's own seal; none: nothing happens
    };
    void ExpectCases(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << c.base << " with " << c.material
                                            << (c.container == Container::kPot ? " in a pot" : " held"));
            const std::array<GameAddress, 2> items = Gather(c.container, c.base, c.material);
            this->Pass();
            std::vector<std::uint8_t> seals{Base::kOwnSeal};
            seals.insert(seals.end(), c.added.begin(), c.added.end());
            EXPECT_EQ(this->StateAt(items[0]), (sim::SealState{kRoom, seals}));
            EXPECT_EQ(this->Freed(items[1]), !c.added.empty());
        }
    }
};

class FreezerSynthesis : public FreezerSynthesisTest<hacks::VeyraHackFreezer> {};
class Freezer2Synthesis : public FreezerSynthesisTest<hacks::VeyraHackFreezer2> {};

// The seal rows: 208 and 224 anywhere, 196 in pots only; the rules: a shield
// with the ring 87, a shield or a weapon with the hot grass 178.
TEST_F(FreezerSynthesis, RowsAndRulesOnHeldItemsAndInPots) {
    ExpectCases({
        {kWeapon, 208, Container::kMonster, {37}},
        {kShield, 208, Container::kPot, {81}},
        {kWeapon, 224, Container::kPot, {37}},
        {kShield, 224, Container::kMonster, {81}},
        {kWeapon, 196, Container::kPot, {46}},
        {kShield, 196, Container::kPot, {89}},
        {kWeapon, 196, Container::kMonster, {}},
        {kShield, 87, Container::kMonster, {81, 81, 60, 66}},
        {kShield, 87, Container::kPot, {81, 81, 60, 66}},
        {kWeapon, 87, Container::kMonster, {}},
        {kShield, 178, Container::kPot, {81, 81, 81, 81, 81}},
        {kWeapon, 178, Container::kMonster, {37, 37, 37, 37, 37}},
        {kWeapon, 607, Container::kMonster, {}},
    });
}

// A base without a free seal slot takes no rule.
TEST_F(FreezerSynthesis, RulesNeedAFreeSlot) {
    for (const std::uint16_t base : {kWeapon, kShield}) {
        const std::array<GameAddress, 2> items = Gather(Container::kMonster, base, 178);
        Mem().SetU16(items[0] + ItemRecord::kSealCapacity.Offset(), 1);
        Pass();
        EXPECT_EQ(StateAt(items[0]), (sim::SealState{1, {kOwnSeal}})) << base;
        EXPECT_FALSE(Freed(items[1])) << base;
    }
}

TEST_F(Freezer2Synthesis, TheCircuitAndTheFuumaStoneRows) {
    ExpectCases({
        {kWeapon, 607, Container::kMonster, {37, 37}},
        {kShield, 607, Container::kPot, {81, 81}},
        {kShield, 569, Container::kMonster, {95}},
        {kWeapon, 569, Container::kPot, {}},
        {kShield, 87, Container::kPot, {81, 81, 60, 66}},
        {kWeapon, 196, Container::kPot, {46}},
    });
}

// The pot's records after a rule: the shield rewritten with its new seals,
// the pot holding it alone, the material's record freed.
TEST_F(FreezerSynthesis, PotRecordsAfterARule) {
    const std::array<GameAddress, 2> items = Gather(Container::kPot, kShield, 87);
    game::ObjRecordBuffer shield = ReadRecord(kFirstItem);
    game::ObjRecordBuffer pot = ReadRecord(kPotRecord);
    const game::ObjView expected(shield);
    const auto slots = expected[ItemRecord::kSealIds];
    const std::uint8_t seals[] = {kOwnSeal, 81, 81, 60, 66};
    std::copy(std::begin(seals), std::end(seals), slots.begin());
    expected.Set(ItemRecord::kSealCount, static_cast<std::uint8_t>(std::size(seals)));
    game::RebuildSealBits(expected);
    game::ObjView(pot).Set(ItemRecord::kPotCount, 1);
    game::ObjView(pot).Set(ItemRecord::kPotContents[1], 0);

    Pass();
    EXPECT_EQ(ReadRecord(kFirstItem), shield);
    EXPECT_EQ(ReadRecord(kPotRecord), pot);
    EXPECT_TRUE(Freed(items[1]));
}

}  // namespace
