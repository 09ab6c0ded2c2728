// The Ittidannketu hacks' monster statuses, stored at each floor start:
// Hard's fixed values, VeryHard's values that grow with the floor and its
// per-type rules.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "game/patches/chr_patches.h"
#include "game/records/monster.h"
#include "game/records/monster_status.h"
#include "game/snapshot/game_snapshot.h"
#include "hack/floor_queries.h"
#include "hack/monster_status_rows.h"
#include "hacks/monster/ittidannketu_hard.h"
#include "hacks/monster/ittidannketu_very_hard.h"

namespace hacks {

namespace ittidannketu_status {

namespace {

using game::Monster;
using game::MonsterStatusAll;
using hack::Borrow;
using hack::CopyRoutines;
using hack::StatusFloorFactors;
using hack::StatusValues;
using Rec = game::MonsterStatusRecord;

// Upper bound handed to the setters that take a cap: 0x7FFF is 32767, the largest value of a
// signed 16-bit word.
constexpr std::uint16_t kValueCap = 0x7FFF;
constexpr std::uint16_t kLastLevel = 99;

// The routine words a rule copies from another type's pristine status.
constexpr CopyRoutines k2 = &MonsterStatusAll::CopyRoutine2From;
constexpr CopyRoutines k4 = &MonsterStatusAll::CopyRoutine4From;
constexpr CopyRoutines k8 = &MonsterStatusAll::CopyRoutine8From;
constexpr CopyRoutines k10 = &MonsterStatusAll::CopyRoutine10From;
constexpr CopyRoutines k12 = &MonsterStatusAll::CopyRoutine12From;
constexpr CopyRoutines k14 = &MonsterStatusAll::CopyRoutine14From;
constexpr CopyRoutines k16 = &MonsterStatusAll::CopyRoutine16From;
// This alias and the next copy a run of words at once, so one of a rule's three copy slots can
// stand for several words. Type 268 uses both to take words 2 to 16 from one source.
constexpr CopyRoutines k2To12 = &MonsterStatusAll::CopyRoutines2To12From;
constexpr CopyRoutines k14To16 = &MonsterStatusAll::CopyRoutine14To16From;

// How a row's values are set: as given, or with the floor's factors.
enum class Scaling : std::uint8_t { kAsGiven, kByFloor };

// SetStatusByFloor is given the raw values and no factors, so the factors that
// StoreVeryHardStatuses passes around do not reach it; they serve the second attack and the level
// families. SetStatus stores the five values as they are.
void SetValues(MonsterStatusAll& status, Scaling scaling, const StatusValues& v) {
    if (scaling == Scaling::kByFloor) {
        hack::SetStatusByFloor(status, v.maxHp, v.attack, v.defence, v.speed, v.exp);
    } else {
        status.SetStatus(v.maxHp, v.attack, v.defence, v.speed, v.exp);
    }
}

// --- Tables of values: a type's max HP, attack, defence, speed, experience.
struct TableRow {
    int type;
    StatusValues values;
};

// Every row on the pristine status of its type, in order.
void StoreTable(hack::VeyraHack& hack, MonsterStatusAll& status, std::span<const TableRow> rows, Scaling scaling) {
    for (const TableRow& row : rows) {
        const Monster key(row.type);
        // One status object serves all rows. Loading the type's pristine record first means that
        // whatever the row does not set, such as routines and drop item, is the type's own and not
        // left over from the row before.
        status.Load(key, game::DataSource::kPristine);
        SetValues(status, scaling, row.values);
        hack.ChangeMonsterStatusAll(key, status);
    }
}

// These are the final values, the same on every floor. The note behind each row gives family and
// level, so type 166 is level 1 of family 73. Families 91, 94 and 95 have no rows here:
// StoreHardStatuses goes through their levels with StoreLevels.
constexpr TableRow kHardTable[] = {
    {166, {500, 200, 50, 2, 0}},  // 73-1
    {167, {700, 300, 70, 2, 0}},  // 73-2
    {168, {900, 400, 90, 2, 0}},  // 73-3
    {169, {100, 50, 40, 4, 0}},  // 74-1
    {170, {150, 150, 40, 2, 0}},  // 75-1
    {171, {30, 0, 8, 2, 10}},  // 76-1
    {172, {70, 0, 15, 2, 50}},  // 76-2
    {173, {150, 40, 15, 2, 300}},  // 76-3
    {174, {40, 20, 13, 2, 200}},  // 77-1
    {175, {26, 11, 5, 2, 20}},  // 78-1
    {176, {100, 32, 16, 2, 200}},  // 78-2
    {177, {200, 50, 25, 2, 2000}},  // 78-3
    {178, {61, 22, 10, 2, 58}},  // 79-1
    {179, {80, 28, 11, 2, 103}},  // 79-2
    {180, {300, 50, 15, 2, 1500}},  // 79-3
    {181, {95, 35, 2, 2, 120}},  // 80-1
    {182, {120, 65, 5, 2, 450}},  // 80-2
    {183, {240, 120, 10, 2, 5000}},  // 80-3
    {184, {110, 25, 8, 2, 80}},  // 81-1
    {185, {120, 40, 12, 2, 800}},  // 81-2
    {186, {160, 70, 15, 2, 2150}},  // 81-3
    {187, {70, 40, 15, 2, 450}},  // 82-1
    {188, {110, 60, 20, 2, 1200}},  // 82-2
    {189, {400, 130, 30, 2, 9999}},  // 82-3
    {190, {30, 0, 6, 2, 12}},  // 83-1
    {191, {80, 0, 10, 2, 78}},  // 83-2
    {192, {100, 0, 8, 2, 200}},  // 83-3
    {193, {50, 30, 8, 2, 50}},  // 84-1
    {194, {80, 50, 10, 2, 180}},  // 84-2
    {195, {120, 80, 12, 2, 950}},  // 84-3
    {196, {20, 3, 5, 2, 14}},  // 85-1
    {197, {30, 5, 11, 2, 28}},  // 86-1
    {198, {50, 12, 15, 2, 150}},  // 87-1
    {199, {101, 15, 11, 4, 800}},  // 87-2
    {200, {5, 2, 2, 2, 2}},  // 88-1
    {201, {7, 3, 2, 2, 4}},  // 88-2
    {202, {5, 60, 99, 2, 500}},  // 88-3
    {203, {11, 60, 99, 2, 5000}},  // 89-1
    {204, {15, 70, 99, 4, 7777}},  // 89-2
    {205, {11, 7, 6, 2, 9}},  // 90-1
    {206, {24, 13, 10, 2, 25}},  // 90-2
    {207, {74, 31, 15, 2, 108}},  // 90-3
    {208, {160, 60, 15, 2, 1600}},  // 90-4
    {210, {50, 35, 15, 2, 95}},  // 92-1
    {211, {75, 55, 15, 4, 500}},  // 92-2
    {212, {150, 60, 20, 6, 1000}},  // 92-3
    {213, {200, 65, 20, 6, 3600}},  // 92-4
    {214, {50, 20, 11, 2, 51}},  // 93-1
    {215, {94, 23, 13, 2, 105}},  // 93-2
    {216, {250, 45, 10, 2, 1500}},  // 93-3
    {219, {35, 25, 10, 2, 30}},  // 96-1
    {220, {61, 28, 11, 2, 92}},  // 96-2
    {221, {130, 40, 15, 2, 600}},  // 96-3
    {222, {6, 0, 0, 2, 10}},  // 97-1
    {223, {80, 30, 12, 2, 95}},  // 98-1
    {224, {99, 30, 15, 2, 160}},  // 98-2
    {225, {150, 50, 10, 2, 500}},  // 98-3
    {226, {85, 21, 8, 2, 80}},  // 99-1
    {227, {117, 36, 10, 2, 300}},  // 99-2
    {228, {190, 50, 15, 2, 500}},  // 99-3
    {229, {58, 31, 8, 2, 65}},  // 100-1
    {230, {90, 46, 10, 2, 650}},  // 100-2
    {231, {150, 60, 15, 4, 2450}},  // 100-3
    {232, {19, 10, 9, 2, 18}},  // 101-1
    {233, {61, 22, 12, 2, 68}},  // 101-2
    {234, {80, 30, 24, 2, 115}},  // 101-3
    {235, {200, 40, 20, 2, 2800}},  // 101-4
    {236, {60, 0, 15, 2, 50}},  // 102-1
    {237, {100, 0, 20, 2, 100}},  // 102-2
    {238, {135, 0, 20, 2, 200}},  // 102-3
    {239, {145, 0, 25, 2, 400}},  // 102-4
    {240, {6, 2, 3, 2, 3}},  // 103-1
    {241, {30, 14, 7, 2, 22}},  // 103-2
    {242, {120, 40, 10, 2, 300}},  // 103-3
    {243, {16, 10, 8, 2, 12}},  // 104-1
    {244, {50, 17, 10, 2, 60}},  // 104-2
    {245, {100, 50, 15, 2, 300}},  // 104-3
    {246, {60, 31, 25, 2, 150}},  // 105-1
    {247, {99, 30, 15, 2, 550}},  // 105-2
    {248, {190, 50, 25, 2, 1200}},  // 105-3
    {249, {33, 23, 11, 2, 35}},  // 106-1
    {250, {85, 40, 5, 2, 135}},  // 106-2
    {251, {150, 66, 20, 2, 800}},  // 106-3
    {252, {32, 21, 7, 2, 32}},  // 107-1
    {253, {49, 27, 7, 2, 120}},  // 107-2
    {254, {120, 45, 10, 2, 1500}},  // 107-3
    {255, {40, 18, 12, 2, 42}},  // 108-1
    {256, {65, 30, 12, 2, 110}},  // 108-2
    {257, {68, 33, 15, 4, 165}},  // 108-3
    {258, {200, 60, 12, 4, 3100}},  // 108-4
    {259, {70, 20, 12, 2, 47}},  // 109-1
    {260, {148, 32, 5, 2, 155}},  // 109-2
    {261, {170, 48, 18, 2, 3500}},  // 109-3
    {262, {80, 24, 10, 2, 80}},  // 110-1
    {263, {115, 32, 13, 2, 250}},  // 110-2
    {264, {165, 37, 15, 2, 800}},  // 110-3
    {265, {39, 28, 8, 2, 40}},  // 111-1
    {266, {80, 41, 12, 2, 420}},  // 111-2
    {267, {160, 64, 15, 2, 4200}},  // 111-3
    {268, {16, 6, 5, 2, 8}},  // 112-1
    {269, {58, 20, 8, 2, 60}},  // 112-2
    {270, {116, 27, 12, 2, 127}},  // 112-3
    {271, {170, 58, 15, 2, 1200}},  // 112-4
    {272, {60, 30, 13, 2, 80}},  // 113-1
    {273, {110, 50, 20, 2, 380}},  // 113-2
    {274, {180, 80, 15, 2, 3800}},  // 113-3
    {275, {63, 33, 12, 2, 95}},  // 114-1
    {276, {106, 33, 15, 2, 300}},  // 114-2
    {277, {200, 64, 20, 2, 3500}},  // 114-3
    {278, {24, 17, 8, 2, 24}},  // 115-1
    {279, {35, 23, 12, 2, 50}},  // 115-2
    {280, {65, 30, 23, 2, 116}},  // 115-3
    {281, {98, 55, 18, 2, 1200}},  // 115-4
    {282, {3, 23, 99, 2, 350}},  // 116-1
    {283, {70, 25, 12, 2, 64}},  // 117-1
    {284, {80, 55, 20, 2, 800}},  // 117-2
    {285, {101, 90, 35, 2, 3500}},  // 117-3
    {286, {75, 36, 8, 2, 200}},  // 118-1
    {287, {110, 42, 13, 2, 400}},  // 118-2
    {288, {140, 90, 25, 2, 3150}},  // 118-3
    {289, {60, 20, 5, 2, 62}},  // 119-1
    {290, {100, 35, 10, 2, 120}},  // 119-2
    {291, {170, 50, 14, 2, 1500}},  // 119-3
    {292, {40, 15, 16, 2, 66}},  // 120-1
    {293, {80, 30, 17, 2, 99}},  // 120-2
    {294, {150, 45, 25, 2, 666}},  // 120-3
    {295, {37, 19, 8, 2, 27}},  // 121-1
    {296, {50, 22, 11, 2, 63}},  // 121-2
    {297, {150, 45, 15, 2, 800}},  // 121-3
    {298, {10, 5, 4, 2, 5}},  // 122-1
    {299, {46, 23, 13, 2, 48}},  // 122-2
    {300, {80, 25, 15, 2, 90}},  // 122-3
    {301, {28, 10, 11, 2, 15}},  // 123-1
    {302, {70, 20, 12, 2, 30}},  // 123-2
    {303, {100, 20, 15, 4, 70}},  // 123-3
    {304, {120, 30, 18, 4, 500}},  // 123-4
    {314, {11, 5, 5, 2, 6}},  // 128-1
    {315, {50, 25, 10, 2, 55}},  // 128-2
    {316, {120, 34, 12, 2, 121}},  // 128-3
    {317, {27, 21, 12, 2, 30}},  // 129-1
    {318, {60, 25, 15, 2, 120}},  // 129-2
    {319, {130, 42, 18, 2, 2400}},  // 129-3
    {320, {27, 21, 12, 2, 30}},  // 130-1
    {321, {60, 25, 15, 2, 120}},  // 130-2
    {322, {130, 42, 18, 2, 2400}},  // 130-3
    {323, {60, 25, 12, 2, 52}},  // 131-1
    {324, {199, 40, 15, 2, 700}},  // 131-2
    {325, {240, 50, 15, 2, 2080}},  // 131-3
    {326, {60, 25, 12, 2, 52}},  // 132-1
    {327, {199, 40, 15, 2, 700}},  // 132-2
    {328, {240, 50, 15, 2, 2080}},  // 132-3
};
// Stops the build when a row is lost or added by accident; a deliberate change of the table has to
// change this number too.
static_assert(std::size(kHardTable) == 151);

// These are base values for the floor scaling, not final ones. No type stands both here and in the
// rule lists further down, so move a type rather than copy it: a rule is stored later and from the
// pristine record, and would replace this row's values. Some values differ from Hard's, such as
// 160 HP instead of 150 for type 173 and speed 6 instead of 2 for type 291, so an edit in one
// table does not carry over to the other.
constexpr TableRow kVeryHardTable[] = {
    {169, {100, 50, 40, 4, 0}},  // 74-1
    {170, {150, 150, 40, 2, 0}},  // 75-1
    {171, {30, 0, 8, 2, 10}},  // 76-1
    {172, {70, 0, 15, 2, 50}},  // 76-2
    {173, {160, 40, 15, 2, 300}},  // 76-3
    {174, {40, 20, 13, 2, 200}},  // 77-1
    {175, {26, 11, 5, 2, 20}},  // 78-1
    {176, {100, 32, 16, 2, 200}},  // 78-2
    {178, {61, 22, 10, 2, 58}},  // 79-1
    {179, {80, 28, 11, 2, 103}},  // 79-2
    {180, {300, 50, 15, 2, 1500}},  // 79-3
    {181, {95, 35, 2, 2, 120}},  // 80-1
    {182, {120, 65, 5, 2, 450}},  // 80-2
    {183, {240, 120, 10, 2, 5000}},  // 80-3
    {184, {110, 25, 8, 2, 80}},  // 81-1
    {185, {120, 40, 12, 2, 800}},  // 81-2
    {186, {160, 70, 15, 2, 2150}},  // 81-3
    {187, {70, 40, 15, 2, 450}},  // 82-1
    {188, {110, 60, 20, 2, 1200}},  // 82-2
    {189, {400, 130, 30, 2, 9999}},  // 82-3
    {193, {50, 30, 8, 2, 50}},  // 84-1
    {194, {80, 50, 10, 2, 180}},  // 84-2
    {195, {120, 80, 12, 2, 950}},  // 84-3
    {196, {20, 3, 5, 2, 14}},  // 85-1
    {197, {30, 5, 11, 2, 28}},  // 86-1
    {199, {101, 15, 11, 4, 800}},  // 87-2
    {200, {5, 2, 2, 2, 2}},  // 88-1
    {201, {7, 3, 2, 2, 4}},  // 88-2
    {202, {5, 60, 99, 2, 500}},  // 88-3
    {205, {11, 7, 6, 2, 9}},  // 90-1
    {210, {50, 35, 15, 2, 95}},  // 92-1
    {211, {75, 55, 15, 4, 500}},  // 92-2
    {212, {150, 60, 20, 6, 1000}},  // 92-3
    {213, {200, 65, 20, 6, 3600}},  // 92-4
    {214, {50, 20, 11, 2, 51}},  // 93-1
    {215, {94, 23, 13, 2, 105}},  // 93-2
    {219, {35, 25, 10, 2, 30}},  // 96-1
    {220, {61, 28, 11, 2, 92}},  // 96-2
    {221, {130, 40, 15, 2, 600}},  // 96-3
    {222, {6, 0, 0, 2, 10}},  // 97-1
    {226, {85, 21, 8, 2, 80}},  // 99-1
    {227, {117, 36, 10, 2, 300}},  // 99-2
    {228, {190, 50, 15, 2, 500}},  // 99-3
    {229, {58, 31, 8, 2, 65}},  // 100-1
    {230, {90, 46, 10, 2, 650}},  // 100-2
    {231, {150, 60, 15, 4, 2450}},  // 100-3
    {236, {60, 0, 15, 2, 100}},  // 102-1
    {237, {100, 0, 20, 2, 200}},  // 102-2
    {238, {135, 0, 20, 2, 400}},  // 102-3
    {239, {145, 0, 25, 2, 1600}},  // 102-4
    {240, {6, 2, 3, 2, 3}},  // 103-1
    {241, {30, 14, 7, 2, 22}},  // 103-2
    {242, {120, 40, 10, 2, 300}},  // 103-3
    {243, {16, 10, 8, 2, 12}},  // 104-1
    {244, {50, 17, 10, 2, 60}},  // 104-2
    {245, {100, 50, 15, 2, 300}},  // 104-3
    {246, {60, 31, 25, 2, 150}},  // 105-1
    {247, {99, 30, 15, 2, 550}},  // 105-2
    {248, {190, 50, 25, 2, 1200}},  // 105-3
    {252, {32, 21, 7, 2, 32}},  // 107-1
    {253, {49, 27, 7, 2, 120}},  // 107-2
    {254, {120, 45, 10, 2, 1500}},  // 107-3
    {259, {70, 20, 12, 2, 47}},  // 109-1
    {260, {148, 32, 5, 2, 155}},  // 109-2
    {261, {170, 48, 18, 2, 3500}},  // 109-3
    {262, {80, 24, 10, 2, 80}},  // 110-1
    {263, {115, 32, 13, 2, 250}},  // 110-2
    {264, {165, 37, 15, 2, 800}},  // 110-3
    {265, {39, 28, 8, 2, 40}},  // 111-1
    {266, {80, 41, 12, 2, 420}},  // 111-2
    {269, {58, 20, 8, 2, 60}},  // 112-2
    {270, {116, 27, 12, 2, 127}},  // 112-3
    {271, {170, 58, 15, 2, 1200}},  // 112-4
    {272, {60, 30, 13, 2, 80}},  // 113-1
    {273, {110, 50, 20, 2, 380}},  // 113-2
    {274, {180, 80, 15, 2, 3800}},  // 113-3
    {275, {63, 33, 12, 2, 95}},  // 114-1
    {276, {106, 33, 15, 2, 300}},  // 114-2
    {277, {200, 64, 20, 2, 3500}},  // 114-3
    {278, {24, 17, 8, 2, 24}},  // 115-1
    {279, {35, 23, 12, 2, 50}},  // 115-2
    {280, {65, 30, 23, 2, 116}},  // 115-3
    {281, {98, 55, 18, 2, 1200}},  // 115-4
    {283, {70, 25, 12, 2, 64}},  // 117-1
    {284, {80, 55, 20, 2, 800}},  // 117-2
    {285, {101, 90, 35, 2, 3500}},  // 117-3
    {286, {75, 36, 8, 2, 200}},  // 118-1
    {287, {110, 42, 13, 2, 400}},  // 118-2
    {288, {140, 90, 25, 2, 3150}},  // 118-3
    {289, {60, 20, 5, 2, 62}},  // 119-1
    {291, {170, 50, 14, 6, 1500}},  // 119-3
    {292, {40, 15, 16, 2, 66}},  // 120-1
    {293, {80, 30, 17, 2, 99}},  // 120-2
    {294, {150, 45, 25, 2, 666}},  // 120-3
    {295, {37, 19, 8, 2, 27}},  // 121-1
    {296, {50, 22, 11, 2, 63}},  // 121-2
    {298, {10, 5, 4, 2, 5}},  // 122-1
    {299, {46, 23, 13, 2, 48}},  // 122-2
    {301, {28, 10, 11, 2, 15}},  // 123-1
    {302, {70, 20, 12, 2, 30}},  // 123-2
    {303, {100, 20, 15, 4, 70}},  // 123-3
    {314, {11, 5, 5, 2, 6}},  // 128-1
    {315, {50, 25, 10, 2, 55}},  // 128-2
    {316, {120, 34, 12, 2, 121}},  // 128-3
    {323, {60, 25, 12, 2, 52}},  // 131-1
    {324, {199, 40, 15, 2, 700}},  // 131-2
    {325, {240, 50, 15, 2, 2080}},  // 131-3
    {326, {60, 25, 12, 2, 52}},  // 132-1
    {327, {199, 40, 15, 2, 700}},  // 132-2
    {328, {240, 50, 15, 2, 2080}},  // 132-3
};
// Counts only the plain rows; a type moved to a rule list lowers this number by one.
static_assert(std::size(kVeryHardTable) == 110);

// --- Rules of one type: its values, then what else changes. The rows of a
// type follow each other; the first whose floors hold the floor number
// applies, and the last holds every floor.
constexpr std::uint16_t kAnyFloor = 0;

// One row of a rule list, built at compile time by chaining the methods below onto Rule(type).
// Each method returns a changed copy, so what a chain does not name stays at its default, and
// StoreRule then leaves that part as the pristine record has it. The five values are the
// exception: they are stored in any case, so each row needs Fixed or ByFloor.
struct TypeRule {
    int type = 0;
    // Floor numbers 1 to upTo, or every floor.
    std::uint16_t upTo = kAnyFloor;
    Scaling scaling = Scaling::kAsGiven;
    StatusValues values{};
    // The second attack, with the floor's attack added like the attack's.
    std::optional<std::uint16_t> attack2;
    // The slots are filled from the front, and one with a null function is free. PakorepuWords
    // needs all three, so it cannot share a chain with another copy.
    std::array<Borrow, 3> borrows{};
    std::optional<std::uint16_t> word6;
    std::optional<std::uint16_t> word28;
    std::optional<hack::StatusDrop> drop;
    std::optional<hack::WordPair> words;
    std::optional<hack::SleepBytes> sleep;

