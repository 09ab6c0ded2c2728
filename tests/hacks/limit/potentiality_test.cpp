// Potentiality against the simulated game through the real driver: the rules
// of each minute of the hour (speed, sure hit, weapon strength, script
// bytes), the hour's limit with the turn counter, the bracelet patch and the
// item tables.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/patches/bracelet_patches.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "hacks/limit/potentiality.h"
#include "limit_fixture.h"
#include "support/section_rows.h"
#include "support/synthetic_resource.h"

namespace {

using game::CharaRecord;
using game::ItemRecord;
using Bytes = std::vector<std::uint8_t>;

constexpr std::uint32_t kMinute = 3600;
constexpr std::uint32_t kHourStartSite = 0x12FFA;
constexpr std::uint32_t kStepSites[] = {0x877C, 0x8823, 0x2C31D};
constexpr std::uint32_t kScriptSites[] = {kHourStartSite, 0x877C, 0x8823, 0x2C31D};
constexpr std::uint16_t kSureHitBit = 0x20;

class PotentialityTest : public sim::LimitHackTest {
protected:
    hacks::VeyraHackPotentiality& Play(std::uint8_t type = 27, std::uint16_t floor = 5) {
        return PlayIn<hacks::VeyraHackPotentiality>(type, floor);
    }
    game::GameAddress EffectWord6() { return game.ObjTable() + (0x4060E + 6); }
    // Each script site with the bytes on both sides of it.
    Bytes ScriptWindows() {
        Bytes bytes;
        for (const std::uint32_t site : kScriptSites) {
            const Bytes window = Mem().Bytes(Block() + (site - 1), 3);
            bytes.insert(bytes.end(), window.begin(), window.end());
        }
        return bytes;
    }
    static std::uint16_t PristineStrength(std::uint16_t kind) {
        return game::ItemDefinition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip).baseStrength;
    }
    // Offsets at which the record differs from `before`.
    std::vector<std::uint32_t> ChangedOffsets(const game::ObjRecordBuffer& before, std::uint32_t index) {
        const game::ObjRecordBuffer after = ReadRecord(index);
        std::vector<std::uint32_t> offsets;
        for (std::uint32_t k = 0; k < after.size(); ++k) {
            if (after[k] != before[k]) offsets.push_back(k);
        }
        return offsets;
    }
};

// By the minute of the hour: the hero's speed word from minute 45 (4) and 55
// (6), the effect word and the sure-hit bit from minute 30, weapons 3 above
// their kind's base per five minutes (shields kept), 31 at the hour-start
// site in the first five minutes and the step byte at the three step sites;
// nothing else of the record or around the sites changes, and the next tick
// writes none of it again.
TEST_F(PotentialityTest, RulesOfTheMinute) {
    struct Case {
        std::uint32_t minute;
        std::uint16_t speed;
        bool sureHit;
        std::uint8_t hourStart;
        std::uint8_t step;
    };
    const Case cases[] = {
        {2, 2, false, 31, 0}, {4, 2, false, 31, 3},  {29, 2, false, 0, 19}, {30, 2, true, 0, 21},
        {44, 2, true, 0, 29}, {47, 4, true, 0, 31}, {55, 6, true, 0, 37},  {59, 6, true, 0, 39},
    };
    constexpr std::uint32_t kSword = kRecord;
    constexpr std::uint32_t kLastWeapon = kRecord + 1;
    constexpr std::uint32_t kShield = kRecord + 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minute);
        Play();
        for (std::size_t k = 0; k < 3; ++k) SetHero(CharaRecord::kSpeeds[k], 2);
        SetHero(CharaRecord::kFlagByte102, 0x41);
        Mem().SetU16(EffectWord6(), 0x1234);
        for (const std::uint32_t site : kScriptSites) Mem().SetU8(Block() + site, 0xEE);
        PlaceKnownItem(1, 0, kSword).Set(ItemRecord::kBaseStrength, 1);
        PlaceKnownItem(2, 0, kLastWeapon).Set(ItemRecord::kBaseStrength, 0x0200);
        PlaceKnownItem(44, 0, kShield).Set(ItemRecord::kBaseStrength, 1);
        const game::ObjRecordBuffer sword = ReadRecord(kSword);
        const game::ObjRecordBuffer lastWeapon = ReadRecord(kLastWeapon);
        const game::ObjRecordBuffer shield = ReadRecord(kShield);
        Bytes windows = ScriptWindows();
        for (std::size_t k = 0; k < std::size(kScriptSites); ++k) windows[3 * k + 1] = k == 0 ? c.hourStart : c.step;
        SetPlayTime(c.minute * kMinute + kMinute / 2);

        NewTurn(11);
        EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), c.speed);
        EXPECT_EQ(Hero(CharaRecord::kFlagByte102), c.sureHit ? 0x41 | kSureHitBit : 0x41);
        EXPECT_EQ(Mem().U16(EffectWord6()), c.sureHit ? 0xFFFF : 0x1234);
        const std::uint16_t gain = 3 * (c.minute / 5);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, kSword), PristineStrength(1) + gain);
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength, kLastWeapon), PristineStrength(2) + gain);
        for (const std::uint32_t offset : ChangedOffsets(sword, kSword)) EXPECT_TRUE(offset == 348 || offset == 349);
        for (const std::uint32_t offset : ChangedOffsets(lastWeapon, kLastWeapon)) {
            EXPECT_TRUE(offset == 348 || offset == 349);
        }
        EXPECT_EQ(ReadRecord(kShield), shield);
        EXPECT_EQ(ScriptWindows(), windows);

        NewTurn(12);
        for (const std::uint32_t index : {kSword, kLastWeapon, kShield}) EXPECT_FALSE(RecordWritten(index));
        EXPECT_TRUE(RecordWrites(game::ObjTable::kHeroRecord).empty());
    }
}

