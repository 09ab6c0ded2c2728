// Monster statuses and monster settings of the Kobamidani pair: the status
// table with its patches, the turn-into item and text, the spit values and
// the floor bytes at each floor start, and the staffs the monsters hand out,
// redrawn on each new turn.

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/memory/staged_writes.h"
#include "game/patches/chr_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/monster_status_patches.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "hacks/common/floor_bands.h"
#include "hacks/reproduce/kobamidani.h"
#include "hacks/reproduce/kobamidani30.h"
#include "hacks/common/monster_status_edits.h"

namespace hacks {

namespace monster_status_edits::kobamidani {
namespace {

// Stands in for the arguments of a patch call that a row leaves alone. Monster 197, for example,
// passes kKeep, 131, kKeep to PatchChr20CCE and so sets the middle value only.
constexpr int kKeep = game::KeepValue;
// Byte +29 of the monsters that take routine 0 of another.
constexpr std::uint8_t kKobamidaniRoutine0Byte29 = 16;

// The rows in the order they are stored; each key once.
constexpr Edit kKobamidaniStatusRows[] = {
    Target(166), Routine18(), S(250, 200, 25, 2, 0),
    Target(169), S(78, 78, 15, 4, 0),
    Target(170), S(250, 250, 25, 2, 0),
    Target(171), S(10, 0, 7, 2, 5),
    Target(172), S(40, 0, 15, 2, 20),
    Target(173), AtLeast(81), S(60, 0, 45, 2, 1050), Else(), S(50, 0, 35, 2, 800),
    Target(174), In(0, 25), S(30, 15, 15, 2, 40), Call<game::PatchChr1DDFD>(0xFF),
                 In(26, 50), S(55, 29, 30, 2, 700), Call<game::PatchChr1DDFD>(0xFE),
                 In(51, 75), S(70, 51, 43, 2, 1500), Call<game::PatchChr1DDFD>(0xFD),
                 AtLeast(76), S(100, 96, 72, 2, 3000), Call<game::PatchChr1DDFD>(0xFC),
                 Always(), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes), W(Rec::kRoutine24, 2365),
    Target(175), S(20, 11, 5, 2, 15), Drop(0, 31),
    Target(176), S(51, 37, 26, 2, 300), Drop(0, 31),
    Target(177), AtLeast(86), S(120, 105, 63, 2, 3300), Else(), S(110, 85, 48, 2, 2000), Always(), Drop(0, 31),
    Target(178), S(20, 22, 30, 2, 50),
    Target(179), S(30, 28, 31, 2, 300),
    Target(180), AtLeast(90), S(94, 94, 64, 2, 2200), Else(), S(75, 80, 36, 2, 1000),
    Target(181), S(12, 12, 8, 2, 15),
    Target(182), S(45, 40, 18, 2, 300),
    Target(183), AtLeast(91), S(135, 150, 63, 2, 4200), Else(), S(100, 100, 43, 2, 1750),
    Target(184), S(25, 9, 9, 2, 23), A2(9), Drop(0, 39),
    Target(185), S(50, 36, 22, 2, 500), A2(36), Drop(0, 39),
    Target(186), AtLeast(86), S2(145, 100, 100, 60, 2, 3500), Copy(Words::k2, 189), Copy(Words::k12, 189),
                 Else(), S2(105, 75, 75, 50, 2, 2100),
                 Always(), Drop(0, 39),
    Target(187), S(120, 60, 20, 2, 2500), Drop(0, 191),
    Target(188), S(150, 90, 40, 2, 5000), Drop(0, 191),
    Target(189), AtLeast(94), S(200, 180, 75, 2, 9500), Else(), S(150, 130, 60, 2, 8000), Always(), Drop(0, 191),
    Target(190), S(35, 0, 6, 2, 20),
    Target(191), S(51, 0, 12, 2, 50),
    Target(192), AtLeast(81), S(100, 0, 32, 2, 400), Else(), S(70, 0, 22, 2, 60),
    Target(193), S(27, 26, 10, 2, 30),
    Target(194), S(60, 39, 15, 2, 250),
    Target(195), AtLeast(91), S(100, 135, 62, 2, 2300), Else(), S(80, 64, 43, 2, 1500),
    Target(196), S(7, 4, 9, 2, 4), A2(4),
    Target(197), AtLeast(18), S2(25, 20, 20, 25, 3, 170), Call<game::PatchChr20CCE>(kKeep, 131, kKeep),
                 Else(), S2(25, 7, 17, 9, 3, 40), Call<game::PatchChr20CCE>(kKeep, 130, kKeep),
    Target(198), S(30, 10, 20, 1, 70),
    Target(199), AtLeast(60), S(50, 80, 62, 4, 1000), Else(), S(40, 10, 26, 2, 300),
    Target(200), S(5, 2, 1, 2, 2),
    Target(201), S(5, 3, 2, 2, 3),
    Target(202), S(5, 85, 99, 2, 1000),

