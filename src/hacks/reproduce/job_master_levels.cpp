/*
 * Turns kills and job scrolls into job experience, and experience into job levels with their
 * strength, HP, techniques, items and text. ObjConvertVeyra drives it with the heroine's record:
 * it consumes the used-item flags, keeps up the standing effects of the current job and counts the
 * kills near its end. Job changes, experience scrolls and kills all lead to AddJobExp, which
 * compares the total with LevelThreshold and calls GainJobLevel for each level crossed. The state
 * behind JobStateArea is one experience value, the current job and a level byte per job, so a job
 * change has to reset the experience.
 */
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/data/higi.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/hero_status.h"
#include "game/records/seals.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hacks/reproduce/job_master.h"

namespace hacks {

namespace {

using LevelsHack = VeyraHackJobMaster;
using game::CharaRecord;

// Experience increments of levels 1-8, by growth type 1-5.
constexpr std::array<std::array<int, 8>, 5> kJobGrowthRows{{
    {0, 60, 105, 210, 300, 375, 540, 750},
    {0, 120, 180, 300, 420, 480, 600, 897},
    {0, 300, 300, 600, 900, 900, 1200, 1800},
    {0, 6000, 0, 0, 0, 0, 0, 0},
    {0, 40, 70, 140, 200, 250, 360, 500},
}};

// An advanced job opens when every one of `required` and at least `fromPool`
// of the jobs of the pool are at the open level, and the heroine holds the gitan.
struct AdvancedJobRuleRow {
    int job;
    // A rule that needs one job only puts kNoJob in the second place, which the check passes over.
    std::array<int, 2> required;
    int fromPool = 0;
    // Compared with the gitan held; the check itself takes nothing away.
    std::uint32_t gitan = 0;
};
constexpr int kNoJob = -1;
// The pool is counted as a run of ids, so every id from this one to kPoolLast belongs to it, both
// ends included.
constexpr int kPoolFirst = LevelsHack::kKenja;
constexpr int kPoolLast = LevelsHack::kPaladin;
// Level bytes above this open an advanced job.
constexpr std::uint8_t kOpenAbove = 5;
// A job without a row here stays closed, because the check answers false when it finds no rule.
constexpr AdvancedJobRuleRow kAdvancedJobRules[] = {
    {LevelsHack::kKenja, {LevelsHack::kMahoutsukai, LevelsHack::kSouryo}},
    {LevelsHack::kMahouKenshi, {LevelsHack::kMahoutsukai, LevelsHack::kSenshi}},
    {LevelsHack::kBattleMaster, {LevelsHack::kSenshi, LevelsHack::kBudouka}},
    {LevelsHack::kSuperStar, {LevelsHack::kAsobinin, LevelsHack::kOdoriko}},
    {LevelsHack::kRanger, {LevelsHack::kMonsterMaster, LevelsHack::kShounin}, 0, 50000},
    {LevelsHack::kPaladin, {LevelsHack::kBudouka, LevelsHack::kSouryo}},
    {LevelsHack::kYuusha, {LevelsHack::kMonsterMaster, kNoJob}, 3},
};

// What reaching a level of a job gives: strength and maximum strength,
// HP and maximum HP, techniques (0 ends the list), the two text lines.
struct JobLevelRewardRow {
    // A bare id compared with the job constants, so both must be renumbered together.
    int job;
    int level;
    // Added to the current and the maximum strength alike; a negative number takes away, as the
    // -10 of job 16 at level 1 does.
    int strength;
    int hp;
    // Unfilled places are 0 and are skipped, so one level can teach up to five.
    std::array<std::uint16_t, 5> higi;
    // Kept as finished text and not built from the numbers, so a changed reward needs its text
    // changed too.
    std::string_view statsText;
    std::string_view higiText;
    // Above it the maximum HP is cut to it, the HP kept; 0: none.
    int maxHpCut = 0;
};
// A level without a row, such as level 2 of job 3, is still gained and shows its title, but brings
// no strength, HP or techniques from here.
constexpr JobLevelRewardRow kJobLevelRewards[] = {
    {0, 2, 5, 50, {320, 319, 314, 312, 317}, "ちからが 5 増えた  HPが 50 増えた", "インパス、トラマナ、キアリー、ベホイミ、霞飯 を覚えた！"},
    {1, 1, 1, 0, {}, "ちからが 1 増えた", ""},
    {1, 2, 0, 5, {321}, "HPが 5 増えた", "捨て身 を覚えた！"},
    {1, 3, 0, 5, {}, "HPが 5 増えた", ""},
    {1, 4, 0, 5, {269}, "HPが 5 増えた", "海破斬 を覚えた！"},
    {1, 5, 1, 10, {}, "ちからが 1 増えた  HPが 10 増えた", ""},
    {1, 6, 0, 10, {267}, "HPが 10 増えた", "メタル斬り を覚えた！"},
    {1, 7, 1, 10, {}, "ちからが 1 増えた  HPが 10 増えた", ""},
    {1, 8, 3, 20, {257}, "ちからが 3 増えた  HPが 20 増えた", "隼斬り を覚えた！"},
    {2, 1, 1, 0, {}, "ちからが 1 増えた", ""},
    {2, 2, 0, 10, {258}, "HPが 10 増えた", "疾風突き を覚えた！"},
    {2, 3, 0, 0, {299}, "", "岩石落し を覚えた！"},
    {2, 4, 0, 0, {321}, "", "捨て身 を覚えた！"},
    {2, 5, 0, 10, {274}, "HPが 10 増えた", "交錯 を覚えた！"},
    {2, 6, 1, 10, {278}, "ちからが 1 増えた  HPが 10 増えた", "体当 を覚えた！"},
    {2, 7, 1, 0, {327}, "ちからが 1 増えた", "バースト を覚えた！"},
    {2, 8, 3, 20, {277}, "ちからが 3 増えた  HPが 20 増えた", "鬼月 を覚えた！"},
    {3, 1, 0, 0, {271}, "", "メラ を覚えた！"},
    {3, 3, 0, 0, {298}, "", "デイン を覚えた！"},
    {3, 4, 0, 0, {303}, "", "ギラ を覚えた！"},
    {3, 6, 0, 0, {324}, "", "ザメハ を覚えた！"},
    {3, 7, 0, 10, {}, "HPが 10 増えた", ""},
    {3, 8, 0, 0, {306}, "", "ルーラ を覚えた！"},
    {4, 2, 0, 0, {314}, "", "キアリー を覚えた！"},
    {4, 3, 0, 5, {315}, "HPが 5 増えた", "キアラル を覚えた！"},
    {4, 4, 0, 10, {}, "HPが 10 増えた", ""},
    {4, 5, 0, 0, {268}, "", "悪魔祓い を覚えた！"},
    {4, 6, 0, 0, {312}, "", "ベホイミ を覚えた！"},
    {4, 7, 0, 10, {316}, "HPが 10 増えた", "シャナク を覚えた！"},
    {4, 8, 0, 20, {296}, "HPが 20 増えた", "ザキ を覚えた！"},
    {5, 1, 0, 0, {288}, "", "銭投げ を覚えた！"},
    {5, 2, 0, 10, {309}, "HPが 10 増えた", "穴掘り を覚えた！"},
    {5, 3, 0, 0, {289}, "", "小判投げ を覚えた！"},
    {5, 4, 0, 0, {275}, "", "挑発 を覚えた！"},
    {5, 5, 0, 0, {290}, "", "大判投げ を覚えた！"},
    {5, 6, 0, 0, {278}, "", "体当 を覚えた！"},
    {5, 7, 0, 10, {311}, "HPが 10 増えた", "値切 を覚えた！"},
    {5, 8, 2, 20, {320}, "ちからが 2 増えた  HPが 20 増えた", "インパス を覚えた！"},
    {6, 1, 1, 0, {}, "ちからが 1 増えた", ""},
    {6, 2, 0, 0, {260}, "", "応援 を覚えた！"},
    {6, 3, 0, 10, {}, "HPが 10 増えた", ""},
    {6, 4, 0, 0, {304}, "", "火炎の息 を覚えた！"},
    {6, 5, 1, 0, {}, "ちからが 1 増えた", ""},
    {6, 6, 0, 0, {294}, "", "甘い息 を覚えた！"},
    {6, 7, 0, 0, {273}, "", "ビーム を覚えた！"},
    {6, 8, 0, 0, {325}, "", "ドラゴラム を覚えた！"},
    {7, 1, 0, 0, {323}, "", "あそび を覚えた！"},
    {7, 3, 0, 0, {292}, "", "なめ回し を覚えた！"},
    {7, 4, 0, 0, {282}, "", "口笛 を覚えた！"},
    {7, 6, 0, 0, {300}, "", "百裂舐め を覚えた！"},
    {7, 8, 0, 0, {318}, "", "ねる を覚えた！"},
    {8, 2, 0, 0, {329}, "", "見切り を覚えた！"},
    {8, 3, 0, 0, {281}, "", "受け返し を覚えた！"},
    {8, 5, 0, 0, {272}, "", "メダパニダンス を覚えた！"},
    {8, 6, 0, 0, {308}, "", "封印踊り を覚えた！"},
    {8, 8, 0, 0, {328}, "", "身かわし を覚えた！"},
    {9, 1, 0, 5, {276}, "HPが 5 増えた", "バシルーラ を覚えた！"},
    {9, 2, 0, 0, {295}, "", "ラリホー を覚えた！"},
    {9, 3, 0, 5, {279}, "HPが 5 増えた", "バイキルト を覚えた！"},
    {9, 4, 0, 0, {291}, "", "マヌーサ を覚えた！"},
    {9, 5, 0, 10, {325}, "HPが 10 増えた", "ドラゴラム を覚えた！"},
    {9, 6, 0, 0, {313}, "", "ベホマ を覚えた！"},
    {9, 7, 0, 20, {332}, "HPが 20 増えた", "レムオル を覚えた！"},
    {9, 8, 0, 0, {297}, "", "ザラキ を覚えた！"},
    {10, 1, 2, 0, {}, "ちからが 2 増えた", ""},
    {10, 2, 1, 0, {262}, "ちからが 1 増えた", "稲妻斬り を覚えた！"},
    {10, 3, 0, 0, {265, 268}, "", "龍殺し、悪魔祓い を覚えた！"},
    {10, 4, 1, 0, {266}, "ちからが 1 増えた", "悪霊祓い を覚えた！"},
    {10, 5, 1, 0, {279, 295}, "ちからが 1 増えた", "バイキルト、ラリホー を覚えた！"},
    {10, 6, 2, 0, {312}, "ちからが 2 増えた", "ベホイミ を覚えた！"},
    {10, 7, 0, 0, {327, 256}, "", "バースト、魔人斬り を覚えた！"},
    {10, 8, 0, 0, {261}, "", "五月雨剣 を覚えた！"},
    {11, 1, 1, 5, {}, "ちからが 1 増えた  HPが 5 増えた", ""},
    {11, 2, 2, 0, {275}, "ちからが 2 増えた", "挑発 を覚えた！"},
    {11, 3, 0, 10, {277}, "HPが 10 増えた", "鬼月 を覚えた！"},
    {11, 4, 2, 0, {281}, "ちからが 2 増えた", "受け返し を覚えた！"},
    {11, 5, 0, 15, {265}, "HPが 15 増えた", "龍殺し を覚えた！"},
    {11, 6, 2, 0, {256}, "ちからが 2 増えた", "魔人斬り を覚えた！"},
    {11, 7, 0, 20, {}, "HPが 20 増えた", ""},
    {11, 8, 4, 30, {259}, "ちからが 4 増えた  HPが 30 増えた", "大魔神斬 を覚えた！"},
    {12, 1, 0, 0, {298}, "", "デイン を覚えた！"},
    {12, 2, 0, 10, {}, "HPが 10 増えた", ""},
    {12, 3, 0, 0, {307}, "", "アストロン を覚えた！"},
    {12, 4, 0, 5, {294}, "HPが 5 増えた", "甘い息 を覚えた！"},
    {12, 5, 0, 10, {}, "HPが 10 増えた", ""},
    {12, 6, 0, 0, {328}, "", "身かわし を覚えた！"},
    {12, 7, 0, 20, {}, "HPが 20 増えた", ""},
    {12, 8, 0, 0, {291}, "", "マヌーサ を覚えた！"},
    {13, 1, 0, 10, {}, "HPが 10 増えた", ""},
    {13, 2, 0, 0, {329}, "", "見切り を覚えた！"},
    {13, 3, 0, 0, {320}, "", "インパス を覚えた！"},
    {13, 4, 0, 15, {}, "HPが 15 増えた", ""},
    {13, 5, 0, 0, {319}, "", "トラマナ を覚えた！"},
    {13, 6, 5, 0, {}, "ちからが 5 増えた", ""},
    {13, 7, 0, 0, {322}, "", "ピオラ を覚えた！"},
    // Chosen: the HP and the text both +20.
    {13, 8, 0, 20, {306}, "HPが 20 増えた", "ルーラ を覚えた！"},
    {14, 1, 1, 0, {321}, "ちからが 1 増えた", "捨て身 を覚えた！"},
    {14, 2, 1, 0, {316}, "ちからが 1 増えた", "シャナク を覚えた！"},
    {14, 3, 0, 0, {276}, "", "バシルーラ を覚えた！"},
    {14, 4, 2, 0, {313}, "ちからが 2 増えた", "ベホマ を覚えた！"},
    {14, 5, 0, 0, {305}, "", "マジックバリア を覚えた！"},
    {14, 6, 1, 0, {296}, "ちからが 1 増えた", "ザキ を覚えた！"},
    {14, 7, 0, 0, {331}, "", "結界 を覚えた！"},
    {14, 8, 4, 0, {326}, "ちからが 4 増えた", "スカラ を覚えた！"},
    {15, 1, 2, 0, {332}, "ちからが 2 増えた", "レムオル を覚えた！"},
    {15, 2, 0, 10, {313}, "HPが 10 増えた", "ベホマ を覚えた！"},
    {15, 3, 2, 0, {319}, "ちからが 2 増えた", "トラマナ を覚えた！"},
    {15, 4, 0, 10, {328}, "HPが 10 増えた", "身かわし を覚えた！"},
    {15, 5, 2, 0, {329}, "ちからが 2 増えた", "見切り を覚えた！"},
    {15, 6, 10, 0, {259, 261}, "ちからが 10 増えた", "大魔神斬、五月雨剣 を覚えた！"},
    {15, 7, 2, 10, {}, "ちからが 2 増えた  HPが 10 増えた", ""},
    {15, 8, 10, 50, {333}, "ちからが 10 増えた  HPが 50 増えた", "死門 を覚えた！"},
    {16, 1, -10, 0, {306, 307}, "ちからが 10 減った  HPが 10 になった", "ルーラ、アストロン を覚えた！", 10},
    {16, 2, 30, 0, {}, "ちからが 30 増えた", ""},
};

constexpr int kStrengthCap = 99;
constexpr int kHpCap = 999;
constexpr int kLeastHp = 15;
constexpr int kLeastMaxHp = 10;

// Further rewards: an item queued and a third text line; level 0 at every
// level, kind 0 the level's companion box.
struct FurtherRewardRow {
    int job;
    int level;
    std::uint16_t kind;
    std::uint8_t flags;
    std::string_view text;
};
// Free to stand for every level because AddJobExp starts granting at the held level plus 1, so
// level 0 is not granted.
constexpr int kEveryLevel = 0;
constexpr std::uint16_t kCompanionOfLevel = 0;
constexpr FurtherRewardRow kFurtherRewards[] = {
    {LevelsHack::kMonsterMaster, kEveryLevel, kCompanionOfLevel, 1, "モンスターが仲間になった！"},
    {LevelsHack::kPaladin, 8, 108, 9, "腕輪を手に入れた！"},
};

// Ereki box kinds of the companions, by level 1-8.
constexpr std::array<std::uint16_t, 7> kCompanionsLevel1{445, 485, 446, 550, 486, 491, 441};
constexpr std::array<std::uint16_t, 4> kCompanionsLevel2{497, 510, 478, 442};
constexpr std::array<std::uint16_t, 6> kCompanionsLevel3{528, 534, 429, 554, 557, 531};
constexpr std::array<std::uint16_t, 6> kCompanionsLevel4{524, 451, 482, 443, 455, 438};
constexpr std::array<std::uint16_t, 5> kCompanionsLevel5{525, 460, 427, 466, 419};
constexpr std::array<std::uint16_t, 6> kCompanionsLevel6{432, 479, 560, 563, 532, 444};
constexpr std::array<std::uint16_t, 7> kCompanionsLevel7{526, 527, 530, 452, 473, 483, 508};
constexpr std::array<std::uint16_t, 7> kCompanionsLevel8{425, 414, 433, 470, 561, 564, 440};
// Index 0 is level 1. Spans let the lists differ in length, from four to seven kinds.
constexpr std::array<std::span<const std::uint16_t>, 8> kCompanions{
    kCompanionsLevel1, kCompanionsLevel2, kCompanionsLevel3, kCompanionsLevel4,
    kCompanionsLevel5, kCompanionsLevel6, kCompanionsLevel7, kCompanionsLevel8,
};
constexpr std::uint16_t kCompanionOfNoLevel = 416;

// Kill experience: the factor by the heroine's level minus the floor.
struct KillFactorRow {
    int leastDelta;
    int factor;
};
// The rows must run from the highest bound to the lowest, since the first one met decides. Level
// 12 on floor 10 gives a delta of 2 and the factor 2; level 5 on floor 20 gives -15, which misses
// -9, meets -29 and takes the factor 4.
constexpr KillFactorRow kKillFactors[] = {{10, 1}, {1, 2}, {-9, 3}, {-29, 4}};
// Applies to a delta of -30 or less.
constexpr int kKillFactorBelow = 5;
constexpr std::uint16_t kEarlyTurns = 500;
// Added once to the whole sum, not for each kill.
constexpr int kEarlyBonus = 2;
constexpr std::uint8_t kKillExpSeal = 43;
constexpr std::uint8_t kDoubleKillExpSeal = 44;
constexpr std::uint16_t kSeichoStatusOffset = 448;
// Its byte among the snapshot's status counters.
constexpr std::size_t kSeichoStatusByte = kSeichoStatusOffset - CharaRecord::kStatusCounters.Offset();

// The job experience scroll's draws.
constexpr std::array<int, 6> kKeikenExp{1, 50, 100, 200, 400, 800};
// The job experience bible for the jobs of growth type 4.
constexpr int kKeiken2TopGrowthExp = 600;

constexpr std::string_view kLineStart = "　";
constexpr std::string_view kNoJobLeftText = "　転職できなかった(´・ω・`)";

// The job scrolls, in used-flag order, and the job each makes current.
struct JobScrollJob {
    LevelsHack::UsedFlag flag;
    int job;
};
// If several flags are set in one pass the changes run in this order, so the last one made leaves
// its job as the current one.
constexpr JobScrollJob kJobScrollJobs[] = {
    {LevelsHack::kUsedJobSenshi, LevelsHack::kSenshi},
    {LevelsHack::kUsedJobMahoutsukai, LevelsHack::kMahoutsukai},
    {LevelsHack::kUsedJobSouryo, LevelsHack::kSouryo},
    {LevelsHack::kUsedJobShounin, LevelsHack::kShounin},
    {LevelsHack::kUsedJobBudouka, LevelsHack::kBudouka},
    {LevelsHack::kUsedJobMamonotsukai, LevelsHack::kMonsterMaster},
    {LevelsHack::kUsedJobOugonmamuru, LevelsHack::kOugonMamuru},
};

// The hero hook's game bits.
constexpr std::uint8_t kMove2Bit08 = 0x08;
constexpr std::uint8_t kFlag101Bit04 = 0x04;
constexpr std::uint16_t kOugonSpeed = 4;
constexpr std::uint16_t kOugonStatus418 = 10;
constexpr std::uint16_t kSeichoTurns = 100;
// The heroine takes routine word 476 of monster 33 while this effect word
// (GameWorkArea +0x4061E) is set, else monster 1's.
constexpr std::uint8_t kEffectWordOfRoutines = 16;
constexpr int kRoutinesWhileEffect = 33;
constexpr int kRoutinesOtherwise = 1;

// Returns a pointer into the table, or nullptr for a level without a row, which the caller has to
// test for.
const JobLevelRewardRow* RewardOf(int job, int level) {
    for (const JobLevelRewardRow& row : kJobLevelRewards) {
        if (row.job == job && row.level == level) return &row;
    }
    return nullptr;
}

// True from level 6 on, since the byte must be greater than 5.
bool AtOpenLevel(const JobStateArea::Values& state, int job) { return state.Level(job) > kOpenAbove; }

int KillFactor(int delta) {
    for (const KillFactorRow& row : kKillFactors) {
        if (delta >= row.leastDelta) return row.factor;
    }
    return kKillFactorBelow;
}

// The level byte as an index into the job's levels.
int LevelWithin(const JobStateArea::Values& state, int job) {
    // A stored byte above the job's top level is cut down to it.
    return std::min<int>(state.Level(job), LevelsHack::GetTopLevel(job));
}

// An empty text still gives a line of its own, which keeps the number of lines in the event text
// constant.
std::string Line(std::string_view text) { return std::string(kLineStart) + std::string(text) + "\n"; }

}  // namespace

// Sums the increments up to the given level, which is the total experience that level needs. For
// growth type 1, level 3 needs 0 + 60 + 105 = 165. A level of 0 or less gives 0, and one past 8
// gives the total of level 8.
int VeyraHackJobMaster::LevelThreshold(int type, int level) {
    // An unknown growth type counts as type 1, which also keeps the row index within the table.
    if (type < 1 || type > static_cast<int>(kJobGrowthRows.size())) type = 1;
    // Beyond a job's top level the increments are 0.
    const auto& increments = kJobGrowthRows[static_cast<std::size_t>(type - 1)];
    int sum = 0;
    for (int l = 0; l < std::min(level, static_cast<int>(increments.size())); ++l) {
        sum += increments[static_cast<std::size_t>(l)];
    }
    return sum;
}

// Adds to the current job's total and settles all levels it now reaches. With growth type 1, level
// 1 and 50 points held, 120 more make 170, which meets 60 and 165 but not 375, so levels 2 and 3
// are granted in turn and the level byte becomes 3. Nothing happens if the state cannot be read.
void VeyraHackJobMaster::AddJobExp(int exp) {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return;
    // A negative amount counts as 0, so experience is not taken away here.
    const int e = state->Experience() + std::max(exp, 0);
    const int job = state->CurrentJob();
    const int held = state->Level(job);
    const int type = GetJobGrowthType(job);
    // Starting from 1 means that even 0 points lift a job from level 0 to level 1, with that
    // level's rewards. ChangeJob depends on this for a job taken up for the first time.
    int reached = 1;
    // Searched downwards so that the highest level wins. Growth type 4 needs the same 6000 for
    // level 2 and everything above it, so the search must begin at the job's own top level and not
    // at 8.
    for (int level = GetTopLevel(job); level >= 1; --level) {
        if (LevelThreshold(type, level) <= e) {
            reached = level;
            break;
        }
    }
    // Rewards are kept per level, so each level in between is granted by itself. A held level is
    // not granted again.
    for (int level = held + 1; level <= reached; ++level) GainJobLevel(job, level);
    JobStateArea::WriteExperience(static_cast<std::uint16_t>(e));
    // The level byte only rises; a total below the held level's threshold leaves it alone.
    if (held < reached) JobStateArea::WriteLevel(job, static_cast<std::uint8_t>(reached));
    UpdateInfoText();
}

// Works out the points for the snapshot's kill count. Level 20 on floor 25 has a delta of -5 and
// the factor 3, so 2 kills give 6. In the first 500 turns that becomes 8, one seal 43 makes it 9,
// seal 44 doubles it to 18, and a nonzero counter at 448 makes it 54.
void VeyraHackJobMaster::AddKillExp() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const int delta = static_cast<int>(snapshot.hero.level) - static_cast<int>(snapshot.currentFloor);
    int exp = static_cast<int>(snapshot.killedCount) * KillFactor(delta);
    // Without this test the turn bonus and the seals would give points when nothing was killed.
    if (exp != 0) {
        if (snapshot.floorTurns <= kEarlyTurns) exp += kEarlyBonus;
        exp += game::CountEquippedSealBoth(kKillExpSeal);
        // Doubles once, however many of these seals are counted. The additions come first, so they
        // are multiplied as well.
        if (game::CountEquippedSealBoth(kDoubleKillExpSeal) != 0) exp *= 2;
        if (snapshot.hero.statusCounters[kSeichoStatusByte] != 0) exp *= 3;
    }
    // Called with 0 points too, because AddJobExp also grants the first level of a new job.
    AddJobExp(exp);
}

