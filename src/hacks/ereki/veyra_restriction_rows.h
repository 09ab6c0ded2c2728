#pragma once

// VeyraRestriction's monster values: one row per enemy family, or per family
// and level, with the two floor bonuses drawn for each monster: c on the
// maximum HP of most rows, l on every attack. A level without a row keeps
// the game's values.

#include <cstdint>

#include "game/records/chara_records.h"
#include "hacks/common/keeper_rows.h"

namespace hacks::veyra_restriction_rows {

// The floor bonuses of one monster.
struct FloorBonuses {
    std::uint16_t hp = 0;
    std::uint16_t attack = 0;
};

enum class HpForm : std::uint8_t {
    kWithBonus,  // the row's value + c
    kFixed,      // the row's value alone
};

struct MonsterRow {
    std::uint16_t species;
    // kAnyLevel: every level.
    std::uint16_t level;
    HpForm hpForm;
    // Before the bonuses.
    game::CharaStatusValues base;

    // 16-bit sums, as the record holds them.
    constexpr game::CharaStatusValues With(FloorBonuses bonus) const {
        game::CharaStatusValues values = base;
        if (hpForm == HpForm::kWithBonus) values.maxHp = static_cast<std::uint16_t>(values.maxHp + bonus.hp);
        values.attack = static_cast<std::uint16_t>(values.attack + bonus.attack);
        return values;
    }
};

// Maximum HP c + hp, attack l + attack.
constexpr MonsterRow FloorHp(std::uint16_t species, std::uint16_t level, std::uint16_t hp, std::uint16_t attack,
                             std::uint16_t defence, std::uint16_t speed, std::uint16_t exp) {
    return {species, level, HpForm::kWithBonus, {hp, attack, defence, speed, exp}};
}
// Maximum HP hp, attack l + attack.
constexpr MonsterRow FixedHp(std::uint16_t species, std::uint16_t level, std::uint16_t hp, std::uint16_t attack,
                             std::uint16_t defence, std::uint16_t speed, std::uint16_t exp) {
    return {species, level, HpForm::kFixed, {hp, attack, defence, speed, exp}};
}

inline constexpr MonsterRow kMonsterRows[] = {
    FloorHp(73, 1, 500, 200, 50, 2, 0),  // 店主
    FloorHp(73, 2, 700, 300, 70, 2, 0),  // 店長
    FloorHp(73, 3, 900, 400, 90, 2, 0),  // 大店長
    FloorHp(74, kAnyLevel, 100, 50, 40, 4, 0),  // 番犬
    FloorHp(75, kAnyLevel, 150, 150, 40, 2, 0),  // 盗賊番 / 七天京の警備兵 / 八神楽の門番
    FloorHp(76, 1, 22, 0, 8, 2, 10),  // ガマラ
    FloorHp(76, 2, 50, 0, 15, 2, 50),  // ガマグッチ
    FloorHp(76, 3, 100, 40, 15, 2, 300),  // ガマゴン
    FloorHp(77, kAnyLevel, 32, 20, 13, 2, 200),  // くねくねハニー
    FloorHp(78, 1, 23, 11, 5, 2, 20),  // ゲイズ
    FloorHp(78, 2, 72, 32, 16, 2, 200),  // スーパーゲイズ
    FloorHp(78, 3, 100, 50, 25, 2, 2000),  // ハイパーゲイズ
    FloorHp(79, 1, 53, 22, 10, 2, 58),  // シューベル
    FloorHp(79, 2, 64, 28, 11, 2, 103),  // メンベルス
    FloorHp(79, 3, 200, 50, 15, 2, 1500),  // ベルトーベン
    FloorHp(80, 1, 95, 30, 2, 2, 120),  // タウロス
    FloorHp(80, 2, 120, 50, 5, 2, 450),  // ミノタウロス
    FloorHp(80, 3, 200, 100, 10, 2, 5000),  // メガタウロス
    FloorHp(81, 1, 70, 25, 8, 2, 80),  // デブータ
    FloorHp(81, 2, 75, 40, 12, 2, 800),  // デブーチョ
    FloorHp(81, 3, 130, 60, 15, 2, 2150),  // デブートン
    FloorHp(82, 1, 70, 35, 15, 2, 450),  // ドラゴン
    FloorHp(82, 2, 100, 50, 20, 2, 1200),  // スカイドラゴン
    FloorHp(82, 3, 300, 130, 30, 2, 9999),  // アークドラゴン
    FloorHp(83, 1, 25, 0, 6, 2, 12),  // ぬすっトド
    FloorHp(83, 2, 60, 0, 10, 2, 78),  // みどりトド
    FloorHp(83, 3, 80, 0, 8, 2, 200),  // アイアントド
    FloorHp(84, 1, 45, 28, 8, 2, 50),  // パコレプキン
    FloorHp(84, 2, 80, 45, 10, 2, 180),  // パコレプキーナ
    FloorHp(84, 3, 120, 60, 12, 2, 950),  // パコレプキング
    FloorHp(85, kAnyLevel, 20, 3, 5, 2, 14),  // ボウヤー
    FloorHp(86, kAnyLevel, 30, 5, 11, 2, 28),  // コドモ戦車
    FloorHp(87, 1, 40, 12, 15, 2, 150),  // オヤジ戦車
    FloorHp(87, 2, 80, 15, 11, 4, 800),  // イッテツ戦車
    FixedHp(88, 1, 5, 2, 2, 2, 2),  // マムル
    FixedHp(88, 2, 7, 3, 2, 2, 4),  // あなぐらマムル
    FixedHp(88, 3, 5, 50, 99, 2, 500),  // 洞窟マムル
    FixedHp(89, 1, 10, 50, 99, 2, 5000),  // しろがねマムル
    FixedHp(89, 2, 10, 70, 99, 4, 7777),  // おうごんマムル
    FloorHp(90, 1, 11, 7, 6, 2, 9),  // にぎりみならい
    FloorHp(90, 2, 24, 11, 10, 2, 25),  // にぎりへんげ
    FloorHp(90, 3, 68, 25, 15, 2, 108),  // にぎり親方
    FloorHp(90, 4, 120, 50, 15, 2, 1600),  // にぎりもとじめ
    FloorHp(92, 1, 50, 30, 15, 2, 95),  // エーテルデビル
    FloorHp(92, 2, 75, 45, 15, 4, 500),  // ファントムデビル
    FloorHp(92, 3, 100, 50, 20, 6, 1000),  // ミラージュデビル
    FloorHp(92, 4, 150, 60, 20, 6, 3600),  // アストラルデビル
    FloorHp(93, 1, 38, 20, 11, 2, 51),  // おばけ大根
    FloorHp(93, 2, 64, 23, 13, 2, 105),  // めまわし大根
    FloorHp(93, 3, 150, 45, 10, 2, 1500),  // ねむり大根
    FloorHp(96, 1, 35, 23, 10, 2, 30),  // 鬼面武者
    FloorHp(96, 2, 57, 26, 11, 2, 92),  // はんにゃ武者
    FloorHp(96, 3, 120, 35, 15, 2, 600),  // 将軍
    FixedHp(97, kAnyLevel, 4, 0, 0, 2, 10),  // ぼうれい武者
    FloorHp(98, 1, 65, 30, 12, 2, 95),  // とおせんりゅう
    FloorHp(98, 2, 77, 30, 15, 2, 160),  // ドラゴンヘッド
    FloorHp(98, 3, 110, 36, 10, 2, 500),  // スルードラゴン
    FloorHp(99, 1, 50, 21, 8, 2, 80),  // ノロージョ
    FloorHp(99, 2, 90, 36, 10, 2, 300),  // ノロージョの姉
    FloorHp(99, 3, 150, 40, 15, 2, 500),  // ノロージョの母
    FloorHp(100, 1, 58, 28, 8, 2, 65),  // 兵隊アリ
    FloorHp(100, 2, 90, 40, 10, 2, 650),  // 隊長アリ
    FloorHp(100, 3, 150, 50, 15, 4, 2450),  // 将軍アリ
    FloorHp(101, 1, 18, 10, 9, 2, 18),  // わらうポリゴン
    FloorHp(101, 2, 53, 22, 12, 2, 68),  // まわるポリゴン
    FloorHp(101, 3, 62, 30, 24, 2, 115),  // おどるポリゴン
    FloorHp(101, 4, 150, 40, 20, 2, 2800),  // うたうポリゴン
    FloorHp(102, 1, 60, 0, 15, 2, 50),  // ミドロ
    FloorHp(102, 2, 100, 0, 20, 2, 100),  // ゲドロ
    FloorHp(102, 3, 135, 0, 20, 2, 200),  // オドロ
    FloorHp(102, 4, 145, 0, 25, 2, 400),  // ドドロ
    FloorHp(103, 1, 6, 2, 3, 2, 3),  // チンタラ
    FloorHp(103, 2, 25, 14, 7, 2, 22),  // ちゅうチンタラ
    FloorHp(103, 3, 80, 35, 10, 2, 300),  // おおチンタラ
    FloorHp(104, 1, 16, 9, 8, 2, 12),  // カラス天狗
    FloorHp(104, 2, 50, 15, 10, 2, 60),  // ハヤブサ天狗
    FloorHp(104, 3, 100, 40, 15, 2, 300),  // イヌワシ天狗
    FloorHp(105, 1, 50, 31, 25, 2, 150),  // ダイキライ
    FloorHp(105, 2, 80, 30, 15, 2, 550),  // エレーキライ
    FloorHp(105, 3, 150, 50, 25, 2, 1200),  // チョーキライ
    FloorHp(106, 1, 33, 21, 11, 2, 35),  // ロケットイノシシ
    FloorHp(106, 2, 85, 35, 5, 2, 135),  // ジェットイノシシ
    FloorHp(106, 3, 150, 60, 20, 2, 800),  // ソニックイノシシ
    FloorHp(107, 1, 32, 19, 7, 2, 32),  // ひまガッパ
    FloorHp(107, 2, 49, 24, 7, 2, 120),  // いやすぎガッパ
    FloorHp(107, 3, 120, 35, 10, 2, 1500),  // たまらんガッパ
    FloorHp(108, 1, 40, 16, 12, 2, 42),  // 馬武者
    FloorHp(108, 2, 65, 27, 12, 2, 110),  // 荒馬ザムライ
    FloorHp(108, 3, 68, 25, 15, 4, 165),  // あばれ馬将軍
    FloorHp(108, 4, 200, 45, 12, 4, 3100),  // 乱れ馬王
    FloorHp(109, 1, 55, 20, 12, 2, 47),  // パ王
    FloorHp(109, 2, 108, 32, 5, 2, 155),  // パオパ王
    FloorHp(109, 3, 130, 48, 18, 2, 3500),  // パオパ王ーン
    FloorHp(110, 1, 62, 24, 10, 2, 80),  // バットカンガルー
    FloorHp(110, 2, 95, 32, 13, 2, 250),  // エビルカンガルー
    FloorHp(110, 3, 105, 37, 15, 2, 800),  // デビルカンガルー
    FloorHp(111, 1, 39, 24, 8, 2, 40),  // タイガーウッホ
    FloorHp(111, 2, 80, 35, 12, 2, 420),  // タイガーウホホ
    FloorHp(111, 3, 160, 50, 15, 2, 4200),  // タイガーウホーン
    FloorHp(112, 1, 14, 6, 5, 2, 8),  // しおいやん
    FloorHp(112, 2, 40, 20, 8, 2, 60),  // まじしおいやん
    FloorHp(112, 3, 88, 27, 12, 2, 127),  // しおやだん
    FloorHp(112, 4, 120, 58, 15, 2, 1200),  // しおかんべん
    FloorHp(113, 1, 55, 28, 13, 2, 80),  // ケンゴウ
    FloorHp(113, 2, 90, 40, 20, 2, 380),  // イアイ
    FloorHp(113, 3, 160, 70, 15, 2, 3800),  // シハン
    FloorHp(114, 1, 63, 30, 12, 2, 95),  // シャーガ
    FloorHp(114, 2, 86, 30, 15, 2, 300),  // ナシャーガ
    FloorHp(114, 3, 200, 55, 20, 2, 3500),  // ラシャーガ
    FloorHp(115, 1, 24, 15, 8, 2, 24),  // オトト兵
    FloorHp(115, 2, 35, 20, 12, 2, 50),  // オトト軍曹
    FloorHp(115, 3, 65, 26, 23, 2, 116),  // オトト大将
    FloorHp(115, 4, 98, 50, 18, 2, 1200),  // オトト元帥
    FloorHp(117, 1, 52, 23, 12, 2, 64),  // ボーンドラゴン
    FloorHp(117, 2, 80, 48, 20, 2, 800),  // スカルドラゴン
    FloorHp(117, 3, 100, 70, 35, 2, 3500),  // ガルムドラゴン
    FloorHp(118, 1, 75, 32, 8, 2, 200),  // アイアンヘッド
    FloorHp(118, 2, 110, 38, 13, 2, 400),  // チェインヘッド
    FloorHp(118, 3, 140, 80, 25, 2, 3150),  // ギガヘッド
    FloorHp(119, 1, 55, 20, 5, 2, 62),  // ムーロン
    FloorHp(119, 2, 80, 35, 10, 2, 120),  // イェンロン
    FloorHp(119, 3, 150, 40, 14, 2, 1500),  // シンロン
    FloorHp(120, 1, 36, 15, 16, 2, 66),  // ジャガン仮面
    FloorHp(120, 2, 70, 30, 17, 2, 99),  // ジャガー王子
    FloorHp(120, 3, 120, 45, 25, 2, 666),  // ジャガール王
    FloorHp(121, 1, 35, 17, 8, 2, 27),  // プルン
    FloorHp(121, 2, 43, 20, 11, 2, 63),  // プルリン
    FloorHp(121, 3, 120, 45, 15, 2, 800),  // プルンプリン
    FloorHp(122, 1, 10, 5, 4, 2, 5),  // うしわか丸
    FloorHp(122, 2, 41, 23, 13, 2, 48),  // クロウ丸
    FloorHp(122, 3, 60, 25, 15, 2, 90),  // ヨシツネ丸
    FloorHp(123, 1, 28, 10, 11, 2, 15),  // 怪盗ペリカン
    FloorHp(123, 2, 50, 20, 12, 2, 30),  // 怪盗ペリカン２世
    FloorHp(123, 3, 75, 20, 15, 4, 70),  // 怪盗ペリカン３世
    FloorHp(123, 4, 80, 30, 18, 4, 500),  // 怪盗ペリカン４世
    FloorHp(128, 1, 11, 5, 5, 2, 6),  // よせカエル
    FloorHp(128, 2, 43, 22, 10, 2, 55),  // すぐカエル
    FloorHp(128, 3, 82, 27, 12, 2, 121),  // いまカエル
    FloorHp(129, 1, 27, 20, 12, 2, 30),  // 影ぼうし
    FloorHp(129, 2, 50, 20, 15, 4, 120),  // 黒ぼうし
    FloorHp(129, 3, 100, 35, 18, 6, 2400),  // 闇ぼうし
    FloorHp(130, 1, 27, 20, 12, 2, 30),  // 影ぼうし
    FloorHp(130, 2, 50, 20, 15, 4, 120),  // 黒ぼうし
    FloorHp(130, 3, 100, 35, 18, 6, 2400),  // 闇ぼうし
    FloorHp(131, 1, 48, 25, 12, 2, 52),  // とげドラゴン
    FloorHp(131, 2, 150, 40, 15, 2, 700),  // アースニードル
    FloorHp(131, 3, 160, 50, 15, 2, 2080),  // サンダーランス
    FloorHp(132, 1, 48, 25, 12, 2, 52),  // とげドラゴン
    FloorHp(132, 2, 150, 40, 15, 2, 700),  // アースニードル
    FloorHp(132, 3, 160, 50, 15, 2, 2080),  // サンダーランス
};

}  // namespace hacks::veyra_restriction_rows