    Target(204), S(5, 85, 99, 4, 2000), B(Rec::kByte29, kKobamidaniRoutine0Byte29), Routine18(), Copy(Words::k0, 200),
    Target(205), S(7, 5, 3, 2, 4),
    Target(206), S(10, 6, 4, 2, 10), Copy(Words::k8, 174),
    Target(207), S(25, 13, 15, 2, 75), Copy(Words::k8, 174),
    Target(208), S(78, 50, 30, 2, 700), Copy(Words::k8, 174),
    Target(210), S(50, 27, 12, 2, 50), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(211), S(50, 45, 27, 2, 150), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(212), S(50, 106, 55, 4, 2000), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(213), S(65, 106, 65, 4, 3200), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(214), S(8, 5, 6, 2, 8), Drop(0, 63),
    Target(215), S(45, 21, 13, 2, 80), Copy(Words::k12, 185), Drop(0, 63),
    Target(216), AtLeast(95), S(65, 59, 29, 2, 1300), GameBytes(0x22440, {0xB3}),
                 Else(), S(50, 39, 29, 2, 500), GameBytes(0x22440, {0xAF}),
                 Always(), Drop(0, 63),

    Target(219), S(18, 10, 6, 2, 15),
    Target(220), S(20, 13, 8, 2, 50),
    Target(221), AtLeast(60), S(50, 94, 70, 2, 500), Else(), S(30, 17, 11, 2, 50),
    Target(222), S(4, 10, 0, 2, 10),
    Target(223), S(13, 9, 5, 2, 8),
    Target(224), S(75, 40, 20, 2, 500),
    Target(225), AtLeast(81), S(152, 112, 58, 2, 3800), Else(), S(87, 68, 30, 2, 1000),
    Target(226), S(27, 27, 10, 2, 40),
    Target(227), S(40, 36, 19, 2, 100),
    Target(228), AtLeast(66), S(95, 97, 55, 2, 1950), Else(), S(75, 65, 55, 2, 300),
    Target(229), AtLeast(66), Call<game::PatchChr23740>(kKeep, kKeep, 4),
                 Else(), Call<game::PatchChr23740>(kKeep, kKeep, 3),
                 Always(), S(18, 18, 12, 2, 10),
    Target(230), S(45, 28, 18, 2, 50),
    Target(231), AtLeast(60), S(90, 86, 45, 2, 450), Else(), S(60, 40, 24, 2, 100),
    Target(232), S(18, 10, 9, 2, 5), Drop(0, 31),
    Target(233), S(25, 13, 8, 2, 20), Drop(0, 31),
    Target(234), S(62, 30, 24, 2, 400), Drop(0, 31),
    Target(235), AtLeast(68), S(91, 109, 61, 2, 2700), Call<game::PatchChr243B2>(kKeep, kKeep, kKeep, -10),
                 Else(), S(70, 70, 38, 2, 1200), Call<game::PatchChr243B2>(kKeep, kKeep, kKeep, -5),
                 Always(), Drop(0, 31),
    Target(236), Copy(Words::k14, 171), S(10, 3, 1, 2, 4),
    Target(237), Copy(Words::k14, 171), S(50, 9, 7, 2, 90), Copy(Words::k4, 191),
    Target(238), Copy(Words::k14, 171), S(70, 16, 40, 2, 200), Copy(Words::k16, 239),
    Target(239), Copy(Words::k14, 171), S(100, 24, 64, 2, 600),
    Target(240), S(10, 11, 5, 2, 10), Drop(0, 39),
    Target(241), S(25, 20, 8, 2, 50), Drop(0, 39),
    Target(242), AtLeast(60), S(100, 91, 45, 2, 2100), Else(), S(65, 65, 35, 2, 700), Always(), Drop(0, 39),
    Target(243), AtLeast(17), S(60, 12, 19, 2, 20), Else(), S(6, 3, 2, 2, 3), Copy(Words::k0, 200),
    Target(244), S(80, 21, 25, 2, 50),
    Target(245), S(110, 30, 30, 2, 150),
    Target(246), S(50, 10, 15, 2, 20), B(Rec::kByte28, 82),
    Target(247), S(120, 58, 28, 2, 500), Copy(Words::k4, 246), B(Rec::kByte28, 82),
    Target(248), S(200, 82, 45, 2, 1100), Copy(Words::k4, 246), B(Rec::kByte28, 82),
                 GameBytes(0x2E206, {0x70, 0x02, 0x00, 0x69}),
    Target(249), S(45, 34, 17, 2, 100), Drop(0, 39),
    Target(250), S(70, 45, 24, 2, 1100), Drop(0, 39),
    Target(251), AtLeast(86), S(155, 145, 65, 2, 4200), Else(), S(130, 100, 38, 2, 2000), Always(), Drop(0, 39),

