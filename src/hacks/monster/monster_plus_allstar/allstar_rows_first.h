/*
 * Holds, as compile-time data, the monster edits that RunStatusWork in allstar_status.cpp carries
 * out from top to bottom. A Row, Step or Levels token starts an entry, and the tokens after it, up
 * to the next such token, belong to that entry. Within a row, floor marks open a variant and the
 * edits behind them apply when that variant is chosen. Since the list is read strictly in order,
 * moving an entry also moves the moment at which its work is done relative to the steps around it.
 */
#pragma once

// The order of work from id 166 to id 235, with the steps and level
// families among those rows. Each row is its id with the game's name of the
// kind, then its floor variants, one per line.

#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status {

// Neighbouring marks share one variant: in Row(175), floors 1-20, 31-40, 51-60 and 66-96 take the
// first status, while floor 25 or 97 takes Otherwise. Edits run in written order, so there the
// Word edits must follow CopyRoutine(k2To12), which would overwrite words 8 and 12. A RunStep
// belongs to its variant, whereas a Step between rows runs on any floor. Row(217) has no edits and
// is registered just as loaded. Ids 209 and 218 have no Row; Levels entries stand in their places.
inline constexpr Token kAllstarWorkFirst[] = {
    Row(166),  // 店主
        Status(500, 200, 50, 2, 5000),
    Row(167),  // 店長
        Status(700, 500, 70, 4, 10000),
    Row(168),  // 大店長
        Status(900, 700, 90, 6, 30000),
    Row(169),  // 番犬
        Status(200, 100, 40, 4, 10),
    Row(170),  // 盗賊番
        Status(300, 250, 40, 2, 100),
    Row(171),  // ガマラ
        Status(40, 10, 8, 2, 5),
    Row(172),  // ガマグッチ
        Status(100, 23, 15, 2, 100),
    Row(173),  // ガマゴン
        Floors(1, 80), Status(200, 30, 20, 2, 800),
        Otherwise(), Name("ガマドーン", 141), Status(300, 55, 40, 6, 1300), CopyRoutine(Copy::k8To12, 254),
            CopyRoutine(Copy::k16To14, 171), CopyRoutine(Copy::k16, 254), Sleep(255, 255, 255),
    Step(1),
    Row(174),  // くねくねハニー
        Floors(1, 25), Status(55, 20, 13, 2, 35), RunStep(kStepOfRow174), Drop(0, 20),
        Floors(26, 50), Name("なよなよハニー", 120), Status(85, 42, 22, 2, 1200), RunStep(kStepOfRow174),
            Drop(0, 20), Sleep(0, 0, 255),
        Floors(51, 75), Name("くたくたハニー", 143), Status(160, 60, 24, 2, 4000), RunStep(kStepOfRow174),
            Drop(0, 20), Sleep(0, 255, 255),
        Otherwise(), Name("しわしわハニー", 122), Status(200, 120, 26, 2, 6000), RunStep(kStepOfRow174),
            Drop(0, 20), Sleep(255, 255, 255),
    Row(175),  // ゲイズ
        Floors(1, 20), Floors(31, 40), Floors(51, 60), Floors(66, 96), Status(30, 26, 9, 2, 20),
        Otherwise(), Name("ヒャクメ", 156), Status(80, 27, 16, 2, 155), CopyRoutine(Copy::k2To12, 268),
            Word(8, 3474), Word(12, 3296), Word(16, 2859), Drop(0, 5), Sleep(230, 128, 128),
    Row(176),  // スーパーゲイズ
        Floors(1, 20), Floors(31, 40), Floors(51, 60), Floors(66, 96), Status(100, 40, 16, 2, 600),
        Otherwise(), Name("大ヒャクメ", 124), Status(100, 35, 21, 2, 800), Word(2, 2623), Word(8, 2631),
            Word(12, 2653), Word(16, 2904), Drop(0, 5), Sleep(230, 128, 128),
    Row(177),  // ハイパーゲイズ
        Floors(1, 20), Floors(31, 40), Floors(51, 60), Floors(66, 80), Status(200, 55, 25, 2, 4000),
        Floors(21, 30), Floors(41, 50), Floors(61, 65), Name("ヒャクメ魔人", 124), Word(2, 2623), Word(8, 2631),
            Word(12, 2653), Word(16, 2904), Drop(0, 5), Status(130, 60, 28, 2, 2980), Sleep(230, 128, 128),
        Floors(81, 96), Name("ゲンナマゲイズ", 156), Status(220, 75, 33, 3, 4700), Hook(1), Sleep(255, 255, 255),
            CounterCap(),
        Otherwise(), Name("ヒャクメ魔王", 160), Status(650, 80, 35, 2, 3620), Word(2, 2623), Word(8, 2631),
            Word(12, 2653), Word(16, 2904), Drop(0, 63), Sleep(255, 255, 255),
    Step(2),
    Step(3),
    Step(4),
    Step(5),
    Step(6),
    Row(178),  // シューベル
        Status(53, 22, 10, 2, 43),
    Row(179),  // メンベルス
        Status(70, 54, 11, 2, 300),
    Row(180),  // ベルトーベン
        Floors(1, 80), Status(200, 80, 15, 2, 1600),
        Otherwise(), Name("ショーパン", 144), Status(300, 106, 20, 2, 2200), Word(16, 3034), Sleep(255, 255, 255),
    Step(7),
    Row(181),  // タウロス
        Status(95, 35, 3, 2, 450),
    Row(182),  // ミノタウロス
        Status(120, 55, 5, 2, 1200),
    Row(183),  // メガタウロス
        Floors(1, 80), Status(200, 110, 10, 2, 5000),
        Otherwise(), Name("ギガタウロス", 124), Status(500, 150, 35, 2, 7000), Sleep(255, 255, 255),
    Row(184),  // デブータ
        Status2(50, 20, 15, 8, 2, 50), Drop(142, 20),
    Row(185),  // デブーチョ
        Status2(99, 50, 42, 12, 2, 840), Drop(142, 20),
    Row(186),  // デブートン
        Floors(1, 80), Status2(160, 70, 63, 15, 2, 2000), Drop(142, 20),
        Otherwise(), Name("デブーゴン", 123), Status2(280, 90, 100, 30, 2, 4000), CopyRoutine(Copy::k2, 189),
            CopyRoutine(Copy::k12, 189), Drop(142, 20), Sleep(255, 255, 255), CounterCap(),
    Row(187),  // ドラゴン
        Floors(21, 30), Floors(56, 70), Floors(81, 99), Status(120, 60, 15, 2, 1000), Drop(0, 64),
        Otherwise(), Name("ヒーポフ", 165), Status(40, 7, 12, 2, 25), SetFlags(FlagByte::k28, 0x80),
            CopyRoutine(Copy::k2, 268), CopyRoutine(Copy::k8, 289), CopyRoutine(Copy::k10, 188),
            CopyRoutine(Copy::k12, 188), Drop(0, 8), Sleep(230, 128, 128),
    Row(188),  // スカイドラゴン
        Floors(21, 30), Floors(56, 70), Floors(81, 99), Status(200, 80, 20, 2, 3200), Drop(0, 64),
        Otherwise(), Name("ホノオポフ", 165), Status(84, 26, 16, 2, 400), SetFlags(FlagByte::k28, 0x80),
            CopyRoutine(Copy::k2, 268), CopyRoutine(Copy::k8, 289), CopyRoutine(Copy::k10, 188),
            CopyRoutine(Copy::k12, 188), Drop(0, 8), Sleep(230, 128, 128),
    Row(189),  // アークドラゴン
        Floors(1, 20), Floors(31, 55), Name("カエンポフ", 165), Status(125, 56, 20, 2, 1250),
            SetFlags(FlagByte::k28, 0x80), CopyRoutine(Copy::k2, 268), CopyRoutine(Copy::k8, 289),
            CopyRoutine(Copy::k10, 188), CopyRoutine(Copy::k12, 188), Drop(0, 8), Sleep(230, 128, 128),
        Floors(21, 30), Floors(56, 70), Floors(81, 90), Status(300, 150, 30, 2, 8500), Drop(0, 64), CounterCap(),
        Floors(91, 99), Name("アビスドラゴン", 129), Status(600, 210, 40, 2, 12000), Drop(0, 64), CounterCap(),
        Otherwise(), Name("ゴオオポフ", 197), Status(200, 80, 40, 2, 2650), SetFlags(FlagByte::k28, 0x80),
            CopyRoutine(Copy::k2, 268), CopyRoutine(Copy::k8, 289), CopyRoutine(Copy::k10, 188),
            CopyRoutine(Copy::k12, 188), Drop(0, 8), Sleep(230, 128, 128),
    Step(8),
    Row(190),  // ぬすっトド
        Status(28, 0, 6, 2, 12),
    Row(191),  // みどりトド
        Status(32, 0, 0, 2, 13),
    Row(192),  // アイアントド
        Floors(1, 80), Status(36, 0, 0, 2, 14),
        Otherwise(), Name("しょうめつトド", 150), Status(160, 0, 8, 2, 15), Hook(2), Sleep(0, 255, 255),
    Row(193),  // パコレプキン
        Status(45, 28, 8, 2, 43),
    Row(194),  // パコレプキーナ
        Status(120, 50, 10, 2, 390),
    Row(195),  // パコレプキング
        Floors(1, 80), Status(150, 80, 12, 2, 1400),
        Otherwise(), Name("パコレプゴッド", 143), Status(260, 155, 24, 2, 2500), Sleep(255, 255, 255),
    Row(196),  // ボウヤー
        Floors(1, 50), Status2(30, 3, 15, 10, 2, 30), Drop(129, 15),
        Otherwise(), Name("クロスボウヤー", 144), Status2(180, 75, 85, 15, 2, 1800), Drop(130, 15),
            Sleep(230, 128, 128),
    Row(197),  // コドモ戦車
        Floors(1, 50), Status2(55, 15, 25, 11, 2, 86), Drop(130, 15),
        Otherwise(), Name("ちびタンク", 156), Status2(160, 44, 55, 22, 3, 2300), Drop(131, 15), Sleep(255, 255, 255),
    Step(9),
    Row(198),  // オヤジ戦車
        Floors(1, 50), Status(61, 20, 15, 1, 150), Drop(145, 15),
        Otherwise(), Name("ゴウジョウ戦車", 143), Status(160, 60, 25, 3, 3000), Drop(145, 15), Sleep(204, 128, 64),
    Row(199),  // イッテツ戦車
        Floors(1, 50), Name("ガンコ戦車", 124), Status(100, 40, 11, 2, 800), Drop(145, 15), Sleep(204, 128, 64),
        Otherwise(), Status(220, 150, 30, 4, 5400), Drop(145, 15), Sleep(255, 255, 255),
    Step(10),
    Row(200),  // マムル
        Status(5, 2, 2, 2, 2),
    Row(201),  // あなぐらマムル
        Status(5, 3, 3, 2, 4),
    Row(202),  // 洞窟マムル
        Floors(1, 80), Status(5, 70, 999, 2, 1000),
        Otherwise(), Name("ギタンマムル", 122), Status(5, 103, 999, 4, 3400), Drop(0, 255), Hook(3),
            Sleep(255, 255, 255),
    Row(203),  // しろがねマムル
        Status(10, 70, 999, 2, 5000),
    Row(204),  // おうごんマムル
        Status(10, 120, 999, 4, 7777),
    Row(205),  // にぎりみならい
        Status(11, 7, 6, 2, 10),
    Row(206),  // にぎりへんげ
        Status(24, 11, 10, 2, 25), Word(16, 2933),
    Row(207),  // にぎり親方
        Status(108, 30, 20, 2, 550), Word(16, 3353),
    Row(208),  // にぎりもとじめ
        Status(230, 70, 20, 2, 3750), Word(16, 2710), CopyRoutine(Copy::k8, 271),
    Step(11),
    Step(12),
    Step(13),
    Levels(LevelFamily::k91),  // ンドゥバ
    Step(14),
    Step(15),
    Row(210),  // エーテルデビル
        Status(75, 35, 15, 2, 175),
    Row(211),  // ファントムデビル
        Status(100, 45, 15, 4, 1500),
    Row(212),  // ミラージュデビル
        Status(200, 80, 20, 6, 3600),
    Row(213),  // アストラルデビル
        Status(350, 140, 20, 6, 7700), Drop(0, 15), Sleep(255, 255, 255),
    Row(214),  // おばけ大根
        Status(100, 40, 11, 2, 1050), Drop(173, 15),
    Row(215),  // めまわし大根
        Status(140, 50, 13, 2, 1400), Drop(174, 15),
    Row(216),  // ねむり大根
        Floors(1, 96), Status(180, 55, 17, 2, 3000), Drop(175, 15), RunStep(kStepOfRow216),
        Otherwise(), Name("みだれ大根", 150), Status(180, 55, 17, 2, 3500), CopyRoutine(Copy::k2To12, 186),
            Drop(179, 15), RunStep(kStepOfRow216), Sleep(255, 255, 255),
    Row(217),  // 火炎入道
    Levels(LevelFamily::k95),  // キグニ族
    Row(219),  // 鬼面武者
        Status(35, 13, 10, 2, 25),
    Row(220),  // はんにゃ武者
        Status(70, 35, 11, 2, 380),
    Row(221),  // 将軍
        Floors(1, 60), Status(150, 60, 20, 2, 970),
        Otherwise(), Name("大将軍", 141), Status(200, 80, 30, 2, 2345), Sleep(255, 255, 255),
    Row(222),  // ぼうれい武者
        Status(4, 10, 30, 2, 10),
    Row(223),  // とおせんりゅう
        Floors(1, 25), Floors(76, 85), Status(15, 7, 6, 2, 8),
        Otherwise(), Name("水龍", 196), Status(55, 22, 19, 2, 500), SetFlags(FlagByte::k29, 0x01),
            SetFlags(FlagByte::k28, 0x80), CopyRoutine(Copy::k2To12, 350), CopyRoutine(Copy::k14, 350),
            CopyRoutine(Copy::k16, 350), Drop(0, 26), Sleep(255, 255, 255),
    Row(224),  // ドラゴンヘッド
        Floors(1, 25), Floors(76, 85), Status(99, 44, 22, 2, 500),
        Otherwise(), Name("海龍", 194), Status(75, 44, 23, 2, 2000), SetFlags(FlagByte::k29, 0x01),
            SetFlags(FlagByte::k28, 0x80), CopyRoutine(Copy::k2To12, 350), CopyRoutine(Copy::k14, 350),
            CopyRoutine(Copy::k16, 350), Drop(0, 26), Sleep(255, 255, 255),
    Row(225),  // スルードラゴン
        Floors(1, 25), Floors(76, 80), Status(225, 103, 28, 2, 3750),
        Floors(81, 85), Name("ふくりゅう", 150), Status(400, 123, 40, 2, 5600),
        Otherwise(), Name("水神龍", 196), Status(100, 50, 30, 2, 5000), SetFlags(FlagByte::k29, 0x01),
            SetFlags(FlagByte::k28, 0x80), CopyRoutine(Copy::k2To12, 350), CopyRoutine(Copy::k14, 350),
            CopyRoutine(Copy::k16, 350), Drop(0, 26), Sleep(255, 255, 255),
    Step(16),
    Row(226),  // ノロージョ
        Status(30, 24, 2, 2, 30),
    Row(227),  // ノロージョの姉
        Status(80, 60, 5, 2, 500),
    Row(228),  // ノロージョの母
        Floors(1, 80), Status(150, 97, 8, 2, 2800), RunStep(kStepOfRow228),
        Otherwise(), Name("ノロージョの婆", 124), Status(400, 250, 3, 2, 7000), RunStep(kStepOfRow228),
    Row(229),  // 兵隊アリ
        Status(95, 30, 8, 2, 400),
    Row(230),  // 隊長アリ
        Status(120, 57, 12, 2, 650),
    Row(231),  // 将軍アリ
        Floors(1, 80), Status(160, 62, 15, 4, 1800),
        Otherwise(), Name("元帥アリ", 124), Status(240, 83, 20, 4, 2750), Sleep(255, 255, 255),
    Row(232),  // わらうポリゴン
        Status(35, 10, 9, 2, 36),
    Row(233),  // まわるポリゴン
        Status(80, 30, 12, 2, 200),
    Row(234),  // おどるポリゴン
        Status(138, 40, 24, 2, 820),
    Row(235),  // うたうポリゴン
        Floors(1, 80), Status(199, 50, 30, 2, 2700), RunStep(kStepOfRow235),
        Otherwise(), Name("らんぶポリゴン", 124), Status(310, 60, 40, 2, 3900), RunStep(kStepOfRow235),
            Sleep(255, 255, 255),
};

}  // namespace hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status
