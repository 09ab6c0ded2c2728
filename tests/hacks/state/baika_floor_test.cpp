// Baika's floor-start tables byte for byte in the simulated game, through the driver: trap and item values, the
// count pairs and section 4 by dungeon type and floor number, the monster settings, the multiplied statuses and
// the special attacks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "baika_fixture.h"
#include "game/data/dungeon_block_format.h"
#include "game/data/game_data_resource.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/script_operand_patches.h"
#include "game/records/item_definition.h"
#include "game/records/monster.h"
#include "game/records/monster_scans.h"
#include "game/records/monster_status.h"
#include "hacks/state/baika_rows.h"
#include "support/section_rows.h"
#include "support/status_in_game.h"

namespace {

namespace rows = hacks::baika_rows;
using Bytes = std::vector<std::uint8_t>;
using Rec = game::MonsterStatusRecord;

// Each test enters a floor through StartIn with a dungeon type and a floor number, then reads the
// simulated game back: Data gives the bytes as they now stand, Pristine the game's own. Where a
// row carries both the new and the game's value, the ratio between them is often checked as well,
// so that a wrong row can't pass merely by agreeing with what was written from it.
class BaikaFloorTest : public sim::BaikaTest {};

// --- Traps.

TEST_F(BaikaFloorTest, TrapValuesAreFourFoldOnFloorNumbers50To99AndTwoFoldElsewhere) {
    // Both sides of each edge of the band: 49 and 100 must show the otherFloors column, 50 and 99
    // the fourFoldFloors one.
    for (const std::uint16_t floor : {49, 50, 99, 100}) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartIn(15, floor);
        const bool fourFold = floor >= 50 && floor <= 99;
        // A site whose two columns are equal doesn't vary with the floor and is twice the game's
        // value throughout. With a game value of 5 it holds 10 on 49 and on 50, whereas a site
        // with differing columns goes from 10 to 20.
        for (const rows::TrapSite& site : rows::kTrapSites) {
            SCOPED_TRACE(site.offset);
            Bytes want{fourFold ? site.fourFoldFloors : site.otherFloors};
            // A row holds a single byte per value, so the high byte of a two-byte operand is
            // expected to be 0, after the low one.
            if (site.format.width == 2) want.push_back(0);
            EXPECT_EQ(Data(site.offset, static_cast<std::uint32_t>(site.format.width)), want);
            // Twice or four times the game's value.
            EXPECT_EQ(want[0], (fourFold && site.otherFloors != site.fourFoldFloors ? 4 : 2) * site.game);
            // Checks site.game against the untouched data; without this the ratio above could hold
            // for a wrong starting value.
            EXPECT_EQ(Pristine(site.offset, 1), Bytes{site.game});
        }
    }
}

// --- Items.