    Target(259), AtLeast(86), Call<game::PatchChr26199>(kKeep, 10, 30),
                 Else(), Call<game::PatchChr26199>(kKeep, 10, 20),
                 Always(), S(23, 14, 5, 2, 15), Drop(382, 8),
    Target(260), S(39, 27, 13, 2, 70), Drop(382, 8),
    Target(261), AtLeast(71), S(80, 60, 60, 2, 2000), ItemText(368, 34, "40ダメの杖"), GameBytes(0x8784B, {40}),
                 Else(), S(60, 35, 21, 2, 400), ItemText(368, 34, "25ダメの杖"), GameBytes(0x8784B, {25}),
                 Always(), Drop(382, 8),
    Target(262), S(65, 28, 13, 2, 200),
    Target(263), S(74, 32, 13, 2, 500),
    Target(264), S(94, 47, 25, 2, 1000),
    Target(265), S(35, 16, 6, 2, 35),
    Target(266), S(65, 35, 17, 2, 550),
    Target(267), AtLeast(81), S(100, 120, 55, 2, 2400), Else(), S(80, 100, 45, 2, 1300),
    Target(268), S(40, 24, 15, 2, 30), B(Rec::kByte28, 70),
    Target(269), S(40, 25, 15, 2, 50), B(Rec::kByte28, 70),
    Target(270), S(80, 85, 29, 2, 500), Copy(Words::k4, 200), B(Rec::kByte28, 70),
    Target(271), S(88, 88, 54, 2, 950), Copy(Words::k4, 200), B(Rec::kByte28, 70),
    Target(272), S(35, 18, 9, 2, 30), B(Rec::kByte28, 65),
    Target(273), S(75, 45, 20, 2, 650), B(Rec::kByte28, 65),
    Target(274), AtLeast(71), S(120, 105, 58, 2, 3600), Else(), S(105, 85, 36, 2, 2000), Always(), B(Rec::kByte28, 65),
    Target(275), S(7, 4, 2, 2, 4),
    Target(276), S(40, 22, 16, 2, 80),
    Target(277), AtLeast(81), S(130, 100, 70, 2, 2900), Else(), S(100, 85, 40, 2, 1000),
    Target(278), S(4, 1, 1, 4, 200),
    Target(279), S(50, 36, 22, 2, 400),
    Target(280), S(80, 85, 35, 4, 1500),
    Target(281), S(100, 100, 55, 4, 3200),
    Target(282), S(6, 7, 20, 2, 6),
    Target(286), Call<game::PatchChr4C0A0>(127), S(21, 15, 13, 2, 20),
    Target(287), S(55, 38, 22, 2, 500),
    Target(288), AtLeast(70), S(105, 125, 65, 2, 3000), Else(), S(70, 85, 40, 2, 1200),
    Target(295), S(10, 2, 8, 4, 7), Copy(Words::k2To12, 171), Copy(Words::k14, 171), Copy(Words::k14To16, 171),
                 DropItem(147), Bytes(Rec::kSleep, {0xFF, 0xFF, 0xFF, 0xFF}),
    Target(296), S(10, 2, 30, 4, 50), Copy(Words::k2To12, 171), Copy(Words::k14, 171), Copy(Words::k14To16, 171),
                 Copy(Words::k4, 222), DropItem(148), Bytes(Rec::kSleep, {0xFF, 0xFF, 0xFF, 0xFF}),
    Target(297), AtLeast(61), S(10, 2, 60, 6, 1000), Else(), S(10, 2, 35, 4, 150),
                 Always(), Copy(Words::k2To12, 171), Copy(Words::k14, 171), Copy(Words::k14To16, 171),
                           Copy(Words::k4, 222), DropItem(0), Bytes(Rec::kSleep, {0xFF, 0xFF, 0xFF, 0xFF}),
    Target(298), S(30, 17, 15, 2, 30), B(Rec::kByte29, 0),
    Target(299), S(56, 30, 18, 2, 150), B(Rec::kByte29, 0),
    Target(300), AtLeast(80), S(100, 90, 54, 2, 2100), Copy(Words::k2, 189), Copy(Words::k12, 189),
                 Else(), S(80, 85, 35, 2, 1000),
                 Always(), B(Rec::kByte29, 0),
    Target(301), AtLeast(80), Call<game::PatchChr39AD2>(kKeep, 20, 40),
                 Else(), Call<game::PatchChr39AD2>(kKeep, 20, 30),
                 Always(), S(16, 6, 4, 2, 12),
    Target(302), S(30, 15, 9, 2, 60),
    Target(303), S(45, 21, 22, 4, 250),
    Target(304), S(80, 64, 44, 4, 1100),