    // The limit itself is included. A limit of 0 would mean every floor, so a limited row needs at
    // least 1.
    constexpr TypeRule UpTo(std::uint16_t floor) const {
        TypeRule rule = *this;
        rule.upTo = floor;
        return rule;
    }
    constexpr TypeRule Fixed(std::uint16_t hp, std::uint16_t atk, std::uint16_t def, std::uint16_t spd,
                             std::uint16_t ex) const {
        // The scaling is set here as well, so if a chain had both Fixed and ByFloor, the later
        // call would win.
        TypeRule rule = *this;
        rule.scaling = Scaling::kAsGiven;
        rule.values = {hp, atk, def, spd, ex};
        return rule;
    }
    constexpr TypeRule ByFloor(std::uint16_t hp, std::uint16_t atk, std::uint16_t def, std::uint16_t spd,
                               std::uint16_t ex) const {
        // Fixed resets the scaling to kAsGiven, so kByFloor has to be set after this call.
        TypeRule rule = Fixed(hp, atk, def, spd, ex);
        rule.scaling = Scaling::kByFloor;
        return rule;
    }
    constexpr TypeRule Attack2(std::uint16_t value) const {
        TypeRule rule = *this;
        rule.attack2 = value;
        return rule;
    }
    constexpr TypeRule Copy(CopyRoutines copy, int sourceType) const {
        TypeRule rule = *this;
        // The first free slot is taken, so the copies are later applied in the order of the chain.
        for (Borrow& borrow : rule.borrows) {
            if (borrow.copy == nullptr) {
                borrow = {copy, sourceType};
                return rule;
            }
        }
        // Reached only when all three slots are taken. The rule lists are constexpr, and a throw
        // cannot be part of a constant expression, so a fourth copy breaks the build instead of
        // being dropped in silence.
        throw "rule: no free copy";
    }
    constexpr TypeRule Word6(std::uint16_t value) const {
        TypeRule rule = *this;
        rule.word6 = value;
        return rule;
    }
    constexpr TypeRule Word28(std::uint16_t value) const {
        TypeRule rule = *this;
        rule.word28 = value;
        return rule;
    }
    constexpr TypeRule Drop(std::uint16_t item, std::uint8_t rate) const {
        TypeRule rule = *this;
        rule.drop = hack::StatusDrop{item, rate};
        return rule;
    }
    // The guests of the dungeon: never asleep, no drop item, type 200's
    // reaction to damage, the gitan words.
    constexpr TypeRule Guest() const {
        // Takes one copy slot and leaves two for the rest of the chain. A Word28 or Drop called
        // after Guest replaces the value set here.
        TypeRule rule = Word28(0x40).Copy(k4, hack::kMamulType).Drop(0, 4);
        rule.sleep = hack::kAllFF;
        rule.words = hack::kGitanWords;
        return rule;
    }
    // Words +2, +10 and +14 of type 193 (パコレプキン).
    constexpr TypeRule PakorepuWords() const { return Copy(k2, 193).Copy(k10, 193).Copy(k14, 193); }
};

// Start of each chain. The row holds every floor until UpTo limits it.
constexpr TypeRule Rule(int type) {
    TypeRule rule;
    rule.type = type;
    return rule;
}

// Rows of a type lie together and its last holds every floor.
constexpr bool EveryTypeEndsOnAnyFloor(std::span<const TypeRule> rules) {
    // The last row of a type must be open-ended, or the type would go without a row on the floors
    // past its limit. No row of the type may come later on, as StoreRules skips only direct
    // neighbours and would store the type twice. The order of the limits within a type is not
    // tested here: with UpTo(93) placed before UpTo(46), the second row would not be reached on
    // any floor.
    for (std::size_t at = 0; at < rules.size(); ++at) {
        // The test for the end of the list comes first, so the row behind the last one is not
        // read.
        const bool last = at + 1 == rules.size() || rules[at + 1].type != rules[at].type;
        if (last && rules[at].upTo != kAnyFloor) return false;
        // Only the last row of a run looks ahead, so neighbours of one type pass while a second
        // run further on is found.
        for (std::size_t later = at + 1; last && later < rules.size(); ++later) {
            if (rules[later].type == rules[at].type) return false;
        }
    }
    return true;
}

void StoreRule(hack::VeyraHack& hack, MonsterStatusAll& status, const TypeRule& rule,
               const StatusFloorFactors& factors) {
    const Monster key(rule.type);
    // Starting from the pristine record drops what the shared object held from the rule before. It
    // also keeps routines borrowed by another row of the type, stored on an earlier floor, from
    // staying on when this row does not name them.
    status.Load(key, game::DataSource::kPristine);
    SetValues(status, rule.scaling, rule.values);
    if (rule.attack2) {
        // The floor scaling covers only the five values, so the second attack gets its share by
        // hand. With a floor attack of 20, type 255's 14 becomes 34; under Fixed nothing is added.
        const int add = rule.scaling == Scaling::kByFloor ? factors.attack : 0;
        status.SetAttack2(static_cast<std::uint16_t>(*rule.attack2 + add), kValueCap);
    }
    // The words come from the source's pristine status, so the order of the rules has no influence
    // on them: type 223 takes word 4 of type 191 as the game has it, not the one that type 191's
    // own rule borrows.
    for (const Borrow& borrow : rule.borrows) {
        if (borrow.copy != nullptr) (status.*borrow.copy)(Monster(borrow.sourceType));
    }
    const game::MonsterStatusView record = status.Status();
    // Single words are written after the copies, so they win where a copy covers the same word;
    // word 6, for one, lies in the range of k2To12.
    if (rule.word6) record.Set(Rec::kRoutine6, *rule.word6);
    if (rule.word28) record.Set(Rec::kWord28, *rule.word28);
    if (rule.drop) status.SetDropItem(rule.drop->item, rule.drop->rate);
    if (rule.words) hack::SetWordPair(status, *rule.words);
    if (rule.sleep) hack::SetSleepBytes(status, *rule.sleep);
    // Handed over only now, as the status must hold the values, the copies and the single words
    // together.
    hack.ChangeMonsterStatusAll(key, status);
}

// Each type's row for this floor, in order.
void StoreRules(hack::VeyraHack& hack, MonsterStatusAll& status, std::span<const TypeRule> rules,
                const StatusFloorFactors& factors) {
    // Type 300 shows the choice with its three rows. Floor 30 takes the first, with speed 2; floor
    // 60 is past its limit of 46 and takes the second, with speed 6; floor 95 is past both limits
    // and takes the third. Floor 0 lies outside each range that begins at 1, so it also ends at
    // the last row.
    for (std::size_t at = 0; at < rules.size(); ++at) {
        const TypeRule& rule = rules[at];
        if (rule.upTo != kAnyFloor && !hack::IsFloorNumberInRange(1, rule.upTo)) continue;
        // Once a row is stored, the loop after this call moves past the type's other rows. Without
        // it floor 30 would also match type 300's rows for up to 93 and for every floor, and the
        // last of them would remain.
        StoreRule(hack, status, rule, factors);
        while (at + 1 < rules.size() && rules[at + 1].type == rule.type) ++at;
    }
}

// Family 108's four levels with their second attack, and the shopkeepers.
constexpr TypeRule kFamily108AndShopkeepers[] = {
    Rule(255).ByFloor(40, 18, 12, 4, 42).Attack2(14),  // 馬武者
    Rule(256).ByFloor(65, 30, 12, 4, 110).Attack2(23),
    Rule(257).ByFloor(68, 35, 15, 4, 165).Attack2(30),
    Rule(258).ByFloor(200, 70, 12, 4, 3100).Attack2(50),
    Rule(166).Fixed(500, 200, 50, 2, 5000),   // 店主
    Rule(167).Fixed(700, 300, 70, 2, 10000),  // 店長
    Rule(168).Fixed(900, 400, 90, 2, 32767),  // 大店長
};
// StoreRules relies on this form and does not test it at run time; a list that breaks it does not
// compile.
static_assert(EveryTypeEndsOnAnyFloor(kFamily108AndShopkeepers));

// VeryHard's rules by type, in order.
constexpr TypeRule kVeryHardTypeRules[] = {
    Rule(190).ByFloor(30, 0, 6, 2, 12).Copy(k4, hack::kMamulType),  // ぬすっトド
    Rule(191).ByFloor(80, 0, 10, 2, 78).Copy(k4, hack::kMamulType),
    Rule(192).ByFloor(100, 0, 8, 2, 200).Copy(k4, hack::kMamulType),
    Rule(268).ByFloor(16, 6, 5, 2, 8).Copy(k2To12, hack::kMamulType).Copy(k14To16, hack::kMamulType),  // しおいやん
    Rule(232).ByFloor(19, 10, 9, 2, 18).Drop(374, 3),  // わらうポリゴン
    Rule(233).ByFloor(61, 22, 12, 2, 68).Drop(374, 7),
    Rule(234).ByFloor(80, 30, 24, 2, 115).Drop(374, 11),
    Rule(235).ByFloor(200, 40, 20, 2, 2800).Drop(374, 15),
    Rule(206).ByFloor(24, 0, 10, 2, 25).PakorepuWords().Word28(0x80C1),  // にぎりへんげ
    Rule(207).ByFloor(74, 31, 15, 2, 108).PakorepuWords().Word28(0x80C1),
    Rule(208).ByFloor(160, 60, 15, 2, 1600).PakorepuWords().Word28(0x80C1),
    Rule(177).ByFloor(200, 50, 25, 2, 2000).Drop(394, 7),  // ハイパーゲイズ
    Rule(297).ByFloor(200, 45, 15, 2, 800).Copy(k8, 223),  // プルンプリン
    Rule(223).ByFloor(80, 30, 12, 2, 95).Copy(k4, 191),  // とおせんりゅう
    Rule(224).ByFloor(99, 38, 15, 2, 160).Copy(k4, 191),
    Rule(225).ByFloor(150, 70, 10, 2, 500).Copy(k4, 191),
    Rule(198).Fixed(50, 12, 15, 2, 150),  // オヤジ戦車
    Rule(216).Fixed(160, 45, 10, 2, 1500),  // ねむり大根
    Rule(203).Fixed(11, 60, 99, 2, 5000),  // しろがねマムル
    Rule(204).Fixed(10, 100, 99, 2, 7777),  // おうごんマムル
    Rule(249).ByFloor(33, 23, 11, 2, 35).Copy(k14, 334),  // ロケットイノシシ
    Rule(250).ByFloor(85, 40, 5, 4, 135).Copy(k14, 334),
    Rule(251).ByFloor(150, 66, 20, 4, 800).Copy(k14, 334),
    Rule(300).UpTo(46).ByFloor(80, 25, 15, 2, 90),  // ヨシツネ丸
    Rule(300).UpTo(93).ByFloor(80, 25, 15, 6, 90).Copy(k8, 223),
    Rule(300).ByFloor(80, 25, 15, 6, 90).Copy(k2, 189).Copy(k12, 189).Copy(k8, 291),
    Rule(304).UpTo(85).Fixed(120, 30, 18, 6, 500),  // 怪盗ペリカン４世
    Rule(304).Fixed(999, 30, 18, 6, 500).Copy(k8, 223).Copy(k2, 234),
    Rule(282).UpTo(86).Fixed(3, 23, 99, 2, 350).Word6(0x0A05).Copy(k4, 217).Drop(365, 7),  // プチフェニックス
    Rule(282).Fixed(150, 55, 99, 2, 350).Word6(0x0A05).Copy(k4, 217).Drop(365, 7),
    Rule(267).UpTo(93).ByFloor(160, 64, 15, 2, 4200),  // タイガーウホーン
    Rule(267).ByFloor(160, 64, 15, 4, 4200).PakorepuWords(),
    Rule(290).UpTo(46).ByFloor(100, 35, 10, 2, 120),  // イェンロン
    Rule(290).ByFloor(100, 35, 10, 6, 120),
    Rule(317).UpTo(20).ByFloor(27, 21, 12, 2, 30),  // 影ぼうし
    Rule(317).ByFloor(27, 21, 12, 4, 30),
    Rule(318).UpTo(20).ByFloor(60, 25, 15, 2, 120),
    Rule(318).ByFloor(60, 25, 15, 4, 120),
    Rule(319).UpTo(20).ByFloor(130, 42, 18, 2, 2400),
    Rule(319).UpTo(93).ByFloor(130, 42, 18, 4, 2400),
    Rule(319).ByFloor(130, 70, 18, 6, 2400).Copy(k2, hack::kMamulType),
    Rule(320).UpTo(20).ByFloor(27, 21, 12, 2, 30),
    Rule(320).ByFloor(27, 21, 12, 4, 30),
    Rule(321).UpTo(20).ByFloor(60, 25, 15, 2, 120),
    Rule(321).ByFloor(60, 25, 15, 4, 120),
    Rule(322).UpTo(20).ByFloor(130, 42, 18, 2, 2400),
    Rule(322).UpTo(93).ByFloor(130, 42, 18, 4, 2400),
    Rule(322).ByFloor(130, 70, 18, 6, 2400),
    Rule(329).ByFloor(5, 3, 1, 6, 6).Copy(k2, 193).Copy(k10, 193),  // つむじかぜ
    Rule(334).Fixed(100, 100, 5, 2, 3000).Guest(),  // アクィラ
    Rule(336).ByFloor(200, 85, 15, 2, 3000).Guest(),  // クーフク
    Rule(338).ByFloor(150, 80, 12, 2, 3000).Guest(),  // サンジュ
    Rule(342).ByFloor(200, 50, 10, 2, 3000).Guest(),  // ティナ
    Rule(350).ByFloor(80, 30, 15, 2, 3000).Guest(),  // ネムリー
};
// The same guard matters more here, where many types have two rows and types 300, 319 and 322 have
// three.
static_assert(EveryTypeEndsOnAnyFloor(kVeryHardTypeRules));

// --- The levels of a family kept per level, from `firstLevel` to 99: max
// HP times `maxHpTimes` and the floor's factor, attack times `attackTimes`
// plus the floor's, defence plus the floor's.
struct DeepFloors {
    // The last floor number before them (floor 0 is deep too).
    std::uint16_t after;
    // The words taken there.
    std::array<Borrow, 2> borrows;
};
// The defaults change nothing by themselves: both multipliers are 1.0, and byte 28 and the deep
// floors are left out. What a rule cannot name, such as speed and experience, stays as in the
// pristine record of each level.
struct LevelRule {
    std::uint16_t family;
    std::uint16_t firstLevel;
    double maxHpTimes = 1.0;
    double attackTimes = 1.0;
    std::optional<std::uint8_t> byte28{};
    // On the deep floors the attack is the floor's plus the floor number.
    std::optional<DeepFloors> deep{};
};

// Treats each level as a record of its own, 95 of them for family 91 from level 5 and 99 for each
// of families 94 and 95. As each level starts from its pristine record, the multipliers are
// applied once per floor start and do not pile up from floor to floor.
void StoreLevels(hack::VeyraHack& hack, MonsterStatusAll& status, const LevelRule& rule,
                 const StatusFloorFactors& factors) {
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // With a limit of 46 the deep part begins at floor 47. A rule without a deep part, such as
    // those of the fire families, takes the other branch on every floor.
    const bool deep = rule.deep && !hack::IsFloorNumberInRange(1, rule.deep->after);
    for (std::uint16_t level = rule.firstLevel; level <= kLastLevel; ++level) {
        const Monster key(rule.family, level);
        status.Load(key, game::DataSource::kPristine);
        // The rule's multiplier and the floor's are joined into one: with 2.0 for family 91 and a
        // floor factor of 1.5, the pristine max HP is tripled, up to the cap.
        status.MultiplyMaxHp(rule.maxHpTimes * factors.maxHp, kValueCap);
        if (deep) {
            // The pristine attack is dropped here, so all levels of the family have the same
            // attack on a given floor: a floor attack of 30 on floor 50 gives 80. The minimum is
            // taken as int, before the cast, so that a large sum cannot wrap round in 16 bits.
            status.SetAttack(static_cast<std::uint16_t>(std::min(factors.attack + floor, int{kValueCap})), kValueCap);
            // Unlike in StoreRule, no slot is tested for null here, so both borrows of a
            // DeepFloors must be filled.
            for (const Borrow& borrow : rule.deep->borrows) (status.*borrow.copy)(Monster(borrow.sourceType));
        } else {
            // Multiplying comes before adding, so the multiplier works on the pristine attack
            // alone: a base of 40 at 1.5 with a floor attack of 20 gives 60 + 20 = 80. The other
            // order would give 90.
            status.MultiplyAttack(rule.attackTimes, kValueCap);
            status.AddAttack(static_cast<std::uint16_t>(factors.attack), kValueCap);
        }
        // Defence is handled alike on both kinds of floor, and the differences between the levels
        // remain up to the cap.
        status.AddDefence(static_cast<std::uint16_t>(factors.defence), kValueCap);
        // Stored on every floor, not only on the deep ones: family 91 has 0x42 here from floor 1
        // on in VeryHard.
        if (rule.byte28) status.Status().Set(Rec::kByte28, *rule.byte28);
        hack.ChangeMonsterStatusAll(key, status);
    }
}

// These are family numbers, not type numbers: StoreLevels pairs them with a level to form the key,
// whereas the rule lists name a monster by its type.
constexpr std::uint16_t kNdoba = 91;  // ンドゥバ
constexpr std::uint16_t kKaen = 94;   // 火炎入道
constexpr std::uint16_t kKiguni = 95;  // キグニ族
// Family 91 from this level on; type 209 (level 1) keeps its status.
constexpr std::uint16_t kNdobaFirstLevel = 5;

// Only the HP multiplier is given, so the attack stays at 1.0 times its pristine value, plus
// whatever the factors passed in add.
constexpr LevelRule kHardNdoba{kNdoba, kNdobaFirstLevel, 2.0};
// Both classes, each with its factors.
constexpr LevelRule kFireFamilies[] = {{kKaen, 1, 1.0, 1.5}, {kKiguni, 1, 1.0, 1.5}};

// Below floor 47: the attack plus the floor's; deeper, the routines of
// しおいやん and くのいち.
constexpr LevelRule kVeryHardNdoba{kNdoba, kNdobaFirstLevel, 2.0, 1.0, std::uint8_t{0x42},
                                   DeepFloors{46, {{{k2To12, 268}, {k16, 311}}}}};

// Family 91's speed at levels 60-76 and at level 99.
struct NdobaSpeedOperand {
    int site;
    int value;
};
// Family 91's speed goes through these patched operands, since a LevelRule has no field for it and
// StoreLevels leaves the speed in the records alone.
constexpr NdobaSpeedOperand kVeryHardNdobaSpeeds[] = {{60, 2}, {99, 2}};

void StoreHardStatuses(hack::VeyraHack& hack) {
    MonsterStatusAll status;
    StoreTable(hack, status, kHardTable, Scaling::kAsGiven);
    // Hard passes default-built factors instead of the current floor's, so its level rules run
    // through the same code as VeryHard's without following the floor.
    StoreLevels(hack, status, kHardNdoba, {});
    for (const LevelRule& rule : kFireFamilies) StoreLevels(hack, status, rule, {});
}

// No step reads back what an earlier one stored: each starts from pristine records, and no type is
// named in two of the lists. The order of the calls would matter only for a type added to a second
// list; the later call would then replace the earlier one, and kVeryHardTypeRules, being last,
// would win over all the others.
void StoreVeryHardStatuses(hack::VeyraHack& hack, const StatusFloorFactors& factors) {
    MonsterStatusAll status;
    // The table takes no factors, as the scaling by floor happens inside SetValues.
    StoreTable(hack, status, kVeryHardTable, Scaling::kByFloor);
    StoreRules(hack, status, kFamily108AndShopkeepers, factors);
    StoreLevels(hack, status, kVeryHardNdoba, factors);
    for (const NdobaSpeedOperand& operand : kVeryHardNdobaSpeeds) game::PatchChr21C1C(operand.site, operand.value);
    for (const LevelRule& rule : kFireFamilies) StoreLevels(hack, status, rule, factors);
    StoreRules(hack, status, kVeryHardTypeRules, factors);
}

}  // namespace

}  // namespace ittidannketu_status

void VeyraHackIttidannketuHard::Cds1MonsterStatus() { ittidannketu_status::StoreHardStatuses(*this); }

hack::StatusFloorFactors VeyraHackIttidannketuVeryHard::GetFloorFactors() { return hack::GetStatusFloorFactors(); }

void VeyraHackIttidannketuVeryHard::Cds1MonsterStatus() {
    // The factors are fetched once and handed down, so the second attacks and the level families
    // of one floor start work with the same numbers.
    ittidannketu_status::StoreVeryHardStatuses(*this, GetFloorFactors());
}

}  // namespace hacks
