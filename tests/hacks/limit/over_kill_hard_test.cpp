// OverKillHard's registrations, floor-start hooks, new-turn patches and
// technique start against the simulated game, through the real selection
// and the driver.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "game/data/dungeon_block_format.h"
#include "game/memory/game_address.h"
#include "game/patches/bracelet_patches.h"
#include "game/records/fixed_records.h"
#include "game/records/item_record.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/script_routines.h"
#include "hacks/limit/over_kill_hard.h"
#include "hacks/limit/over_kill_hard_ring.h"
#include "hacks/limit/over_kill_ring.h"
#include "items/original_item.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_staff.h"
#include "items/original_traps.h"
#include "over_kill_fixture.h"
#include "support/house_lists.h"

namespace sim {
namespace {

using Hard = hacks::VeyraHackOverKillHard;
// Marks a word in an expected row that the hook leaves alone. Each test that uses it swaps in the
// value held before the comparison, so a row cannot ask for a real 0xFFFF.
constexpr std::uint16_t K = 0xFFFF;

// Adds to the shared fixture a floor start with a chosen generation floor, and checks of the
// resource block against its pristine bytes. Many sites are judged by comparing with pristine,
// which on its own cannot tell a restored site from one nobody touched. Such tests call Spoil
// first.
class OverKillHardTest : public OverKillTest {
protected:
    // The floor start on `floor`, its generation floor `generation`.
    void StartOnGeneration(std::uint16_t floor, std::uint16_t generation) {
        Dungeon().Enter(floor);
        // Set after Enter, so that the ticks below see this generation floor whatever Enter
        // stored. The two floors can differ: floor 5 with generation floor 76 is a valid pair
        // here.
        Mem().SetU16(StateAt(game::DungeonStateRecord::kFloorIndex.Offset()).Value(), generation);
        SetTurns(0);
        Tick();
        DriverTick();
    }
    // Also true for bytes that were never written, so it proves a restore only after Spoil on the
    // same range.
    bool IsPristine(std::uint32_t offset, std::uint32_t count) {
        return Data(offset, count) == Pristine(offset, count);
    }
    // Bytes that differ from the pristine ones first, so that a restore shows.
    void Spoil(std::uint32_t offset, std::uint32_t count) {
        // Starts from the pristine bytes and not from the current ones, so spoiling a range twice
        // gives the same result and does not undo itself.
        Bytes bytes = Pristine(offset, count);
        // The exclusive or with a value other than 0 changes every byte: 0x00 becomes 0x5A and
        // 0x5A becomes 0x00.
        for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(b ^ 0x5A);
        Mem().SetBytes(Block() + offset, bytes);
    }
    std::uint16_t ItemDataWord(std::uint16_t kind, std::uint32_t field) {
        // The place of the item's entry comes from its definition, but the word is read from the
        // current block, so it shows what the hack has written there. The low byte comes first.
        const std::uint32_t at = static_cast<std::uint32_t>(GameItemDefinition(kind).entryOffset) + field;
        const Bytes bytes = Data(at, 2);
        return static_cast<std::uint16_t>(bytes[0] | bytes[1] << 8);
    }
    // Takes a raw address and not a record number, so that a slot can point at a place where no
    // item record begins.
    void SetEquipmentAddress(std::size_t slot, std::uint32_t address) {
        Mem().Set(Inventory() + game::HeroInventoryRecord::kEquipment[slot], address);
    }
};

// ---- Registrations.

TEST_F(OverKillHardTest, InitRegistersTheElevenItemsTheTwoFakeStairsAndTheStaff) {
    auto& hack = PlayOn<Hard>(15, 2);
    const auto& items = hack.OriginalItems();
    // The order counts: entries are compared by position, and items[9] and items[10] further down
    // are the entries of kinds 164 and 378. The list of classes has to stay parallel to this one,
    // as only the length of this one is asserted.
    const std::vector<std::uint16_t> kinds{111, 112, 113, 114, 115, 116, 117, 118, 119, 164, 378, 366};
    ASSERT_EQ(items.size(), kinds.size());
    const std::vector<const std::type_info*> classes{
        &typeid(Hard::OriginalItemRingFuyuu_l),      &typeid(items::OriginalItemRingToumei),
        &typeid(items::OriginalItemRingYobou),       &typeid(items::OriginalItemRingMikiri),
        &typeid(items::OriginalItemRingMikawashi),   &typeid(items::OriginalItemRingMahouyoke),
        &typeid(items::OriginalItemRingSuichu),      &typeid(items::OriginalItemRingKaifuku),
        &typeid(hacks::VeyraHackOverKill::OriginalItemRing4baisoku2), &typeid(items::OriginalItemGrassYamabiko),
        &typeid(items::OriginalItemStaffKaifuku2),   &typeid(items::OriginalItemStaffIkazuchi)};
    for (std::size_t k = 0; k < items.size(); ++k) {
        SCOPED_TRACE(kinds[k]);
        EXPECT_EQ(items[k].itemKind, kinds[k]);
        EXPECT_EQ(items[k].firstFloor, 1);
        // typeid of the object itself gives its exact class, so a class derived from the expected
        // one fails too.
        EXPECT_EQ(typeid(*items[k].item), *classes[k]);
    }
    EXPECT_EQ(items::ItemOf(items[9])->routineId, 4063);
    EXPECT_EQ(items::ItemOf(items[10])->routineId, 4064);

    const auto& traps = hack.OriginalTraps();
    ASSERT_EQ(traps.size(), 2u);
    EXPECT_EQ(traps[0].trapKind, 24);
    EXPECT_EQ(traps[1].trapKind, 22);
    // A cast to a reference throws when the trap is of another class, which ends the test here
    // before any field is read.
    const auto& plain = dynamic_cast<const items::OriginalTrapNiseKaidan&>(*traps[0].trap);
    const auto& drawn = dynamic_cast<const items::OriginalTrapNiseKaidan&>(*traps[1].trap);
    EXPECT_EQ(plain.trapDataValue, 100);
    EXPECT_EQ(drawn.trapDataValue, 100);
    EXPECT_FALSE(plain.kindChooser);
    ASSERT_TRUE(drawn.kindChooser);
    // GetRandom() % 4 into 31, 21, 29, 38.
    const std::uint16_t looks[] = {31, 21, 29, 38};
    // Eight draws pass through each remainder twice, so the wrap is covered: draw 5 gives 5 % 4 =
    // 1 and so look 21.
    for (int draw = 0; draw < 8; ++draw) {
        // 0 is none of the four looks, so a chooser that did not run cannot pass.
        std::uint16_t look = 0;
        RunDrawing({draw}, [&] { look = drawn.kindChooser(); });
        EXPECT_EQ(look, looks[draw % 4]) << draw;
    }
}

// ---- Floor start.

TEST_F(OverKillHardTest, TrapSitesRestoredUpToFloor50AndWrittenBeyondExceptInTypes17And30) {
    struct Case {
        std::uint8_t type;
        std::uint16_t generation;
        enum { kRestored, kWritten, kUntouched } sites;
    };
    // 50 and 51 lie on both sides of the limit. Generation floor 0 counts as beyond it, and types
    // 17 and 30 leave the sites alone even at 51.
    const Case cases[] = {
        {15, 50, Case::kRestored}, {15, 51, Case::kWritten},   {15, 0, Case::kWritten},
        {16, 1, Case::kRestored}, {17, 51, Case::kUntouched}, {30, 51, Case::kUntouched},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " generation floor " << c.generation);
        PlayOn<Hard>(c.type, 2);
        // The spoiled bytes keep the three outcomes apart: pristine means restored, the fixed
        // values mean written, and still spoiled means untouched. Without them a restored site
        // would look like an untouched one.
        Spoil(0x8AC3A, 1);
        Spoil(0x2DA79, 5);
        const Bytes spoiled1 = Data(0x8AC3A), spoiled5 = Data(0x2DA79, 5);
        // For generation floor 0 the dungeon is entered on floor 60, and only the stored floor
        // index becomes 0.
        StartOnGeneration(c.generation == 0 ? 60 : c.generation, c.generation);
        // Expected in every case, so the untouched sites of types 17 and 30 are not just the
        // result of a hook that never ran.
        EXPECT_EQ(Data(0x8BEFC), Bytes{10});
        switch (c.sites) {
        case Case::kRestored:
            EXPECT_TRUE(IsPristine(0x8AC3A, 1));
            EXPECT_TRUE(IsPristine(0x2DA79, 5));
            break;
        case Case::kWritten:
            EXPECT_EQ(Data(0x8AC3A), Bytes{60});
            EXPECT_EQ(Data(0x2DA79, 5), (Bytes{0x1F, 0x88, 0x02, 0x00, 0x01}));
            break;
        case Case::kUntouched:
            EXPECT_EQ(Data(0x8AC3A), spoiled1);
            EXPECT_EQ(Data(0x2DA79, 5), spoiled5);
            break;
        }
    }
}

TEST_F(OverKillHardTest, ItemHookWritesItsSitesAndRuns) {
    PlayOn<Hard>(15, 2);
    StartFloor(5);
    Bytes run5B50{0x1F, 0xB0, 0x1D, 0xB0, 0x18, 0x22, 0xB0, 0x1D, 0x00, 0x03};
    // Ten bytes are given and the other 25 are filled with 0x06; the second run has nine and 26.
    // Comparing all 35 also catches old bytes left in the tail.
    run5B50.resize(35, 0x06);
    Bytes run5B8A{0x1F, 0xB0, 0x1E, 0xB0, 0x19, 0x22, 0xB0, 0x1E, 0x00};
    run5B8A.resize(35, 0x06);
    EXPECT_EQ(Data(0x5B50, 35), run5B50);
    EXPECT_EQ(Data(0x5B8A, 35), run5B8A);
    EXPECT_EQ(Data(0x2DA31, 5), (Bytes{0x21, 0xB8, 0x01, 0x00, 0x01}));
    EXPECT_EQ(Data(0x7B88A), Bytes{10});
    EXPECT_EQ(Data(0x7943B), Bytes{3});
    EXPECT_TRUE(IsPristine(0x7942C, 1));
    // Blessing and curse chances cleared: 30 bytes from +398.
    EXPECT_EQ(Mem().Bytes(StateAt(398), 30), Bytes(30, 0));
    // Outside type 20 the shop's kinds stay the game's.
    EXPECT_TRUE(IsPristine(0xC259A, 0xC25B8 - 0xC259A));
}

TEST_F(OverKillHardTest, ItemRatesByDungeonType) {
    struct Case {
        std::uint8_t type;
        std::uint16_t floor;
        Words weights;  // K: the block's own
        Words shops;
    };
    // The thirteenth weight becomes 0 in each row. Type 15 has two rows because its second and
    // third shop rates drop from 25 to 15 between floors 50 and 51. Types 20 and 22 replace all
    // the weights.
    const Case cases[] = {
        {19, 5, {K, K, K, K, K, K, K, K, K, K, K, K, 0, K, K}, {K, K, K, K, K, K, K, K, K, K, K, K, K}},
        {18, 5, {K, K, K, K, K, K, 50, K, K, K, K, K, 0, K, K}, {K, 20, 20, K, K, K, 15, K, 5, K, K, K, K}},
        {15, 51, {K, K, K, K, K, K, K, K, K, K, K, K, 0, K, K}, {K, 15, 15, K, K, K, 15, K, 5, K, K, K, K}},
        {15, 50, {K, K, K, K, K, K, K, K, K, K, K, K, 0, K, K}, {K, 25, 25, K, K, K, 15, K, 5, K, K, K, K}},
        {22, 5, {3, 3, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, 0, 0, 0}, {K, K, K, K, K, K, K, K, K, K, K, K, K}},
        {20, 5, {0, 0, 0, 0, 0, 10, 0, 0, 0, 15, 0, 10, 0, 0, 170}, {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 5, 0}},
    };
    // The values the test game's block holds before the hook. They all differ, so a rate written
    // one place off shows. The shops of type 18, for example, resolve to 61, 20, 20, 64, 65, 66,
    // 15, 68, 5, 70, 71, 72, 73.
    const Words ownWeights{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    const Words ownShops{61, 62, 63, 64, 65, 66, 67, 68, 69, 70, 71, 72, 73};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " floor " << c.floor);
        PlayOn<Hard>(c.type, 2);
        StartFloor(c.floor);
        Words weights = c.weights, shops = c.shops;
        for (std::size_t k = 0; k < weights.size(); ++k) if (weights[k] == K) weights[k] = ownWeights[k];
        for (std::size_t k = 0; k < shops.size(); ++k) if (shops[k] == K) shops[k] = ownShops[k];
        EXPECT_EQ(Rows(game::kItemWeightSection, 0, 15).at(0), weights);
        EXPECT_EQ(Rows(game::kSection5, 4, 13).at(0), shops);
    }
}

