// The QuarterHamabe chain's monsters on the floor: each unmarked monster
// renamed, coloured and sped up once by its type id and the floor, then
// marked; the Hard hack rolls its strong variants, QHFrightNight runs a
// second pass by the id the monster looks like and announces some arrivals.
// On a new turn each class's new-turn rules follow.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/monster.h"
#include "game/records/monster_index_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hacks/common/monster_rows.h"
#include "hacks/reproduce/quarter_hamabe.h"

// The first-visit tables in the rows' notation, keyed by monster type id:
// F is the current floor (0 counts as deeper than every band), FloorNumber
// the floor number; Special is the Hard hack's variant roll.
namespace hacks::monster_rows::quarter_hamabe_table {
namespace {

using game::CharaRecord;

// The level is half of a monster's id (family and level together), so a row that writes it changes
// which id later lookups find.
constexpr auto kLevel = CharaRecord::kLevel;
// Tested by the entry for 245 in QHFrightNight's second pass, which names the monster only while
// this word is 0.
constexpr auto kMimic = CharaRecord::kMimicKind;
// Rows for 174, 300 and 316 write this word, and none of the tables here tests it.
constexpr auto kCounter442 = CharaRecord::StatusCounterAt(442);
// The largest value a 16-bit word can hold.
constexpr std::uint16_t kCounterOff = 0xFFFF;

// The variant roll: 25 in 256 (13 for monster 281) unless the variant byte
// decided it; a variant keeps variant byte 1.
constexpr Token QuarterHamabeVariant(std::uint16_t threshold = 25) {
    // The same threshold fills all three arguments, so the roll has one chance whichever of them
    // applies: 25 in 256 is about 10 percent, 13 in 256 about 5.
    return Special(threshold, threshold, threshold);
}
// Belongs at the end of the variant's steps and before any Else(), so that a monster whose roll
// failed does not get the byte.
constexpr Token KeptVariant() { return B(CharaRecord::kTierByte498, 1); }

// Gitan 5000 for a holder, when a draw of 64 is 5 or more.
constexpr auto kGenNamaGitan = Steps(Draw(64).IfHolding(), HoldFlagged(566, 1, 5000).IfHolding().IfDrawn(5, 63));
// Both conditions must hold: the monster is a holder and the draw succeeds. With (2, 12) that is
// one holder in six, with (4, 14) two in seven.
constexpr Token FakeFoleyLoot(std::uint16_t chance, std::uint32_t range) {
    return HoldFlagged(162, 0).IfHolding().ChanceIn(chance, range);
}

// Entries the classes share.
// clang-format off
constexpr auto kGenNamaEntry = Steps(
    MonsterId(177), Row().F(90, 99), Speed(3), Colour(157), Named({"ゲンナマゲイズ+"}), kGenNamaGitan);
// Used by all three classes. There is no row for other floors, so a monster 186 met there gets no
// new name from this entry.
constexpr auto kDebugonEntry = Steps(MonsterId(186), Row().F(76, 99), Named({"デブーゴン+"}));
// For the Hard hack and QHFrightNight's second pass. The first class has its own entry for 195,
// with the same name but no colour.
constexpr auto kPakorepuGodEntry = Steps(MonsterId(195), Row().F(76, 99), Colour(129), Named({"パコレプゴッド+"}));
// A shallow-floor entry, unlike its neighbours: below floor 75 monster 199 gets nothing from it.
constexpr auto kGankoEntry = Steps(MonsterId(199), Row().F(1, 75), Named({"ガンコ戦車+"}));
// Writes the level together with name and colour, which suits a single pass. QHFrightNight splits
// the two: its first table writes the level, its second names both 215 and 216.
constexpr auto kMidareEntry = Steps(
    MonsterId(216), Row().F(90, 99), W(kLevel, 2), Colour(157), Named({"みだれ大根+"}));
// Shared by all three classes. Note the bands: 235 starts at floor 90, the other three at floor
// 76.
constexpr auto kDeepNameEntries = Steps(
    MonsterId(235), Row().F(90, 99), Colour(149), Named({"らんぶポリゴン+"}),
    MonsterId(239), Row().F(76, 99), Named({"チドロ+"}),
    MonsterId(242), Row().F(76, 99), Colour(180), Named({"特大チンタラ+"}),
    MonsterId(254), Row().F(76, 99), Named({"おてあげガッパ+"}));
// For 261 the banded row must stand before the plain one, as the first row that fits is taken:
// floor 80 gives colour 157, floor 30 falls through to 115. The first class uses just the deep row
// of 261.
constexpr auto kGaraEntries = Steps(
    MonsterId(259), Row(), Colour(115), Named({"ガラ魔道士+"}),
    MonsterId(260), Row(), Colour(115), Named({"ガラ中流魔道士+"}),
    MonsterId(261),
    Row().F(76, 99), Colour(157), Named({"ガラ貴族魔道士+"}),
    Row(),           Colour(115), Named({"ガラ上流魔道士+"}));
// Not for QHFrightNight, where this name belongs to id 278 and id 280 has another name and colour.
constexpr auto kGatherEntry = Steps(MonsterId(280), Row(), Colour(122), Named({"ギャザー+"}));
// The first class keeps its own entry for 288, which sets the name without the colour.
constexpr auto kDeathHeadEntry = Steps(MonsterId(288), Row().F(90, 99), Colour(159), Named({"デスヘッド+"}));
// Colour 141 is also the one the new-turn rule of 297 starts with. On floors 76-99 that rule gives
// 141 on floor turns 1-6 and 149 on turns 7-10, then repeats, so a change here should be matched
// there.
constexpr auto kFakeFoley3Entry = Steps(MonsterId(297), Row().F(76, 99), Colour(141), Named({"偽フォーリー3+"}));
// Changes no name or colour, so QHFrightNight can keep it in its first pass.
constexpr auto kCounterOffEntry = Steps(MonsterId(316), Row().F(76, 99), W(kCounter442, kCounterOff));
// The floors match those of the self-healing rule for 325 in the two classes that use this entry.
// QHFrightNight heals 325 on every floor and so names it on every floor, with rows of its own.
constexpr auto kHikikomuEntry = Steps(MonsterId(325), Row().F(76, 99), Colour(115), Named({"ひきこむゾウ+"}));
// The same two classes that use this entry also give 346 the loot rule on a new turn.
constexpr auto kBigThiefEntry = Steps(MonsterId(346), Row(), Named({"大物荒らし+"}));

// The plainest table: no variant rolls and no loot changes for 295 and 296. Ids do not mean the
// same monster in every class: 305 is a devil here but a rabbit in the Hard table, where the devil
// is 348. Check the id before moving an entry between tables.
constexpr auto kQuarterHamabeTable = Steps(
    kGenNamaEntry,
    MonsterId(183), Row().F(76, 99), Named({"エリガゴン+"}),
    kDebugonEntry,
    MonsterId(195), Row().F(76, 99), Named({"パコレプゴッド+"}),
    MonsterId(198), Row(), Speed(1),
    kGankoEntry,
    MonsterId(209), Row().F(76, 99), Colour(157), Named({"ンバルーン+"}), Speed(2),
    kMidareEntry,
    kDeepNameEntries,
    MonsterId(261), Row().F(76, 99), Colour(157), Named({"ガラ貴族魔道士+"}),
    MonsterId(267), Row().F(76, 99), Named({"タイガーウボッホ+"}),
    kGatherEntry,
    MonsterId(281),
    Row().F(76, 99), Colour(141), Named({"ヘルギャザー+"}),
    Row(),           Colour(126), Named({"キラーギャザー+"}),
    MonsterId(282), Row().F(76, 99), Colour(151), Named({"シャインバード+"}),
    MonsterId(288), Row().F(90, 99), Named({"デスヘッド+"}),
    MonsterId(297), Row().F(76, 99), Colour(141), Named({"偽フォーリー+"}),
    MonsterId(305),
    Row().F(1, 75), Named({"ひとくいデビル+"}),
    Row(),          Named({"しまぐいデビル+"}),
    kHikikomuEntry);

// Steps after a variant roll, up to Else() or the end of the row, belong to a successful roll. For
// 183 on floor 80 success gives new stats, colour 141 and the variant byte, and failure just the
// ordinary deep name. Where no Else() follows, as for 173, a failed roll changes nothing. Entry
// 209 goes by the floor number, not the current floor as most banded rows do.
constexpr auto kQuarterHamabeHardTable = Steps(
    MonsterId(173), Row(), QuarterHamabeVariant(),
    S(100, 60, 15, 2, 600), ApStar(254, 3), ApStar(171, 11), ApStar(254, 13), Colour(141), Named({"ガマドーン+"}),
    KeptVariant(),
    kGenNamaEntry,
    MonsterId(183), Row().F(76, 99), QuarterHamabeVariant(),
    S(300, 140, 10, 2, 7800), B(kByte480, 1), Colour(141), Named({"エリズガゴン+"}), KeptVariant(),
    Else(), Named({"エリガゴン+"}),
    kDebugonEntry,
    MonsterId(189), Row().F(76, 99), QuarterHamabeVariant(),
    S(800, 150, 30, 2, 14000), ApStar(255, 4), Colour(129), Named({"アビスドラゴン+"}), KeptVariant(),
    kPakorepuGodEntry,
    MonsterId(198),
    Row().F(1, 75), Speed(1),
    Row(),          Named({"ゴウジョウ戦車+"}),
    kGankoEntry,
    MonsterId(209),
    Row().FloorNumber(26, 50), Named({"ンドゥルー+"}), Speed(2),
    Row().FloorNumber(51, 75), Named({"ンバマ+"}), Speed(2),
    Row().FloorNumber(76, 99), Colour(157), Named({"ンバルーン+"}), Speed(2),
    kMidareEntry,
    MonsterId(228), Row(), QuarterHamabeVariant(),
    S(180, 75, 15, 2, 1700), Colour(129), Named({"ノロージョの婆+"}), KeptVariant(),
    kDeepNameEntries,
    kGaraEntries,
    MonsterId(267), Row().F(76, 99), Named({"タイガーウボッホ+"}),
    MonsterId(274), Row().F(76, 99), QuarterHamabeVariant(),
    S(350, 90, 30, 2, 6000), Colour(141), Named({"タツジン+"}), KeptVariant(),
    kGatherEntry,
    MonsterId(281),
    Row().F(76, 99), QuarterHamabeVariant(13),
    S(250, 155, 45, 2, 12000), Colour(159), Named({"フォールギャザー+"}), KeptVariant(),
    Else(), Colour(141), Named({"ヘルギャザー+"}),
    Row(), Colour(126), Named({"キラーギャザー+"}),
    MonsterId(282), Row().F(76, 99), Colour(150), Named({"シャインバード+"}),
    kDeathHeadEntry,
    MonsterId(295), Row().F(76, 99), Colour(141), Named({"偽フォーリー+"}), FakeFoleyLoot(2, 12),
    MonsterId(296), Row().F(76, 99), Colour(141), Named({"偽フォーリー2+"}), FakeFoleyLoot(4, 14),
    kFakeFoley3Entry,
    MonsterId(305, 306, 307), Row(), W(kLevel, 1), ApStar(178, 9), Colour(122), Named({"ドレッドラビ+"}),
    kCounterOffEntry,
    kHikikomuEntry,
    kBigThiefEntry,
    MonsterId(348),
    Row().F(1, 25),  Named({"ひとくいデビル+"}),
    Row().F(26, 50), Named({"むらくいデビル+"}),
    Row().F(51, 75), Named({"やまぐいデビル+"}),
    Row(),           Named({"しまぐいデビル+"}));

// Holds speeds, levels, counters, stars and loot, but no names or colours, since these depend on
// the look and belong to the second pass. The entries for 216 and for 326 to 328 write the level,
// so the second pass may see another id; its table lists 215 with 216 and all three rabbits for
// that reason.
constexpr auto kFrightNightFirstTable = Steps(
    MonsterId(168), Row(), Speed(8),
    MonsterId(174), Row(), Speed(8), W(kCounter442, kCounterOff),
    MonsterId(177), Row().F(90, 99), Speed(3), kGenNamaGitan,
    MonsterId(180), Row().F(76, 99), Speed(3),
    MonsterId(194), Row(), Speed(3),
    MonsterId(195), Row().F(90, 99), Speed(5),
    MonsterId(198), Row().F(1, 75), Speed(1),
    MonsterId(209), Row().FloorNumber(51, 99), Speed(2),
    MonsterId(213), Row().F(90, 99), Speed(7),
    MonsterId(216), Row().F(90, 99), W(kLevel, 2),
    MonsterId(290), Row(), Speed(3),
    MonsterId(291), Row(), Speed(8),
    MonsterId(294), Row().F(76, 99), Speed(3),
    MonsterId(295), Row().F(76, 99), FakeFoleyLoot(2, 12),
    MonsterId(296), Row().F(76, 99), FakeFoleyLoot(4, 14),
    MonsterId(300), Row().F(76, 99), W(kCounter442, kCounterOff),
    MonsterId(304), Row().F(76, 99), Speed(8),
    kCounterOffEntry,
    MonsterId(326, 327, 328), Row(), W(kLevel, 1), ApStar(178, 9));

// Names, colours and announcements only, chosen by the look, so a disguised monster is dressed as
// what it appears to be. The empty row of 198 matters: it takes floors 1-75, so that the deep name
// in the next row is not given there. For 334 and 348, Every() colours the monster on any floor
// before one of the banded rows picks the name.
constexpr auto kFrightNightSecondTable = Steps(
    MonsterId(173), Row().F(76, 99), Colour(141), Named({"ガマドーン+"}),
    MonsterId(174), Row(), Announce("くねくねハニー が現れた！"),
    MonsterId(177), Row().F(90, 99), Colour(157), Named({"ゲンナマゲイズ+"}),
    MonsterId(183),
    Row().F(76, 93), Named({"エリガゴン+"}),
    Row().F(94, 99), Colour(141), Named({"エリズガゴン+"}),
    kDebugonEntry,
    MonsterId(189), Row().F(76, 99), Colour(129), Named({"アビスドラゴン+"}),
    kPakorepuGodEntry,
    MonsterId(198),
    Row().F(1, 75),
    Row(), Named({"ゴウジョウ戦車+"}),
    kGankoEntry,
    MonsterId(209),
    Row().FloorNumber(26, 50), Named({"ンドゥルー+"}),
    Row().FloorNumber(51, 75), Named({"ンバマ+"}),
    Row().FloorNumber(76, 99), Colour(157), Named({"ンバルーン+"}),
    MonsterId(215, 216), Row().F(90, 99), Colour(157), Named({"みだれ大根+"}), Announce("みだれ大根 が現れた！"),
    MonsterId(228), Row().F(76, 99), Colour(129), Named({"ノロージョの婆+"}),
    kDeepNameEntries,
    MonsterId(245), Row().F(76, 99).IfWord(kMimic, 0), Named({"ホウオウ天狗+"}),
    kGaraEntries,
    MonsterId(267), Row().F(76, 99), Colour(159), Named({"タイガーウボッホ+"}),
    MonsterId(274), Row().F(76, 99), Colour(141), Named({"タツジン+"}),
    MonsterId(278), Row(), Colour(122), Named({"ギャザー+"}),
    MonsterId(279), Row(), Colour(126), Named({"キラーギャザー+"}),
    MonsterId(280), Row(), Colour(141), Named({"ヘルギャザー+"}),
    MonsterId(281), Row(), Colour(159), Named({"フォールギャザー+"}),
    MonsterId(282),
    Row().F(1, 75), Named({"ツインクルバード+"}),
    Row(),          Colour(150), Named({"シャインバード+"}),
    MonsterId(285), Row().F(76, 99), Named({"ガルムドラゴン2+"}), Announce("ガルムドラゴン2 が現れた！"),
    kDeathHeadEntry,
    MonsterId(294), Row().F(76, 99), Named({"ジャガール王2+"}), Announce("ジャガール王2 が現れた！"),
    MonsterId(295), Row().F(76, 99), Colour(141), Named({"偽フォーリー+"}),
    MonsterId(296), Row().F(76, 99), Colour(141), Named({"偽フォーリー2+"}),
    kFakeFoley3Entry,
    MonsterId(311), Row(), Announce("くのいち が現れた！"),
    MonsterId(323), Row(), Named({"すいだすゾウ+"}),
    MonsterId(324), Row(), Named({"とりこむゾウ+"}),
    MonsterId(325),
    Row().F(1, 75), Named({"くみこむゾウ+"}),
    Row(),          Colour(115), Named({"ひきこむゾウ+"}),
    MonsterId(326, 327, 328), Row(), Colour(122), Named({"ドレッドラビ+"}), Announce("ドレッドラビ が現れた！"),
    MonsterId(329), Row(), Announce("つむじかぜ が現れた！"),
    MonsterId(332), Row(), Announce("ラグーン が現れた！"),
    MonsterId(334),
    Every(), Colour(166),
    Row().F(1, 25),  Named({"ヤンぴー+"}),
    Row().F(26, 50), Named({"親衛ヤンぴー+"}),
    Row().F(51, 75), Named({"副総長ヤンぴー+"}),
    Row(),           Named({"総長ヤンぴー+"}),
    MonsterId(336), Row(), Announce("クーフク が現れた！"),
    MonsterId(338), Row(), Announce("サンジュ が現れた！"),
    MonsterId(342),
    Row().F(1, 25),  Named({"ひとくいデビル+"}), Announce("ひとくいデビル が現れた！"),
    Row().F(26, 50), Named({"むらくいデビル+"}), Announce("むらくいデビル が現れた！"),
    Row().F(51, 75), Named({"やまぐいデビル+"}), Announce("やまぐいデビル が現れた！"),
    Row(),           Named({"しまぐいデビル+"}), Announce("しまぐいデビル が現れた！"),
    MonsterId(344), Row(), Colour(159), Named({"テリブルカンガルー+"}), Announce("テリブルカンガルー が現れた！"),
    kBigThiefEntry,
    MonsterId(348),
    Every(), Colour(165),
    Row().F(1, 25),  Named({"ヒーポフ+"}),
    Row().F(26, 50), Named({"ホノオポフ+"}),
    Row().F(51, 75), Named({"カエンポフ+"}),
    Row(),           Named({"ゴオオポフ+"}),
    MonsterId(358), Row().F(90, 99), Named({"ゴッドマムル+"}), Announce("ゴッドマムル が現れた！"));
// clang-format on

}  // namespace

// Applied through QuarterHamabeRowsOf, by the monster's own id.
constexpr MonsterIdRowTable kQuarterHamabeRows{kQuarterHamabeTable};
// Handed to RunFirstVisit, not to QuarterHamabeRowsOf.
constexpr MonsterIdRowTable kQuarterHamabeHardRows{kQuarterHamabeHardTable};
// Looked up by the record's own id, and must run before the second table because it may write the
// level.
constexpr MonsterIdRowTable kFrightNightFirstRows{kFrightNightFirstTable};
// Looked up by the id of the look, read again once the first table is done.
constexpr MonsterIdRowTable kFrightNightSecondRows{kFrightNightSecondTable};

}  // namespace hacks::monster_rows::quarter_hamabe_table