    Target(314), S(30, 16, 7, 2, 48),
    Target(315), S(65, 42, 30, 2, 650),
    Target(316), S(90, 81, 48, 2, 1600),

    Target(323), S(50, 30, 15, 2, 135), Copy(Words::k2, 200), Copy(Words::k8To12, 200), W(Rec::kWord28, 320),
                 W(Rec::kRoutine6, 2564),
    Target(324), S(60, 85, 45, 2, 500), Copy(Words::k2, 200), Copy(Words::k8To12, 200), W(Rec::kWord28, 320),
                 W(Rec::kRoutine6, 2564),
    Target(325), S(120, 95, 42, 2, 2000), Copy(Words::k2, 200), Copy(Words::k8To12, 200), W(Rec::kWord28, 320),
                 W(Rec::kRoutine6, 2564),

    Built(252, 275), S(250, 75, 25, 2, 7777), Copy(Words::k2, 200), Copy(Words::k8To12, 200), Copy(Words::k14, 200),
                     Copy(Words::k16, 200), W(Rec::kWord28, 64), Routine18(),
                     In(99, 99), DropItem(588), Else(), DropItem(0),
                     Always(), B(Rec::kDropRate, 0xFF), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Built(253, 276), S(500, 90, 30, 2, 9999), Copy(Words::k2, 200), Copy(Words::k8To12, 200), Copy(Words::k14, 200),
                     Copy(Words::k16, 200), W(Rec::kWord28, 64), Routine18(), DropItem(392),
                     Bytes(Rec::kSleep, {0xFF, 0xFF, 0xFF, 0xFF}),
    Built(254, 277), S(900, 130, 60, 2, 15555), Copy(Words::k2, 200), Copy(Words::k8To12, 200),
                     Copy(Words::k14, 200), Copy(Words::k16, 200), W(Rec::kWord28, 64), Routine18(),
                     In(99, 99), DropItem(588), Else(), DropItem(6),
                     Always(), B(Rec::kDropRate, 0xFF), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes),
    Target(255), Look(350), S(25, 15, 8, 3, 30), W(Rec::kWord28, 193), Copy(Words::k2, 200),
                 Copy(Words::k8To12, 200), Copy(Words::k14, 200), Copy(Words::k16, 200), DropItem(0),
                 Bytes(Rec::kSleep, {0xC0, 0x03, 0xC0, 0xC0}),
    Target(256), S(45, 18, 12, 4, 130), W(Rec::kWord28, 193), Copy(Words::k2, 200), Copy(Words::k8To12, 200),
                 Copy(Words::k14, 200), Copy(Words::k16, 200), DropItem(0),
                 Bytes(Rec::kSleep, {0xC0, 0x03, 0xC0, 0xC0}),
    Target(257), S(65, 33, 25, 4, 950), W(Rec::kWord28, 65), Copy(Words::k2, 200), Copy(Words::k8To12, 200),
                 Copy(Words::k14, 200), Copy(Words::k16, 200), DropItem(0),
                 Bytes(Rec::kSleep, {0xC0, 0x03, 0xC0, 0xC0}),
    Target(258), S(77, 84, 56, 6, 3000), Copy(Words::k2, 193), Copy(Words::k8To12, 193), Copy(Words::k14, 193),
                 Copy(Words::k16, 193), W(Rec::kWord28, 0x80C1), DropItem(0),
                 Bytes(Rec::kSleep, {0xC0, 0x03, 0xC0, 0xC0}),

