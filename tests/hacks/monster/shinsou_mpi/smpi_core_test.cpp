// The ShinsouMPI family's core: what the four classes answer, their floor
// grades, their custom items and traps, Hard's fake stairs and seal trap,
// and the two items of the Easy variant.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "smpi_pass.h"
#include "support/custom_item_checks.h"
#include "game/records/chara_record.h"
#include "game/records/item_definition.h"
#include "game/records/item_record.h"
#include "hack/hack_factory.h"
#include "items/original_item_kairo.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"
#include "items/original_item_shield.h"
#include "items/original_item_staff.h"
#include "items/original_item_tsubo.h"
#include "items/original_item_weapon.h"
#include "items/original_traps.h"

namespace {

using game::ItemRecord;
using Normal = hacks::VeyraHackShinsouMPI;
using Easy = hacks::VeyraHackShinsouMPIEasy;
using Hard = hacks::VeyraHackShinsouMPIHard;
using H106F = hacks::VeyraHackSMPIH106F;
using SealTrap = Hard::OriginalTrapFuuinbasami_l;

// The values index the expectation tables below and are cast to sim::SmpiVariant, so their order
// must match that enum. The two hard variants stay last because a later test takes variant >=
// kHard as hard. kVariantCount only sizes arrays and ends loops.
enum Variant { kNormal, kEasy, kHard, k106F, kVariantCount };

// The defaulted comparison lets one EXPECT_EQ check all three grades of a floor together.
struct Grades {
    std::uint8_t item, monster, monster2;
    bool operator==(const Grades&) const = default;
};
// The bytes are widened to int because a std::uint8_t would be streamed as a character; a failed
// check then prints readable grades such as {20, 15, 10}.
std::ostream& operator<<(std::ostream& out, const Grades& g) {
    return out << "{" << int{g.item} << ", " << int{g.monster} << ", " << int{g.monster2} << "}";
}

// Extends the family's pass fixture with selection by table index and with readers for what a
// floor start leaves in game memory, so that tests can compare the game's data and not just the
// hack's own lists.
class SmpiCore : public sim::SmpiPass {
protected:
    // The variants in the order of the family's own.
    Normal& SelectVariant(Variant variant) { return SelectAs(static_cast<sim::SmpiVariant>(variant)); }
    // The name the bear trap's site holds in the game's master block.
    std::string BearTrapName() {
        constexpr std::uint32_t kBearTrapNameOffset = 562229;
        // Both names the tests expect have five characters, at most 15 bytes in UTF-8, so 16 bytes
        // also hold the ending zero. The text is cut at the first zero; with none, all 16 bytes
        // would be returned.
        const std::vector<std::uint8_t> bytes = Mem().Bytes(Block() + kBearTrapNameOffset, 16);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    }
    // The routine word of an item kind's definition in the game.
    std::uint16_t GameRoutineOf(std::uint16_t kind) { return GameItemDefinition(kind).behaviourWords[5]; }
    // Entry 1 of Hard's trap list is the seal trap, between the plain bear trap and the fake
    // stairs. The cast to a reference throws std::bad_cast if another class stands there, so a
    // changed order fails at once.
    SealTrap& HardSealTrap() { return dynamic_cast<SealTrap&>(*Selected<Hard>().OriginalTraps()[1].trap); }
};

TEST_F(SmpiCore, TheFourClassesAnswerTheirConfiguration) {
    struct Case {
        hack::HackFactory factory;
        std::string name;
        std::string version;
        std::set<int> dungeons;
        bool hard;
        bool easy;
    };
    // Both Hard and 106F answer true to IsHard, but 106F is the one variant playable in dungeon 23
    // and not in 16.
    const Case cases[] = {
        {hack::MakeFactory<Normal>(), "Shinsou MPI", "1.3.60", {16}, false, false},
        {hack::MakeFactory<Easy>(), "Shinsou MPI Easy", "1.2.25", {16}, false, true},
        {hack::MakeFactory<Hard>(), "Shinsou MPI Hard", "1.2.24", {16}, true, false},
        {hack::MakeFactory<H106F>(), "SMPIH 106F", "1.0.7", {23}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cast is unchecked and holds only because the other three classes derive from Normal;
        // a factory of an unrelated class must not be added to the table.
        auto& hack = static_cast<Normal&>(Select(c.factory));
        EXPECT_EQ(hack.GetHackName(), c.name);
        EXPECT_EQ(hack.GetVersion(), c.version);
        std::set<int> dungeons;
        // All types from 0 to 48 are asked and the accepted ones collected, so a dungeon that is
        // wrongly playable fails the comparison just as a missing one does.
        for (int type = 0; type <= 48; ++type) {
            if (hack.CanPlayDungeon(static_cast<std::uint8_t>(type))) dungeons.insert(type);
        }
        EXPECT_EQ(dungeons, c.dungeons);
        std::set<int> switches;
        // The switches are collected the same way over 0 to 14; the four variants must use exactly
        // the same three.
        for (int n = 0; n <= 14; ++n) {
            if (hack.UseSwitch(static_cast<hack::HackSwitch>(n))) switches.insert(n);
        }
        EXPECT_EQ(switches, (std::set<int>{7, 8, 11}));
        EXPECT_EQ(hack.IsHard(), c.hard);
        EXPECT_EQ(hack.IsEasy(), c.easy);
    }
}

// Item grade, monster grade and second monster grade by floor number.
TEST_F(SmpiCore, FloorGradesByVariant) {
    // The floors are the two edges of each grade band: 33 and 34, 66 and 67, 93 and 94, with 0 in
    // the lowest band and 9999 in the highest. Column k of the tables below belongs to floors[k].
    const std::uint16_t floors[] = {0, 33, 34, 66, 67, 93, 94, 9999};
    const Grades hard[] = {{20, 15, 10}, {20, 15, 10}, {20, 30, 10}, {20, 30, 10},
                           {30, 50, 30}, {30, 50, 30}, {50, 50, 50}, {50, 50, 50}};
    // Rows follow the Variant enum. Easy equals Normal up to floor 66 and then falls behind: at 67
    // its second monster grade is 15 against 20, and at 94 it expects {20, 30, 20} against {30,
    // 30, 30}.
    const Grades expected[kVariantCount][8] = {
        {{20, 10, 10}, {20, 10, 10}, {20, 20, 10}, {20, 20, 10}, {20, 30, 20}, {20, 30, 20}, {30, 30, 30}, {30, 30, 30}},
        {{20, 10, 10}, {20, 10, 10}, {20, 20, 10}, {20, 20, 10}, {20, 30, 15}, {20, 30, 15}, {20, 30, 20}, {20, 30, 20}},
        {hard[0], hard[1], hard[2], hard[3], hard[4], hard[5], hard[6], hard[7]},
        {hard[0], hard[1], hard[2], hard[3], hard[4], hard[5], hard[6], hard[7]},
    };
    for (int variant = kNormal; variant < kVariantCount; ++variant) {
        Normal& hack = SelectVariant(static_cast<Variant>(variant));
        for (std::size_t k = 0; k < std::size(floors); ++k) {
            SCOPED_TRACE(hack.GetHackName() + " floor " + std::to_string(floors[k]));
            HackPassTest::OnFloor(kDungeonType, floors[k]);
            Grades grades{};
            Run([&] { grades = {hack.GetItemFloorValue(), hack.GetMonsterFloorValue(), hack.GetMonsterFloorValue2()}; });
            EXPECT_EQ(grades, expected[variant][k]);
        }
    }
}

TEST_F(SmpiCore, InitRegistersTheListOfEachVariant) {
    using R = sim::ItemRegistration;
    // Builds the seven leading entries, of which only the first and the sixth differ between
    // variants. Easy swaps their kinds: Ototospear2 moves from 18 to 15, and its own branch takes
    // 18 where the others have Nemuri on 15.
    const auto head = [](const std::type_info& first, std::uint16_t firstKind, const std::type_info& sixth,
                         std::uint16_t sixthKind) {
        return std::vector<R>{{firstKind, first},
                              {38, typeid(items::OriginalItemWeaponGiga_head)},
                              {43, typeid(items::OriginalItemWeaponMegataurosu)},
                              {16, typeid(items::OriginalItemWeaponGod_fire)},
                              {42, typeid(items::OriginalItemWeaponGin2)},
                              {sixthKind, sixth},
                              {77, typeid(items::OriginalItemShieldGin2)}};
    };
    // Kinds 378 and 385 share the class OriginalItemStaffKiguni, so a class alone does not
    // identify an entry.
    const std::vector<R> rings{{112, typeid(items::OriginalItemRingBakufuu_yoke)},
                               {114, typeid(items::OriginalItemRingHonoo_yoke)},
                               {111, typeid(items::OriginalItemRingShirushi)},
                               {113, typeid(items::OriginalItemRingKaifuku)},
                               {124, typeid(items::OriginalItemRingBakuen_yoke)},
                               {375, typeid(items::OriginalItemStaffMahou)},
                               {378, typeid(items::OriginalItemStaffKiguni)},
                               {379, typeid(items::OriginalItemStaffYarisugo2)},
                               {380, typeid(items::OriginalItemStaffMemawashi)},
                               {381, typeid(items::OriginalItemStaffFukoutane)},
                               {382, typeid(items::OriginalItemStaffSuimin)},
                               {385, typeid(items::OriginalItemStaffKiguni)},
                               {383, typeid(items::OriginalItemStaffDamage)}};
    const std::vector<R> tail{{403, typeid(items::OriginalItemTsuboNormal)},
                              {405, typeid(items::OriginalItemTsuboKayaku)},
                              {146, typeid(items::OriginalItemOnigiriKatsuo)}};
    const auto join = [](std::vector<std::vector<R>> parts) {
        std::vector<R> all;
        for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
        return all;
    };
    const std::vector<R> normalHead =
        head(typeid(items::OriginalItemWeaponOtotospear2), 18, typeid(items::OriginalItemWeaponNemuri), 15);
    // Only three lists are given for four variants, and the one at k106F stays empty; the loop
    // below reads the list at kHard for both hard variants. Hard's two entries for kind 358 split
    // the floors at 66 and 67 without gap or overlap.
    const std::vector<R> lists[kVariantCount] = {
        join({normalHead, rings, tail}),
        join({head(typeid(items::OriginalItemWeaponOtotospear2), 15, typeid(Easy::OriginalItemWeaponSuijaku_smpie), 18),
              {{78, typeid(Easy::OriginalItemShieldSmpi_gurakan)}}, rings, tail}),
        join({normalHead, rings,
              {{358, typeid(items::OriginalItemStaffNormalIchishino), 1, 66},
               {358, typeid(items::OriginalItemStaffTakatobi), 67, 9999}},
              tail}),
    };
    // The class is held as std::type_index because std::type_info cannot be copied into a vector.
    struct TrapRow {
        std::uint16_t kind;
        std::type_index type;
        std::int32_t firstFloor, lastFloor;
        std::uint16_t dataValue;
    };
    const std::vector<TrapRow> plainTraps{{24, typeid(items::OriginalTrapNiseKaidan), 1, 9999, 100}};
    // The two entries for trap kind 10 adjoin at floors 50 and 51, so that just one of them covers
    // any floor from 1 to 9999.
    const std::vector<TrapRow> hardTraps{{10, typeid(items::OriginalTrapNormalTorabasami), 1, 50, 5},
                                         {10, typeid(SealTrap), 51, 9999, 5},
                                         {24, typeid(items::OriginalTrapNiseKaidan), 1, 9999, 100}};

    for (int variant = kNormal; variant < kVariantCount; ++variant) {
        const bool hard = variant >= kHard;
        Normal& hack = SelectVariant(static_cast<Variant>(variant));
        SCOPED_TRACE(hack.GetHackName());
        sim::ExpectItemRegistrations(hack, lists[hard ? kHard : variant]);
        for (const auto& entry : hack.OriginalItems()) {
            // The cast gives nullptr for other classes, so only the damage staff is checked here.
            // That it is present at all is covered by kind 383 in the expected list.
            if (const auto* damage = dynamic_cast<const items::OriginalItemStaffDamage*>(entry.item.get())) {
                EXPECT_EQ(damage->routineId, 4076);
                EXPECT_EQ(damage->damage, 100);
            }
        }
        const std::vector<TrapRow>& traps = hard ? hardTraps : plainTraps;
        // This must be an ASSERT: the loop below indexes the hack's list by the expected size and
        // would run past the end of a shorter one.
        ASSERT_EQ(hack.OriginalTraps().size(), traps.size());
        for (std::size_t k = 0; k < traps.size(); ++k) {
            const auto& set = hack.OriginalTraps()[k];
            EXPECT_EQ(set.trapKind, traps[k].kind);
            EXPECT_EQ(std::type_index(typeid(*set.trap)), traps[k].type);
            EXPECT_EQ(set.firstFloor, traps[k].firstFloor);
            EXPECT_EQ(set.lastFloor, traps[k].lastFloor);
            EXPECT_EQ(set.trap->trapDataValue, traps[k].dataValue);
        }
        if (hard) {
            EXPECT_EQ(dynamic_cast<const SealTrap&>(*hack.OriginalTraps()[1].trap).parameter, 255);
        }
        const auto& stairs = dynamic_cast<const items::OriginalTrapNiseKaidan&>(*hack.OriginalTraps().back().trap);
        // The fake stairs are last in both trap lists, so back() finds them for any variant. Only
        // the hard variants give them a function that chooses a kind.
        EXPECT_EQ(static_cast<bool>(stairs.kindChooser), hard);
    }
}

// Kind 358 and trap kind 10 change their class at floors 67 and 51.
TEST_F(SmpiCore, HardSwitchesStaffAndBearTrapByFloor) {
    Select<Hard>();
    const std::uint16_t ichishino = sim::ScriptRoutineOf<items::OriginalItemStaffNormalIchishino>();
    const std::uint16_t takatobi = sim::ScriptRoutineOf<items::OriginalItemStaffTakatobi>();
    // If both classes had the same routine, the checks below could not show that the staff
    // changed.
    ASSERT_NE(ichishino, takatobi);
    // Floors 66 and 67 are the last of one entry's range and the first of the next. Each needs its
    // own floor start, since the routine is read from the game's definition and not from the
    // hack's list.
    StartFloor(66);
    EXPECT_EQ(GameRoutineOf(358), ichishino);
    StartFloor(67);
    EXPECT_EQ(GameRoutineOf(358), takatobi);

    StartFloor(50);
    EXPECT_EQ(BearTrapName(), "トラバサミ");
    StartFloor(51);
    EXPECT_EQ(BearTrapName(), "封印バサミ");
}

// Up to floor 93 the fake stairs borrow nothing and draw nothing; from 94
// (and on floor 0) one of ten kinds by GetRandom % 10.
TEST_F(SmpiCore, HardFakeStairsBorrowAKindFromFloor94) {
    // Entry 2 of Hard's list is the fake stairs. Their chooser is copied out and called directly,
    // so no trap has to be sprung.
    const auto chooser =
        dynamic_cast<const items::OriginalTrapNiseKaidan&>(*Select<Hard>().OriginalTraps()[2].trap).kindChooser;
    struct Case {
        std::uint16_t floor;
        int draw;
        std::uint16_t kind;
        std::size_t left;
    };
    // Draw 15 gives 15 % 10 = 5 and expects kind 4, which shows the remainder at work. On floors 1
    // and 93 the kind is 0 and the scripted draw is left over. Floor 0 chooses as the deepest
    // floors do, although its grades are those of the lowest band.
    const Case cases[] = {{93, 0, 0, 1}, {1, 5, 0, 1}, {94, 0, 30, 0}, {94, 9, 20, 0},
                          {94, 15, 4, 0}, {9999, 7, 27, 0}, {0, 2, 29, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " draw " + std::to_string(c.draw));
        HackPassTest::OnFloor(kDungeonType, c.floor);
        std::uint16_t kind = 0;
        RunDrawing({c.draw}, [&] { kind = chooser(); });
        EXPECT_EQ(kind, c.kind);
        EXPECT_EQ(drawsLeft, c.left);
    }
}

// Hard's seal trap on a tick: nothing without a new turn; on a new turn the
// seal texts while the low byte of the hero's +400 counter is 0, else the
// bear trap with a value of one draw (51-93 and past 9999) or of the second
// of two (94-9999).
TEST_F(SmpiCore, SealTrapTickByTurnAndCounter) {
    SealTrap& trap = HardSealTrap();
    // The expected writes are recorded by calling the text writers directly; the cases then
    // compare them with what OnTick writes.
    const std::vector<Write> seal = Run([&] { trap.WriteFuuinbasamiTexts(); });
    // An empty list would equal that of a tick that does nothing, and the seal cases would prove
    // nothing.
    ASSERT_FALSE(seal.empty());
    const auto bear = [&](std::uint8_t value) {
        return Run([&] { items::OriginalTrapFuuinbasami::WriteTorabasamiTexts(value); });
    };
    struct Case {
        std::uint16_t floor;
        std::uint16_t counter;
        bool newTurn;
        std::vector<int> draws;
        std::vector<Write> expected;
        std::size_t left;
    };
    // With one draw the value is the draw plus 10: 4 gives 14 and 10 gives 20. With two, the
    // second decides: 20 gives 50 and 21 gives 30, as 30 plus the draw modulo 21 would. Counter
    // 0x0100 has a low byte of 0 and so still counts as 0. Unused draws show which path ran: floor
    // 10000 leaves its second one.
    const Case cases[] = {
        {60, 3, false, {4}, {}, 1},
        {60, 0, false, {}, {}, 0},
        {60, 0, true, {4}, seal, 1},
        {60, 0x0100, true, {4}, seal, 1},
        {60, 3, true, {4, 0}, bear(14), 1},
        {93, 1, true, {10}, bear(20), 0},
        {94, 1, true, {4, 20}, bear(50), 0},
        {9999, 1, true, {5, 21}, bear(30), 0},
        {10000, 1, true, {9, 21}, bear(19), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.floor) + " counter " + std::to_string(c.counter));
        game.Hero().Set(game::CharaRecord::kStatusCounters[0], c.counter);
        HackPassTest::OnFloor(kDungeonType, c.floor, 10);
        // OnTick is given turn 10 in each case, so the game's turn decides: left at 10 nothing is
        // new, set to 11 a new turn has begun.
        if (c.newTurn) SetTurns(11);
        EXPECT_EQ(RunDrawing(c.draws, [&] { trap.OnTick(10); }), c.expected);
        EXPECT_EQ(drawsLeft, c.left);
    }
}

// The two items of the Easy variant: their definitions entry by entry, and a
// new record of their kind after a floor start.
TEST_F(SmpiCore, EasyShieldAndBranchDefinitions) {
    // Reads the definition from the unchanged data, so that the expected words copied from other
    // kinds follow the resource and are not written out as numbers.
    const auto pristine = [](std::uint16_t kind) {
        return game::ItemDefinition(kind, game::DataSource::kPristine, game::DefinitionTexts::kSkip);
    };
    // The map keys are byte offsets into an item record: fields are 16-bit words, values 32-bit
    // words and texts strings.
    struct Case {
        std::uint16_t kind;
        std::function<std::unique_ptr<items::OriginalItem>()> make;
        std::int32_t sealCapacity;
        std::map<std::int32_t, std::uint16_t> fields;
        std::map<std::int32_t, std::int32_t> values;
        std::map<std::int32_t, std::string> texts;
    };
    // The shield takes one word from kind 72, the branch two from kind 36. The order of entries in
    // the literals does not matter, as std::map sorts them by offset.
    const Case cases[] = {
        {78,
         [] { return std::make_unique<Easy::OriginalItemShieldSmpi_gurakan>(); },
         6,
         {{346, 5}, {348, 5}, {350, 6}, {354, pristine(72).word36}, {444, 77}, {448, 1}, {450, 36}, {458, 4051},
          {462, 4070}},
         {{128, 15000}, {132, 7500}},
         {{236, "グランドカウンター"}, {260, "ぐらんどかうんたー"}, {284, "敵から受けたダメージを相手にはね返す。\n合成不可"}}},
        {18,
         [] { return std::make_unique<Easy::OriginalItemWeaponSuijaku_smpie>(); },
         0,
         {{346, 5}, {348, 1}, {350, 0}, {352, 3}, {354, pristine(36).word36}, {356, pristine(36).word40}, {358, 0},
          {444, 34}, {448, 1}, {450, 32}, {458, 4051}, {462, 4070}},
         {{128, 6000}, {132, 100}},
         {{260, "すいじゃくのえだ"}, {236, "衰弱の枝"}, {284, "かなり恐ろしい武器である。\n合成不可"}}},
    };
    Select<Easy>();
    StartFloor(5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto item = c.make();
        // SetItemInfo fills the maps compared below, so it has to run first. The item is a fresh
        // one, apart from the one the selected hack registered.
        item->SetItemInfo();
        EXPECT_EQ(item->sealCapacity, c.sealCapacity);
        EXPECT_EQ(item->keepSealCapacity, 0);
        EXPECT_EQ(item->recordFields, c.fields);
        EXPECT_EQ(item->values, c.values);
        EXPECT_EQ(item->texts, c.texts);
        EXPECT_TRUE(item->recordBytes.empty());
        EXPECT_TRUE(item->recordBits.empty());

        // The second half checks the game's side: a placed record of the kind must hold the same
        // entries after one pass.
        PlaceItem(c.kind);
        SetTurns(1);
        Pass();
        for (const auto& [offset, value] : c.fields) EXPECT_EQ(Mem().U16(game.Record(kRecord) + offset), value) << offset;
        for (const auto& [offset, value] : c.values) {
            // The expected value is signed but memory is read as unsigned, hence the cast.
            EXPECT_EQ(Mem().U32(game.Record(kRecord) + offset), static_cast<std::uint32_t>(value)) << offset;
        }
        const std::string& name = c.texts.at(236);
        // One byte more than the name is read to include its ending zero, which is checked on its
        // own. Of the three texts only this one is looked up in the record.
        const std::vector<std::uint8_t> written = Mem().Bytes(game.Record(kRecord) + 236, name.size() + 1);
        EXPECT_EQ(std::string(written.begin(), written.end() - 1), name);
        EXPECT_EQ(written.back(), 0);
    }
}

}  // namespace
