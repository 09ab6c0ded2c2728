#include "hacks/synthesis/variety_mix.h"

#include <array>
#include <cstdint>
#include <iterator>
#include <vector>

#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/synthesis/synthesis_recipes.h"

namespace hacks {

namespace variety_mix_rows {

using game::TokushuGouseiRow;

using Seals = std::array<std::uint16_t, 3>;
constexpr TokushuGouseiRow Row(std::uint32_t flags, std::uint16_t material, Seals weapon, Seals shield) {
    return {flags, material, weapon, shield, 0};
}
// The containers a row applies in.
constexpr TokushuGouseiRow InBoth(std::uint16_t material, Seals weapon, Seals shield) {
    return Row(TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kInPots, material, weapon, shield);
}
constexpr TokushuGouseiRow Held(std::uint16_t material, Seals weapon, Seals shield) {
    return Row(TokushuGouseiRow::kInMonsters, material, weapon, shield);
}
constexpr TokushuGouseiRow InPot(std::uint16_t material, Seals weapon, Seals shield) {
    return Row(TokushuGouseiRow::kInPots, material, weapon, shield);
}
constexpr TokushuGouseiRow HeldExtraSlot(std::uint16_t material) {
    // An id above the seal ids adds nothing: the row only raises the capacity.
    constexpr std::uint16_t kNoSeal = 153;
    return Row(TokushuGouseiRow::kInMonsters | TokushuGouseiRow::kExtraSlot, material, {kNoSeal}, {kNoSeal});
}
// A gitan pile whose amount lies in the band.
constexpr TokushuGouseiRow Gitan(std::uint32_t band, Seals weapon, Seals shield) {
    TokushuGouseiRow row = InBoth(game::ItemKind::kGitanPile, weapon, shield);
    row.flags |= band;
    return row;
}

// clang-format off
constexpr TokushuGouseiRow kSynthesisRows[] = {
    InBoth(40, {}, {80}),             // かつおぶし
    InBoth(22, {25, 25}, {}),         // ヤリ
    InBoth(61, {}, {25, 72}),         // 矛の盾
    InBoth(86, {47}, {67}),           // 呪いよけの腕輪
    InBoth(83, {11}, {62}),           // サビよけの腕輪
    InBoth(96, {40}, {}),             // ちからの腕輪
    InBoth(99, {13}, {60}),           // とうぞくの腕輪
    InBoth(98, {39, 39, 39}, {83, 83, 83}),  // いやしの腕輪
    InBoth(106, {5}, {90}),           // よくみえの腕輪
    InBoth(107, {8}, {66}),           // ドレインよけの腕輪
    InBoth(84, {3, 2}, {}),           // 会心の腕輪
    InBoth(85, {}, {78, 77}),         // 痛恨の腕輪
    InBoth(81, {}, {94}),             // 通過の腕輪
    InBoth(100, {35}, {84}),          // まもりの腕輪
    InBoth(103, {52, 6}, {}),         // パコレプキンの腕輪
    InBoth(89, {52, 5}, {94, 90}),    // 透視の腕輪
    InBoth(91, {10}, {71}),           // ハラヘラズの腕輪
    InBoth(92, {}, {59, 59}),         // ハラヘリの腕輪
    InBoth(88, {44}, {88}),           // しあわせの腕輪
    InBoth(95, {50}, {92}),           // 百発百中の腕輪
    InBoth(90, {}, {53}),             // 混乱よけの腕輪
    InBoth(95, {52}, {}),             // 百発百中の腕輪: the row above always applies first
    InBoth(97, {}, {56, 54}),         // うけながしの腕輪
    InBoth(104, {49}, {91}),          // 必着の腕輪
    InBoth(108, {45}, {84}),          // 身代わりの腕輪
    InBoth(105, {29}, {}),            // たかとびの腕輪
    Held(175, {46}, {89}),            // 睡眠草
    Held(179, {1}, {56}),             // キグニ族の種
    Held(164, {}, {55}),              // 胃拡張の種
    Held(165, {}, {59}),              // 胃縮小の種
    Held(159, {5}, {90}),             // めぐすり草
    Held(161, {24}, {78}),            // 無敵草
    Held(182, {48, 34}, {}),          // 物忘れの草
    InPot(160, {7}, {61}),            // ドラゴン草
    Held(168, {8}, {}),               // くねくね草
    Held(224, {37}, {81}),            // 火種の巻物
    Held(208, {37, 37}, {81, 81}),    // 炎上の巻物
    Held(217, {19}, {}),              // 水びたしの巻物
    Held(213, {}, {74}),              // はりつけの巻物
    Held(222, {2}, {}),               // 必中の巻物
    Held(198, {}, {73}),              // モンスターハウスの巻物
    Held(220, {}, {76}),              // いかずちの巻物
    Held(209, {32}, {}),              // ゾワゾワの巻物
    Held(221, {17}, {95}),            // ワナけしの巻物
    HeldExtraSlot(215),               // 白紙の巻物
    Held(359, {}, {56}),              // 痛み分けの杖
    Held(353, {43}, {87}),            // しあわせの杖
    Held(372, {23}, {58}),            // ばくだんの杖
    Held(354, {41}, {85}),            // 不幸の杖
    Held(368, {1}, {}),               // トンネルの杖
    Held(365, {37, 37, 37}, {81, 81, 81}),  // 火ばしらの杖
    Held(367, {39, 38}, {83, 82}),    // 回復の杖
    Held(366, {}, {76}),              // いかずちの杖
    Held(371, {30}, {}),              // 転ばぬ先の杖
    Held(361, {}, {59}),              // 鈍足の杖
    Held(399, {19}, {}),              // 水がめ
    Held(393, {41}, {85}),            // 弱化の壺
    Held(401, {47}, {67}),            // 祝福の壺
    Held(391, {48}, {90}),            // 識別の壺
    Held(400, {13}, {69}),            // 換金の壺
    InBoth(129, {17}, {}),            // 木の矢
    InBoth(132, {3}, {}),             // 会心の矢
    InBoth(133, {4}, {}),             // かまいたちの矢
    InBoth(145, {37, 38}, {58}),      // 大砲の弾
    InPot(154, {37, 51}, {81, 93}),   // 焼きおにぎり
    InPot(149, {51, 51}, {93, 93}),   // 巨大なおにぎり
    InBoth(569, {45}, {84}),          // ンドゥバ
    Gitan(TokushuGouseiRow::kGitanBelow5000, {13}, {69}),
    Gitan(TokushuGouseiRow::kGitan5000To9999, {52}, {94}),
    Gitan(TokushuGouseiRow::kGitanFrom10000, {12}, {63}),
};
// clang-format on
static_assert(std::size(kSynthesisRows) == 70);

// Three seals 50 make 剛剣マンジカブラ with seal 11, three seals 92 風魔の盾 with seal 62.
namespace sr = synthesis_recipes;
constexpr sr::Recipe kWeaponRecipes[] = {{sr::Seal(50, 3), {sr::ChangeKind(6), sr::AddSeal(11)}}};
constexpr sr::Recipe kShieldRecipes[] = {{sr::Seal(92, 3), {sr::ChangeKind(50), sr::AddSeal(62)}}};
constexpr sr::RecipeTable kRecipes{kWeaponRecipes, kShieldRecipes, sr::RecipeFinish::kSealsThenIdentified};

// A new synthesis pot's free slots, drawn uniformly.
constexpr std::array<std::int32_t, 7> kPotSlots{3, 3, 4, 4, 5, 5, 6};

// The Perikan families, and the monster that may wear their look.
constexpr std::uint16_t kPerikan = 123;
constexpr std::uint16_t kPerikanTwin = 66;
constexpr std::uint16_t kMimic = 104;
// A changed Perikan's speed by level, from level 1.
constexpr std::array<std::int16_t, 4> kPerikanSpeeds{3, 4, 5, 6};

// Dungeon type 16 places the Perikans in fixed floor bands.
constexpr std::uint8_t kBandDungeon = game::kDungeonUraHakuja;
constexpr MonsterPopRow kPerikanBands[] = {
    {301, 7, 9, 6},   {302, 12, 16, 6}, {303, 20, 24, 6}, {304, 47, 49, 20},
    {304, 61, 65, 6}, {304, 76, 86, 6}, {304, 93, 99, 4},
};

}  // namespace variety_mix_rows

VeyraHackVarietyMix::Mask VeyraHackVarietyMix::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    namespace rows = variety_mix_rows;
    using game::ItemRecord;
    if (obj[ItemRecord::kKind] == game::ItemKind::kSynthesisPot &&
        game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        game::SetItemNumber(obj, rows::kPotSlots[game::GetRandomBelow(rows::kPotSlots.size())]);
        return game::WriteBack::kWholeRecord;
    }
    return synthesis_recipes::ApplyRecipes(obj, objAddress, rows::kRecipes) ? game::WriteBack::kWholeRecord : 0;
}