    Target(283), Look(187), S(15, 4, 9, 2, 10), Copy(Words::k2, 268), Copy(Words::k8To12, 268), Copy(Words::k8, 289),
                 Copy(Words::k14, 200), Copy(Words::k16, 187), W(Rec::kWord28, 200), DropItem(0),
                 Bytes(Rec::kSleep, {0xC0, 0x03, 0xC0, 0xC0}),
    Target(284), S(40, 13, 11, 2, 200), Copy(Words::k2, 268), Copy(Words::k8, 289), Copy(Words::k10, 188),
                 Copy(Words::k12, 188), Copy(Words::k14, 200), Copy(Words::k16, 188), W(Rec::kWord28, 200),
                 DropItem(0), Bytes(Rec::kSleep, {0xC0, 0x03, 0xC0, 0xC0}),
    Target(285), AtLeast(66), S(120, 44, 56, 2, 1600), Else(), S(80, 29, 35, 2, 900),
                 Always(), Copy(Words::k2, 268), Copy(Words::k8, 289), Copy(Words::k10, 189), Copy(Words::k12, 189),
                           Copy(Words::k14, 200), Copy(Words::k16, 189), W(Rec::kWord28, 200), DropItem(0),
                           Bytes(Rec::kSleep, {0xC0, 0x03, 0xC0, 0xC0}),