TEST_F(BaikaFloorTest, ItemDataStrengthsAndSealCapacities) {
    StartIn(15, 10);
    for (const rows::ThrownStrength& row : rows::kThrownStrengths) {
        SCOPED_TRACE("thrown kind " + std::to_string(row.kind));
        // The strength is a 16-bit word 32 bytes into the kind's entry, compared low byte first:
        // 300 would read 0x2C, 0x01.
        const std::int32_t entry = GameItemDefinition(row.kind).entryOffset;
        EXPECT_EQ(Data(static_cast<std::uint32_t>(entry) + 32, 2),
                  (Bytes{static_cast<std::uint8_t>(row.strength), static_cast<std::uint8_t>(row.strength >> 8)}));
        // Doubled plus 2, so a game value of 4 becomes 10.
        EXPECT_EQ(row.strength, 2 * row.game + 2);
    }
    for (const rows::ArmsData& row : rows::kArms) {
        SCOPED_TRACE("kind " + std::to_string(row.kind));
        const game::ItemDefinition pristine(row.kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
        const game::ItemDefinition now = GameItemDefinition(row.kind);
        // A kept row changes the seal capacity alone. Its base strength must equal the pristine
        // one and row.strength plays no part, which is why the doubling check is skipped for it.
        const bool kept = row.written == rows::Strength::kKept;
        EXPECT_EQ(now.baseStrength, kept ? pristine.baseStrength : row.strength);
        EXPECT_EQ(now.sealCapacity, row.seals);
        if (!kept) {
            EXPECT_EQ(row.strength, 2 * row.gameStrength);
        }
    }
    // Kinds of no row are the game's.
    for (const std::uint16_t kind : {15, 33, 38, 41, 44, 60, 70, 74, 76, 79}) {
        const game::ItemDefinition pristine(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
        EXPECT_EQ(GameItemDefinition(kind).baseStrength, pristine.baseStrength) << "kind " << kind;
        EXPECT_EQ(GameItemDefinition(kind).sealCapacity, pristine.sealCapacity) << "kind " << kind;
    }
}

// The operands are signed bytes, so a doubled value has to stop at 127; 128 would read back as
// -128.
TEST_F(BaikaFloorTest, EffectOperandsAreSignedBytesCappedAt127) {
    StartIn(15, 10);
    for (const rows::EffectOperand& row : rows::kEffectOperands) {
        SCOPED_TRACE(row.offset);
        // The cast gives the stored pattern of a negative value: -20 becomes 256 - 20 = 236, or
        // 0xEC.
        EXPECT_EQ(Data(row.offset, 1), Bytes{static_cast<std::uint8_t>(row.value)});
        EXPECT_EQ(Pristine(row.offset, 1), Bytes{static_cast<std::uint8_t>(row.game)});
    }
    // Literal bytes that don't depend on the rows: 0xEC is -20, 0xFA is -6, 0xFF is -1, and three
    // operands sit at the cap. If a row were changed by mistake the loop above would follow it,
    // but these lines would fail.
    EXPECT_EQ(Data(0x7B18B, 1), Bytes{0xEC});
    EXPECT_EQ(Data(0x7AE03, 1), Bytes{0xFA});
    EXPECT_EQ(Data(0x7AA5F, 1), Bytes{127});
    EXPECT_EQ(Data(0x883CC, 1), Bytes{127});
    EXPECT_EQ(Data(0x883AB, 1), Bytes{127});
    EXPECT_EQ(Data(0x7B605, 1), Bytes{0xFF});
}

TEST_F(BaikaFloorTest, ItemPatchesAndScriptParameters) {
    StartIn(15, 10);
    // The expected result is stated as patch calls instead of raw bytes. An argument of
    // game::KeepValue must leave its site alone, so a change to which arguments are kept also
    // needs a change to the offsets listed after the call.
    ExpectWritten([] {
        game::PatchItem7BA51(20, game::KeepValue);
        game::PatchItem7BE38(20);
        game::PatchItem77DE0(game::KeepValue, game::KeepValue, 100);
        game::PatchMainC9A8(40);
        game::PatchScript5D5C(200, 1000);
        game::PatchScript5DA0(200, 1000);
        game::PatchScript5DE4(200, 1000);
        game::PatchScript5E86(200, 1000);
        game::PatchScript5ECB(200, 1000);
        game::PatchScript5E28(200, 1000);
        game::PatchScript5E43(400, 1000);
        game::PatchScriptCD172(5);
        game::PatchScript630A(6);
        game::PatchScript5B23(2);
    });
    // The kept arguments' sites hold the game's bytes.
    for (const std::uint32_t kept : {0x7BA84u, 0x77DE0u, 0x77DF3u}) EXPECT_EQ(Data(kept, 1), Pristine(kept, 1)) << kept;
}

// --- Map.

struct MapCase {
    std::uint8_t type;
    std::uint16_t floor;
    // Eight words in four pairs. The markers run from 101 to 108, so one left in place shows which
    // word was untouched: 105 is the fifth.
    std::vector<std::uint16_t> words;
};

// Type 1 gets the second pair alone. In types 15, 16 and 17 the third pair differs between 49 and
// 50 and again between 93 and 94, the fourth is still a marker at 50 but written at 93, and at 100
// both are markers again. For type 15 the third pair reads 16, 18 at 49, then 12, 14 at 50, and
// 30, 33 at 94.
TEST_F(BaikaFloorTest, CountPairsByDungeonTypeAndFloorNumber) {
    // The first pair and kept words stay the markers.
    const MapCase cases[] = {
        {1, 49, {101, 102, 6, 5, 105, 106, 107, 108}},   {1, 94, {101, 102, 6, 5, 105, 106, 107, 108}},
        {15, 49, {101, 102, 6, 5, 16, 18, 107, 108}},    {15, 50, {101, 102, 6, 5, 12, 14, 107, 108}},
        {15, 93, {101, 102, 6, 5, 20, 22, 16, 18}},      {15, 94, {101, 102, 6, 5, 30, 33, 16, 18}},
        {15, 99, {101, 102, 6, 5, 30, 33, 16, 18}},      {15, 100, {101, 102, 6, 5, 105, 106, 107, 108}},
        {16, 49, {101, 102, 6, 5, 16, 18, 107, 108}},    {16, 50, {101, 102, 6, 5, 12, 14, 107, 108}},
        {16, 93, {101, 102, 6, 5, 20, 22, 20, 22}},      {16, 94, {101, 102, 6, 5, 30, 33, 20, 22}},
        {16, 99, {101, 102, 6, 5, 30, 33, 20, 22}},      {16, 100, {101, 102, 6, 5, 105, 106, 107, 108}},
        {17, 49, {101, 102, 6, 5, 18, 12, 107, 108}},    {17, 50, {101, 102, 6, 5, 14, 11, 107, 108}},
        {17, 93, {101, 102, 6, 5, 20, 22, 16, 10}},      {17, 94, {101, 102, 6, 5, 30, 33, 16, 10}},
        {17, 99, {101, 102, 6, 5, 30, 33, 16, 10}},      {17, 100, {101, 102, 6, 5, 105, 106, 107, 108}},
        // The rows of type 15 serve 29, those of 16 serve 33.
        {29, 3, {101, 102, 6, 5, 10, 10, 107, 108}},     {29, 81, {101, 102, 6, 5, 15, 17, 16, 18}},
        {33, 3, {101, 102, 6, 5, 16, 10, 107, 108}},     {33, 81, {101, 102, 6, 5, 15, 16, 20, 22}},
    };
    for (const MapCase& c : cases) {
        SCOPED_TRACE("type " + std::to_string(c.type) + " floor number " + std::to_string(c.floor));
        StartIn(c.type, c.floor);
        EXPECT_EQ(CountWords(), c.words);
    }
}

// The marks are laid in the callback given to StartIn and want is read there too, so it holds the
// rows as they stood before the writes under test. Afterwards only words 0 and 12 of a row may
// differ.
TEST_F(BaikaFloorTest, Section4RowsGet13And9AndKeepTheirOtherWords) {
    constexpr int kWords = 17;
    std::vector<std::vector<std::uint16_t>> want;
    StartIn(16, 11, [&] {
        // Every word of every row marked with its place.
        Run([&] {
            const game::GameSnapshot& snapshot = game::TheGameSnapshot();
            const game::GameAddress start = snapshot.dungeonSections[game::kSection4];
            // The loop covers d + 1 rows, which begin after 2 * (d + 1) bytes and are 2 * 17 = 34
            // bytes long. With d = 3, word 12 of row 2 lies 8 + 68 + 24 = 100 bytes from the
            // start.
            const int d = game::DungeonTableRowCounts(snapshot.dungeonType)[2];
            for (int row = 0; row <= d; ++row) {
                for (int k = 0; k < kWords; ++k) {
                    // The step of 20 exceeds the 17 words of a row, so no two words share a mark:
                    // row 1 runs from 1020 to 1036 and row 2 starts at 1040. A word that ends up
                    // in the wrong place therefore shows.
                    Mem().SetU16(start + 2 * (d + 1) + row * 2 * kWords + 2 * k,
                                 static_cast<std::uint16_t>(1000 + 20 * row + k));
                }
            }
            want = sim::SectionRows(Mem(), game::kSection4, 2, kWords);
        });
    });
    // With no rows at all the final comparison could hold without testing anything.
    ASSERT_FALSE(want.empty());
    for (auto& row : want) {
        row[0] = 13;
        row[12] = 9;
    }
    EXPECT_EQ(sim::SectionRows(Mem(), game::kSection4, 2, kWords), want);
}

// --- Monster settings and attacks.

TEST_F(BaikaFloorTest, MonsterSettingsByFloorNumber) {
    struct Case {
        std::uint16_t floor;
        std::uint8_t a, b, v;
    };
    // Three inner bands, 50 to 82, 83 to 93 and 94 to 99, and one set of values shared by 49 and
    // 100. Both ends of each inner band are entered, so a bound moved by one breaks a case: 82
    // expects 30, 7, 37 and 83 expects 20, 5, 50.
    for (const Case& c : {Case{49, 40, 10, 25}, Case{50, 30, 7, 37}, Case{82, 30, 7, 37}, Case{83, 20, 5, 50},
                          Case{93, 20, 5, 50}, Case{94, 10, 3, 75}, Case{99, 10, 3, 75}, Case{100, 40, 10, 25}}) {
        SCOPED_TRACE("floor number " + std::to_string(c.floor));
        StartIn(15, c.floor);
        ExpectWritten([&] {
            game::PatchMain1000E(c.a, c.b);
            game::PatchMainFF79(c.v);
        });
    }
}

TEST_F(BaikaFloorTest, SpecialAttacksTwiceAndThreeTimesOnFloorNumbers94To99) {
    for (const std::uint16_t floor : {93, 94, 99, 100}) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartIn(16, floor);
        const int f = floor >= 94 && floor <= 99 ? 3 : 2;
        // The first five calls carry no factor and are the same on all four floors. The others
        // scale with f: 20, 30, 35 become 40, 60, 70 on 93 and 60, 90, 105 on 94. The 80 in the
        // last call is fixed.
        ExpectWritten([f] {
            game::PatchChr23740(2, 4, 8);
            game::PatchChr243B2(-10, -20, -60, -10);
            game::PatchChr39299(15, 10, 5);
            game::PatchChr4C0A0(100);
            game::PatchChr39AD2(20, 20, 20);
            game::PatchChr1F413(20 * f, 30 * f, 35 * f);
            game::PatchChr4C8B1(20 * f, 30 * f, 40 * f);
            game::PatchChr39061(10 * f, 20 * f, 30 * f);
            game::PatchChr26199(4 * f, 6 * f, 10 * f);
            game::PatchItem83021(20 * f, 80);
        });
        // These bytes stay at twice the game's value on 94 to 99 as well; f doesn't reach them.
        for (const rows::ChrByte& row : rows::kAttackBytes) {
            EXPECT_EQ(Data(row.offset, 1), Bytes{row.value}) << row.offset;
            EXPECT_EQ(row.value, 2 * row.game);
        }
    }
}

// --- Statuses.

// The families of one status block for all levels, and the game's table of their level rows.
struct LevelRowFamily {
    std::uint16_t family;
    game::DataOffset rows;
};
// A key whose kind is listed here is checked through its level row, any other through its whole
// record. A family added here also adds its levels 1 to 99 to the expected keys.
const LevelRowFamily kLevelRowFamilies[] = {
    {91, game::kNdobaLevelRows}, {94, game::kKaenLevelRows}, {95, game::kKiguniLevelRows}};

// Multiplies as int and caps before narrowing: 12000 * 3 = 36000 gives 32767, the largest signed
// 16-bit value. Narrowed first, 30000 * 3 would wrap to 24464.
std::uint16_t Times(std::uint16_t value, int factor) {
    return static_cast<std::uint16_t>(std::min(static_cast<int>(value) * factor, 0x7FFF));
}

TEST_F(BaikaFloorTest, StatusesTimesTheFactorAndExperienceTwiceCappedUnderEveryKey) {
    // Floor number 100 is entered as current floor 99.
    for (const std::uint16_t floor : {93, 94, 99, 100}) {
        SCOPED_TRACE("floor number " + std::to_string(floor));
        StartIn(16, floor);
        const int f = floor >= 94 && floor <= 99 ? 3 : 2;
        // Being a set, it counts a key that comes from more than one source once. The three
        // level-row families alone give 3 * 99 = 297 keys.
        std::set<game::Monster> want;
        for (int id = 166; id <= 168; ++id) want.insert(game::Monster(id));
        for (const int id : game::GetEnemyMonsterIds()) want.insert(game::Monster(id));
        for (const LevelRowFamily& family : kLevelRowFamilies) {
            for (std::uint16_t level = 1; level <= 99; ++level) want.insert(game::Monster(family.family, level));
        }
        std::set<game::Monster> stored;
        for (const auto& [key, status] : Hack().monsterStatus.Statuses()) stored.insert(key);
        EXPECT_EQ(stored, want);
        int capped = 0;
        for (const game::Monster& key : want) {
            SCOPED_TRACE("family " + std::to_string(key.kind) + " level " + std::to_string(key.level));
            const game::MonsterStatusAll pristine = sim::PristineStatus(key);
            const auto p = pristine.Status();
            // Experience takes the fixed factor 2, the other four take f. The order matters: it
            // must match the columns of the level row, compared as a whole below, and the indices
            // used for the record.
            const std::uint16_t expected[] = {Times(p[Rec::kExp], 2), Times(p[Rec::kMaxHp], f),
                                              Times(p[Rec::kAttack], f), Times(p[Rec::kAttack2], f),
                                              Times(p[Rec::kDefence], f)};
            for (const std::uint16_t v : expected) capped += v == 0x7FFF ? 1 : 0;
            const auto family = std::ranges::find(kLevelRowFamilies, key.kind, &LevelRowFamily::family);
            if (family != std::end(kLevelRowFamilies)) {
                const sim::StatusLevelRow row = sim::LevelRowInGame(game, family->rows, key.level);
                EXPECT_EQ(std::vector<std::uint16_t>(row.begin(), row.end()),
                          std::vector<std::uint16_t>(std::begin(expected), std::end(expected)));
            } else {
                // A copy of the pristine record with five fields replaced. Since whole records are
                // compared, a change to any other field fails too.
                game::MonsterStatusBuffer record{};
                std::copy(pristine.statusRecord.begin(), pristine.statusRecord.end(), record.begin());
                const game::MonsterStatusView view(record);
                view.Set(Rec::kExp, expected[0]);
                view.Set(Rec::kMaxHp, expected[1]);
                view.Set(Rec::kAttack, expected[2]);
                view.Set(Rec::kAttack2, expected[3]);
                view.Set(Rec::kDefence, expected[4]);
                EXPECT_EQ(InGame(key), record);
            }
        }
        // Unless some product reached 0x7FFF, the cap would go untested; the count starts anew on
        // each floor.
        EXPECT_GT(capped, 0) << "some value reaches the cap";
    }
}

}  // namespace