// Switches the job and restarts its experience at the threshold of the level it already has. A
// growth type 1 job left at level 3 with 200 points resumes at 165, as progress within a level is
// not kept per job.
void VeyraHackJobMaster::ChangeJob(int job) {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return;
    // Tested before anything else is written, so a failed switch leaves the experience and the
    // text as they were.
    if (!JobStateArea::WriteCurrentJob(job)) return;
    const int threshold = LevelThreshold(GetJobGrowthType(job), LevelWithin(*state, job));
    JobStateArea::WriteExperience(static_cast<std::uint16_t>(threshold));
    // Set before AddKillExp, because a level gained there replaces this text with its own.
    eventText = std::string(kLineStart) + GetJobName(job, false) + " に転職した！";
    AddKillExp();
    UpdateInfoText();
}

// Draws among the jobs before kFirstAdvancedJob, leaving out the current one and the mastered
// ones. If none is left, the job stays and only the text changes.
void VeyraHackJobMaster::ChangeToBasicJob() {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return;
    std::array<int, kFirstAdvancedJob> candidates{};
    std::size_t count = 0;
    for (int job = kBoukensha; job < kFirstAdvancedJob; ++job) {
        if (job != state->CurrentJob() && !state->IsMastered(job)) candidates[count++] = job;
    }
    if (count == 0) {
        eventText = std::string(kNoJobLeftText);
        UpdateInfoText();
        return;
    }
    ChangeJob(candidates[game::GetRandomBelow(static_cast<std::uint32_t>(count))]);
}