    Built(338, 200), Look(380), S(4, 6, 30, 2, 10), Copy(Words::k2, 350), W(Rec::kWord28, 64), Drop(0, 3),
                     GitanWords(), B(Rec::kSleep, 0xFF), W(kWakeWord, kNeverWakes), Routine18(),
    Built(348, 200), Call<game::ShareMonsterLevel1Block>(338, 4), Look(459), S(6, 4, 2, 2, 5), Routine18(),
    Built(334, 200), Look(404), S(18, 6, 3, 2, 12), Copy(Words::k2, 252), Copy(Words::k8To12, 252),
                     Copy(Words::k8, 190), Copy(Words::k14, 193), Copy(Words::k16, 190), W(Rec::kWord28, 64),
                     Drop(0, 3), GitanWords(), B(Rec::kSleep, 0x80), W(kWakeWord, 0x8080), Routine18(),
    Built(342, 200), Look(406), S(25, 10, 7, 2, 15), Copy(Words::k2, 252), Copy(Words::k8To12, 252),
                     Copy(Words::k8, 190), Copy(Words::k14, 193), Copy(Words::k16, 190), W(Rec::kWord28, 64),
                     Drop(0, 3), GitanWords(), B(Rec::kSleep, 0x80), W(kWakeWord, 0x8080), Routine18(),
    Built(344, 200), Look(407), S(30, 20, 12, 2, 20), Copy(Words::k2, 252), Copy(Words::k8To12, 252),
                     Copy(Words::k8, 190), Copy(Words::k14, 193), Copy(Words::k16, 190), W(Rec::kWord28, 64),
                     Drop(0, 3), GitanWords(), B(Rec::kSleep, 0x80), W(kWakeWord, 0x8080), Routine18(),
    Built(346, 200), Look(408), S(35, 30, 15, 2, 1100), Copy(Words::k2, 252), Copy(Words::k8To12, 252),
                     Copy(Words::k8, 190), Copy(Words::k14, 193), Copy(Words::k16, 190), W(Rec::kWord28, 64),
                     Drop(0, 3), GitanWords(), B(Rec::kSleep, 0x80), W(kWakeWord, 0x8080), Routine18(),
};
// Stops the build when the row list is malformed. Target or Built opens a monster, and the edits
// up to the next one belong to it. A condition governs the edits that follow it: for monster 173,
// AtLeast(81) selects the S row ending in 1050 and Else() the one ending in 800. Always() ends the
// choice, so the Drop of monster 177 applies in both cases. Order counts inside a monster too: 283
// copies k8To12 from 268 and then k8 from 289, so the narrower copy has to come second.
static_assert(IsWellFormed(kKobamidaniStatusRows));

// Monster 50 after the floor's patches.
constexpr Edit kKobamidaniMonster50Rows[] = {
    Target(50), B(Rec::kByte29, kKobamidaniRoutine0Byte29), Copy(Words::k0, 46),
};
// These two edits sit in a list of their own so that Cds1MonsterStatus() can run them last, after
// the turn-into and spit patches. Monster 204 gets the same byte +29 together with its own copy of
// Words::k0, so the two belong together here as well.
static_assert(IsWellFormed(kKobamidaniMonster50Rows));

// What the turning attack turns its target into: the item kind (big-endian)
// and the message, by floor.
constexpr game::DataOffset kTurnIntoKind{0x2189B};
// Both messages are written at this one place, so whichever is written last replaces the other
// completely.
constexpr std::uint32_t kTurnIntoTextOffset = 0x21865;
// Both messages fill exactly this length when a full-width character takes two bytes and the plain
// space one: 16 * 2 + 1 = 33. A new message has to come to the same length, or be padded to it.
constexpr std::uint32_t kTurnIntoTextLength = 33;
// Keeps the item kind and its message in one value, so that a single choice by floor selects both
// and the text cannot name a different item from the one produced.
struct KobamidaniTurnInto {
    std::uint16_t kind;
    game::SiteText text;
};
// The five full-width spaces at the end are padding. The words alone take 11 full-width characters
// and one plain space, 23 bytes, and the padding adds 10 to reach 33. Without it the end of the
// longer rice ball message could remain behind the shorter one.
constexpr KobamidaniTurnInto kTurnIntoWeed{
    178, {kTurnIntoTextOffset, kTurnIntoTextLength, "雑草に なってしまった！　　　　　"}};
// Needs no padding: eight full-width characters, a plain space and eight more make 33 bytes.
constexpr KobamidaniTurnInto kTurnIntoRiceBall{
    148, {kTurnIntoTextOffset, kTurnIntoTextLength, "大きなおにぎりに なってしまった！"}};
// Floors in neither range, such as 10 or 80, get the rice ball. The rice ball therefore has no
// list of its own, and adding a range here is enough to extend the weed.
constexpr game::FloorRange kTurnIntoWeedFloors[] = {{60, 75}, {96, 99}};

// PatchChr1F413's three values: the first band that holds the floor, else
// the last row's.
struct KobamidaniSpitBand {
    // Tested in table order by PatchKobamidaniSpit(), so an earlier row hides a later one that
    // holds the same floor.
    game::FloorRange floors;
    // Handed to PatchChr1F413 in this order, as its first, second and third argument.
    std::array<int, 3> values;
};
// Floor 21 gets 10, 20, 30, floor 70 gets 10, 20, 40 and floor 95 gets 30, 40, 60. Floor 50 lies
// in none of the five narrow bands and falls through to the last row, 30, 40, 50. That row covers
// the whole range of a floor number, so it must stay last: placed higher, it would hide the bands
// below it. The narrow bands do not overlap, so their order among themselves does not matter.
constexpr KobamidaniSpitBand kKobamidaniSpitBands[] = {
    {{0, 8}, {10, 20, 30}},          {{20, 22}, {10, 20, 30}}, {{36, 40}, {10, 20, 30}},
    {{66, 79}, {10, 20, 40}},        {{94, 0xFFFF}, {30, 40, 60}},
    {{0, 0xFFFF}, {30, 40, 50}},
};

// Picks the weed or the rice ball for the floor and writes both the kind and the message on each
// call. Neither part is skipped, so after a weed floor such as 70 the next rice ball floor
// replaces the item and its text together.
void WriteKobamidaniTurnInto(std::uint16_t floor) {
    bool weed = false;
    // One matching range is enough; the flag stays set once a range has held the floor.
    for (const game::FloorRange& floors : kTurnIntoWeedFloors) weed = weed || floors.Holds(floor);
    const KobamidaniTurnInto& into = weed ? kTurnIntoWeed : kTurnIntoRiceBall;
    // Two bytes, high byte first: the weed's 178 is stored as 00 B2 and the rice ball's 148 as 00
    // 94. In the other order 178 would read back as 0xB200, or 45568.
    game::WriteDataValues(game::DataOffsets{kTurnIntoKind}, {into.kind}, 2, game::ByteOrder::kBigEndian);
    // WriteSiteTexts takes a list, so the single message is passed as a span of length one. The
    // span points into one of the two constants above, not at a temporary.
    game::WriteSiteTexts(std::span(&into.text, 1));
}

// Patches from the first band that holds the floor and stops there. The closing row holds any
// floor number, so one patch is made per call; without that row, floors between the bands would
// get no write and keep the values of an earlier floor.
void PatchKobamidaniSpit(std::uint16_t floor) {
    for (const KobamidaniSpitBand& band : kKobamidaniSpitBands) {
        if (!band.floors.Holds(floor)) continue;
        game::PatchChr1F413(band.values[0], band.values[1], band.values[2]);
        // Leaves after the first match. If the loop went on, the closing row would hold too and
        // overwrite the values just patched.
        return;
    }
}

// The floor bytes of both classes by floor ladder.
constexpr FloorStep kFloorByte15BESteps[] = {{30, 1}, {50, 60}, {75, 88}, {0xFFFF, 99}};
// In these ladders the first number of a step is its upper floor bound and the second its value.
// Bounds rise from step to step and 0xFFFF closes the ladder, so that no floor is left without a
// value. Floor 40 is past 30 but within 45, and so gets 80 here.
constexpr FloorStep kFloorByte15C0Steps[] = {{13, 1}, {30, 40}, {45, 80}, {0xFFFF, 90}};
// Floor 10 gets 1, floor 50 gets 30 and floor 90 gets 90.
constexpr FloorStep kFloorByte15C2Steps[] = {{19, 1}, {35, 20}, {59, 30}, {79, 60}, {0xFFFF, 90}};
// A ladder of one step: the value is 1 on all floors. Writing it as a ladder lets
// VeyraHackKobamidani30 share SetKobamidaniFloorBytes() instead of needing a second version.
constexpr FloorStep kFloorByte15BEOfKobamidani30[] = {{0xFFFF, 1}};
constexpr std::uint16_t kFloorByte15AE = 1;
constexpr std::uint16_t kFloorByte15BC = 0;
// The only floors on which SetKobamidaniFloorBytes() writes byte 15BC.
constexpr std::uint16_t kFloorByte15BCFloors[] = {5, 22};
// Where the test of MAIN 0x10009 is made to always hold; elsewhere its
// pristine operands.
constexpr std::uint16_t kMain10009Floors[] = {30, 99};
constexpr std::uint8_t kMain1000ETest = 40;
constexpr std::uint8_t kMain1000EValue = 10;

// Exact membership, not a range: with {5, 22}, floor 10 is not a match. An empty list matches no
// floor.
bool IsKobamidaniFloorOf(std::span<const std::uint16_t> floors, std::uint16_t floor) {
    return std::ranges::find(floors, floor) != floors.end();
}

// Sets the floor bytes for the floor in the current snapshot. The ladder for 15BE is a parameter
// because it is the only one in which the two classes differ; 15C0 and 15C2 follow the shared
// ladders, and 15AE gets the same value on all floors.
void SetKobamidaniFloorBytes(std::span<const FloorStep> steps15BE) {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    game::SetFloorByte15BE(ValueOnFloor(steps15BE, floor));
    game::SetFloorByte15C0(ValueOnFloor(kFloorByte15C0Steps, floor));
    game::SetFloorByte15C2(ValueOnFloor(kFloorByte15C2Steps, floor));
    game::SetFloorByte15AE(kFloorByte15AE);
    // Away from floors 5 and 22 this byte is not written at all, unlike the four above, so it
    // keeps whatever value it has.
    if (IsKobamidaniFloorOf(kFloorByte15BCFloors, floor)) game::SetFloorByte15BC(kFloorByte15BC);
}

// Inclusive: floor 70 still uses the ordinary level 3 list, floor 71 the deep one.
constexpr std::uint16_t kFirstDeepStaffFloor = 71;

}  // namespace
}  // namespace monster_status_edits::kobamidani

