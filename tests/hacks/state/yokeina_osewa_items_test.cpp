/*
 * Runs the plain and the hard class of one hack against the simulated game and compares what they
 * register, write and load with fixed tables. Item rules are tested by placing an item, running
 * the per-object pass and reading the record back. For patches, the expected writes are first
 * recorded by calling the writers directly, then the hack's own hook is run and both lists must
 * agree in content and order. Trap, monster, item and house tables are filled by the hack's
 * setters and compared row by row. Both classes share one list of literal script patches, and some
 * tests switch from the plain class to the hard one halfway.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "../reproduce/ura_hakuja_hack_fixture.h"
#include "game/data/game_data_resource.h"
#include "game/data/trap_data.h"
#include "game/memory/patch_writers.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/script/chained_value_row.h"
#include "game/script/script_routines.h"
#include "game/script/script_tokens.h"
#include "game/script/trap_routines.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/state/yokeina_osewa.h"
#include "hacks/state/yokeina_osewa_hard.h"
#include "items/original_item_grass.h"
#include "items/original_item_kairo.h"
#include "items/original_item_tsubo.h"
#include "items/original_traps.h"

namespace {

using game::ItemRecord;
using hacks::VeyraHackYokeinaOsewa;
using hacks::VeyraHackYokeinaOsewaHard;
using Bytes = std::vector<std::uint8_t>;
using BlockWriteList = std::vector<std::pair<std::uint32_t, Bytes>>;

// The resource with the trap kinds' own routines (value 1 of their trap data) set to routines of the TRAP bank,
// each a run of no-ops there, as long as it lives.
class TrapRoutinesInResource {
public:
    // The previous resource is saved first, since its bytes are the base of the copy and the
    // destructor has to put it back. The edits are made on the copy, which becomes the global
    // resource only once it is complete.
    explicit TrapRoutinesInResource(const std::map<std::uint16_t, std::uint16_t>& routines)
        : previous_(game::TheGameDataResource()) {
        std::vector<std::uint8_t> bytes(previous_->Bytes().begin(), previous_->Bytes().end());
        for (const auto& [kind, routine] : routines) {
            // The trap's values are 16 bits wide, so value 1 starts two bytes into the record. It
            // is stored low byte first: 4937 is 0x1349 and goes in as 0x49, 0x13.
            const std::uint32_t at = game::TrapData::Pristine(kind)->record.Value() + 2;
            bytes[at] = static_cast<std::uint8_t>(routine);
            bytes[at + 1] = static_cast<std::uint8_t>(routine >> 8);
            const game::ScriptRoutine place = game::FindScriptRoutine(game::kTrapBank, routine);
            // The run covers exactly the routine's length, so its neighbours in the bank are
            // untouched, and a test can recognise the resource's own routine by these bytes.
            std::fill_n(bytes.begin() + place.offset.Value(), place.length, std::uint8_t{0x06});
        }
        resource_ = std::move(game::GameDataResource::FromBytes(bytes).resource);
        // The global pointer now points into this object's own member, so the object has to
        // outlive every use of the resource.
        game::SetGameDataResource(&*resource_);
    }
    // The destructor body runs before the members are destroyed, so the global pointer is moved
    // back while resource_ still exists.
    ~TrapRoutinesInResource() { game::SetGameDataResource(previous_); }
    // A copy would restore the previous resource a second time, and possibly too early, so copying
    // is ruled out.
    TrapRoutinesInResource(const TrapRoutinesInResource&) = delete;
    TrapRoutinesInResource& operator=(const TrapRoutinesInResource&) = delete;

private:
    const game::GameDataResource* previous_;
    std::optional<game::GameDataResource> resource_;
};

// The base class depends on Hack, so its members are found only through this->; without it the
// names would not be looked up there.
template <typename Hack>
class YokeinaOsewaItemsTest : public sim::UraHakujaHackTest<Hack> {
protected:
    // The pass over the record with these draws; whether it wrote the record.
    bool PassWrote(const std::vector<int>& draws = {}) {
        this->Pass(draws);
        return this->RecordWritten();
    }
    // The writes of `body` made directly (drawing from seed 1), as block writes.
    BlockWriteList DirectWrites(const std::function<void()>& body) {
        // The list covers this run alone. The hard class's item test relies on that: its second
        // call yields two entries, although an earlier call has written as well.
        this->RunDrawing({}, body);
        return this->BlockWrites();
    }
};
// The plain class is where the tests start; the trap and monster table tests then select the hard
// class for the second half of their checks.
class YokeinaOsewaItems : public YokeinaOsewaItemsTest<VeyraHackYokeinaOsewa> {};
class YokeinaOsewaHardItems : public YokeinaOsewaItemsTest<VeyraHackYokeinaOsewaHard> {};

// Entries are compared by index, so the order of registration counts as well as the contents. The
// sizes are asserted first, which keeps the indexing in range.
TEST_F(YokeinaOsewaItems, RegistersFourItemsAndSixTraps) {
    const auto& hack = Play();
    struct ItemRow {
        const std::type_info& type;
        std::uint16_t kind;
    };
    const ItemRow items[] = {{typeid(items::OriginalItemTsuboFuusen), 403},
                             {typeid(items::OriginalItemTsuboHanjuuryokuBig), 404},
                             {typeid(items::OriginalItemKairoHanjuuryokuSmall), 607},
                             {typeid(items::OriginalItemGrassChikara), 172}};
    ASSERT_EQ(hack.OriginalItems().size(), std::size(items));
    for (std::size_t i = 0; i < std::size(items); ++i) {
        const hack::OriginalItemEntry& entry = hack.OriginalItems()[i];
        // Applied to the object behind the pointer, typeid gives the concrete class, so an entry
        // of the right kind but the wrong class fails.
        EXPECT_EQ(typeid(*entry.item), items[i].type) << i;
        EXPECT_EQ(entry.itemKind, items[i].kind) << i;
        EXPECT_EQ(entry.firstFloor, 1) << i;
        EXPECT_EQ(entry.lastFloor, 9999) << i;
    }
    EXPECT_EQ(static_cast<const items::OriginalItemGrassChikara&>(*hack.OriginalItems()[3].item).routineId, 3911);

    struct TrapRow {
        const std::type_info& type;
        std::uint16_t kind;
        std::uint16_t routine;
        std::int32_t first;
        std::int32_t last;
    };
    // Kind 32 has two rows that split the floors at 69/70, and both name routine 4937 because they
    // take turns at the same place in the script bank.
    const TrapRow traps[] = {{typeid(items::OriginalTrapKunekune), 0, 4917, 1, 9999},
                             {typeid(items::OriginalTrapShiawase), 38, 4936, 1, 9999},
                             {typeid(items::OriginalTrapIshuku), 24, 4924, 1, 9999},
                             {typeid(items::OriginalTrapIkaku), 22, 4944, 1, 9999},
                             {typeid(items::OriginalTrapDefault), 32, 4937, 1, 69},
                             {typeid(items::OriginalTrapDokukeshi), 32, 4937, 70, 99}};
    ASSERT_EQ(hack.OriginalTraps().size(), std::size(traps));
    for (std::size_t i = 0; i < std::size(traps); ++i) {
        const hack::OriginalTrapSet& set = hack.OriginalTraps()[i];
        EXPECT_EQ(typeid(*set.trap), traps[i].type) << i;
        EXPECT_EQ(set.trapKind, traps[i].kind) << i;
        EXPECT_EQ(set.trap->routineId, traps[i].routine) << i;
        EXPECT_EQ(set.firstFloor, traps[i].first) << i;
        EXPECT_EQ(set.lastFloor, traps[i].last) << i;
        // The effect traps' definitions run their own routine; the game's trap keeps its record's.
        if (traps[i].type != typeid(items::OriginalTrapDefault)) {
            // The call to at throws if the field was never set, so an effect trap without its own
            // routine number also fails here.
            EXPECT_EQ(set.trap->recordFields.at(346), traps[i].routine) << i;
        }
    }
    EXPECT_EQ(static_cast<const items::OriginalTrapDefault&>(*hack.OriginalTraps()[4].trap).gameKind, 32);
}

// Each effect trap writes its routine at its own id; below floor 70 trap 32's own routine is written back at 4937.
TEST_F(YokeinaOsewaItems, FloorStartWritesTheEffectTrapsRoutinesAtTheirIds) {
    Play();
    // Trap 32 runs routine 4937 as in the game.
    const TrapRoutinesInResource resource(std::map<std::uint16_t, std::uint16_t>{{32, 4937}});
    // The hack is selected again after the resource is swapped, so the instance under test starts
    // with the altered trap data in place.
    Select<VeyraHackYokeinaOsewa>();
    // Builds a chain of a single row. Read as signed 16-bit numbers, 65535 is -1 and 65531 is -5,
    // so the first four effects form two pairs of opposites: -1 and 1 on id 1693, -5 and 5 on id
    // 1993.
    const auto rows = [](std::uint16_t id, std::uint16_t value) {
        return Data::Array<game::ChainedValueRow>{game::ChainedValueRow(id, value)};
    };
    const std::uint32_t fromEnd107 = game::kScriptRefFromEnd + 107;
    const std::uint32_t atPos85 = game::kScriptRefFromStart + 85;
    const std::uint32_t atPos66 = game::kScriptRefFromStart + 66;
    const std::uint32_t atPos95 = game::kScriptRefFromStart + 95;
    struct Effect {
        std::uint16_t routine;
        std::function<void()> write;
    };
    const Effect effects[] = {
        {4917, [&] { game::WriteTrapEffectRoutine(4917, 37, "", rows(1693, 65535), {fromEnd107, atPos85}); }},
        {4936, [&] { game::WriteTrapEffectRoutine(4936, 121, "", rows(1693, 1), {fromEnd107, atPos85}); }},
        {4924, [&] { game::WriteTrapEffectRoutine(4924, 115, "最大満腹度が減った", rows(1993, 65531), {fromEnd107}); }},
        {4944, [&] { game::WriteTrapEffectRoutine(4944, 114, "最大満腹度が増えた", rows(1993, 5), {fromEnd107}); }},
        {4937, [&] {
             game::WriteTrapEffectRoutine(4937, 113, "ちからが回復した", rows(1994, 99), {fromEnd107, atPos66, atPos95});
         }},
    };
    // Each routine at its id as its generator writes it.
    std::vector<Bytes> expected;
    // Every generator is run by itself to learn the bytes it leaves at its id. They differ in
    // text, row and references, so a routine written at the wrong id would not match.
    for (const Effect& e : effects) {
        const game::ScriptRoutine at = game::FindScriptRoutine(game::kTrapBank, e.routine);
        EXPECT_GT(at.length, 0u) << e.routine;
        Run(e.write);
        expected.push_back(Mem().Bytes(Block() + at.offset.Value(), at.length));
        // The old bytes are put back, otherwise the comparison after the floor start would pass on
        // what this loop wrote. The check that follows makes sure the generator's output differs
        // from them at all.
        Mem().SetBytes(Block() + at.offset.Value(), Pristine(at.offset.Value(), at.length));
        EXPECT_NE(expected.back(), Pristine(at.offset.Value(), at.length)) << e.routine;
    }
    const auto routineBytes = [&](std::uint16_t routine) {
        const game::ScriptRoutine at = game::FindScriptRoutine(game::kTrapBank, routine);
        return Mem().Bytes(Block() + at.offset.Value(), at.length);
    };
    // 70 is the first floor of the second kind-32 trap, so here all five effect routines must be
    // present together.
    StartFloor(70);
    for (std::size_t i = 0; i < std::size(effects); ++i) {
        EXPECT_EQ(routineBytes(effects[i].routine), expected[i]) << effects[i].routine;
    }
    // The game's routine back below floor 70; the others stay.
    StartFloor(69);
    const game::ScriptRoutine own = game::FindScriptRoutine(game::kTrapBank, 4937);
    // The expected bytes are the no-ops that the replaced resource holds for this routine, which
    // shows that the routine is restored from the resource.
    EXPECT_EQ(routineBytes(4937), Bytes(own.length, 0x06));
    // Stops one short of the end, because the last effect is 4937, the one that was just replaced.
    for (std::size_t i = 0; i + 1 < std::size(effects); ++i) {
        EXPECT_EQ(routineBytes(effects[i].routine), expected[i]) << effects[i].routine;
    }
}

// The draw picks one of five seals: for kind 29 simply 25 + draw, for kind 47 a position in 72,
// 77, 71, 64, 65. The new seal goes behind the 12 already held, and the seal-effects flag must be
// set with it.
TEST_F(YokeinaOsewaItems, NewItemsOfTheSealedKindsDrawOneSeal) {
    Play();
    struct Case {
        std::uint16_t kind;
        int draw;
        std::uint8_t seal;
    };
    const Case cases[] = {
        {29, 0, 25}, {29, 1, 26}, {29, 2, 27}, {29, 3, 28}, {29, 4, 29},
        {47, 0, 72}, {47, 1, 77}, {47, 2, 71}, {47, 3, 64}, {47, 4, 65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.draw);
        PlaceItem(c.kind).Set(ItemRecord::kSealCapacity, 3).Seals({12});
        EXPECT_TRUE(PassWrote({c.draw}));
        EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{12, c.seal}));
        EXPECT_NE(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagSealEffects, 0);
        // The item no longer counts as new after the first pass, so the same draw must add nothing
        // and write nothing.
        EXPECT_FALSE(PassWrote({c.draw})) << "only once";
    }
    // Full: no seal, but the record is still written back.
    PlaceItem(29).Set(ItemRecord::kSealCapacity, 2).Seals({12, 13});
    EXPECT_TRUE(PassWrote({2}));
    EXPECT_EQ(HeldSeals(), (std::vector<std::uint8_t>{12, 13}));
}

// The new pot's number is 2 + draw % 2 whatever it held before: placed with 5, a draw of 2 gives 2
// and a draw of 7 gives 3.
TEST_F(YokeinaOsewaItems, BalloonPotHoldsTwoOrThreeAndTheHeavyAntigravityItemNothing) {
    Play();
    for (const int draw : {0, 1, 2, 7}) {
        PlaceItem(403, 5);
        EXPECT_TRUE(PassWrote({draw}));
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 2 + draw % 2) << draw;
    }
    PlaceItem(404, 4);
    EXPECT_TRUE(PassWrote());
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kFlags) & ItemRecord::kFlagIdentified, ItemRecord::kFlagIdentified);
    // On every pass, new or not.
    PlaceKnownItem(404, 3);
    EXPECT_TRUE(PassWrote());
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
    EXPECT_FALSE(PassWrote());
    // Holding items: the room goes, the contents stay.
    const game::GameAddress first = game.Record(450);
    const game::GameAddress second = game.Record(451);
    // The contents are the addresses of two records, so comparing the first two slots afterwards
    // is enough to show that neither was dropped or moved.
    PlaceKnownItem(404, 2).Contents({first, second});
    EXPECT_TRUE(PassWrote());
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 0);
    EXPECT_EQ(ItemValue(ItemRecord::kPotContents[0]), first.Value());
    EXPECT_EQ(ItemValue(ItemRecord::kPotContents[1]), second.Value());
    EXPECT_FALSE(PassWrote());
    // A known pot keeps its number; the base class has no weapon rules.
    PlaceKnownItem(403, 5);
    Pass({0});
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), 5);
    // A strength of 5 with -5 is exactly the case the hard class raises to -4, so the unchanged -5
    // here separates the two classes.
    PlaceKnownItem(2, -5).Set(ItemRecord::kBaseStrength, 5);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kNumber), -5);
    PlaceKnownItem(40, 1).Set(ItemRecord::kBaseStrength, 5);
    Pass();
    EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 5);
}

// The number goes up by one when it cancels a non-zero base strength exactly: 5 - 5 is 0, so -5
// becomes -4, and 3 - 3 turns -3 into -2. A sum already below zero (5 - 6) stays, as does a base
// of 0. Kind 80 lies outside the rule and keeps -5.
TEST_F(YokeinaOsewaHardItems, WeaponsAndShieldsKeepSomeStrength) {
    Play();
    struct Case {
        std::uint16_t kind;
        std::uint16_t strength;
        std::int32_t number;
        std::int32_t after;
    };
    const Case cases[] = {
        {2, 5, -5, -4}, {2, 5, -6, -6}, {50, 3, -3, -2}, {79, 0, 0, 0}, {2, 5, 5, 5}, {80, 5, -5, -5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kind << " " << c.number);
        PlaceKnownItem(c.kind, c.number).Set(ItemRecord::kBaseStrength, c.strength);
        // The record may be written only when the number changes, so the rows that stay the same
        // also check for the absence of a write.
        EXPECT_EQ(PassWrote(), c.after != c.number);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), c.after);
    }
}

// Strength 7 becomes 20 and capacity 5 becomes 2, while the number 3 is kept. The item is a known
// one, so the fix does not depend on it being new.
TEST_F(YokeinaOsewaHardItems, KindFortyIsFixedOnEveryPass) {
    Play();
    PlaceKnownItem(40, 3).Set(ItemRecord::kBaseStrength, 7).Set(ItemRecord::kSealCapacity, 5);
    const std::string text = "削ってダシをとったりするもの。\n他武器に合成不可";
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass);
        EXPECT_TRUE(PassWrote());
        EXPECT_EQ(ItemValue(ItemRecord::kBaseStrength), 20);
        EXPECT_EQ(ItemValue(ItemRecord::kSealCapacity), 2);
        EXPECT_EQ(ItemValue(ItemRecord::kNumber), 3);
        EXPECT_EQ(ItemValue(ItemRecord::kFlags2) & ItemRecord::kFlags2Bit20, ItemRecord::kFlags2Bit20);
        // One byte more than the text is read to take in the terminator, which the next line drops
        // before comparing.
        const Bytes third = Mem().Bytes(Item() + ItemRecord::kOwnThirdText.Offset(), text.size() + 1);
        EXPECT_EQ(std::string(third.begin(), third.end() - 1), text);
        // The address has to point at the text inside the item's own record; the text alone would
        // not show that the item uses it.
        EXPECT_EQ(ItemValue(ItemRecord::kThirdTextAddress), Item().Value() + ItemRecord::kOwnThirdText.Offset());
        EXPECT_FALSE(PassWrote());
        // Puts one field wrong again after the pass has settled, so the second round shows that
        // the fix is repeated and not done just once.
        Mem().Set(Item() + ItemRecord::kBaseStrength, std::uint16_t{9});
    }
}

// The script patches of both classes, as literals.
const BlockWriteList kItemScripts = {
    {0x8270A, {0x1F, 0xB0, 0x02, 0x00, 0xF1, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {0x82720, {0x15, 0x15}},
    {0x82762, {0x1A, 0xB0, 0x03, 0x34, 0xB8, 0x00, 0xD9, 0x06, 0x00, 0x1A, 0xB0,
               0x01, 0x34, 0xB8, 0x00, 0x67, 0x07, 0x01, 0xB0, 0x03, 0x06, 0x06}},
    {0x82778, {0x15, 0x15}},
    {0x827EE, {0x15, 0x14}},
    {0x8284B, {0x1E, 0x00, 0x01}},
    {0x82857, {0x1F, 0xB0, 0x01, 0x00, 0xFF, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06}},
    {0x86CFA, {0x34, 0xB8, 0x01, 0x67, 0x07, 0x01, 0xB0, 0x03, 0x1E, 0x00, 0x01}},
};

TEST_F(YokeinaOsewaItems, ItemPatchesAndTheGuardSealsText) {
    Play();
    // The expected list is built in the order the hook must write: the CD172 script, the seal
    // patches, the seal text, then the shared script patches. The final comparison is of whole
    // lists, so a swapped order fails too.
    BlockWriteList expected = DirectWrites([] {
        game::PatchScriptCD172(3);
        game::ApplySealPatches(85, 0);
    });
    const std::string text = "いろいろ防げる";
    // Guards the encoding of the literal. Seven characters at two bytes each make 14, while UTF-8
    // would need 21 and the expected write would have the wrong length.
    ASSERT_EQ(text.size(), 14u);
    expected.push_back({0x66D1F, Bytes(text.begin(), text.end())});
    expected.insert(expected.end(), kItemScripts.begin(), kItemScripts.end());
    Run(&hack::VeyraHack::Cds1Item);
    EXPECT_EQ(BlockWrites(), expected);
}

// Unlike the plain class, this one has no seal patches and no seal text. Its two item data bytes
// come last, after the shared scripts.
TEST_F(YokeinaOsewaHardItems, ItemPatchesAndTwoItemDataBytes) {
    Play();
    BlockWriteList expected = DirectWrites([] { game::PatchScriptCD172(3); });
    expected.insert(expected.end(), kItemScripts.begin(), kItemScripts.end());
    // Recorded apart from the rest so that the two values can be checked on their own as 11 and 62
    // before they join the expected list.
    const BlockWriteList data = DirectWrites([] {
        game::SetItemDataByte(28, 34, 11);
        game::SetItemDataByte(67, 34, 62);
    });
    ASSERT_EQ(data.size(), 2u);
    EXPECT_EQ(data[0].second, Bytes{11});
    EXPECT_EQ(data[1].second, Bytes{62});
    expected.insert(expected.end(), data.begin(), data.end());
    // The hook is named through the base class, so the call runs the version belonging to the hack
    // currently selected.
    Run(&hack::VeyraHack::Cds1Item);
    EXPECT_EQ(BlockWrites(), expected);
}

// {kind, first floor, last floor, pop}
using Rows = std::vector<std::array<int, 4>>;
// With withLevel, kind and level are packed into the first column as kind * 256 + level, so kind
// 80 at level 3 becomes 20483. Without it, the column is the id alone.
Rows TableRows(const hack::PopTable& table, bool withLevel = false) {
    Rows rows;
    for (const hack::PopData& entry : table) {
        rows.push_back({entry.id * (withLevel ? 256 : 1) + (withLevel ? entry.level : 0), entry.firstFloor,
                        entry.LastFloor(), entry.popNumber});
    }
    return rows;
}

// The two classes differ only in kinds 27, 0 and 24, at 4 in the plain class and 2 in the hard
// one; kinds 38 and 22 stay at 4 in both. Kinds 20 and 32 have two rows each, with floor ranges
// that meet without overlapping: 0-20 and 21-100, 0-69 and 70-100.
TEST_F(YokeinaOsewaItems, TrapTableIsExactlyItsRowsWithAColumnPerClass) {
    const auto table = [](int pop27, int pop0, int pop24) {
        return Rows{{4, 1, 99, 10},  {5, 1, 99, 10},   {6, 5, 100, 10},  {8, 1, 99, 10},   {11, 1, 99, 10},
                    {16, 1, 99, 10}, {17, 1, 99, 10},  {18, 1, 99, 10},  {19, 1, 99, 10},  {20, 0, 20, 1},
                    {20, 21, 100, 10}, {21, 1, 99, 10}, {25, 1, 99, 1},  {26, 1, 99, 1},   {27, 1, 99, pop27},
                    {28, 1, 99, 10}, {29, 1, 99, 10},  {30, 1, 99, 10},  {31, 1, 99, 10},  {32, 0, 69, 10},
                    {32, 70, 100, 2}, {33, 1, 99, 10}, {34, 1, 99, 10},  {35, 1, 99, 10},  {36, 6, 100, 10},
                    {37, 1, 99, 10}, {39, 11, 100, 10}, {0, 10, 100, pop0}, {38, 10, 100, 4}, {24, 10, 100, pop24},
                    {22, 10, 100, 4}};
    };
    Play().SetTrapPopControlData();
    EXPECT_EQ(TableRows(Hack().trapPop.table), table(4, 4, 4));
    EXPECT_EQ(Hack().trapPop.dungeonType, 16);
    auto& hard = Select<VeyraHackYokeinaOsewaHard>();
    hard.SetTrapPopControlData();
    EXPECT_EQ(TableRows(hard.trapPop.table), table(2, 2, 2));
}

TEST_F(YokeinaOsewaItems, MonsterRowsFollowTheDungeonsOwn) {
    // Packs kind and level the same way as TableRows does with levels, so the two can be compared
    // directly.
    const auto rowOf = [](int type, int first, int last, int pop) {
        const game::Monster monster(type);
        return std::array<int, 4>{monster.kind * 256 + monster.level, first, last, pop};
    };
    auto& hack = Play();
    // Loads the default rows into the hack's own table to learn the baseline. The setter called
    // afterwards must start afresh: if it added to what is already there, the default rows would
    // appear twice.
    hacks::SetMonsterPopDataDefault(hack.monsterPop);
    Rows expected = TableRows(hack.monsterPop.table, true);
    ASSERT_FALSE(expected.empty());
    hack.SetMonsterPopControlData();
    // A copy is extended here, so that expected still holds the bare default rows when the hard
    // class is checked.
    Rows own = expected;
    own.push_back(rowOf(338, 70, 99, 2));
    EXPECT_EQ(TableRows(hack.monsterPop.table, true), own);

    auto& hard = Select<VeyraHackYokeinaOsewaHard>();
    hard.SetMonsterPopControlData();
    // The hard class adds rows for two bands, floors 70-89 and 90-99. Types 271, 235, 239 and 174
    // are in both, each one higher in the deeper band, while 338 is only in the first and 304 only
    // in the second.
    for (const auto& row : {rowOf(338, 70, 89, 2), rowOf(304, 90, 99, 3), rowOf(271, 70, 89, 1),
                            rowOf(271, 90, 99, 2), rowOf(235, 70, 89, 1), rowOf(235, 90, 99, 2),
                            rowOf(239, 70, 89, 1), rowOf(239, 90, 99, 2), rowOf(174, 70, 89, 2),
                            rowOf(174, 90, 99, 3)}) {
        expected.push_back(row);
    }
    EXPECT_EQ(TableRows(hard.monsterPop.table, true), expected);
}

// Every item and shop list of the block holds the edited kinds and one other, each at 40.
TEST_F(YokeinaOsewaItems, ItemPopEditsOnTheDungeonsRows) {
    constexpr std::uint16_t kEdited[] = {1, 29, 47, 172, 166, 164, 165, 159, 169, 107, 390, 388};
    sim::DungeonBlockSpec spec = sim::NightmareMPTablesUndrawnBlock();
    // The loop goes over pointers to the lists inside spec, so the rows are replaced in place and
    // the layout around them is kept.
    for (auto* lists : {&spec.items.lists, &spec.shops.lists}) {
        for (auto& list : *lists) {
            list.clear();
            for (const std::uint16_t kind : kEdited) list.push_back({40, kind});
        }
    }
    auto& hack = SelectIn<VeyraHackYokeinaOsewa>(spec, 5);
    hack.SetItemPopControlData();
    using Pops = std::vector<std::pair<std::uint16_t, std::uint16_t>>;
    for (int table = 0; table < hack::ItemPopControl::kPopTypeCount; ++table) {
        SCOPED_TRACE(table);
        // A table number without a table is skipped, so the expectations hold for the tables that
        // were loaded.
        if (hack.itemPop.GetTable(table) == nullptr) continue;
        const bool shop = table >= 15;
        // The loaded rows in kind order.
        Pops expected = {{1, 40},   {29, 130}, {47, 130}, {107, 60}, {159, 56}, {164, 20},
                         {165, 60}, {166, 20}, {169, 80}, {172, 20}, {388, shop ? 90 : 40}};
        // Three tables gain new rows, behind the loaded ones and in the order 607, 404, 403, with
        // their own numbers in each. All others must gain none.
        const Pops added = table == 10   ? Pops{{607, 20}, {404, 10}, {403, 20}}
                           : table == 22 ? Pops{{607, 400}, {404, 200}, {403, 60}}
                           : table == 15 ? Pops{{607, 350}, {404, 180}, {403, 25}}
                                         : Pops{};
        expected.insert(expected.end(), added.begin(), added.end());
        Pops held;
        for (const hack::PopData& entry : *hack.itemPop.GetTable(table)) held.emplace_back(entry.id, entry.popNumber);
        EXPECT_EQ(held, expected);
        if (!added.empty()) {
            const hack::PopData& last = hack.itemPop.GetTable(table)->back();
            EXPECT_EQ(last.firstFloor, 1);
            EXPECT_EQ(last.LastFloor(), 9999);
        }
    }
}

TEST_F(YokeinaOsewaItems, HouseKindThreeFromSupportTableNine) {
    auto& hack = Play();
    hack.SetMonsterHousePopData();
    std::vector<hack::PopData> expected;
    // The types are in table order, since the tables are compared as sequences. The rows differ in
    // kind and level alone.
    for (const int type : {174, 232, 233, 234, 235, 236, 237, 238, 239, 338, 269, 270, 271}) {
        const game::Monster monster(type);
        expected.push_back({1, 9999, 20, monster.kind, static_cast<std::uint8_t>(monster.level), 0});
    }
    EXPECT_EQ(hack.housePop.tables.size(), 1u);
    EXPECT_EQ(*hack.housePop.GetTable(9), expected);

    // The writer is called on a copy, so the hack's own support is the same as before when its
    // hook runs.
    hack::HousePopSupport direct = hack.housePop;
    const BlockWriteList written =
        DirectWrites([&] { direct.WriteHouse(3, 9, hack::HouseLastFloor::kDeepRunsToTheEnd); });
    // If nothing had been written, two empty lists would count as equal below, so the recorded
    // list must hold something.
    ASSERT_FALSE(written.empty());
    // Both runs draw with the same empty list, and so from the same seed. Writes that depend on a
    // draw therefore come out alike in the two lists.
    RunDrawing({}, &hack::VeyraHack::Cds1House);
    EXPECT_EQ(BlockWrites(), written);
}

}  // namespace