// Draws among the advanced jobs that are open, not current and not mastered. kOugonMamuru ends the
// range and is therefore not drawn; it comes from its own scroll.
void VeyraHackJobMaster::ChangeToAdvancedJob() {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return;
    std::array<int, kOugonMamuru - kFirstAdvancedJob> candidates{};
    std::size_t count = 0;
    for (int job = kFirstAdvancedJob; job < kOugonMamuru; ++job) {
        if (job != state->CurrentJob() && !state->IsMastered(job) && IsAdvancedJobOpen(*state, job)) {
            candidates[count++] = job;
        }
    }
    if (count == 0) {
        // With no advanced job to offer, the scroll falls back to the basic draw.
        ChangeToBasicJob();
        return;
    }
    ChangeJob(candidates[game::GetRandomBelow(static_cast<std::uint32_t>(count))]);
}

// For kYuusha, with kMonsterMaster at 7 and three pool jobs at 6, 6 and 8, inPool is 3 and the job
// opens; if one of the three is at 5, inPool is 2 and it stays closed. Rules that leave the pool
// and gitan at 0 pass the last test on the required jobs alone.
bool VeyraHackJobMaster::IsAdvancedJobOpen(const JobStateArea::Values& state, int job) {
    for (const AdvancedJobRuleRow& rule : kAdvancedJobRules) {
        if (rule.job != job) continue;
        for (const int required : rule.required) {
            if (required != kNoJob && !AtOpenLevel(state, required)) return false;
        }
        int inPool = 0;
        for (int pooled = kPoolFirst; pooled <= kPoolLast; ++pooled) inPool += AtOpenLevel(state, pooled) ? 1 : 0;
        return inPool >= rule.fromPool && game::TheGameSnapshot().hero.gitan >= rule.gitan;
    }
    return false;
}

