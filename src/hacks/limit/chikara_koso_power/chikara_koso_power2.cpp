// ChikaraKosoPower2: the family's drop with two more, and its 58 item
// changes: weak kinds as ちからの種, weapons, shields and bracelets as
// stronger ones.

#include "hacks/limit/chikara_koso_power/chikara_koso_power2.h"

#include <cstdint>
#include <iterator>

#include "hacks/common/floor_start_bodies.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_power.h"
#include "hacks/limit/chikara_koso_power/chikara_koso_rows.h"

namespace hacks {

namespace chikara_koso_rows {

// After the family's ミノタウロス.
constexpr RatedDrop kPurunDrops[] = {
    {295, kStrengthSeed, 128},  // プルン
    {296, 180, 84},             // プルリン, よくきき草
};

// In this order: a kind that a later pair changes again ends as that
// pair's target (カタナ as どうたぬき, 長巻 and １ツ目殺し as カタナ).
constexpr ItemPopRow kPower2Edits[] = {
    ToStrengthSeed(1),    // こんぼう
    ToStrengthSeed(170),  // 超不幸の種
    ToStrengthSeed(182),  // 物忘れの草
    ToStrengthSeed(178),  // 雑草
    ToStrengthSeed(173),  // 毒草
    ToStrengthSeed(174),  // 混乱草
    ToStrengthSeed(175),  // 睡眠草
    ToStrengthSeed(179),  // キグニ族の種
    ToStrengthSeed(181),  // 火炎草
    ToStrengthSeed(210),  // 壺われずの巻物
    ToStrengthSeed(221),  // ワナけしの巻物
    ToStrengthSeed(217),  // 水びたしの巻物
    ToStrengthSeed(222),  // 必中の巻物
    ToStrengthSeed(223),  // 困った巻物
    ToStrengthSeed(224),  // 火種の巻物
    Change(165, kLifeGrass),  // 胃縮小の種
    Change(160, kLifeGrass),  // ドラゴン草
    Change(75, 158),          // どんぶりの盾 -> 弟切草
    Change(129, 130),         // 木の矢 -> 鉄の矢
    // Weapons.
    Change(22, 32),  // ヤリ -> 車輪のやいば
    Change(39, 26),  // 木づち -> 如意棒
    Change(34, 37),  // 背水の剣 -> 鉄扇
    Change(19, 28),  // 使い捨ての剣 -> 金の剣
    Change(31, 14),  // マリンスラッシャー -> ドレインバスター
    Change(25, 12),  // モーニングスター -> 妖刀かまいたち
    Change(20, 7),   // ぶっとびハンマー -> 成仏のカマ
    Change(10, 7),   // 必中の剣
    Change(24, 7),   // 三日月刀
    Change(3, 5),    // カタナ -> どうたぬき
    Change(27, 6),   // ガマラのムチ -> 剛剣マンジカブラ
    Change(29, 6),   // 鍛えた木刀
    Change(40, 4),   // かつおぶし -> ドラゴンキラー
    Change(17, 4),   // にぎりへんげの剣
    Change(2, 3),    // 長巻 -> カタナ
    Change(13, 3),   // １ツ目殺し
    // Shields.
    Change(61, 67),  // 矛の盾 -> 金の盾
    Change(48, 66),  // 鉄甲の盾 -> うろこの盾
    Change(57, 56),  // 使い捨ての盾 -> 獣王の盾
    Change(66, 55),  // うろこの盾 -> みやびやかな盾
    Change(59, 54),  // トドの盾 -> 見切りの盾
    Change(58, 53),  // 地雷ナバリの盾 -> やまびこの盾
    Change(68, 52),  // おまつりの盾 -> 重装の盾
    Change(51, 50),  // バトルカウンター -> 風魔の盾
    Change(64, 49),  // ガマラの盾 -> ドラゴンシールド
    Change(65, 49),  // しあわせの盾
    Change(45, 49),  // 皮の盾
    Change(46, 48),  // 青銅甲の盾 -> 鉄甲の盾
    Change(71, 47),  // ゴムバンの盾 -> 鍛えた木の盾
    // Bracelets.
    Change(90, 109),   // 混乱よけの腕輪 -> ねがいの腕輪
    Change(100, 108),  // まもりの腕輪 -> 身代わりの腕輪
    Change(107, 105),  // ドレインよけの腕輪 -> たかとびの腕輪
    Change(82, 103),   // 値切の腕輪 -> パコレプキンの腕輪
    Change(98, 103),   // いやしの腕輪
    Change(85, 103),   // 痛恨の腕輪
    Change(87, 99),    // 遠投の腕輪 -> とうぞくの腕輪
    Change(95, 84),    // 百発百中の腕輪 -> 会心の腕輪
    Change(101, 84),   // ねむらずの腕輪
    Change(94, 81),    // まがりの腕輪 -> 通過の腕輪
};
static_assert(std::size(kPower2Edits) == 58);

}  // namespace chikara_koso_rows

void VeyraHackChikaraKosoPower2::Cds1MonsterStatus() {
    SetMinotaurDrop(monsterStatus);
    ChangeDrops(monsterStatus, chikara_koso_rows::kPurunDrops);
}

void VeyraHackChikaraKosoPower2::SetItemPopControlData() {
    SetItemPopDataEdited(itemPop, chikara_koso_rows::kPower2Edits);
}

}  // namespace hacks