// Runs four steps in a fixed order: the status table, the turn-into item and text, the spit
// values, and last the rows of monster 50, which are meant to apply on top of the floor's other
// patches. Moving the last step up would let an earlier one overwrite it.
void VeyraHackKobamidani::Cds1MonsterStatus() {
    namespace rows = monster_status_edits::kobamidani;
    // Read once, so that the turn-into item and the spit values are chosen for the same floor.
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    monster_status_edits::RunStatusEdits(*this, rows::kKobamidaniStatusRows);
    rows::WriteKobamidaniTurnInto(floor);
    rows::PatchKobamidaniSpit(floor);
    monster_status_edits::RunStatusEdits(*this, rows::kKobamidaniMonster50Rows);
}

// Writes the floor bytes with this class's own 15BE ladder, then makes one of two patches to the
// MAIN module. Each call makes exactly one of them, on floors 30 and 99 the first and elsewhere
// the second.
void VeyraHackKobamidani::Cds1MonsterSetting() {
    namespace rows = monster_status_edits::kobamidani;
    rows::SetKobamidaniFloorBytes(rows::kFloorByte15BESteps);
    if (rows::IsKobamidaniFloorOf(rows::kMain10009Floors, game::TheGameSnapshot().floorIndex)) {
        game::PatchMain10009(true);
    } else {
        // The else branch is needed because patched code does not revert by itself: after floor
        // 30, floor 31 has to have the ordinary operands 40 and 10 written again.
        game::PatchMain1000E(rows::kMain1000ETest, rows::kMain1000EValue);
    }
}