TEST_F(OverKillHardTest, ShopPricesInType20TakeTheHalfInHundredsAbove32767) {
    PlayOn<Hard>(20, 2);
    StartFloor(5);
    struct Case {
        std::uint32_t offset;
        std::uint16_t kind;
        std::uint16_t buy;
        std::uint16_t sell;
    };
    // The selling word is a tenth of the price. A buying price above 32767 is held as negative
    // hundreds: 40000 becomes -400, with 4000 for selling, while 30000 fits and stays as it is,
    // with 3000.
    const Case cases[] = {
        {0xC259A, 30, static_cast<std::uint16_t>(-400), 4000},
        {0xC25A2, 60, static_cast<std::uint16_t>(-750), 7500},
        {0xC25A6, 51, 30000, 3000},
        {0xC25AA, 74, static_cast<std::uint16_t>(-1000), 10000},
        {0xC25B6, 458, 15500, 1550},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Kinds lie low byte first, so 458 (0x01CA) is expected as CA 01.
        const Bytes kindBytes{static_cast<std::uint8_t>(c.kind), static_cast<std::uint8_t>(c.kind >> 8)};
        EXPECT_EQ(Data(c.offset, 2), kindBytes);
        EXPECT_EQ(ItemDataWord(c.kind, 28), c.buy);
        EXPECT_EQ(ItemDataWord(c.kind, 30), c.sell);
    }
}

