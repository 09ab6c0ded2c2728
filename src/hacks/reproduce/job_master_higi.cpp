/*
 * Rewrites the game's technique data for the jobs in one pass, then keeps one script variable in
 * step with the heroine's job. The constexpr tables hold what is written, and small helpers turn
 * their rows into padded texts, command arrays and routines. Cds1Higi walks the tables in a fixed
 * order without looking at the job state. Cds2Higi reads that state and patches variable 0xB004
 * when its value has changed. Texts overwrite game strings in place, so their byte lengths are
 * bound to the space they fill; compile-time checks cover the names and the descriptions.
 */
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/higi.h"
#include "game/memory/game_address.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/data_array.h"
#include "game/script/camp_routines.h"
#include "game/script/chained_value_row.h"
#include "hacks/reproduce/job_master.h"

namespace hacks {

namespace {

using game::DataOffset;

// --- Values of the technique records.

// A word of a record besides its value word.
struct HigiJobWord {
    std::uint16_t offset = 0;  // 0: none
    std::uint16_t value = 0;
};
// `value` goes to the record's kField4 and `second`, if it has an offset, to another place in the
// same record. The row {320, 8, {8, 3689}} writes 8 to kField4 of record 320, then 3689 at its
// offset 8.
struct HigiJobValueRow {
    std::uint16_t id;
    std::uint16_t value;
    HigiJobWord second{};
};

// In the order they are written.
constexpr HigiJobValueRow kHigiJobValueRows[] = {
    {267, 3},  {265, 3},  {266, 3},  {269, 3},  {268, 3},  {312, 6},  {321, 3},  {257, 2},
    {271, 2},  {303, 4},  {296, 3},  {291, 10}, {314, 1},  {306, 8},  {294, 4},  {298, 5},
    {315, 3},  {316, 10}, {288, 1},  {289, 1},  {290, 1},  {320, 8, {8, 3689}},  {258, 1},
    {304, 1},  {273, 3},  {319, 10}, {325, 7},  {313, 10}, {295, 8},  {297, 7},  {256, 2},
    {259, 4},  {261, 3, {8, 3689}},  {322, 7},  {292, 2},  {332, 7},  {300, 3},  {275, 3},
    {272, 3},  {276, 3},  {308, 3, {8, 3689}},  {323, 0},  {307, 5},  {305, 4},  {326, 5},
    {318, 3, {10, 3730}}, {282, 1, {10, 3730}}, {279, 2},  {260, 3, {8, 3689}},  {327, 4},
};

// --- Texts: written over the game's texts of the same byte length.

constexpr std::string_view kHigiJobTextSpace = "　";

// A text followed by full-width spaces.
struct HigiJobTextRun {
    std::string_view text;
    std::uint8_t spaces = 0;
    // Counts bytes, not characters, and leaves out the NUL. Full-width characters take two bytes
    // each here, so {"ビーム", 1} is 6 + 2 = 8.
    constexpr std::size_t Size() const { return text.size() + spaces * kHigiJobTextSpace.size(); }
};

// Joins the runs in order, each text directly followed by its spaces. A default run has no text
// and no spaces and so adds nothing, which lets a description pass its whole array of six even
// when it fills only one.
std::string HigiJobText(std::span<const HigiJobTextRun> runs) {
    std::string text;
    for (const HigiJobTextRun& run : runs) {
        text += run.text;
        for (std::uint8_t k = 0; k < run.spaces; ++k) text += kHigiJobTextSpace;
    }
    return text;
}

// A name and its reading, each with its NUL.
struct HigiJobRenameRow {
    std::uint32_t nameAt;
    std::uint32_t readingAt;
    std::uint16_t technique;
    HigiJobTextRun name;
    HigiJobTextRun reading;
};

// Full-width spaces pad a text that is shorter than its slot. The checks below cover the names
// only, so count a reading's bytes by hand when changing it: {"バースト", 3} at 434055 takes 14 bytes
// and a NUL, ending at 434069, and the description of technique 327 starts at 434070.
constexpr HigiJobRenameRow kHigiJobRenameRows[] = {
    {434048, 434055, 327, {"バース", 0}, {"バースト", 3}},
    {434531, 434536, 332, {"レム", 0}, {"おる", 1}},
    {433674, 433679, 321, {"捨身", 0}, {"すてみ", 0}},
    {427973, 427980, 257, {"隼斬り", 0}, {"はやぶさぎり", 0}},
    {433053, 433060, 312, {"ホイミ", 0}, {"べほいみ", 2}},
    {428905, 428912, 269, {"海破斬", 0}, {"かいはざん", 1}},
    {432227, 432232, 303, {"ギラ", 0}, {"ぎら", 1}},
    {431405, 431410, 296, {"ザキ", 0}, {"ざき", 1}},
    {433139, 433146, 314, {"キアリ", 0}, {"きありー", 0}},
    {431680, 431687, 298, {"デイン", 0}, {"でいん", 3}},
    {431250, 431257, 294, {"甘い息", 0}, {"あまいいき", 0}},
    {432479, 432486, 306, {"ルーラ", 0}, {"るーら", 1}},
    {430068, 430077, 280, {"バースト", 0}, {"ばーすと", 2}},
    {429196, 429205, 273, {"ビーム", 1}, {"びーむ", 4}},
    {433098, 433105, 313, {"ベホマ", 0}, {"べほま", 4}},
    {431293, 431300, 295, {"ラリホ", 0}, {"らりほー", 3}},
    {427896, 427903, 256, {"魔人斬", 0}, {"まじんぎり", 1}},
    {429090, 429097, 271, {"メラ", 1}, {"めら", 3}},
    {431020, 431025, 291, {"マヌ", 0}, {"まぬーさ", 0}},
    {431533, 431538, 297, {"ザラ", 0}, {"ざらき", 1}},
    {428652, 428661, 266, {"悪霊", 2}, {"あくばらい", 0}},
    {428031, 428038, 258, {"疾風突", 0}, {"しっぷうづき", 1}},
    {428739, 428746, 267, {"メタル", 0}, {"めたるぎり", 1}},
    {428567, 428574, 265, {"龍殺し", 0}, {"りゅうごろ", 0}},
    {433172, 433177, 315, {"復帰", 0}, {"ふっき", 0}},
    {433244, 433249, 316, {"解呪", 0}, {"しゃなく", 0}},
    {433572, 433577, 320, {"識別", 0}, {"いんぱす", 0}},
    {432310, 432315, 304, {"火炎", 0}, {"かえん", 0}},
    {433504, 433509, 319, {"活目", 0}, {"とらまな", 0}},
    {433906, 433915, 325, {"竜変化", 1}, {"どらごらむ", 4}},
    {428263, 428270, 261, {"五月雨", 0}, {"さみだれけん", 0}},
    {428143, 428150, 259, {"大魔神", 0}, {"大まじんざん", 0}},
    {428826, 428831, 268, {"悪魔", 0}, {"あくま", 1}},
    {431736, 431743, 299, {"岩石落", 0}, {"がんせき落し", 0}},
    {431788, 431793, 300, {"百裂", 0}, {"百裂なめ", 0}},
    {433732, 433737, 322, {"瞬足", 0}, {"ピオラ", 2}},
    {432619, 432628, 309, {"穴掘り", 1}, {"あなほり", 2}},
    {429428, 429437, 275, {"挑発", 2}, {"ちょうはつ", 0}},
    {429141, 429150, 272, {"メダパニ", 0}, {"メダパニ踊り", 0}},
    {429521, 429528, 276, {"バシ", 1}, {"バシルーラ", 1}},
    {431105, 431114, 292, {"なめ回し", 0}, {"なめまわし", 0}},
    {432580, 432587, 308, {"封印踊", 0}, {"封印おどり", 0}},
    {433784, 433793, 323, {"あそび", 1}, {"あそび", 1}},
    {432510, 432517, 307, {"鋼鉄化", 0}, {"アストロ", 0}},
    {432413, 432418, 305, {"魔防", 0}, {"マジバリ", 0}},
    {433978, 433987, 326, {"スカラ", 1}, {"すから", 4}},
    {433353, 433362, 318, {"ねる", 2}, {"ねる", 3}},
    {430199, 430204, 282, {"口笛", 0}, {"くちぶえ", 1}},
    {429983, 429992, 279, {"バイキル", 0}, {"バイキルト", 0}},
    {428199, 428206, 260, {"応援", 1}, {"おうえん", 1}},
    {433863, 433868, 324, {"不眠", 0}, {"ザメハ", 0}},
};

// Every name with its NUL ends where its reading begins.
constexpr bool HigiJobNamesEndAtReadings() {
    for (const HigiJobRenameRow& row : kHigiJobRenameRows) {
        // The 1 is the name's NUL. For the first row, 434048 + 6 + 1 = 434055. This needs string
        // literals compiled with two bytes per full-width character; with three-byte kana, as in
        // UTF-8, the sum would be 434058 and the build would stop.
        if (row.nameAt + row.name.Size() + 1 != row.readingAt) return false;
    }
    return true;
}
static_assert(std::size(kHigiJobRenameRows) == 51 && HigiJobNamesEndAtReadings());

// A description written in place without a NUL: its runs, `bytes` in all.
struct HigiJobDescriptionRow {
    // `at` is where the first run starts, and the other runs follow without a gap. `bytes` is not
    // used for writing; it is the expected total that the compile-time check compares with the
    // runs.
    std::uint32_t at;
    std::uint16_t technique;
    HigiJobTextRun runs[6];
    std::uint32_t bytes;
};

// The line breaks and spaces after the visible words are part of the length. No NUL is written, so
// a shorter row would leave the end of the previous text showing, and a longer one would run into
// the data behind it.
constexpr HigiJobDescriptionRow kHigiJobDescriptionRows[] = {
    {434543, 332, {{"５ターンの間、\nとうめいになる。", 3}, {"\n", 4}, {"\n"}}, 47},
    {431802, 300, {{"正面のキャラをなめる。\n", 13}, {"\n", 15}, {"\n", 14}, {"\n", 13}, {"\n"}}, 137},
    {429448, 275, {{"正面のキャラを挑発する。\n", 10}, {"\n", 10}, {"\n", 1}, {"\n"}}, 70},
    {429163, 272, {{"正面のキャラを惑わす。\n", 3}, {"\n"}}, 30},
    {429541, 276, {{"正面のキャラを高飛ばす。", 3}, {"\n", 9}, {"\n", 14}, {"\n", 12}, {"\n", 15}, {"\n"}}, 135},
    {432598, 308, {{"正面の奴を封印する\n"}}, 19},
    {433802, 323, {{"よくあそぶ。", 2}, {"\n", 12}, {"\n", 8}, {"\n"}}, 59},
    {432526, 307, {{"アストロン\n", 10}, {"\n", 9}, {"\n"}}, 51},
    {432427, 305, {{"マジックバリア\n", 9}, {"\n", 7}, {"\n"}}, 49},
    {434002, 326, {{"ちょっと硬くなる。\n", 9}, {"\n", 2}, {"\n"}}, 43},
    {433373, 318, {{"眠るがHPが回復する。", 2}, {"\n", 13}, {"\n", 13}, {"\n", 12}, {"\n", 12}, {"\n"}}, 129},
    {430215, 282, {{"くちぶえを吹き、\nモンスターを呼ぶ。\n", 9}, {"\n", 9}, {"\n"}}, 74},
    {430003, 279, {{"つよくなる。\n", 9}, {"\n", 9}, {"\n", 5}, {"\n"}}, 62},
    {428217, 260, {{"正面のキャラを応援する。\n", 9}, {"\n"}}, 44},
    {434070, 327, {{"無敵状態になり\n隣接８方向の敵を吹き飛ばす\n"}}, 42},
};

constexpr bool HigiJobDescriptionsHaveTheirBytes() {
    for (const HigiJobDescriptionRow& row : kHigiJobDescriptionRows) {
        std::size_t size = 0;
        for (const HigiJobTextRun& run : row.runs) size += run.Size();
        // For technique 332 the first run has 31 bytes of text and 6 of spaces, the second 1 + 8
        // and the third 1, which makes the 47 in the row.
        if (size != row.bytes) return false;
    }
    return true;
}
static_assert(std::size(kHigiJobDescriptionRows) == 15 && HigiJobDescriptionsHaveTheirBytes());

// --- Routines of the CAMP bank.

enum class HigiJobRoutineForm : std::uint8_t { kCamp, kCampB, kPlay, kWhistle, kHouse };

// A row command of a routine: its id and value (id 0: none).
struct HigiJobRoutineCommand {
    std::uint16_t id = 0;
    std::uint16_t value = 0;
};

// The form decides which fields count. kCamp uses `a`, `b`, `text` and the commands, kCampB only
// the commands, and the remaining forms nothing but the routine number.
struct HigiJobRoutineRow {
    std::uint16_t routine;
    std::uint16_t technique;
    HigiJobRoutineForm form;
    std::uint16_t a = 0;
    std::uint16_t b = 0;
    std::string_view text;
    HigiJobRoutineCommand commands[2]{};
};

constexpr HigiJobRoutineRow HigiJobCamp(std::uint16_t routine, std::uint16_t technique, std::uint16_t a,
                                        std::uint16_t b, std::string_view text, HigiJobRoutineCommand first,
                                        HigiJobRoutineCommand second = {}) {
    return {routine, technique, HigiJobRoutineForm::kCamp, a, b, text, {first, second}};
}
constexpr HigiJobRoutineRow HigiJobCampB(std::uint16_t routine, std::uint16_t technique, HigiJobRoutineCommand first,
                                         HigiJobRoutineCommand second = {}) {
    return {routine, technique, HigiJobRoutineForm::kCampB, 0, 0, {}, {first, second}};
}
// A routine whose generator takes its id alone.
constexpr HigiJobRoutineRow HigiJobFixed(std::uint16_t routine, std::uint16_t technique, HigiJobRoutineForm form) {
    return {routine, technique, form, 0, 0, {}, {}};
}

// In the order they are written.
constexpr HigiJobRoutineRow kHigiJobRoutineRows[] = {
    HigiJobCamp(3740, 260, 48, 140, "", {1872, 50}),
    HigiJobCamp(3801, 275, 177, 55, "%s を怒らせた！", {1878, 50}),
    HigiJobCamp(3743, 272, 177, 55, "%s を混乱させた！", {1956, 5}),
    HigiJobCamp(3746, 276, 177, 55, "%s を高飛ばした！", {2024, 0}),
    HigiJobCamp(3762, 308, 177, 55, "%s を封印した！", {1946, 65535}),
    HigiJobFixed(3783, 323, HigiJobRoutineForm::kPlay),
    HigiJobCampB(3782, 307, {1851, 20}),
    HigiJobCampB(3805, 326, {1880, 30}),
    HigiJobCampB(3790, 305, {1868, 10}),
    HigiJobCampB(3766, 318, {1951, 10}, {1989, 999}),
    HigiJobCamp(3765, 300, 177, 55, "%s をなめた！", {1947, 2}, {1897, 0}),
    HigiJobFixed(3749, 282, HigiJobRoutineForm::kWhistle),
    HigiJobCampB(3786, 279, {1878, 20}),
    HigiJobFixed(3806, 327, HigiJobRoutineForm::kHouse),
};

// Builds the command array a routine generator takes, keeping the row's order and leaving out the
// unused slots.
Data::Array<game::ChainedValueRow> HigiJobCommandsOf(const HigiJobRoutineRow& row) {
    std::vector<game::ChainedValueRow> commands;
    for (const HigiJobRoutineCommand& command : row.commands) {
        // Only the id marks a slot as unused. A value of 0 is a real operand, as in {2024, 0} and
        // {1897, 0}, and must be kept.
        if (command.id != 0) commands.emplace_back(command.id, command.value);
    }
    return Data::Array<game::ChainedValueRow>(commands);
}

// Hands the row to the generator of its form. There is no default case, so a new form needs its
// own case here; without one its rows would write nothing and report nothing.
void WriteHigiJobRoutine(const HigiJobRoutineRow& row) {
    switch (row.form) {
        case HigiJobRoutineForm::kCamp:
            game::WriteJobMasterCampRoutine(row.routine, row.a, row.b, std::string(row.text), HigiJobCommandsOf(row));
            return;
        case HigiJobRoutineForm::kCampB: game::WriteJobMasterCampRoutineB(row.routine, HigiJobCommandsOf(row)); return;
        case HigiJobRoutineForm::kPlay: game::WriteJobMasterPlayRoutine(row.routine); return;
        case HigiJobRoutineForm::kWhistle: game::WriteJobMasterWhistleRoutine(row.routine); return;
        case HigiJobRoutineForm::kHouse: game::WriteJobMasterHouseRoutine(row.routine); return;
    }
}

// --- Script bytes, in the order they are written.
constexpr game::FixedBytesSite kHigiJobScriptBytes[] = {
    {DataOffset{0xB8784}, {10}},
    {DataOffset{0x36A60}, {5}},
    {DataOffset{0x36A94}, {5}},
    {DataOffset{0x5BDE}, {0x06, 0x06, 0x06, 0x06, 0x06}},
    {DataOffset{0xB820D}, {10}},
    {DataOffset{0xB839F}, {83}},
    {DataOffset{0xB840A}, {84}},
    {DataOffset{0xB840E}, {5}},
    {DataOffset{0x5D72}, {4}},
    {DataOffset{0x5DB6}, {4}},
    {DataOffset{0x5DFA}, {4}},
    {DataOffset{0x5E58}, {4}},
    {DataOffset{0x5E9C}, {100}},
    {DataOffset{0x5EE1}, {4}},
    {DataOffset{0xB5A87}, {26}},
};

// --- The value of variable 0xB004 by job.

constexpr std::uint8_t kHigiJobB004Plain = 2;
constexpr std::uint8_t kHigiJobB004Caster = 3;

// The result lies between 2 and 5: a base chosen by the current job, plus one for each of two
// masteries. A 戦士 with 魔法使い mastered gets 2 + 1 = 3, and a 賢者 with both masteries gets 3 + 2 = 5.
std::uint8_t HigiJobB004Value(const JobStateArea::Values& state) {
    using Job = VeyraHackJobMaster;
    const int job = state.CurrentJob();
    const bool caster = job == Job::kMahoutsukai || job == Job::kSouryo || job == Job::kKenja;
    std::uint8_t value = caster ? kHigiJobB004Caster : kHigiJobB004Plain;
    // Masteries count whatever the current job is, so a bonus once earned outlasts a job change. A
    // current 魔法使い who has mastered that job gets both the caster base and this step, 4 in all.
    if (state.IsMastered(Job::kMahoutsukai)) ++value;
    if (state.IsMastered(Job::kMahouKenshi)) ++value;
    return value;
}

}  // namespace

// Writes the fixed part of the technique rules: record values, names with readings, descriptions,
// routines and finally script bytes. The part that depends on the job is left to Cds2Higi.
void VeyraHackJobMaster::Cds1Higi() {
    game::PatchMainA7E0();
    game::PatchCampB8DA8(1, 0);
    for (const HigiJobValueRow& row : kHigiJobValueRows) {
        game::SetHigiField({row.id, game::HigiTable::kField4, row.value});
        // Offset 0 means there is no second word, so this table cannot address offset 0 of a
        // record through `second`.
        if (row.second.offset != 0) game::SetHigiField({row.id, row.second.offset, row.second.value});
    }
    for (const HigiJobRenameRow& row : kHigiJobRenameRows) {
        // Addresses and texts are paired by position, name first and reading second. Both get a
        // NUL, and the name's NUL falls on the byte just before the reading.
        game::WriteGameStrings(game::DataOffsets{row.nameAt, row.readingAt},
                               {HigiJobText({&row.name, 1}), HigiJobText({&row.reading, 1})}, game::NulByte::kWrite);
    }
    for (const HigiJobDescriptionRow& row : kHigiJobDescriptionRows) {
        // The NUL is left out because the row covers only the bytes of the text itself; writing
        // one would change the byte after the row.
        game::WriteGameStrings(game::DataOffsets{row.at}, {HigiJobText(row.runs)}, game::NulByte::kOmit);
    }
    for (const HigiJobRoutineRow& row : kHigiJobRoutineRows) WriteHigiJobRoutine(row);
    game::ApplySwitch(kHigiJobScriptBytes, game::Switch::kOn);
}

// Follows job changes and new masteries during play.
void VeyraHackJobMaster::Cds2Higi() {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    // An unreadable state leaves both the patch and the remembered value as they are, so a later
    // call can still see the difference and write it.
    if (!state) return;
    const std::uint8_t value = HigiJobB004Value(*state);
    // The comparison is on the final value, not the job. Changing from 魔法使い to 僧侶 keeps the same
    // base and causes no write.
    if (higiPatchApplied_.Changed(value)) game::PatchMainAEBC(value);
}

}  // namespace hacks
