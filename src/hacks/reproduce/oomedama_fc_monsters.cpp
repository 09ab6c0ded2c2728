// OomedamaFC's monsters: the statuses of each floor start, the names, held
// items, speed and one-time rage of the monster hook, and the monster and
// house tables.

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "game/records/monster.h"
#include "game/records/obj_record.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/house_pop_support.h"
#include "hack/monster_pop_control.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/common/monster_status_edits.h"
#include "hacks/reproduce/oomedama_fc.h"

namespace hacks {

// Named apart from the other files of the unity batch.
namespace oomedama_fc_monsters {
namespace {

using game::CharaRecord;
using game::WriteBack;
using game::WriteBackMask;

// --- Statuses, in the status edits' notation.
namespace mse = monster_status_edits;
using mse::Built;
using mse::Copy;
using mse::DropItem;
using mse::Rec;
using mse::S;
using mse::Target;
using mse::W;
using mse::Words;

// Sleep +44, drop rate +45 and the wake bytes +46, +47.
constexpr mse::Edit OfcSleepDrop(std::uint8_t sleep, std::uint8_t rate, std::uint8_t wake46, std::uint8_t wake47) {
    // The four arguments land in consecutive bytes from +44, so their order is the record's
    // layout. OfcSleepDrop(255, 15, 255, 255) puts 255 at +44, 15 at +45 and 255 in both wake
    // bytes; swapping two arguments still compiles, because all four are plain bytes.
    return mse::Bytes(Rec::kSleep, {sleep, rate, wake46, wake47});
}
// Takes the full 16-bit value, so a row has to state every bit it wants in the word. 0x00C0 and
// 0x0040 differ in one bit, yet each row spells out its own complete word.
constexpr mse::Edit OfcWord28(std::uint16_t value) { return W(Rec::kWord28, value); }
constexpr mse::Edit OfcRoutine6(std::uint16_t value) { return W(Rec::kRoutine6, value); }
// Used by the rows of targets 171 and 172, which name their own value for the routine word at
// kRoutine18. The later rows from 348 on go through mse::Routine18() instead.
constexpr std::uint16_t kOfcRoutine18Gamara = 2349;
constexpr std::uint16_t kOfcRoutine24Metal = 2365;

// clang-format off
constexpr mse::Edit kOomedamaFCStatusEdits[] = {
    Target(142), S(35, 0, 11, 2, 0), Copy(Words::k2To12, 128), Copy(Words::k14, 128), Copy(Words::k16, 128),
    Target(166), S(500, 300, 35, 4, 5000), OfcRoutine6(0x0A03), OfcWord28(0x0140), mse::Drop(388, 31),
    Target(167), S(1000, 1200, 65506, 2, 7500), OfcRoutine6(0x0A03), OfcWord28(0x0240), mse::Drop(390, 15),
    Target(168), S(950, 30000, 35536, 8, 30000), OfcWord28(0x4040), mse::Drop(401, 31),
    Target(169), S(85, 80, 25, 4, 2000), mse::Look(311), OfcRoutine6(0x0A03), OfcWord28(0x0040),
                 OfcSleepDrop(255, 15, 255, 255), DropItem(0),
    Target(170), S(140, 200, 45, 2, 3500), Copy(Words::k2, 232), OfcRoutine6(0x0A03), OfcWord28(0x0040),
                 OfcSleepDrop(255, 23, 255, 255), DropItem(0),
    Target(171), S(43, 33, 2, 2, 40), Copy(Words::k2, 232), Copy(Words::k8To12, 200), Copy(Words::k14, 200),
                 Copy(Words::k16, 200), Copy(Words::k4, 219), Copy(Words::k0, 200),
                 W(Rec::kRoutine18, kOfcRoutine18Gamara), mse::GitanWords(), OfcWord28(0x00C0),
                 OfcSleepDrop(130, 0, 64, 128), DropItem(0), mse::LevelCount(2),
    Target(172), S(85, 35, 15, 4, 925), Copy(Words::k2To12, 268), Copy(Words::k14, 200), Copy(Words::k16, 176),
                 Copy(Words::k4, 219), Copy(Words::k0, 200),
                 W(Rec::kRoutine18, kOfcRoutine18Gamara), mse::GitanWords(), OfcWord28(0x00C0),
                 OfcSleepDrop(130, 3, 64, 128), DropItem(0),
    Target(184), S(85, 38, 28, 2, 70), Copy(Words::k2, 268), Copy(Words::k8To12, 268), Copy(Words::k16, 249),
                 OfcWord28(0x0040), mse::A2(38), OfcSleepDrop(204, 3, 128, 64), DropItem(0),
    Target(185), S(95, 53, 32, 2, 1800), Copy(Words::k2, 260), Copy(Words::k8To12, 260), Copy(Words::k16, 260),
                 OfcWord28(0x0040), mse::A2(53), OfcSleepDrop(204, 3, 128, 64), DropItem(0),
    Target(186), S(330, 67, 45, 2, 5500), Copy(Words::k2, 189), Copy(Words::k8To12, 189),
                 Copy(Words::k16To14, 297), Copy(Words::k16, 189),
                 OfcWord28(0x0040), mse::A2(67), OfcSleepDrop(32, 32, 128, 64), DropItem(30),
    Target(222), S(10, 33, 6, 2, 300), Copy(Words::k16To14, 175), OfcWord28(0x10C0),
                 OfcSleepDrop(255, 127, 255, 255), DropItem(203),
    Target(226), S(25, 21, 8, 2, 80), Copy(Words::k2To12, 282), Copy(Words::k14, 282), Copy(Words::k16, 282),
    Target(227), S(45, 36, 10, 2, 300), Copy(Words::k2, 289), Copy(Words::k8To12, 188), Copy(Words::k16, 188),
    Target(228), S(150, 68, 15, 2, 500),
    Target(240), S(6, 2, 3, 2, 3), OfcWord28(0x0040), OfcSleepDrop(230, 5, 128, 128), DropItem(574),
    Target(241), S(25, 14, 7, 2, 32), Copy(Words::k2, 260), Copy(Words::k8To12, 260), Copy(Words::k16, 260),
                 OfcWord28(0x0040), OfcSleepDrop(230, 5, 128, 128), DropItem(0),
    Target(242), S(60, 45, 18, 2, 450), Copy(Words::k16To14, 238), OfcWord28(0x0040),
                 OfcSleepDrop(54, 17, 128, 128), DropItem(599),
    Target(249), S(43, 22, 12, 2, 47), OfcWord28(0x0040), OfcSleepDrop(64, 64, 0, 64), DropItem(172),
    Target(250), S(85, 45, 10, 2, 200), Copy(Words::k16To14, 237), OfcWord28(0x0040),
                 OfcSleepDrop(128, 3, 0, 64), DropItem(0),
    Target(251), S(150, 60, 20, 2, 3300), Copy(Words::k16To14, 311), OfcWord28(0x0040),
                 OfcSleepDrop(128, 3, 0, 64), DropItem(0),
    Target(259), S(85, 20, 12, 2, 77), Copy(Words::k2, 268), Copy(Words::k8To12, 268), Copy(Words::k16, 292),
                 OfcWord28(0x0040), OfcSleepDrop(192, 8, 128, 204), DropItem(0),
    Target(260), S(108, 48, 5, 4, 1077), Copy(Words::k2, 197), Copy(Words::k8To12, 188), Copy(Words::k16, 188),
                 OfcWord28(0x0040), OfcSleepDrop(192, 1, 128, 204), DropItem(375),
    Target(261), S(130, 80, 22, 2, 4777), Copy(Words::k2, 197), OfcWord28(0x0040),
                 OfcSleepDrop(32, 1, 128, 204), DropItem(162),
    Target(265), S(39, 24, 8, 2, 40), Copy(Words::k2, 268), Copy(Words::k8To12, 268), Copy(Words::k16, 311),
                 OfcWord28(0x0040), OfcSleepDrop(255, 3, 128, 128), DropItem(0),
    Target(266), S(100, 45, 12, 2, 2000), Copy(Words::k2, 268), Copy(Words::k8To12, 268), Copy(Words::k16, 311),
                 OfcWord28(0x0040), OfcSleepDrop(255, 3, 128, 128), DropItem(0),
    Target(267), S(160, 67, 15, 2, 5200), Copy(Words::k2, 218), Copy(Words::k12, 222),
                 OfcWord28(0x0040), OfcSleepDrop(255, 3, 128, 128), DropItem(0),
    Target(298), S(11, 5, 4, 2, 10), Copy(Words::k2, 187), Copy(Words::k8To12, 187), Copy(Words::k16, 187),
                 OfcWord28(0x00C2), OfcSleepDrop(128, 3, 64, 180), DropItem(0),
    Target(299), S(41, 23, 13, 2, 58), Copy(Words::k2, 260), Copy(Words::k8To12, 260), Copy(Words::k16, 260),
                 OfcWord28(0x00C2), OfcSleepDrop(128, 3, 64, 180), DropItem(0),
    Target(300), S(60, 30, 15, 2, 150), Copy(Words::k2, 261), Copy(Words::k8To12, 261), Copy(Words::k16, 261),
                 OfcWord28(0x00C2), OfcSleepDrop(128, 3, 128, 64), DropItem(0),
    Built(314, 315, 315), S(63, 30, 17, 2, 155), OfcWord28(0x0140), OfcSleepDrop(128, 8, 255, 64), DropItem(0),
    Target(316), S(150, 85, 35, 4, 6500), OfcWord28(0x0140), OfcSleepDrop(128, 8, 255, 64), DropItem(0),
    Target(196), S(20, 3, 5, 2, 14), mse::Drop(218, 63),
    Target(197), S(30, 5, 11, 2, 62), mse::Drop(171, 31),
    Target(193), mse::B(Rec::kByte29, 0x84),
    Target(194), mse::B(Rec::kByte29, 0x84),
    Target(195), mse::B(Rec::kByte29, 0x84),
    Target(348), S(39, 15, 13, 2, 27), mse::Look(175), Copy(Words::k2To12, 175), Copy(Words::k14, 175),
                 Copy(Words::k16, 181), Copy(Words::k4, 200), mse::Routine18(), mse::GitanWords(), OfcWord28(0x0042),
                 OfcSleepDrop(63, 15, 125, 255), DropItem(157),
    Target(346), S(81, 40, 30, 2, 900), mse::Look(175, 2), Copy(Words::k2To12, 262), Copy(Words::k16To14, 181),
                 Copy(Words::k16, 262), Copy(Words::k4, 200), mse::Routine18(), mse::GitanWords(), OfcWord28(0x0242),
                 OfcSleepDrop(31, 15, 255, 255), DropItem(161),
    Target(334), S(46, 28, 22, 2, 200), Copy(Words::k2To12, 184), Copy(Words::k16, 184), Copy(Words::k4, 200),
                 OfcRoutine6(0x0A05), mse::Routine18(), mse::GitanWords(), OfcWord28(0x00C0),
                 OfcSleepDrop(255, 15, 255, 255), DropItem(157),
    Built(175, 177, 175), S(240, 62, 36, 3, 15000), Copy(Words::k2To12, 188), Copy(Words::k16, 188),
                 Copy(Words::k4, 200), mse::Routine18(), mse::GitanWords(), OfcWord28(0x4042),
                 OfcSleepDrop(0, 15, 125, 255), DropItem(176),
    Target(338), S(4, 20, 1023, 4, 1350), mse::Look(203), Copy(Words::k2To12, 171), Copy(Words::k16To14, 187),
                 Copy(Words::k16, 187), Copy(Words::k4, 222), OfcRoutine6(0x0A05), mse::Routine18(),
                 mse::GitanWords(), OfcWord28(0x4040), OfcSleepDrop(255, 31, 255, 255), DropItem(37),
    Target(332), S(5, 65, 1023, 4, 10050), mse::Look(236, 3), Copy(Words::k2To12, 171), Copy(Words::k16To14, 187),
                 Copy(Words::k16, 187), Copy(Words::k4, 222), OfcRoutine6(0x0A05), mse::Routine18(),
                 mse::GitanWords(), OfcWord28(0x4040), OfcSleepDrop(255, 31, 255, 255), DropItem(401),
    Built(190, 192, 190), S(46, 24, 8, 2, 84), mse::Look(4), Copy(Words::k2To12, 200), Copy(Words::k16To14, 276),
                 Copy(Words::k16, 200), Copy(Words::k4, 200), OfcRoutine6(0x0A05), mse::Routine18(),
                 mse::GitanWords(), W(Rec::kRoutine24, kOfcRoutine24Metal), OfcWord28(0x0040),
                 OfcSleepDrop(212, 63, 212, 212), DropItem(399),
};
// clang-format on
static_assert(mse::IsWellFormed(kOomedamaFCStatusEdits));

// --- Names, without the mark. Level 0: every level.
struct OfcMonsterName {
    // Rows are searched from the top and the first match wins, so a level 0 row placed above level
    // rows of the same kind would hide them.
    std::uint16_t kind;
    std::uint16_t level;
    std::string_view name;
    // Left empty, the monster's colour byte stays as it was. The kind 88, level 3 row is the one
    // that fills it, with kOfcKingSlimeColour.
    std::optional<std::uint8_t> colour{};
};
constexpr std::uint8_t kOfcKingSlimeColour = 182;

// clang-format off
constexpr OfcMonsterName kOomedamaFCMonsterNames[] = {
    {64, 0, "ホイミン"},
    {73, 1, "ポポロ"}, {73, 2, "トルネコ"}, {73, 3, "ネネ"},
    {74, 0, "ロレンス"},
    {75, 0, "スコット"},
    {76, 1, "キリキリバッタ"}, {76, 2, "メダパニバッタ"},
    {78, 0, "ピサロのてさき"},
    {80, 1, "サイおとこ"}, {80, 2, "ライノスソルジャー"}, {80, 3, "ライノスキング"},
    {81, 1, "アンクルホーン"}, {81, 2, "ブルデビル"}, {81, 3, "ヘルバトラー"},
    {82, 1, "グリーンドラゴン"}, {82, 2, "レッドドラゴン"}, {82, 3, "アンドレアル"},
    {83, 0, "アリーナ"},
    {84, 1, "かまいたち"}, {84, 2, "うずしおキング"}, {84, 3, "レッドサイクロン"},
    {85, 0, "リリパット"},
    {86, 0, "どくやずきん"},
    {88, 1, "スライム"}, {88, 2, "スライムベス"}, {88, 3, "キングスライム", kOfcKingSlimeColour},
    {93, 1, "ひとくいそう"}, {93, 2, "デビルプラント"}, {93, 3, "マンドレイク"},
    {94, 0, "ほのおのせんし"},
    {97, 0, "ブライ"},
    {98, 1, "とさかへび"}, {98, 2, "フルスネイカー"}, {98, 3, "ビットバイパー"},
    {99, 1, "ミネア"}, {99, 2, "マーニャ"}, {99, 3, "オーリン"},
    {103, 1, "ももんじゃ"}, {103, 2, "メイジももんじゃ"}, {103, 3, "ダックスビル"},
    {105, 1, "ばくだんいわ"},
    {106, 1, "あばれうしどり"}, {106, 2, "ブルホーク"}, {106, 3, "アークバッファロー"},
    {109, 1, "しりょうつかい"}, {109, 2, "ビビンバー"}, {109, 3, "ブラックマージ"},
    {111, 1, "とらおとこ"}, {111, 2, "とうだいタイガー"}, {111, 3, "ベンガル"},
    {114, 1, "アームライオン"}, {114, 2, "やつざきアニマル"}, {114, 3, "キングレオ"},
    {117, 1, "コドラ"}, {117, 2, "テラノザース"}, {117, 3, "はしりとかげ"},
    {118, 1, "オーガー"}, {118, 2, "てっきゅうまじん"},
    {119, 1, "ドラゴンバタフライ"}, {119, 2, "ドラゴニット"}, {119, 3, "フェアリードラゴン"},
    {122, 1, "みならいあくま"}, {122, 2, "ベビーマジシャン"}, {122, 3, "ひとつめピエロ"},
    {128, 1, "トドマン"}, {128, 2, "トドマン"}, {128, 3, "グレートオーラス"},
    {129, 1, "影ぼうし"}, {129, 2, "黒ぼうし"}, {129, 3, "闇ぼうし"},
    {137, 0, "はぐれメタル"},
    {139, 0, "おおにわとり"},
    {143, 0, "メタルスライム"},
    {151, 0, "スペクテット"},
    {153, 0, "おおめだま"},
};
// clang-format on

consteval bool OfcMonsterNamesFit() {
    // size() counts bytes, not characters, and a Japanese character takes more than one byte. The
    // test is >= so that a name of exactly kCharaNameMax bytes is refused too; one byte under the
    // limit still passes.
    for (const OfcMonsterName& row : kOomedamaFCMonsterNames)
        if (row.name.size() >= game::kCharaNameMax) return false;
    return true;
}
// Evaluated while compiling, so a row with too long a name stops the build and cannot reach
// SetCharaName.
static_assert(OfcMonsterNamesFit(), "a monster name leaves no room for the mark");

// The mimics answer the kind and level they show (+450, +452) while +450 is set.
game::Monster OfcNamedMonster(game::ConstObjView r) {
    const std::uint16_t kind = r[CharaRecord::kSpecies];
    // Both conditions count: a nonzero +450 on any other kind is ignored, and a 104 or 47 with
    // +450 at zero falls through to its own kind and level.
    if ((kind == 104 || kind == 47) && r[CharaRecord::kMimicKind] != 0) {
        return {r[CharaRecord::kMimicKind], r[CharaRecord::kMimicLevel]};
    }
    return {kind, r[CharaRecord::kLevel]};
}

// Picks the name by the monster shown, not by the real species. A kind 104 that shows kind 88 at
// level 3 gets that row's name and also its colour 182, so the disguise matches a real one.
void NameOomedamaFCMonster(game::ObjView r) {
    const game::Monster shown = OfcNamedMonster(r);
    const auto* row = std::ranges::find_if(kOomedamaFCMonsterNames, [&](const OfcMonsterName& name) {
        // Some kinds list fewer levels than others. Kind 105 has a row for level 1 alone, so at
        // level 2 the search runs on to the end of the table and finds nothing.
        return name.kind == shown.kind && (name.level == 0 || name.level == shown.level);
    });
    // Without a row, name and colour stay as they are. The caller still adds the mark, so such a
    // monster counts as visited as well.
    if (row == std::end(kOomedamaFCMonsterNames)) return;
    game::SetCharaName(r, row->name);
    if (row->colour) r.Set(CharaRecord::kByte497, *row->colour);
}

// --- Held items: kind and base number by level; the number gains 0 or 1.
struct OfcHeldItem {
    std::uint16_t kind;
    // The smaller of the two possible numbers. {388, 3} yields 3 or 4, {401, 1} yields 1 or 2.
    std::int32_t number;
};
// Indexed by level minus one, so the order of the entries is the order of the levels: level 2
// takes {390, 2}.
constexpr OfcHeldItem kOfcKind73HeldItems[] = {{388, 3}, {390, 2}, {401, 1}};
constexpr OfcHeldItem kOfcMetalHeldItem{401, 1};

// A held item is replaced; none is given.
void ReplaceOfcHeldItem(game::ObjView r, const OfcHeldItem& item) {
    // An address of zero means the monster holds nothing. Leaving here comes before the random
    // draw, so an empty-handed monster uses up no random number.
    if (game::GetCharaHeldItemAddress(r).Value() == 0) return;
    const std::int32_t number = item.number + static_cast<std::int32_t>(game::GetRandomBelow(2));
    game::SetCharaHeldItemKind(item.kind, 0, number, 0, r);
}

// An absolute speed, set once at the first visit. The rage later works on whatever speed the
// monster has by then.
constexpr std::int16_t kOfcSlowSpeed = 3;
constexpr std::uint8_t kOfcPairFlag = 0x01;

// Metal kinds 137 and 143.
WriteBackMask PairOfcMetal(game::ObjView r) {
    // Or-ing keeps the other bits of the byte; a plain assignment would clear flags that do not
    // belong to the pair.
    r.Set(CharaRecord::kFlagByte103, static_cast<std::uint8_t>(r[CharaRecord::kFlagByte103] | kOfcPairFlag));
    r.Set(CharaRecord::kPairByte148, std::uint8_t{1});
    r.Set(CharaRecord::kPairByte504, std::uint8_t{2});
    // The pair bytes have a mask bit of their own, apart from kMainFields. The caller has to pass
    // it on, or these three edits are not reported for writing back.
    return WriteBack::kPairBytes;
}

// The first visit: held items, speed and pairs by kind.
WriteBackMask FirstVisitOfcMonster(game::ObjView r) {
    // Works on the real species, unlike the naming, so a mimic gets no speed or item of the kind
    // it shows. A returned 0 does not mean that nothing changed: ObjConvertMonster adds
    // kMainFields for every first visit.
    const std::uint16_t kind = r[CharaRecord::kSpecies];
    const std::uint16_t level = r[CharaRecord::kLevel];
    switch (kind) {
        case 64: return WriteBack::kMainFields;
        case 73:
            if (level == 2) game::SetCharaSpeed(r, kOfcSlowSpeed);
            // Guards the index below. Level 0 would read in front of the table and level 4 behind
            // it; both keep the item they hold. Taking the bound from the table's size lets a new
            // entry extend the range by itself.
            if (level >= 1 && level <= std::size(kOfcKind73HeldItems)) {
                ReplaceOfcHeldItem(r, kOfcKind73HeldItems[level - 1]);
            }
            return 0;
        case 78:
        case 97: game::SetCharaSpeed(r, kOfcSlowSpeed); return 0;
        case 81:
            if (level == 3) game::SetCharaSpeed(r, kOfcSlowSpeed);
            return 0;
        case 137: {
            // Kept in a variable because the item replacement that follows returns no mask. Kind
            // 143 gets the same pair bytes but keeps its item.
            const WriteBackMask mask = PairOfcMetal(r);
            ReplaceOfcHeldItem(r, kOfcMetalHeldItem);
            return mask;
        }
        case 143: return PairOfcMetal(r);
        default: return 0;
    }
}

// Kind 73 with +60 = 4 at levels 2 and 3 takes routine 3338.
constexpr std::uint8_t kOfcRoutineState = 4;
constexpr std::uint16_t kOfcKind73Routine = 3338;
// Applied at level 3 only; level 2 changes its routine and defence but keeps its look.
constexpr int kOfcKind73Look = 232;
WriteBackMask SetOfcKind73Routine(game::ObjView r) {
    // Called on every conversion and not just the first visit, since +60 can reach 4 later in the
    // monster's life. Until then the function returns 0 and touches nothing.
    if (r[CharaRecord::kSpecies] != 73 || r[CharaRecord::kByte60] != kOfcRoutineState) return 0;
    const std::uint16_t level = r[CharaRecord::kLevel];
    // The routine word doubles as the done marker. Once it holds 3338 the edits are not repeated;
    // should something else change it while +60 is still 4, they are applied again.
    if ((level != 2 && level != 3) || r[CharaRecord::kRoutineWord478] == kOfcKind73Routine) return 0;
    r.Set(CharaRecord::kRoutineWord478, kOfcKind73Routine);
    if (level == 2) {
        // 0xFFE2 is 65506, the bit pattern of -30 in a signed 16-bit number. Target 167 of the
        // status table carries the same 65506.
        r.Set(CharaRecord::kDefence, std::uint16_t{0xFFE2});
    } else {
        // 0x8AD0 is 35536, or -30000 when read as signed 16 bits, and appears as 35536 in the
        // status row of target 168. A change to one of them should be weighed against the other.
        r.Set(CharaRecord::kDefence, std::uint16_t{0x8AD0});
        game::ApplyMonsterToChara(r, kOfcKind73Look, game::CharaChangeMode::kRoutine466);
    }
    return WriteBack::kMainFields;
}

// --- The rage at a third of max HP, once, and word +480 on new turns.
constexpr game::ObjField<std::uint8_t> kOfcByte480{480};
// The same offset as kOfcByte480, seen as two bytes. The byte view serves the test and the word
// view the write.
constexpr game::ObjField<std::uint16_t> kOfcWord480{480};
// The low byte of kOfcWord480Value, 0x0A05. With the low byte stored first, it is what the byte
// view at +480 reads after the word is written, so the two constants must change together.
constexpr std::uint8_t kOfcWord480Low = 5;
constexpr std::uint16_t kOfcWord480Value = 0x0A05;
constexpr std::uint8_t kOfcRageMoveBit = 0x02;
constexpr std::uint16_t kOfcRageAnger = 50;
constexpr int kOfcRageSpeedAdd = 2;
constexpr int kOfcRageSpeedMax = 8;
constexpr int kOfcRageLook = 197;

constexpr bool IsOfcFamily(std::uint16_t kind, std::uint16_t first, std::uint16_t last) {
    // Both ends belong to the range: (kind, 73, 132) accepts 73 and 132 themselves.
    return kind >= first && kind <= last;
}
// These kinds still rage, with speed, anger and the rest; only the HP step is skipped for them.
constexpr bool NeverHeals(std::uint16_t kind) { return kind == 89 || kind == 97 || kind == 137 || kind == 143; }

// The HP the rage gives on the current floor.
std::uint16_t OfcRageHeal(std::uint16_t floor) {
    // Floors 21 to 89 give 30 and floors 90 to 99 give 60. Floors 1 to 20 and those past 99 give
    // 0, which leaves the HP unchanged while the rest of the rage still happens.
    if (floor >= 21 && floor <= 89) return 30;
    if (floor >= 90 && floor <= 99) return 60;
    return 0;
}

WriteBackMask RageOfcMonster(game::ObjView r) {
    const std::uint16_t hp = r[CharaRecord::kHp];
    const std::uint16_t maxHp = r[CharaRecord::kMaxHp];
    // The division drops the remainder: with 100 max HP the limit is 33, so 33 rages and 34 does
    // not, and with a max HP under 3 the limit is 0 and no rage comes. A sealed monster is merely
    // put off, because the tier byte is still unset and a later turn can pass the test.
    if (r[CharaRecord::kTierByte498] != 0 || hp == 0 || hp > maxHp / 3 || r[CharaRecord::kSealedCounter] != 0) {
        return 0;
    }
    const std::uint16_t kind = r[CharaRecord::kSpecies];
    // Makes the rage a one-time event. Healing above a third and dropping below it again does not
    // start a second one, as the first test above now fails.
    r.Set(CharaRecord::kTierByte498, std::uint8_t{1});
    game::AddCharaSpeed(r, kOfcRageSpeedAdd, kOfcRageSpeedMax);
    r.Set(CharaRecord::kDefence, std::uint16_t{0});
    // Adds one bit and leaves the others in the move byte as they were.
    r.Set(CharaRecord::kMove1, static_cast<std::uint8_t>(r[CharaRecord::kMove1] | kOfcRageMoveBit));
    r.Set(CharaRecord::kAngerCounter, kOfcRageAnger);
    if (!NeverHeals(kind)) {
        // Added in 32 bits so that the sum cannot wrap, then capped at max HP. With 40 max HP and
        // 13 left, floor 50 gives 43, stored as 40; with 300 max HP and 100 left, floor 95 gives
        // 160.
        const std::uint32_t healed = hp + std::uint32_t{OfcRageHeal(game::TheGameSnapshot().currentFloor)};
        r.Set(CharaRecord::kHp, static_cast<std::uint16_t>(std::min<std::uint32_t>(healed, maxHp)));
    }
    // Kind 81 at level 1 is the one case whose look changes with the rage. It tests the species
    // read before any edit.
    if (kind == 81 && r[CharaRecord::kLevel] == 1) {
        game::ApplyMonsterToChara(r, kOfcRageLook, game::CharaChangeMode::kRoutine466);
    }
    return WriteBack::kMainFields;
}

// Exceptions to the word +480 rule: kinds 89 and 128 at every level, kind 81 at level 3 and kind
// 111 at level 2. They can still rage.
constexpr bool KeepsOfcWord480(std::uint16_t kind, std::uint16_t level) {
    return (kind == 81 && level == 3) || (kind == 111 && level == 2) || kind == 89 || kind == 128;
}

WriteBackMask OfcTurnRules(game::ObjView r) {
    const std::uint16_t kind = r[CharaRecord::kSpecies];
    // A boss of any kind passes, as do kinds 73 to 132. Kinds 137 and 143 lie outside that range,
    // so they get past here only as bosses.
    if (!IsOfcFamily(kind, 73, 132) && !game::IsBossChara(r)) return 0;
    WriteBackMask mask = RageOfcMonster(r);
    // Narrower than the test above: kinds 73 to 75 and bosses beyond 132 can rage but keep their
    // word. It does not depend on the rage having happened. Only the low byte is compared, so a
    // word that ends in 05 with another high byte is left alone.
    if (IsOfcFamily(kind, 76, 132) && r[kOfcByte480] != kOfcWord480Low &&
        !KeepsOfcWord480(kind, r[CharaRecord::kLevel])) {
        r.Set(kOfcWord480, kOfcWord480Value);
        mask |= WriteBack::kMainFields;
    }
    return mask;
}

// --- Monster table: steps in order, each removing first, then appending.
enum class OfcPopRemoval : std::uint8_t { kNone, kFloor8, kKind, kType };
// The removal decides how id is read: as a kind for kKind, as a type number for kType, and not at
// all for kFloor8. Rows may be empty, as in the kind 96 step, which then only removes.
struct OfcMonsterPopStep {
    OfcPopRemoval removal;
    std::uint16_t id;
    std::span<const MonsterPopRow> rows{};
};
// Serves as both first and last floor of the removal, so that one floor is cleared and its
// neighbours keep their monsters.
constexpr std::uint16_t kOfcSharedFloor = 8;

// clang-format off
constexpr MonsterPopRow kOfcGamaraRows[] = {
    {171, 9, 17, 10},
    {172, 31, 35, 5}, {172, 39, 40, 5}, {172, 44, 46, 5}, {172, 50, 52, 5},
};
// Appended once kind 78 has been removed, so these rows do not add to the default ones of that
// kind.
constexpr MonsterPopRow kOfcPisaroRows[] = {
    {176, 50, 65, 1}, {176, 66, 75, 2}, {176, 75, 86, 4}, {176, 87, 94, 6}, {176, 95, 97, 10}, {176, 98, 98, 20},
    {176, 99, 99, 40},
    {196, 8, 8, 10},
};
// Holds rows for two types, which is why 249 is removed in a step of its own before the step for
// 250 appends them. Removing 249 afterwards would take its new rows out again.
constexpr MonsterPopRow kOfcRows249And250[] = {
    {249, 5, 7, 10}, {249, 8, 8, 20}, {249, 9, 11, 4},
    {250, 22, 30, 10},
};
constexpr MonsterPopRow kOfcRows301[] = {{301, 7, 9, 10}};
constexpr MonsterPopRow kOfcLastRows[] = {
    {315, 9, 16, 10},
    {316, 61, 75, 5}, {316, 76, 99, 10},
    {338, 1, 7, 2}, {338, 8, 8, 5},
    {332, 8, 8, 1}, {332, 21, 30, 1}, {332, 47, 47, 3},
    {348, 2, 7, 3}, {348, 8, 10, 10},
    {334, 12, 18, 10},
    {346, 11, 18, 1}, {346, 22, 22, 1}, {346, 23, 26, 5}, {346, 27, 30, 10}, {346, 31, 46, 4}, {346, 50, 75, 2},
    {346, 75, 99, 8},
    {191, 5, 6, 3}, {191, 8, 8, 10},
};
// The order matters. Floor 8 is cleared first because later steps append rows for it, such as
// {196, 8, 8, 10} and {249, 8, 8, 20}; clearing it last would wipe them. Likewise, a new removal
// at the end could strike rows appended by the steps before it.
constexpr OfcMonsterPopStep kOomedamaFCMonsterPopSteps[] = {
    {OfcPopRemoval::kFloor8, 0},
    {OfcPopRemoval::kKind, 96},
    {OfcPopRemoval::kKind, 76, kOfcGamaraRows},
    {OfcPopRemoval::kKind, 78, kOfcPisaroRows},
    {OfcPopRemoval::kType, 249},
    {OfcPopRemoval::kType, 250, kOfcRows249And250},
    {OfcPopRemoval::kType, 301, kOfcRows301},
    {OfcPopRemoval::kKind, 128, kOfcLastRows},
};
// clang-format on

void RunOfcMonsterPopStep(hack::MonsterPopControl& monsters, const OfcMonsterPopStep& step) {
    // The two Monster constructors are chosen on purpose: Monster(id, 0) names a kind with level
    // 0, while the single int names a type. Passing an id through the wrong one would select a
    // different monster, with no error from the compiler.
    switch (step.removal) {
        case OfcPopRemoval::kFloor8: monsters.RemoveFromFloor(kOfcSharedFloor, kOfcSharedFloor, game::Monster()); break;
        case OfcPopRemoval::kKind: monsters.Remove(game::Monster(step.id, 0)); break;
        case OfcPopRemoval::kType: monsters.Remove(game::Monster(int{step.id})); break;
        case OfcPopRemoval::kNone: break;
    }
    // Runs after the switch for every removal, so a step with kNone would simply append its rows.
    AppendMonsterRows(monsters, step.rows);
}

// --- Houses: edits of the dungeon's own lists, in order.
enum class OfcHouseOp : std::uint8_t { kRemove, kAdd };
// The floors matter for kAdd alone; a kRemove edit takes the type out of the house kind without
// looking at them. An add that names no floors, like type 334 in kind 7, runs from floor 1 to
// kLastFloorOfAll.
struct OfcHouseEdit {
    OfcHouseOp op;
    int supportKind;
    std::uint16_t type;
    std::uint16_t firstFloor = 1;
    std::uint16_t lastFloor = hack::kLastFloorOfAll;
};
// Shared by all added house monsters; the edits have no field for a weight of their own.
constexpr std::uint16_t kOfcHouseWeight = 20;
constexpr int kOfcFirstHouseKind = 1;
// Together with kOfcFirstHouseKind this bounds the reset. Every house kind in the edits (1, 4, 7
// and 8) lies inside it; an edit for a kind outside would not be emptied beforehand and could pile
// up on a repeated call.
constexpr int kOfcLastHouseKind = 8;

// clang-format off
constexpr OfcHouseEdit kOomedamaFCHouseEdits[] = {
    {OfcHouseOp::kRemove, 1, 222},
    {OfcHouseOp::kRemove, 4, 175}, {OfcHouseOp::kRemove, 4, 177},
    {OfcHouseOp::kAdd, 4, 348}, {OfcHouseOp::kAdd, 4, 346},
    {OfcHouseOp::kRemove, 7, 184}, {OfcHouseOp::kRemove, 7, 185}, {OfcHouseOp::kRemove, 7, 186},
    {OfcHouseOp::kAdd, 7, 334},
    {OfcHouseOp::kRemove, 8, 262},
    {OfcHouseOp::kAdd, 8, 262, 1, 10}, {OfcHouseOp::kAdd, 8, 262, 19, 21}, {OfcHouseOp::kAdd, 8, 262, 47, 49},
};
// clang-format on

}  // namespace
}  // namespace oomedama_fc_monsters

// Hands the whole table to the shared runner, so a status is changed in the table and not here. In
// the table, the edits belong to the Target or Built entry that precedes them, so moving one past
// the next such entry moves it to another monster.
void VeyraHackOomedamaFC::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, oomedama_fc_monsters::kOomedamaFCStatusEdits);
}