TEST_F(OverKillHardTest, LayoutWordsByGenerationFloor) {
    struct Case {
        std::uint8_t type;
        std::uint16_t generation;
        Words words;
    };
    // In type 16 the fifth and sixth words go from 8 and 9 at generation floor 60 to 10 and 11 at
    // 61. Generation floor 0 takes the values of the high floors, not those of the low ones.
    const Case cases[] = {
        {16, 60, {K, K, 8, 5, 8, 9, K, K}},  {16, 61, {K, K, 8, 5, 10, 11, K, K}},
        {16, 0, {K, K, 8, 5, 10, 11, K, K}}, {16, 25, {4, 4, 8, 5, 10, 5, K, K}},
        {15, 9, {4, 4, 8, 5, 8, 5, 7, 7}},   {15, 50, {K, K, 8, 5, 8, 9, 8, 9}},
        {15, 0, {K, K, 8, 5, 10, 11, K, K}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << " generation floor " << c.generation);
        PlayOn<Hard>(c.type, 2);
        Dungeon().Enter(c.generation == 0 ? 10 : c.generation);
        // Read after entering the floor but before the hook runs, to fill the K places.
        // StartOnGeneration enters the same floor again, so this relies on a floor giving the same
        // words each time.
        const Words held = StateWords();
        StartOnGeneration(c.generation == 0 ? 10 : c.generation, c.generation);
        Words wanted = c.words;
        for (std::size_t k = 0; k < wanted.size(); ++k) if (wanted[k] == K) wanted[k] = held[k];
        EXPECT_EQ(StateWords(), wanted);
        // The generation floors listed above all lie below 91, so the word expected here is 2 in
        // each case.
        const std::uint16_t word7 = c.generation >= 91 ? 0 : 2;
        EXPECT_EQ(Rows(game::kSection4, 2, 17).at(0),
                  (Words{32, 42, 43, 44, 0, 0, 47, word7, 0, 0, 51, 0, 53, 54, 55, 56, 57}));
        EXPECT_EQ(Rows(game::kSection3, 3, 17).at(0),
                  (Words{311, 4, 0, 0, 0, 10, 0, 0, 0, 0, 3, 3, 0, 2, 0, 0, 0}));
    }
}