VeyraHackVarietyMix::Mask VeyraHackVarietyMix::ObjConvertMonster(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = variety_mix_rows;
    using game::CharaRecord;
    if (!game::IsCharaChanged(obj)) return 0;
    const std::uint16_t species = obj[CharaRecord::kSpecies];
    std::uint16_t level = 0;
    if (species == rows::kPerikan || species == rows::kPerikanTwin) {
        level = obj[CharaRecord::kLevel];
    } else if (species == rows::kMimic && obj[CharaRecord::kMimicKind] == rows::kPerikan) {
        level = obj[CharaRecord::kMimicLevel];
    } else {
        return 0;
    }
    if (level >= 1 && level <= rows::kPerikanSpeeds.size()) game::SetCharaSpeed(obj, rows::kPerikanSpeeds[level - 1u]);
    return game::WriteBack::kMainFields;
}

void VeyraHackVarietyMix::SetMonsterPopControlData() {
    namespace rows = variety_mix_rows;
    ResetAndEnable(monsterPop);
    if (game::TheGameSnapshot().dungeonType != rows::kBandDungeon) return;
    monsterPop.LoadDefault(rows::kBandDungeon);
    monsterPop.Remove(game::Monster(rows::kPerikan, 0));
    AppendMonsterRows(monsterPop, rows::kPerikanBands);
}

void VeyraHackVarietyMix::InitTokushuGouseiTable() {
    namespace rows = variety_mix_rows;
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<game::TokushuGouseiRow>(std::begin(rows::kSynthesisRows), std::end(rows::kSynthesisRows)));
}

}  // namespace hacks
