/*
 * Drives the hack through a simulated game and compares what ends up in game memory with literal
 * tables. For the starting gifts, a test may write a selection file and then calls StartAdventure,
 * which yields the records the hero received; kinds, labels and pot contents are read from those.
 * For the rest, Play comes first, and StartFloor or NewTurn then triggers the writes that are
 * checked in the data block or the technique flags. The registration test reads the hack's own
 * item and trap lists by position, so its later checks depend on the order of its tables.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <algorithm>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "game/data/game_data_block.h"
#include "game/data/higi.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/records/item_definition.h"
#include "hacks/escape/selecting_bracelets_fixture.h"
#include "hacks/escape/selecting_bracelets_items.h"
#include "items/original_item_grass.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_scroll.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"
#include "support/custom_item_checks.h"

namespace {

using game::ItemRecord;
using Hack = hacks::VeyraHackSelectingBracelets;
using Kinds = std::vector<std::uint16_t>;

// Shares its name with the fixture it extends, so the base has to be written with its namespace.
class SelectingBraceletsTest : public sim::SelectingBraceletsTest {
protected:
    // Whether `writes` find the master block as they would leave it.
    bool AlreadyInBlock(const std::function<void()>& writes) {
        const auto size = static_cast<std::uint32_t>(game::GameDataBlockSize());
        // The writes are really carried out between the two snapshots. A true result means they
        // changed nothing; after a false one the block keeps the new bytes, so such a call belongs
        // at the end of a test.
        const std::vector<std::uint8_t> before = Mem().Bytes(game.DataBlock(), size);
        Run(writes);
        return Mem().Bytes(game.DataBlock(), size) == before;
    }
    // The index is the zero-based place in the registration order, not an item kind: 17 is the
    // entry for kind 119. An index past the end throws.
    hack::OriginalItemBase& ItemAt(std::size_t k) { return *Hack().OriginalItems().at(k).item; }
};

std::vector<std::uint8_t> LabelBytes(std::string_view label) {
    std::vector<std::uint8_t> bytes(label.begin(), label.end());
    // Pads a short label with zeros to the full 8-byte field. A label that already fills 8 bytes
    // gets no terminator, and a longer one would be cut.
    bytes.resize(8, 0);
    return bytes;
}

// Without a file: ten pots of kind 405 (flags 9) in table order, each labelled at +364 and full with its bracelet
// (flags 1), then three scrolls 201 and one item 148 (flags 1).
TEST_F(SelectingBraceletsTest, WithoutFileTenLabelledPotsThenScrollsAndClosingItem) {
    // Of the 20 rows one is already taken, which leaves 19 for the 14 items expected here.
    const auto items = StartAdventure(20, 1);
    // Fatal on a mismatch, because the loops below index items up to 13.
    ASSERT_EQ(KindsOf(items), (Kinds{405, 405, 405, 405, 405, 405, 405, 405, 405, 405, 201, 201, 201, 148}));
    struct Pot {
        std::uint16_t bracelet;
        std::string_view label;
    };
    const Pot pots[] = {{89, "透視"},     {99, "とうぞく"},  {102, "ワナ師"},   {103, "パコレプ"},
                        {105, "たかとび"}, {106, "よくみえ"}, {110, "気力"},     {114, "魔物よけ"},
                        {123, "錬金術師"}, {126, "爆風高飛"}};
    for (std::size_t k = 0; k < std::size(pots); ++k) {
        SCOPED_TRACE(pots[k].bracelet);
        // Compared as a whole value: 9 is the identified bit, 1, plus 8.
        EXPECT_EQ(game::ConstObjView(items[k])[ItemRecord::kFlags], 9);
        EXPECT_EQ(game::ConstObjView(items[k])[ItemRecord::kNumber], 0) << "no room left";
        EXPECT_EQ(LabelOf(items[k]), LabelBytes(pots[k].label));
        const auto contents = ContentsOf(items[k]);
        // Exactly one bracelet per pot, and fatal otherwise because contents[0] is read next.
        ASSERT_EQ(KindsOf(contents), Kinds{pots[k].bracelet});
        // Only the identified bit is compared here; other flags on the bracelet do not matter to
        // this check.
        EXPECT_EQ(game::ConstObjView(contents[0])[ItemRecord::kFlags] & ItemRecord::kFlagIdentified, 1);
    }
    for (std::size_t k = 10; k < 14; ++k) EXPECT_EQ(game::ConstObjView(items[k])[ItemRecord::kFlags], 1) << k;
    EXPECT_EQ(ContentsOf(items[10]).size(), 0u);
}

// The selection file's contents against what the hero is given (after a first row held by the test).
TEST_F(SelectingBraceletsTest, SelectionFileCases) {
    const std::string kiryoku = "気力の腕輪";
    struct Case {
        const char* name;
        std::string file;
        Kinds given;
        // Counts the row the test already holds, so 20 leaves 19 free and 3 leaves 2.
        std::uint8_t capacity = 20;
    };
    // A line counts only if it equals a full name once its line end, LF or CR LF, is removed;
    // other lines are skipped without stopping the list. A repeated name gives one bracelet, as
    // the first case shows, and 148 closes the list whenever a row is left. The 64-byte case
    // guards against cutting a long line into pieces, since its tail would then read as a name and
    // give 89. The two 64 KB cases sit on either side of the limit: 65535 filler bytes and an LF
    // push the name wholly past 65536, while 65524 and an LF leave 11 bytes, just enough for five
    // two-byte characters and their LF.
    const Case cases[] = {
        {"the five lines", "気力の腕輪\n気力の腕輪\n透視の腕輪\nとうぞくの腕輪\nたかとびの腕輪\n", {110, 89, 99, 148}},
        {"CR LF lines, the last without a line end", "ワナ師の腕輪\r\n爆風高飛びの腕輪", {102, 126, 148}},
        {"a short label", "気力\n", {148}},
        {"an initial blank", " 気力の腕輪\n", {148}},
        {"a trailing blank", "気力の腕輪 \n", {148}},
        {"UTF-8", "\xE6\xB0\x97\xE5\x8A\x9B\xE3\x81\xAE\xE8\x85\x95\xE8\xBC\xAA\n", {148}},
        {"empty", "", {148}},
        {"CR CR LF keeps one CR", kiryoku + "\r\r\n透視の腕輪\r\n", {89, 148}},
        {"a lone CR at the end", "気力の腕輪\r", {148}},
        {"a line past 64 bytes, then a name", std::string(64, 'x') + "透視の腕輪\n" + kiryoku + "\n", {110, 148}},
        {"1 MB without LF", kiryoku + std::string(1 << 20, 'x'), {148}},
        {"a name past the first 64 KB", std::string(64 * 1024 - 1, 'x') + "\n" + kiryoku + "\n", {148}},
        {"a name inside the first 64 KB", std::string(64 * 1024 - 12, 'x') + "\n" + kiryoku + "\n", {110, 148}},
        // Two rows left: the third bracelet and the closing item do not fit.
        {"inventory full midway", "気力の腕輪\n透視の腕輪\nとうぞくの腕輪\n", {110, 89}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteSelection(c.file);
        // Each case starts a new adventure after writing its file, so the selection has to be read
        // at the start and not kept from the case before.
        EXPECT_EQ(KindsOf(StartAdventure(c.capacity, 1)), c.given);
    }
}

// Without a file an inventory that fills midway takes the pots that fit, and no scroll.
TEST_F(SelectingBraceletsTest, WithoutFileFullInventoryDropsTheRest) {
    // Four rows less the one already held leave three, so the seven other pots, the scrolls and
    // the closing item are all dropped.
    const auto items = StartAdventure(4, 1);
    ASSERT_EQ(KindsOf(items), (Kinds{405, 405, 405}));
    // The last pot that fits must still get its bracelet, so a full inventory does not leave a pot
    // half made.
    EXPECT_EQ(KindsOf(ContentsOf(items[2])), Kinds{102});
}

// The file is only read: the folder holds the same bytes afterwards, and nothing is made when it is missing.
TEST_F(SelectingBraceletsTest, SelectionFileIsNeverWritten) {
    StartAdventure(20, 1);
    EXPECT_TRUE(std::filesystem::is_empty(SelectionFolder()));
    WriteSelection("気力の腕輪\n");
    StartAdventure(20, 1);
    // Binary mode keeps line ends untranslated, so the comparison is byte for byte.
    std::ifstream in(SelectionFolder() / "SelectingBracelets.txt", std::ios::binary);
    // The empty braces stand for the end-of-stream iterator. If the file were gone, the string
    // would be empty and the comparison would fail.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "気力の腕輪\n");
}

// The 42 items and 4 traps in Init's order with their floors; the construction values.
TEST_F(SelectingBraceletsTest, InitRegistersTheTableInOrder) {
    Play(5);
    using sim::ItemRegistration;
    // Kind 358 is listed twice with floor ranges that do not overlap, 1 to 50 and 51 to 99, so at
    // most one of its two classes applies on a floor. The positions here are the ones ItemAt uses
    // below; adding or moving a row shifts those indices.
    sim::ExpectItemRegistrations(Hack(), {
        {40, typeid(items::OriginalItemWeaponKenjanoishi)},
        {81, typeid(items::OriginalItemRingFuyuu)},
        {83, typeid(items::OriginalItemRing2000yoke)},
        {84, typeid(items::OriginalItemRingFaito)},
        {86, typeid(items::OriginalItemRingOnnen)},
        {90, typeid(items::OriginalItemRingMahouyoke)},
        {92, typeid(items::OriginalItemRingHaramochi)},
        {95, typeid(items::OriginalItemRingMikawashi)},
        {101, typeid(items::OriginalItemRingYobou)},
        {104, typeid(items::OriginalItemRingTodo)},
        {107, typeid(items::OriginalItemRingYokukiki)},
        {111, typeid(items::OriginalItemRingShirushi)},
        {112, typeid(items::OriginalItemRingBakuen_yoke)},
        {113, typeid(items::OriginalItemRingKaifuku)},
        {114, typeid(items::OriginalItemRingMamonoyoke)},
        {115, typeid(items::OriginalItemRingSuichu)},
        {118, typeid(items::OriginalItemRingIkari)},
        {119, typeid(Hack::OriginalItemRingKamihitoe2_l)},
        {120, typeid(items::OriginalItemRingInochi)},
        {121, typeid(items::OriginalItemRingBaisoku)},
        {122, typeid(Hack::OriginalItemRingRing_l)},
        {123, typeid(items::OriginalItemRingRenkin)},
        {125, typeid(items::OriginalItemRingToumei)},
        {126, typeid(Hack::OriginalItemRingBakufuu_takatobi_l)},
        {127, typeid(items::OriginalItemRingKurokoge)},
        {164, typeid(items::OriginalItemGrassIyashi2)},
        {165, typeid(items::OriginalItemGrassKiesari)},
        {222, typeid(items::OriginalItemScrollFuuin)},
        {213, typeid(Hack::OriginalItemScrollYarisugoshi_l)},
        {378, typeid(items::OriginalItemStaffMadou)},
        {382, typeid(items::OriginalItemStaffDokusou)},
        {386, typeid(items::OriginalItemStaffNedayashi)},
        {380, typeid(items::OriginalItemStaffMahou)},
        {372, typeid(items::OriginalItemStaffHaritsuke)},
        {379, typeid(items::OriginalItemStaffMetsubushi)},
        {381, typeid(items::OriginalItemStaffYarisugo)},
        {383, typeid(items::OriginalItemStaffKonran)},
        {384, typeid(items::OriginalItemStaffSuimin)},
        {385, typeid(items::OriginalItemStaffFukoutane)},
        {358, typeid(items::OriginalItemStaffNormalIchishino), 1, 50},
        {358, typeid(items::OriginalItemStaffTakatobi), 51, 99},
        {405, typeid(items::OriginalItemTsuboNormal)},
    });
    struct Trap {
        std::uint16_t kind;
        // type_index is used because type_info itself cannot be copied into a table.
        std::type_index type;
        std::int32_t first;
        std::int32_t last;
        std::uint16_t value;
    };
    const Trap traps[] = {
        {10, typeid(items::OriginalTrapNormalTorabasami), 1, 50, 10},
        {10, typeid(items::OriginalTrapFuuinbasami), 51, 99, 10},
        {32, typeid(items::OriginalTrapDeroderoYaki), 1, 9999, 90},
        {24, typeid(items::OriginalTrapNiseKaidan), 1, 9999, 100},
    };
    const auto& registered = Hack().OriginalTraps();
    // Fatal on a mismatch, since the loop and the casts after it index the registered traps
    // directly.
    ASSERT_EQ(registered.size(), std::size(traps));
    for (std::size_t k = 0; k < std::size(traps); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(registered[k].trapKind, traps[k].kind);
        // typeid on the dereferenced pointer gives the type of the actual object, so a class
        // derived from the expected one would not pass.
        EXPECT_EQ(std::type_index(typeid(*registered[k].trap)), traps[k].type);
        EXPECT_EQ(registered[k].firstFloor, traps[k].first);
        EXPECT_EQ(registered[k].lastFloor, traps[k].last);
        EXPECT_EQ(registered[k].trap->trapDataValue, traps[k].value);
    }
    // A static_cast checks nothing at run time. The index and the type named here, and in the
    // casts below, have to follow the tables above whenever an entry moves.
    EXPECT_EQ(static_cast<const items::OriginalTrapFuuinbasami&>(*registered[1].trap).parameter, 255);
    EXPECT_TRUE(static_cast<const items::OriginalTrapNiseKaidan&>(*registered[3].trap).displayFunction);

    // 127 is also the kind that synthesis rules 88 and 89 turn back into 119, so the two values
    // belong together.
    EXPECT_EQ(static_cast<Hack::OriginalItemRingKamihitoe2_l&>(ItemAt(17)).burntKind, 127);
    EXPECT_EQ(static_cast<items::OriginalItemRingRenkin&>(ItemAt(21)).chances,
              (std::array<int, 12>{100, 0, 100, 0, 100, 100, 100, 100, 100, 100, 0, 0}));
    EXPECT_EQ(static_cast<items::OriginalItem&>(ItemAt(25)).routineId, 3878);
    const auto& kiesari = static_cast<items::OriginalItemGrassKiesari&>(ItemAt(26));
    EXPECT_EQ(kiesari.routineId, 4064);
    EXPECT_EQ(kiesari.statusId, 0x0754);
    EXPECT_EQ(kiesari.firstValue, 0x0A);
    EXPECT_EQ(kiesari.secondValue, 0x0A);
    const auto& haritsuke = static_cast<items::OriginalItemStaffHaritsuke&>(ItemAt(33));
    EXPECT_EQ(haritsuke.routineId, 4063);
    EXPECT_EQ(haritsuke.stateValue, 50);
    const auto& metsubushi = static_cast<items::OriginalItemStaffMetsubushi&>(ItemAt(34));
    EXPECT_EQ(metsubushi.routineId, 4076);
    EXPECT_EQ(metsubushi.stateValue, 20);
}

// After the floor starts of 100, 50 and 51 the game holds kind 358's routine and trap kind 10's four script bytes
// of its own block, of the first pair and of the second pair.
TEST_F(SelectingBraceletsTest, Kind358AndTrap10ByFloor) {
    // Offsets from the start of the data block. They are not contiguous, so each byte is fetched
    // on its own.
    constexpr std::uint32_t kTrapScript[] = {579250, 579269, 579272, 579273};
    using Script = std::array<std::uint8_t, std::size(kTrapScript)>;
    struct Held {
        std::uint16_t routine;
        Script trap;
    };
    // The expectation for a floor outside both ranges is taken from the pristine data rather than
    // written out as numbers.
    Held own{game::ItemDefinition(358, game::DataSource::kPristine).behaviourWords[5], {}};
    for (std::size_t k = 0; k < own.trap.size(); ++k) own.trap[k] = Pristine(kTrapScript[k], 1)[0];
    struct Case {
        std::uint16_t floor;
        Held held;
    };
    // Floor 100 lies beyond both ranges and must show the game's own values; 50 and 51 are the
    // last floor of one range and the first of the next. Going from 50 to 51 also shows that a
    // floor start replaces what the previous one wrote.
    const Case cases[] = {
        {100, own},
        {50, {3998, {0x25, 0xA7, 0xB0, 0x01}}},
        {51, {3898, {0x25, 0x9A, 0x00, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.floor);
        Play(c.floor);
        StartFloor(c.floor);
        Held held{GameItemDefinition(358).behaviourWords[5], {}};
        // Read from live memory after StartFloor, whereas the values in `own` come from the
        // pristine copy.
        for (std::size_t k = 0; k < held.trap.size(); ++k) held.trap[k] = Mem().U8(Block() + kTrapScript[k]);
        EXPECT_EQ(held.routine, c.held.routine);
        EXPECT_EQ(held.trap, c.held.trap);
    }
}

// The floor start's technique values and script bytes, against the block after the driver's floor start.
TEST_F(SelectingBraceletsTest, FloorStartWritesTechniqueValuesAndScriptValues) {
    Play(7);
    StartFloor(7);
    struct Value {
        std::uint16_t id;
        std::uint16_t value;
    };
    // The same 13 ids that the turn-change test below expects to be granted; a technique added to
    // one list probably needs a row in the other.
    const Value values[] = {{274, 1}, {277, 2}, {278, 3},  {291, 10}, {292, 2},  {293, 7}, {306, 5},
                            {309, 1}, {310, 2}, {312, 10}, {314, 10}, {315, 2}, {331, 10}};
    for (const Value& v : values) {
        std::uint16_t held = 0;
        // The lookup reads the game's live data, so it goes through Run and hands its result out
        // by reference.
        Run([&] { held = game::HigiField4Of(v.id, game::DataSource::kGame); });
        EXPECT_EQ(held, v.value) << v.id;
    }
    struct Byte {
        std::uint32_t offset;
        std::uint8_t value;
    };
    for (const Byte b : {Byte{0xB7396, 0x8C}, Byte{0xB739A, 0x01}, Byte{0xB7B08, 0x50}, Byte{0xB7B57, 0x50},
                         Byte{0xB7B9E, 0x50}}) {
        EXPECT_EQ(Mem().U8(game.DataBlock() + b.offset), b.value) << std::hex << b.offset;
    }
    // Instead of listing the bytes of these patches, the test applies them once more and expects
    // no byte of the block to change.
    EXPECT_TRUE(AlreadyInBlock([] {
        game::PatchMainA7E0();
        game::PatchMainAEBC(4);
        game::PatchCampB8DA8(1, 0);
        game::SetCampVarF10A(255);
        game::SetCampVarF10D(255);
        game::SetCampVarF10B(255);
    }));
    // The counterpart with another argument proves that the comparison can fail and that 4 is the
    // value in place. It comes last because it leaves the altered value in the block.
    EXPECT_FALSE(AlreadyInBlock([] { game::PatchMainAEBC(5); }));
}

// A technique learned in the game stays until the next turn change, which also brings back a granted one lost.
TEST_F(SelectingBraceletsTest, TechniquesResetToTheGrantedSetOnEachTurnChange) {
    const std::uint16_t granted[] = {274, 277, 278, 291, 292, 293, 306, 309, 310, 312, 314, 315, 331};
    game::HigiFlags grantedFlags{};
    // The expected set is built with the game's own flag function, so the test does not depend on
    // how the bits are laid out.
    for (const std::uint16_t id : granted) game::ChangeHigiFlag(grantedFlags, id, game::HigiFlagOp::kSet);
    Play(5, 10);
    NewTurn(11);
    EXPECT_EQ(HigiInGame(), grantedFlags);

    game::HigiFlags changed = grantedFlags;
    // 256 and 333 are outside the granted set and 274 is inside it, so the reset is tested for
    // both adding and removing.
    game::ChangeHigiFlag(changed, 256, game::HigiFlagOp::kSet);
    game::ChangeHigiFlag(changed, 333, game::HigiFlagOp::kSet);
    game::ChangeHigiFlag(changed, 274, game::HigiFlagOp::kClear);
    SetHigiInGame(changed);
    // A tick without a new turn must leave the changed flags as they are; only the NewTurn that
    // follows may restore the set.
    DriverTick();
    EXPECT_EQ(HigiInGame(), changed);
    NewTurn(12);
    EXPECT_EQ(HigiInGame(), grantedFlags);
}

}  // namespace