namespace hacks {

// Named apart from the other files of the unity batch.
namespace quarter_hamabe_monsters {
namespace {

using game::CharaRecord;
using game::WriteBackMask;

// The floors of this tick's first visits.
monster_rows::Visit QuarterHamabeVisitFloors() {
    // Read from the snapshot at each call, so no floor is carried over from an earlier visit.
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Two separate values: F bands test the first, FloorNumber bands the second. The level is left
    // unset here; QuarterHamabeRowsOf fills it in.
    return {.currentFloor = snapshot.currentFloor, .floorNumber = snapshot.floorIndex};
}

// Takes a Monster, not a record, so one lookup serves both the record's own identity and its look.
std::uint32_t MonsterIdOf(const game::Monster& monster) {
    // The new-turn rules build their id with the same function from the record's species and
    // level, so both sides use one numbering.
    return game::MonsterIdOfFamilyLevel(monster.kind, monster.level);
}

// The rows of `table` by the id of `monster` (the record's own or its look).
WriteBackMask QuarterHamabeRowsOf(const monster_rows::MonsterIdRowTable& table, const game::Monster& monster,
                                  game::ObjView obj, game::ObjExtView ext, monster_rows::RowFamily& family) {
    // The floors come from the snapshot, while the level below depends on which identity the
    // caller passed.
    monster_rows::Visit visit = QuarterHamabeVisitFloors();
    // In QHFrightNight's second pass this is the level of the look, which need not be the record's
    // own.
    visit.level = monster.level;
    // The id picks the entry, but the steps write to obj and ext, so a lookup by the look still
    // changes the real record.
    return monster_rows::ApplyRowsOf(table, MonsterIdOf(monster), obj, ext, visit, family);
}

// QHFrightNight's arrivals go to its information window.
class FrightNightAnnouncements final : public monster_rows::MarkedStatus {
public:
    // Keeps a reference, so the message control must outlive this object. That holds for its one
    // use, a local made from the hack's own member.
    explicit FrightNightAnnouncements(hack::VeyraHackSubWindowMessageControl& messages) : messages_(messages) {}
    // Makes an owned string of the view before passing it on.
    void Announce(std::string_view text) override { messages_.AddMessage(std::string(text)); }

private:
    // Not owned.
    hack::VeyraHackSubWindowMessageControl& messages_;
};

}  // namespace
}  // namespace quarter_hamabe_monsters

// Two independent parts: the first visit, guarded by the name's mark, and the new-turn rules,
// guarded by the turn counter. Both can run in one call, for a monster first met as the turn
// changes.
VeyraHackQuarterHamabe::Mask VeyraHackQuarterHamabe::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                        GameAddress objAddress) {
    using namespace quarter_hamabe_monsters;
    // Gathers what each part wrote. It stays zero for a marked monster while the turn counter
    // stands still.
    Mask mask = 0;
    // Without this guard the rows would be applied again to monsters that already had their visit.
    if (game::IsCharaNameUnmarked(obj)) {
        // The plain status will do, as this table has no announcements.
        monster_rows::MarkedStatus status;
        // Assigned, not merged, because nothing has been written yet at this point.
        mask = QuarterHamabeRowsOf(monster_rows::quarter_hamabe_table::kQuarterHamabeRows, game::MonsterOfChara(obj),
                                   obj, ext, status);
        // The mark goes on after the rows, so that the next call skips this block.
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    // Outside the block above, so marked monsters get their turn rules too. It comes after the
    // rows, so a level written just now already counts in the id the rules look up.
    if (hack::TurnCounterChanged()) mask |= MonsterNewTurnRules(obj, ext, objAddress);
    return mask;
}

// Same shape as the first class, but with no test for the mark and no marking step here: the first
// visit as a whole is left to RunFirstVisit.
VeyraHackQuarterHamabeHard::Mask VeyraHackQuarterHamabeHard::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                                GameAddress objAddress) {
    using namespace quarter_hamabe_monsters;
    // A local for one call, so no state passes from one monster to the next.
    monster_rows::MarkedStatus status;
    // Gets the visit with the floors alone, the level still unset.
    Mask mask = monster_rows::RunFirstVisit(monster_rows::quarter_hamabe_table::kQuarterHamabeHardRows, obj, ext,
                                            QuarterHamabeVisitFloors(), status);
    // The turn rules add to the visit's mask, so neither part's changes are lost to the caller.
    if (hack::TurnCounterChanged()) mask |= MonsterNewTurnRules(obj, ext, objAddress);
    return mask;
}

