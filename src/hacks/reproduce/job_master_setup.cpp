/*
 * Registers the hack's custom weapons, shield, grass and scrolls, and keeps the state of an
 * adventure in step with floor changes. Init ties each scroll and the growth seed to an entry of
 * itemUsedFlags by pointer, so that the item can report its use to the hack. OnFloorStart resets
 * the stored job data when a new adventure begins and refreshes the info text. Two further hooks
 * identify the staffs and supply the rows by which job experience scrolls turn into weapon seals.
 */
#include <cstdint>
#include <memory>
#include <vector>

#include "game/records/identification.h"
#include "game/records/tokushu_gousei.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/reproduce/job_master.h"
#include "items/original_item_grass.h"
#include "items/original_item_scroll.h"
#include "items/original_item_shield.h"
#include "items/original_item_weapon.h"

namespace hacks {

namespace {

// The growth seed's routine and its value of the technique variable.
constexpr std::uint16_t kSeichoRoutine = 4063;
constexpr std::uint16_t kSeichoTrigger = 21;

// The kinds the custom items take.
constexpr std::uint16_t kTetsuNoTsumeKind = 15;
constexpr std::uint16_t kOugonNoTsumeKind = 18;
constexpr std::uint16_t kYuushaNoKenKind = 38;
constexpr std::uint16_t kDokubariKind = 16;
constexpr std::uint16_t kYuushaNoTateKind = 60;
constexpr std::uint16_t kSeichoKind = 187;

// The scrolls of the hack: kind, the used flag each raises, the class.
template <class Scroll>
std::unique_ptr<items::OriginalItemScrollHigiBase> MakeJobScroll(std::uint8_t* flag) {
    return items::MakeTechniqueScroll<Scroll>(flag);
}
struct JobScrollRow {
    std::uint16_t kind;
    VeyraHackJobMaster::UsedFlag flag;
    // A plain function pointer keeps the table constexpr; the item itself is built when Init calls
    // it with the address of its flag.
    std::unique_ptr<items::OriginalItemScrollHigiBase> (*make)(std::uint8_t* flag);
};
using JobSetupHack = VeyraHackJobMaster;
constexpr JobScrollRow kJobScrollRows[] = {
    {228, JobSetupHack::kUsedTenshoku, &MakeJobScroll<items::OriginalItemScrollTenshoku>},
    {251, JobSetupHack::kUsedJouiTenshoku, &MakeJobScroll<items::OriginalItemScrollJouiTenshoku>},
    {229, JobSetupHack::kUsedJobSenshi, &MakeJobScroll<items::OriginalItemScrollJobSenshi>},
    {250, JobSetupHack::kUsedJobMahoutsukai, &MakeJobScroll<items::OriginalItemScrollJobMahoutsukai>},
    {232, JobSetupHack::kUsedJobSouryo, &MakeJobScroll<items::OriginalItemScrollJobSouryo>},
    {239, JobSetupHack::kUsedJobShounin, &MakeJobScroll<items::OriginalItemScrollJobShounin>},
    {240, JobSetupHack::kUsedJobBudouka, &MakeJobScroll<items::OriginalItemScrollJobBudouka>},
    {241, JobSetupHack::kUsedJobMamonotsukai, &MakeJobScroll<items::OriginalItemScrollJobMamonotsukai>},
    {242, JobSetupHack::kUsedJobOugonmamuru, &MakeJobScroll<items::OriginalItemScrollJobOugonmamuru>},
    {253, JobSetupHack::kUsedJobKeiken, &MakeJobScroll<items::OriginalItemScrollJobKeiken>},
    {248, JobSetupHack::kUsedJobKeiken2, &MakeJobScroll<items::OriginalItemScrollJobKeiken2>},
};

// The adventure starts on floor 1 with at most this many turns taken.
constexpr std::uint32_t kAdventureStartTurns = 1;

// Weapons synthesized with a job experience scroll by a synthesis monster
// receive the seal that raises the job experience of kills.
constexpr game::TokushuGouseiRow kJobExpSealRows[] = {
    {.flags = game::TokushuGouseiRow::kInMonsters, .material = 253, .weaponSeals = {43, 0, 0}, .shieldSeals = {}},
    {.flags = game::TokushuGouseiRow::kInMonsters, .material = 248, .weaponSeals = {44, 0, 0}, .shieldSeals = {}},
};

}  // namespace

int VeyraHackJobMaster::Init() {
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponTetsuNoTsume>(), kTetsuNoTsumeKind, 1,
                    hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponOugonNoTsume>(), kOugonNoTsumeKind, 1,
                    hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponYuushaNoKen>(), kYuushaNoKenKind, 1,
                    hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemWeaponDokubari>(), kDokubariKind, 1, hack::kToLastFloor);
    AddOriginalItem(std::make_unique<items::OriginalItemShieldYuushaNoTate>(), kYuushaNoTateKind, 1,
                    hack::kToLastFloor);

    // Cleared before the seed gets a pointer to it, so a use recorded before Init is not taken for
    // a new one.
    itemUsedFlags[kUsedSeicho] = 0;
    auto seicho = std::make_unique<items::OriginalItemGrassSeicho>();
    seicho->routineId = kSeichoRoutine;
    seicho->variableId = items::kTechniqueScrollVariable;
    seicho->triggerValue = kSeichoTrigger;
    // The item holds a raw pointer into itemUsedFlags, so that storage has to stay in place for as
    // long as the item is registered.
    seicho->flag = &itemUsedFlags[kUsedSeicho];
    AddOriginalItem(std::move(seicho), kSeichoKind, 1, hack::kToLastFloor);

    for (const JobScrollRow& row : kJobScrollRows) {
        itemUsedFlags[row.flag] = 0;
        AddOriginalItem(row.make(&itemUsedFlags[row.flag]), row.kind, 1, hack::kToLastFloor);
    }

    eventText.clear();
    return 0;
}

void VeyraHackJobMaster::OnFloorStart() {
    // From here on the patches count as not yet applied, so nothing done on the previous floor is
    // relied on.
    veyraPatchesApplied_.Forget();
    higiPatchApplied_.Forget();
    itemPatchesApplied_.Forget();
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Both tests are needed: floor 1 alone would also match a later return to it in the same
    // adventure, where the jobs must be kept.
    if (snapshot.currentFloor == 1 && snapshot.totalTurns <= kAdventureStartTurns) {
        JobStateArea::Reset();
        eventText.clear();
    }
    // Comes after the reset, as the text is built from the job area that may just have been
    // rewritten.
    UpdateInfoText();
}

// The marks have to be set before the write, which carries them out to the game.
void VeyraHackJobMaster::ChangeShikibetsu() {
    game::MarkStaffsIdentified();
    game::WriteStaffIdentification();
}

// Copies the constant rows into a vector for the table. Material 253 puts seal 43 on a weapon and
// 248 puts seal 44; the shield list is empty, so shields get neither.
void VeyraHackJobMaster::InitTokushuGouseiTable() {
    tokushuGouseiRows_ = game::TokushuGouseiRows(
        std::vector<game::TokushuGouseiRow>(std::begin(kJobExpSealRows), std::end(kJobExpSealRows)));
}

}  // namespace hacks