TEST_F(OverKillHardTest, AttackHookWritesTheTextsAndBytes) {
    PlayOn<Hard>(15, 2);
    StartFloor(5);
    const std::string text31 = "最大ＨＰが減ってしまった！　　 ";
    const std::string text35 = "最大ＨＰが減ってしまった！　　　　 ";
    // Thirteen full-width characters, two or four full-width spaces and one plain space give 26 +
    // 4 + 1 = 31 and 26 + 8 + 1 = 35 bytes. This holds only if the literals are compiled with two
    // bytes per character, as in Shift-JIS; in UTF-8 the first would have 46.
    ASSERT_EQ(text31.size(), 31u);
    ASSERT_EQ(text35.size(), 35u);
    EXPECT_EQ(Data(0x243EA, 31), Bytes(text31.begin(), text31.end()));
    EXPECT_EQ(Data(0x2443B, 35), Bytes(text35.begin(), text35.end()));
    EXPECT_EQ(Data(0x21A33), Bytes{0x4D});
    EXPECT_EQ(Data(0x21A5A), Bytes{0x4E});
    EXPECT_EQ(Data(0x21A5E), Bytes{0x1E});
    EXPECT_EQ(Data(0x1C990), Bytes{2});
    EXPECT_EQ(Data(0x2E206, 4), (Bytes{0x70, 0x02, 0x00, 0x69}));
    EXPECT_EQ(Data(0x27B31, 10), Bytes(10, 0x06));
    // Each site is a single byte, checked by itself so that a failure names its offset in
    // hexadecimal.
    for (const auto& [site, value] : std::vector<std::pair<std::uint32_t, std::uint8_t>>{
             {0x4C8B1, 30}, {0x4C8C3, 60}, {0x4C8CB, 120}, {0x1F413, 20}, {0x1F42A, 40}, {0x1F432, 60},
             {0x39061, 30}, {0x39073, 60}, {0x3907B, 120}}) {
        EXPECT_EQ(Data(site), Bytes{value}) << std::hex << site;
    }
}