// Two passes instead of one: the first changes how the monster plays, the second how it looks, and
// the mark follows both.
VeyraHackQHFrightNight::Mask VeyraHackQHFrightNight::ObjConvertMonster(ObjView obj, ObjExtView ext,
                                                                        GameAddress objAddress) {
    using namespace quarter_hamabe_monsters;
    Mask mask = 0;
    // One test covers both passes. Marking between them would not stop the second, but a monster
    // must not be marked before its rows are done.
    if (game::IsCharaNameUnmarked(obj)) {
        using monster_rows::quarter_hamabe_table::kFrightNightFirstRows;
        using monster_rows::quarter_hamabe_table::kFrightNightSecondRows;
        // One object serves both passes, though the announcing rows are all in the second table.
        FrightNightAnnouncements announcements(messageControl);
        // The monster is read from the record before any row has run, so its id is the one it
        // arrived with.
        mask = QuarterHamabeRowsOf(kFrightNightFirstRows, game::MonsterOfChara(obj), obj, ext, announcements);
        // The look after the first pass, which may have lowered the level.
        mask |= QuarterHamabeRowsOf(kFrightNightSecondRows, game::MonsterOfCharaLook(obj), obj, ext, announcements);
        // Also guards the announcements: a marked monster is not announced again.
        mask |= game::AppendCharaNameText(obj, "", true);
    }
    // The address matters in this class: the count of monsters 282 is reused while records come in
    // rising order within one turn, and taken anew otherwise. With two of them on floor 80, each
    // gets attack 10 * (2 + 6) = 80.
    if (hack::TurnCounterChanged()) mask |= MonsterNewTurnRules(obj, ext, objAddress);
    return mask;
}

}  // namespace hacks
