#pragma once

// JobMaster: the heroine always has one of 17 jobs, earns job experience by
// her kills, rises through its levels with their rewards and changes job by
// reading job scrolls. The jobs decide the equipment she can use, her
// techniques and several item, seal and script rules of the game. Each file
// holds one share of the rules:
//
// job_master_state.cpp: the job state in the game, the job table, the texts.
// job_master_setup.cpp: custom items, adventure start, identification, synthesis rows.
// job_master_levels.cpp: experience, levels, rewards, job changes, the hero hook.
// job_master_higi.cpp: the techniques.
// job_master_items.cpp: equipment aptitude, the item hook, the job patches.
// job_master_monsters.cpp: monster statuses, companion drops, the pop mode.
// job_master_pop.cpp: the item and monster tables, the monster hook.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "game/memory/game_address.h"
#include "hack/applied_since_start.h"
#include "hacks/common/floor_start_bodies.h"
#include "hack/veyra_hack.h"

namespace hacks {

// The job state the hack keeps in the game, in the given-name slots of staff
// appearance indices 1-4 (the hack identifies every staff kind, so the game
// shows none of them). Read and written at each use; the hack holds no copy.
// Inside the tick the range is served from the tick's view, so a read costs
// no call to the game.
class JobStateArea {
public:
    static constexpr game::GameAddress kStart{0xCA4E4A};
    // Current job, experience, the unused bytes and the levels of jobs 0-15:
    // what a new adventure clears.
    static constexpr std::uint32_t kAdventureBytes = 30;
    // Through the level of job 16.
    static constexpr std::uint32_t kSize = 31;

    static constexpr game::GameValueAt<std::uint8_t> kCurrentJob{kStart};
    static constexpr game::GameValueAt<std::uint16_t> kExperience{kStart + 1};

    // The area as read at one moment.
    struct Values {
        std::array<std::uint8_t, kSize> bytes{};

        int CurrentJob() const { return bytes[0]; }
        std::uint16_t Experience() const;
        // The level byte of a job; any other job number reads job 0's.
        std::uint8_t Level(int job) const;
        std::uint8_t CurrentLevel() const { return Level(CurrentJob()); }
        // Level 8, or 2 for the jobs of growth type 4.
        bool IsMastered(int job) const;
    };

    // The whole area; nothing when the game could not be read.
    static std::optional<Values> Read();
    // The game address of a job's level byte (job 0's for another number).
    static game::GameAddress LevelAddress(int job);
    // Each writes one value; false when nothing was written.
    static bool WriteCurrentJob(int job);
    static bool WriteExperience(std::uint16_t experience);
    static bool WriteLevel(int job, std::uint8_t level);
    // A new adventure: the first 30 bytes 0, then job 0 at level 1.
    static bool Reset();
};

// Every ASCII digit replaced by its full-width form, other characters kept.
std::string ToFullWidthDigits(const std::string& text);

// Menu "Reproduce" > "Other" > "JobMaster".
class VeyraHackJobMaster : public hack::ProfiledHack<VeyraHackJobMaster, hack::VeyraHackNormalHackBase> {
public:
    static constexpr hack::HackProfile kProfile{
        .name = "JobMaster", .version = "1.0.32", .dungeons = game::kDungeonGroupA,
        .switches = hack::kDefaultSwitches | hack::kWorkAreaBit40 | hack::kSealBonusOnNewTurn, .subWindow = {30, 10}
    };

    // The jobs: 0-8 basic, 9-15 advanced, 16 special.
    enum Job : int {
        kBoukensha = 0,
        kSenshi = 1,
        kBudouka = 2,
        kMahoutsukai = 3,
        kSouryo = 4,
        kShounin = 5,
        kMonsterMaster = 6,
        kAsobinin = 7,
        kOdoriko = 8,
        kKenja = 9,
        kMahouKenshi = 10,
        kBattleMaster = 11,
        kSuperStar = 12,
        kRanger = 13,
        kPaladin = 14,
        kYuusha = 15,
        kOugonMamuru = 16,
    };
    static constexpr int kJobCount = 17;
    static constexpr int kFirstAdvancedJob = kKenja;