// Gives nullopt if the state cannot be read and 0 at the top level. The single experience value
// belongs to the current job, so the answer is meaningful for that job only. Growth type 1 at
// level 2 with 100 points gives 165 - 100 = 65.
std::optional<int> VeyraHackJobMaster::GetExpToNextLevel(int job) {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (!state) return std::nullopt;
    const int level = state->Level(job);
    if (level >= GetTopLevel(job)) return 0;
    return std::max(0, LevelThreshold(GetJobGrowthType(job), level + 1) - state->Experience());
}

// Hands out the rewards of one level and composes the event text; AddJobExp stores the level byte
// afterwards. Each call replaces the text, so after several levels in a row the last one's
// remains.
void VeyraHackJobMaster::GainJobLevel(int job, int level) {
    const std::string levelLine = GetJobName(job, false) + " " + GetJobTitle(job, level) + " になった！";
    const JobLevelRewardRow* reward = RewardOf(job, level);
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (reward != nullptr) {
        if (reward->strength != 0) {
            game::AddHeroStrength(reward->strength, kStrengthCap);
            game::AddHeroMaxStrength(reward->strength, kStrengthCap);
        }
        if (reward->hp != 0) {
            game::AddHeroHp(reward->hp, kHpCap, kLeastHp);
            game::AddHeroMaxHp(reward->hp, kHpCap, kLeastMaxHp);
        }
        if (reward->maxHpCut != 0 && snapshot.hero.maxHp > reward->maxHpCut) {
            // Adding 0 with the same number as cap and lower bound brings the maximum to exactly
            // that number. The test before it keeps a smaller maximum from being raised.
            game::AddHeroMaxHp(0, reward->maxHpCut, reward->maxHpCut);
        }
        for (const std::uint16_t id : reward->higi) {
            // Changes the snapshot's flags only; WriteHigiFlags below passes them on once for the
            // whole level.
            if (id != 0) game::ChangeHigiFlag(snapshot.higiFlags, id, game::HigiFlagOp::kSet);
        }
    }
    std::string_view thirdText;
    for (const FurtherRewardRow& further : kFurtherRewards) {
        // Should two rows match the same level, both items are queued but only the later text is
        // kept.
        if (further.job != job || (further.level != kEveryLevel && further.level != level)) continue;
        const std::uint16_t kind = further.kind == kCompanionOfLevel ? GetCompanionKind(level) : further.kind;
        addItemSystem.Add(kind, further.flags, 0);
        thirdText = further.text;
    }
    game::WriteHigiFlags();
    eventText = Line(levelLine) + Line(reward != nullptr ? reward->statsText : "") +
                Line(reward != nullptr ? reward->higiText : "") + Line(thirdText);
}