// Differs from the version above in two ways: byte 15BE is 1 on all floors instead of climbing to
// 99, and the MAIN test is left alone, since the other class's method is not called from here. A
// floor byte meant for both classes belongs in SetKobamidaniFloorBytes().
void VeyraHackKobamidani30::Cds1MonsterSetting() {
    namespace rows = monster_status_edits::kobamidani;
    rows::SetKobamidaniFloorBytes(rows::kFloorByte15BEOfKobamidani30);
}

// Hands one staff list to each of the three level routines. The lists are static, so they are
// built on the first call only and reused on later turns. Several of their kinds are custom staffs
// and depend on the registration done in Init().
void VeyraHackKobamidani::Cds3MonsterAttack() {
    namespace rows = monster_status_edits::kobamidani;
    // The staffs the three staff-giving routines hand out, one drawn per list.
    static const Data::Array<int> kStaffsOfLevel1{352, 382, 356, 363};
    // Kind 383 is a custom staff registered in Init(). Kind 361 is listed here and in both level 3
    // lists.
    static const Data::Array<int> kStaffsOfLevel2{358, 368, 383, 361};
    // Used up to floor 70. Kinds 385 and 369 are custom staffs, 369 being the Bufu staff the
    // player starts with.
    static const Data::Array<int> kStaffsOfLevel3{361, 385, 369, 354, 355, 360};
    // Used from floor 71. It keeps 361, 385 and 369, drops 354, 355 and 360, and adds 368 and 384,
    // which leaves five kinds to draw from instead of six.
    static const Data::Array<int> kDeepStaffsOfLevel3{361, 368, 384, 385, 369};
    const bool deep = game::TheGameSnapshot().floorIndex >= rows::kFirstDeepStaffFloor;
    // A drawn kind the game holds already costs no write.
    const game::StagedWrites staged;
    // The staged object above must be declared before these three calls. It lives until the
    // function returns and so spans all of them; a call placed ahead of it would not be covered.
    game::PatchChr27525Level1(kStaffsOfLevel1);
    game::PatchChr27540Level2(kStaffsOfLevel2);
    // Only level 3 depends on the depth; levels 1 and 2 draw from the same list on all floors.
    game::PatchChr27551Level3(deep ? kDeepStaffsOfLevel3 : kStaffsOfLevel3);
}

}  // namespace hacks