// The returned mask tells which fields need writing back, so each step's result is or-ed in and
// none may be dropped. The name mark separates the one-time edits from those repeated on later
// conversions.
VeyraHackOomedamaFC::Mask VeyraHackOomedamaFC::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    using namespace oomedama_fc_monsters;
    Mask mask = 0;
    if (game::IsCharaNameUnmarked(obj)) {
        mask |= FirstVisitOfcMonster(obj);
        // Must come before the mark is appended. Setting the name afterwards would replace the
        // marked text, and the monster would pass as unmarked at the next conversion, with its
        // first-visit edits run and its held item drawn again.
        NameOomedamaFCMonster(obj);
        // Adds kMainFields without a condition, which covers the name as well as the speed changes
        // for which FirstVisitOfcMonster returns 0.
        mask |= game::AppendCharaNameText(obj, "", true) | WriteBack::kMainFields;
    }
    mask |= SetOfcKind73Routine(obj);
    // Tested after the first-visit edits, so a monster first met on a new turn already has its
    // starting speed when the rage looks at it. Between turns the rules are skipped.
    if (hack::TurnCounterChanged()) mask |= OfcTurnRules(obj);
    return mask;
}

void VeyraHackOomedamaFC::SetMonsterPopControlData() {
    using namespace oomedama_fc_monsters;
    // Loads the defaults that the steps then cut and extend; run the other way round, the removals
    // would miss the default rows.
    SetMonsterPopDataDefault(monsterPop);
    for (const OfcMonsterPopStep& step : kOomedamaFCMonsterPopSteps) RunOfcMonsterPopStep(monsterPop, step);
}

void VeyraHackOomedamaFC::SetMonsterHousePopData() {
    using namespace oomedama_fc_monsters;
    // Emptied first: a return to the dungeon type does not add the lists twice.
    ResetHousePopKinds(housePop, kOfcFirstHouseKind, kOfcLastHouseKind);
    // The edits below need the dungeon's own lists in place, because a removal can only take out
    // what has been loaded.
    housePop.LoadDefault(game::TheGameSnapshot().dungeonType);
    // Follows the table from top to bottom. Type 262 in house kind 8 relies on that: it is removed
    // first, then added back for floors 1 to 10, 19 to 21 and 47 to 49. With the removal last,
    // none of the three would remain.
    for (const OfcHouseEdit& edit : kOomedamaFCHouseEdits) {
        // The int form builds the monster from its type number, as in the kType step of the
        // monster table; the edits hold no kind and level pairs.
        const game::Monster monster(int{edit.type});
        if (edit.op == OfcHouseOp::kRemove) {
            housePop.RemoveFromKind(edit.supportKind, monster);
        } else {
            housePop.AddOnFloorsWithPopNum(edit.supportKind, edit.firstFloor, edit.lastFloor, kOfcHouseWeight,
                                           monster);
        }
    }
}

}  // namespace hacks