// The four attacks lie over their CHR routines as their writer makes them
// from the rule set's values: writing each again changes no byte of it. The
// blinding value follows the generation floor.
TEST_F(OverKillHardTest, AttackRoutinesLieOverTheirChrRoutines) {
    using game::ChainedValueRow;
    using game::ChrAttackTarget;
    using game::ChrRedirect;
    constexpr std::uint32_t kCondition = 0x10000071;
    constexpr std::uint32_t kSecond = 0x20000008;
    constexpr std::uint32_t kThird = 0x2000005F;
    struct Attack {
        std::uint16_t id;
        std::function<void(std::uint16_t blind)> write;
    };
    // The ids, texts, values and flags here must equal those the rule set uses. If one changes
    // there and not here, the second write alters the routine and the last comparison fails.
    const std::vector<Attack> attacks{
        {3402,
         [](std::uint16_t) {
             game::WriteChrMessageEffectRoutine(3402, "握り攻撃!!", {ChainedValueRow(1870, 30, 30, 30, 30)},
                                                {kCondition, kSecond}, ChrRedirect::kNone, ChrAttackTarget::kSearch);
         }},
        {3475,
         [](std::uint16_t blind) {
             // The only one of the four that uses its argument, the same value in all four places:
             // 20 at generation floor 75, 30 at 76.
             game::WriteChrMessageEffectRoutine(3475, "目潰し攻撃!!", {ChainedValueRow(1862, blind, blind, blind, blind)},
                                                {kCondition, kSecond}, ChrRedirect::kNone, ChrAttackTarget::kSearch);
         }},
        {3495,
         [](std::uint16_t) {
             game::WriteChrMessageEffectRoutine(3495, "混乱攻撃!!", {ChainedValueRow(1956, 5, 5, 10, 15)},
                                                {kCondition, kSecond, kThird}, ChrRedirect::kNone,
                                                ChrAttackTarget::kSearch);
         }},
        {3452,
         [](std::uint16_t) {
             game::WriteChrMessageEffectRoutine(3452, "混乱攻撃!!", {ChainedValueRow(1956, 5, 5, 5, 5)},
                                                {kCondition, kSecond}, ChrRedirect::kRedirect,
                                                ChrAttackTarget::kSearch);
         }},
    };
    struct Case {
        std::uint16_t generation;
        std::uint16_t blind;
    };
    for (const Case c : {Case{75, 20}, Case{76, 30}}) {
        SCOPED_TRACE(testing::Message() << "generation floor " << c.generation);
        PlayOn<Hard>(15, 2);
        // The dungeon floor stays 5 in both cases, so a change in the blinding value can come only
        // from the generation floor.
        StartOnGeneration(5, c.generation);
        for (const Attack& attack : attacks) {
            SCOPED_TRACE(attack.id);
            const game::ScriptRoutine routine = game::FindScriptRoutine(game::kChrBank, attack.id);
            // With a length of 0 the comparison after the second write would be between empty
            // ranges and would pass without testing anything.
            ASSERT_GT(routine.length, 0u);
            const std::uint32_t at = routine.offset.Value();
            const Bytes written = Data(at, routine.length);
            // Excludes the case in which neither the floor start nor the second write changes the
            // routine, where the two reads would also agree.
            EXPECT_NE(written, Pristine(at, routine.length));
            Run([&] { attack.write(c.blind); });
            EXPECT_EQ(Data(at, routine.length), written);
        }
    }
}