// Draws from the list of the given level. Outside 1 to 8 it returns a fixed kind, which keeps the
// index within the table.
std::uint16_t VeyraHackJobMaster::GetCompanionKind(int level) {
    if (level < 1 || level > static_cast<int>(kCompanions.size())) return kCompanionOfNoLevel;
    const std::span<const std::uint16_t> kinds = kCompanions[static_cast<std::size_t>(level - 1)];
    return kinds[game::GetRandomBelow(static_cast<std::uint32_t>(kinds.size()))];
}

// Applies the used items first, then the effects of the resulting job, then the kills, and returns
// a mask of the parts to write back.
hack::VeyraHack::Mask VeyraHackJobMaster::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    Mask mask = 0;
    // Whatever changed the heroine's values in the game reaches the buffer
    // before the pass writes it back.
    bool heroValuesChanged = false;
    // Clears the flag before its action runs, so one use takes effect in one pass only.
    const auto consume = [this](UsedFlag flag) {
        if (itemUsedFlags[flag] == 0) return false;
        itemUsedFlags[flag] = 0;
        return true;
    };
    if (consume(kUsedTenshoku)) {
        ChangeToBasicJob();
        game::RestoreHeroStatus(obj);
    }
    if (consume(kUsedJouiTenshoku)) {
        ChangeToAdvancedJob();
        game::RestoreHeroStatus(obj);
    }
    for (const JobScrollJob& scroll : kJobScrollJobs) {
        if (!consume(scroll.flag)) continue;
        ChangeJob(scroll.job);
        game::RestoreHeroStatus(obj);
    }
    if (consume(kUsedJobKeiken)) {
        // One draw can cross several levels: 800 points take growth type 1 from 0 to level 5,
        // which needs 675.
        AddJobExp(kKeikenExp[game::GetRandomBelow(static_cast<std::uint32_t>(kKeikenExp.size()))]);
        heroValuesChanged = true;
    }
    if (consume(kUsedJobKeiken2)) {
        const std::optional<JobStateArea::Values> state = JobStateArea::Read();
        if (state) {
            const int job = state->CurrentJob();
            // These two get a flat 600, a tenth of the 6000 growth type 4 needs for level 2. Other
            // jobs get exactly what is missing for the next level, or 0 at the top.
            if (job == kBoukensha || job == kOugonMamuru) {
                AddJobExp(kKeiken2TopGrowthExp);
            } else if (const std::optional<int> toNext = GetExpToNextLevel(job)) {
                AddJobExp(*toNext);
            }
            heroValuesChanged = true;
        }
    }
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (consume(kUsedSeicho)) {
        obj.Set(CharaRecord::StatusCounterAt(kSeichoStatusOffset), kSeichoTurns);
        // The snapshot's copy is set too, because AddKillExp reads the counter there; kills
        // counted later in this pass are already tripled.
        game::StoreSaturatedLE<std::uint16_t>(snapshot.hero.statusCounters.data() + kSeichoStatusByte, kSeichoTurns);
        mask = game::WriteBack::kCharaBlock;
    }

    // Read again at this point, since the scrolls above may have changed the job or its level.
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    if (state) {
        const int job = state->CurrentJob();
        const bool ougonAtTop = job == kOugonMamuru && state->Level(job) >= 2;
        const std::uint8_t move2 = obj[CharaRecord::kMove2];
        const bool pinned = obj[CharaRecord::kPinnedCounter] != 0;
        // The bit goes both ways: set while the pinned counter runs or the job is at its top,
        // cleared otherwise, so that leaving the job removes it. The other bits are kept.
        const std::uint8_t wantedMove2 =
            pinned || ougonAtTop ? move2 | kMove2Bit08 : move2 & static_cast<std::uint8_t>(~kMove2Bit08);
        if (wantedMove2 != move2) {
            obj.Set(CharaRecord::kMove2, wantedMove2);
            mask |= game::WriteBack::kCharaBlock;
        }
        if (ougonAtTop) {
            // Waits until a turn has passed on the floor, and then acts only while the speed
            // differs from the wanted one.
            if (snapshot.floorTurns >= 1 && obj[CharaRecord::kSpeeds[1]] != kOugonSpeed) {
                game::SetCharaSpeedAndStatus418(obj, kOugonSpeed, kOugonStatus418);
            }
            obj.Set(CharaRecord::StatusCounterAt(418), kOugonStatus418);
            // Plain assignment loses nothing, because kCharaBlock is the only bit that can be set
            // so far; any other bit added earlier would be dropped here.
            mask = game::WriteBack::kCharaBlock;
        }
        if (job == kBudouka) {
            const std::uint8_t flags = obj[CharaRecord::kFlagByte101];
            if ((flags & kFlag101Bit04) == 0) {
                // The other flags of the byte are carried over, and a bit already set causes no
                // write.
                obj.Set(CharaRecord::kFlagByte101, flags | kFlag101Bit04);
                mask |= game::WriteBack::kCharaBlock;
            }
        }
    }
    // Chosen anew on every pass, so the routine word follows the effect word as it changes.
    const int routinesOf = game::WorkEffectWord(kEffectWordOfRoutines) != 0 ? kRoutinesWhileEffect : kRoutinesOtherwise;
    if (game::ApplyMonsterToChara(obj, routinesOf, game::CharaChangeMode::kRoutine476From16)) {
        mask |= game::WriteBack::kLookAndRoutines;
    }
    // Placed after the scrolls and the counter, so the points go to the job that is current by
    // now.
    if (snapshot.killedCount != 0) {
        AddKillExp();
        game::SetWorkWord40606(0);
        heroValuesChanged = true;
    }
    // One refresh covers the experience items and the kills together.
    if (heroValuesChanged) game::RestoreHeroStatus(obj);
    return mask;
}

}  // namespace hacks