// The hero's speed waits for the floor's first turn.
TEST_F(PotentialityTest, NoSpeedBeforeTheFloorsFirstTurn) {
    Play();
    for (std::size_t k = 0; k < 3; ++k) SetHero(CharaRecord::kSpeeds[k], 2);
    SetPlayTime(50 * kMinute);
    NewTurn(0);
    EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), 2);
    NewTurn(1);
    EXPECT_EQ(Hero(CharaRecord::kSpeeds[1]), 4);
}

// Above an hour the hero dies and the total turns become 10000; up to it
// they are held at 1 once above 1, and left at 0 or 1.
TEST_F(PotentialityTest, TheHourEndsTheRun) {
    struct Case {
        std::uint32_t playTime;
        std::uint32_t turns;
        bool dead;
        std::uint32_t turnsAfter;
    };
    const Case cases[] = {
        {216000, 5, false, 1}, {216000, 1, false, 1}, {216000, 0, false, 0},
        {216001, 5, true, 10000}, {216001, 0, true, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playTime << " at turn " << c.turns);
        Play();
        SetHero(CharaRecord::kDeadMark, 0);
        SetTotalTurns(c.turns);
        SetPlayTime(c.playTime);
        NewTurn(11);
        EXPECT_EQ(HeroDead(), c.dead);
        EXPECT_EQ(TotalTurns(), c.turnsAfter);
    }
}

// The floor start makes every test of ちからの腕輪 answer 1: the block holds
// the patch (making it again changes nothing) and the sites left pristine.
TEST_F(PotentialityTest, FloorStartPatchesThePowerBracelet) {
    Play(27, 4);
    const Data::Array<game::DataOffset> sites = game::BraceletSiteList(96);
    ASSERT_FALSE(sites.empty());
    StartFloor(5);
    const Bytes patched = Mem().Bytes(Block(), sim::kMasterBlockSize);
    Run([] { game::PatchBraceletSites(96, 1); });
    EXPECT_EQ(Mem().Bytes(Block(), sim::kMasterBlockSize), patched);
    for (const game::DataOffset site : sites) {
        const std::uint32_t at = site.Value();
        EXPECT_NE(Mem().Bytes(Block() + at, game::kBraceletFunctionTestSize),
                  Pristine(at, game::kBraceletFunctionTestSize))
            << at;
    }
}

// The item tables lose ちからの腕輪; in type 28 also パコレプキン, たかとび and
// とうぞくの腕輪 (the game's list in kind order).
TEST_F(PotentialityTest, ItemTablesLoseTheBracelets) {
    constexpr int kBraceletTable = 2;
    const std::vector<sim::ItemListRow> kept{{100, 5}};
    for (const std::uint8_t type : {27, 28}) {
        SCOPED_TRACE(int{type});
        sim::DungeonBlockSpec spec = sim::DeepDungeonSpec(type);
        sim::OneItemListPerPopType(spec, 1, 1);
        spec.items.lists[kBraceletTable] = {{5, 96}, {5, 103}, {5, 105}, {5, 99}, {5, 100}};
        SelectIn<hacks::VeyraHackPotentiality>(spec, 4);
        StartFloor(5);
        const std::vector<sim::ItemListRow> expected =
            type == 28 ? kept : std::vector<sim::ItemListRow>{{99, 5}, {100, 5}, {103, 5}, {105, 5}};
        EXPECT_EQ(sim::ItemListRows(Mem(), kBraceletTable), expected);
    }
}

}  // namespace