TEST_F(OverKillHardTest, HouseTable16GoesToTheKindOfTheFloorModulo8AndKind5IsNeverWritten) {
    struct Case {
        std::uint16_t generation;
        bool kind2Gets16;
    };
    // 8 % 8 = 0 gives table 16 to house kind 2; 7 % 8 = 7 to none.
    for (const Case& c : {Case{8, true}, Case{7, false}}) {
        SCOPED_TRACE(c.generation);
        auto& hack = PlayOn<Hard>(15, 2);
        // Table 16 is reduced to one entry that is easy to recognise, valid from floor 1 to 9999
        // and so on both floors tried. This has to happen before the floor start, which hands the
        // tables out.
        hack.housePop.tables[16].clear();
        hack.housePop.AddOnFloors(16, 1, 9999, game::Monster(99, 3));
        Dungeon().Enter(c.generation);
        ASSERT_FALSE(HouseListRows(Mem(), 2).empty());
        // Taken after entering the floor and before the hook, so the later comparison shows that
        // the hook left this kind alone.
        const Bytes kind5 = HouseListRows(Mem(), 5);
        StartOnGeneration(c.generation, c.generation);
        const Bytes kind2 = HouseListRows(Mem(), 2);
        // The first entry of the list is enough: its two bytes must be the 99 and 3 of the monster
        // added above.
        const bool first16 = kind2[2] == 99 && kind2[3] == 3;
        EXPECT_EQ(first16, c.kind2Gets16);
        EXPECT_EQ(HouseListRows(Mem(), 5), kind5);
    }
}

// ---- New turns.

TEST_F(OverKillHardTest, NewTurnSwingAndBraceletSitesFollowTheSeals) {
    PlayOn<Hard>(15, 2);
    // The worn items are addressed below by their record numbers: 400 for the first, 401 for the
    // shield, and 402 for a bracelet where a third kind is given.
    WearKinds(game, {2, 44});
    SetSeals({3}, 400);
    SetSeals({}, 401);
    NewTurn(11);
    // The last byte follows the seals of item 400: 45 with seal 3, 60 with seals 18 and 3, and 30
    // with none.
    EXPECT_EQ(Data(0x6306, 5), (Bytes{0x22, 0xB0, 0x1D, 0x00, 45}));
    // No seal 8 on the shield: the stamps of kind 107.
    for (const std::uint32_t site : {0x7BB1u, 0x1DC85u, 0x245C4u, 0x46980u}) EXPECT_EQ(Data(site), Bytes{0x71});

    // Seal 8 on the shield: kind 107's sites patched, no stamps.
    SetSeals({18, 3}, 400);
    SetSeals({8}, 401);
    NewTurn(12);
    EXPECT_EQ(Data(0x6306, 5), (Bytes{0x22, 0xB0, 0x1D, 0x00, 60}));
    // The bytes alone could not tell a stamp made now from one left by turn 11, so the recorded
    // writes are searched. They must cover this turn only, since the stamps of turn 11 would fail
    // the check.
    for (const Write& write : BlockWrites()) {
        for (const std::uint32_t site : {0x7BB1u, 0x1DC85u, 0x245C4u, 0x46980u}) {
            EXPECT_FALSE(write.first == site && write.second == Bytes{0x71}) << std::hex << site;
        }
    }

    // With the seals gone the byte falls back to 30, so it is worked out again each turn and does
    // not keep the 60.
    SetSeals({}, 400);
    NewTurn(13);
    EXPECT_EQ(Data(0x6306, 5), (Bytes{0x22, 0xB0, 0x1D, 0x00, 30}));
}