    // The consumable custom items, in the order of their used flags.
    enum UsedFlag : std::uint8_t {
        kUsedSeicho,
        kUsedTenshoku,
        kUsedJouiTenshoku,
        kUsedJobSenshi,
        kUsedJobMahoutsukai,
        kUsedJobSouryo,
        kUsedJobShounin,
        kUsedJobBudouka,
        kUsedJobMamonotsukai,
        kUsedJobOugonmamuru,
        kUsedJobKeiken,
        kUsedJobKeiken2,
        kUsedFlagCount,
    };

    // The latest job event, shown at the end of the information text.
    std::string eventText;
    // One per consumable custom item: 1 once the heroine used it.
    std::array<std::uint8_t, kUsedFlagCount> itemUsedFlags{};

    // --- The job table (job_master_state.cpp). Any other job number has an
    // empty name and growth type 1.
    static std::string GetJobName(int job, bool shortForm);
    // 1-5: the row of the experience table.
    static int GetJobGrowthType(int job);
    // The highest level of a job: 2 for growth type 4, else 8.
    static int GetTopLevel(int job);
    // "Lv<n> ..."; empty for level 0 or a level beyond the job's.
    static std::string GetJobTitle(int job, int level);
    // "★" when mastered, the level in full-width digits, "－" when never taken.
    static std::string GetJobLevelText(const JobStateArea::Values& state, int job);
    // The six lines of the job state, then eventText, as the hack
    // information text; nothing changes when the area cannot be read.
    void UpdateInfoText();

    // --- Selection and the adventure start (job_master_setup.cpp).
    int Init() override;
    void OnFloorStart() override;
    void ChangeShikibetsu() override;
    void InitTokushuGouseiTable() override;
    void Cds1Item() override { hacks::SetItem7A9DBTo1And2And5(); }
    void Cds1Trap() override { hacks::SetTrapsField10To100(hacks::kTrapKind17); }
    void ChangeHigi() override { hacks::ClearAllHigiAtStart(); }

    // --- Experience, levels and job changes (job_master_levels.cpp).
    // The experience at which a job of growth type `type` reaches `level`
    // (0 for level 0; a level above the top counts as the top).
    static int LevelThreshold(int type, int level);
    void AddJobExp(int exp);
    void AddKillExp();
    void ChangeJob(int job);
    void ChangeToBasicJob();
    void ChangeToAdvancedJob();
    static bool IsAdvancedJobOpen(const JobStateArea::Values& state, int job);
    // 0 for a mastered job; nothing when the area could not be read.
    static std::optional<int> GetExpToNextLevel(int job);
    void GainJobLevel(int job, int level);
    static std::uint16_t GetCompanionKind(int level);
    Mask ObjConvertVeyra(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

    // --- Techniques (job_master_higi.cpp).
    void Cds1Higi() override;
    void Cds2Higi() override;

    // --- Items, equipment and job patches (job_master_items.cpp).
    static bool CanJobEquip(const JobStateArea::Values& state, int job, std::uint16_t itemKind);
    Mask ObjConvertItem(ObjView obj, ObjExtView ext, GameAddress objAddress) override;
    void Cds1Map() override;
    void Cds1Equip() override;
    void Cds2Veyra() override;
    void Cds2Item() override;

    // --- Monsters (job_master_monsters.cpp).
    void Cds1MonsterStatus() override;
    void Cds3MonsterSetting() override;
    void Cds3MonsterStatus() override;
    // The type's drop: its own Ereki box at rate value - 1 once the
    // companion level reaches minimumLevel, else the pristine drop.
    void ChangeDropItemByJobLevel(const JobStateArea::Values& state, int monsterType, int minimumLevel, int value);

    // --- Tables and the monster hook (job_master_pop.cpp).
    void SetItemPopControlData() override;
    void SetMonsterPopControlData() override;
    // Once per monster (the name mark): the metal names by look, the held
    // job scrolls and gitan, the metal mark.
    Mask ObjConvertMonster(ObjView obj, ObjExtView ext, GameAddress objAddress) override;

private:
    // The per-tick patches as applied since the floor start: what decides
    // Cds2Veyra's (the golden mamul current, the ranger mastered), Cds2Higi's
    // value and Cds2Item's eight values.
    hack::AppliedSinceStart<std::array<bool, 2>> veyraPatchesApplied_;
    hack::AppliedSinceStart<std::uint8_t> higiPatchApplied_;
    hack::AppliedSinceStart<std::array<int, 8>> itemPatchesApplied_;
};

}  // namespace hacks