TEST_F(OverKillHardTest, FirstBraceletOfKind86CountsOnlyAsARecordOfTheTable) {
    const Data::Array<game::DataOffset> sites = game::BraceletSiteList(86);
    // The first site is read on the next line, so an empty list has to stop the test here.
    ASSERT_GT(sites.size(), 0u);
    const std::uint32_t site = sites[0].Value();
    PlayOn<Hard>(15, 2);
    WearKinds(game, {2, 44, 86});
    NewTurn(11);
    EXPECT_FALSE(IsPristine(site, game::kBraceletFunctionTestSize));

    // The same kind at an address that is no record of the table.
    const game::GameAddress stray = game.Record(402) + 4;
    // The kind is written where a record starting at this address would hold it. The item thus
    // reads as kind 86, and only its address can rule it out.
    Mem().Set(stray + game::ItemRecord::kKind, std::uint16_t{86});
    SetEquipmentAddress(2, stray.Value());
    NewTurn(12);
    // Turn 11 patched this site, so pristine bytes here mean that the patch was taken back, not
    // that it was never made.
    EXPECT_TRUE(IsPristine(site, game::kBraceletFunctionTestSize));
}

TEST_F(OverKillHardTest, RingOfKind111SetsTheTrapRoutineByItsWearAndSeal68) {
    struct Case {
        std::uint8_t type;
        bool worn;
        Bytes values;  // at 0x130AF, 0x130B7, 0x130BD
    };
    // In types 15 and 30 the values without the ring are the same; with it they differ by type.
    // Type 16 is tried only without the ring and has 100 at all three sites.
    const Case cases[] = {
        {30, true, {25, 25, 100}}, {30, false, {25, 75, 101}}, {15, true, {0, 0, 100}},
        {15, false, {25, 75, 101}}, {16, false, {100, 100, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "type " << int{c.type} << (c.worn ? " worn" : " not worn"));
        PlayOn<Hard>(c.type, 2);
        WearKinds(game, c.worn ? std::vector<std::uint16_t>{2, 44, 111} : std::vector<std::uint16_t>{2, 44});
        SetSeals({}, 400);
        SetSeals({}, 401);
        NewTurn(11);
        // Spoiled between two turns, so the check below passes only if turn 12 itself puts the
        // pristine byte back.
        Spoil(0x12FFA, 1);
        NewTurn(12);
        EXPECT_EQ((Bytes{Data(0x130AF)[0], Data(0x130B7)[0], Data(0x130BD)[0]}), c.values);
        EXPECT_TRUE(IsPristine(0x12FFA, 1));
        // Seal 68 on the shield: the test byte 0 instead, the values left.
        SetSeals({68}, 401);
        // One of the three value sites is spoiled after turn 12. If it is still spoiled after turn
        // 13, the values were not written again while seal 68 was on.
        Spoil(0x130AF, 1);
        const Bytes spoiled = Data(0x130AF);
        NewTurn(13);
        EXPECT_EQ(Data(0x12FFA), Bytes{0});
        EXPECT_EQ(Data(0x130AF), spoiled);
    }
}

// ---- Techniques at the start.

TEST_F(OverKillHardTest, TechniquesButOneAtAdventureCounter2NotAt3) {
    for (const std::uint32_t counter : {2u, 3u}) {
        SCOPED_TRACE(counter);
        PlayOn<Hard>(15, 1);
        const game::GameAddress flags{0xB714C0};
        // Cleared first, so that any bit found later was set during the new turn. The twelve bytes
        // reach past the last technique, so a write beyond it would show as well.
        Mem().SetBytes(flags, Bytes(12, 0));
        SetTotalTurns(counter);
        NewTurn(static_cast<std::uint16_t>(20 + counter));
        Bytes expected(12, 0);
        if (counter == 2) {
            // Techniques 256-332 set (bit id - 255), 333 (byte 9, bit 0x40) not.
            for (std::uint16_t id = 256; id < 333; ++id) {
                // 256 gives 1, so bit 0 of the first byte stays clear; 332 gives 77, which is byte
                // 9, bit 5. The expected bytes are 0xFE, eight times 0xFF, 0x3F and two zeros.
                const std::uint16_t n = id - 255;
                expected[n / 8] = static_cast<std::uint8_t>(expected[n / 8] | 1 << (n % 8));
            }
        }
        // For counter 3 all twelve bytes must still be 0, so the techniques are given at counter 2
        // and not from 2 on.
        EXPECT_EQ(Mem().Bytes(flags, 12), expected);
    }
}

}  // namespace
}  // namespace sim
