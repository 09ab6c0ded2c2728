// Judgement: the misdeed count in the first technique-flag byte, the
// information window, the judgement at the floor start, the hero's defeats
// and the reward for a defeated special monster.

#include "hacks/floor/judgement.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "game/data/higi.h"
#include "game/floor/floor_map.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/inventory.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/item_rules.h"
#include "hacks/common/charm_rows.h"
#include "hacks/common/registration_bodies.h"
#include "items/original_item_omamori.h"

namespace hacks {

namespace judgement_rows {

namespace {
// Linear search by one member, so the id and the family lookup share a single body. The end
// pointer is turned into null, which lets callers test the answer directly in an if.
template <typename Key>
const SpecialMonster* SpecialMonsterWith(Key SpecialMonster::*member, Key key) {
    const auto* row = std::ranges::find(kSpecialMonsters, key, member);
    return row != std::end(kSpecialMonsters) ? row : nullptr;
}
}  // namespace

const SpecialMonster* SpecialMonsterOfId(std::uint32_t monsterId) {
    return SpecialMonsterWith(&SpecialMonster::monsterId, monsterId);
}

const SpecialMonster* SpecialMonsterOfFamily(std::uint16_t family) {
    return SpecialMonsterWith(&SpecialMonster::family, family);
}

// An empty deepName is ruled out first, so rows without one never consult deepFloors. For monster
// 218, floor 60 gives バーサーカー and floor 10 gives さつじんき. The view points into the constant table and
// stays valid.
std::string_view NameOnFloor(const SpecialMonster& monster, std::uint16_t floor) {
    return !monster.deepName.empty() && monster.deepFloors.Holds(floor) ? monster.deepName : monster.name;
}

namespace {

// The count is the first byte of the technique flags.
constexpr std::size_t kJudgementCountByte = 0;
constexpr std::uint8_t kJudgementMostMisdeeds = 100;

// The charms lie in item category 14.
constexpr std::uint16_t kJudgementCharmCategory = 14;

// The punishment a count reaches at a judgement; from kJudgementResetCount on
// the count starts again and the heaviest falls.
struct JudgementThreshold {
    // Compared for equality, not as a lower bound.
    std::uint8_t count;
    std::int32_t level;
};
// Counts between the rows have no punishment: 5 gives level 2, but 6 and 7 give 0. A count that
// moves from 4 to 6 between two judgements therefore passes level 2 by.
constexpr JudgementThreshold kJudgementThresholds[] = {{2, 1}, {5, 2}, {8, 3}, {13, 4}};
constexpr std::uint8_t kJudgementResetCount = 16;
constexpr std::int32_t kJudgementHeaviestLevel = 5;
constexpr std::int32_t kJudgementCursingLevel = 1;
constexpr int kJudgementCursedItems = 3;
// Levels 4 and 5 seal the hero at the next turn.
constexpr std::int32_t kJudgementSealingLevel = 4;
constexpr std::int32_t kJudgementSealTurns = 100;

constexpr std::uint16_t kJudgementAdventureFloor = 1;
constexpr std::uint16_t kJudgementAdventureStartTurns = 2;

// The hero's +399: the family of the monster the hero has just defeated.
constexpr std::uint16_t kJudgementShopkeeperFamily = 73;

// The reward: a charm, with odds of 256 by the current floor, else a
// preserving pot of 4 to 6.
constexpr game::FloorRange kJudgementGenerousFloors{35, 99};
// Out of 256: 230 is a chance of about 90 percent, 170 about 66 percent.
constexpr std::uint32_t kJudgementGenerousOdds = 230;
constexpr std::uint32_t kJudgementOdds = 170;
constexpr std::uint16_t kJudgementPreservingPot = 388;
constexpr std::int32_t kJudgementPotSmallest = 4;
constexpr std::uint32_t kJudgementPotSpread = 3;

// Answers 0 for a count that no row names. Counts from kJudgementResetCount on are also 0 here, so
// Cds1Text tests for them before it asks.
std::int32_t JudgementLevelOf(std::uint8_t count) {
    const auto* row = std::ranges::find(kJudgementThresholds, count, &JudgementThreshold::count);
    return row != std::end(kJudgementThresholds) ? row->level : 0;
}

}  // namespace
}  // namespace judgement_rows

namespace {

// Reads this tick's copy, which SetJudgementCount also updates, so a read right after a write sees
// the new count.
std::uint8_t JudgementCount() { return game::TheGameSnapshot().higiFlags[judgement_rows::kJudgementCountByte]; }

// Into the game where it differs, and into this tick's copy.
void SetJudgementCount(std::uint8_t count) {
    game::HigiFlags& flags = game::TheGameSnapshot().higiFlags;
    // Has to be a copy taken before the byte changes: the write below compares old and new flags,
    // and a reference would show no difference.
    const game::HigiFlags held = flags;
    flags[judgement_rows::kJudgementCountByte] = count;
    game::WriteDifferingRuns(game::kHigiFlags.address, held, flags);
}

}  // namespace

// Rebuilds the whole text from the count and lastEventText, so callers change those two first and
// call this last.
int VeyraHackJudgement::UpdateInfoText() {
    hack::TheHackContext().SetInfoText("悪行：" + std::to_string(JudgementCount()) + "\n" + lastEventText);
    return 0;
}

void VeyraHackJudgement::AddMisdeed() {
    const std::uint8_t count = JudgementCount();
    // At the cap the count stays as it is, but the window is still refreshed.
    if (count < judgement_rows::kJudgementMostMisdeeds) SetJudgementCount(static_cast<std::uint8_t>(count + 1));
    UpdateInfoText();
}

int VeyraHackJudgement::Init() {
    RegisterItems(*this, kCharmRegistrations);
    // Tells the first judgement that no earlier floor was watched, so nothing is charged for it.
    // The mark stays set until a judgement runs to its end.
    isFreshlySelected = true;
    return 0;
}

// Settles the floor just left, then judges the new one. The order matters: the old floor's flags
// turn into misdeeds and a reward, the flags are cleared, and only then is the count read and
// turned into penaltyLevel. The other methods carry out that level: OnTick acts on level 5,
// ObjConvertVeyra applies the seal, ObjConvertMonster angers the monsters.
void VeyraHackJudgement::Cds1Text() {
    namespace rows = judgement_rows;
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const std::uint16_t floor = snapshot.floorIndex;
    if (floor == rows::kJudgementAdventureFloor) {
        // Only the first turns of floor 1 count as a new adventure; misdeeds done later on that
        // floor are kept.
        if (snapshot.floorTurns <= rows::kJudgementAdventureStartTurns) {
            SetJudgementCount(0);
            UpdateInfoText();
        }
        isRewardPending = false;
    } else {
        // Without this, a repeated call on the same floor would judge again and push the count up
        // each time. Floor 1 does not pass through this guard.
        if (floor == judgedFloor) return;
        if (isFreshlySelected) {
            UpdateInfoText();
        } else {
            // Must be read before isSpecialDefeated is cleared below. The reward is thus paid out
            // on the floor after the defeat.
            isRewardPending = isSpecialDefeated;
            if (!isSpecialDefeated && isSpecialSeen) AddMisdeed();
            // Both charges can fall together: a count of 3 becomes 5 and meets level 2 at once.
            if (isWorkFlagSeen) AddMisdeed();
        }
    }

    // From here on the flags belong to the new floor.
    isSpecialDefeated = false;
    isSpecialSeen = false;
    isWorkFlagSeen = false;
    pendingHeroStatus = 0;
    isFreshlySelected = false;
    lastEventText.clear();

    // Read only now, so that the misdeeds just charged are included.
    const std::uint8_t count = JudgementCount();
    if (count >= rows::kJudgementResetCount) {
        penaltyLevel = rows::kJudgementHeaviestLevel;
        SetJudgementCount(0);
        UpdateInfoText();
    } else {
        penaltyLevel = rows::JudgementLevelOf(count);
        // Moves the count off the threshold, or the next floor would punish the same misdeeds
        // again. A count of 5 gives level 2 and becomes 6; without new misdeeds the next judgement
        // finds level 0.
        if (penaltyLevel != 0) AddMisdeed();
    }

    if (penaltyLevel != 0) {
        // As many charms as the level are given up instead, when carried.
        std::vector<game::GameAddress> charms = game::ListInventoryItemsOfCategory(rows::kJudgementCharmCategory);
        const auto level = static_cast<std::size_t>(penaltyLevel);
        // All or nothing: with fewer charms than the level none is taken and the punishment
        // stands. At level 2 with three charms, two turn into Gitan and one is left.
        if (charms.size() >= level) {
            for (std::size_t k = 0; k < level; ++k) {
                const std::uint32_t at = game::GetRandomBelow(static_cast<std::uint32_t>(charms.size()));
                game::ChangeItemKindAt(charms[at], game::ItemKind::kGitanPile, 0);
                // Dropped from the list so that the next draw cannot pick the same charm; the
                // draw's bound shrinks with it.
                charms.erase(charms.begin() + at);
            }
            // Cancels every effect of the level, as the other methods read this field. The count
            // keeps its value.
            penaltyLevel = 0;
        }
    }
    // Equality, not a minimum: levels 2 and up do not curse.
    if (penaltyLevel == rows::kJudgementCursingLevel) game::CurseRandomInventoryItems(rows::kJudgementCursedItems);
    // Only noted here, since the hero's record is at hand in ObjConvertVeyra, which stores the
    // value and clears it.
    if (penaltyLevel >= rows::kJudgementSealingLevel) pendingHeroStatus = rows::kJudgementSealTurns;

    // Makes the next Cds1MonsterSetting draw afresh whether a special monster comes.
    routineState = 0;
    judgedFloor = floor;
    UpdateInfoText();
}

void VeyraHackJudgement::OnTick() {
    // At the heaviest level the hack sets the work flag itself, so reading it is switched off;
    // otherwise its own write would be charged as a misdeed at the next judgement.
    const bool heaviest = penaltyLevel == judgement_rows::kJudgementHeaviestLevel;
    // Once seen, the flag is not read again on the floor.
    if (!heaviest && !isWorkFlagSeen && game::IsWorkFlag401A4Bit6Set() && hack::IsFloorIndexInStep()) {
        isWorkFlagSeen = true;
    }
    if (heaviest) game::SetWorkFlag401A4Bit6();
}

// Applies a waiting seal, then handles a defeat reported in the hero's record. The two are
// independent and can fall in one call, so their write-back bits are joined.
VeyraHackJudgement::Mask VeyraHackJudgement::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = judgement_rows;
    using game::CharaRecord;
    using game::WriteBack;
    Mask mask = 0;
    if (pendingHeroStatus != 0 && hack::TurnCounterChanged()) {
        game::StoreSaturatedU16(obj.data(), static_cast<int>(CharaRecord::kSealedCounter.Offset()), pendingHeroStatus);
        // Cleared at once, so the seal is stored a single time and not renewed every turn.
        pendingHeroStatus = 0;
        mask = WriteBack::kCharaBlock;
    }
    // The family sits in the high byte: 0x8B00 gives 139, the thief. Zero means no defeat is
    // waiting.
    const auto code = static_cast<std::uint16_t>(obj[CharaRecord::kWord398] >> 8);
    if (code == 0) return mask;
    // Only the family is compared, so a defeated monster of another level in that family counts
    // too.
    if (const rows::SpecialMonster* monster = rows::SpecialMonsterOfFamily(code)) {
        lastEventText = std::string(rows::NameOnFloor(*monster, game::TheGameSnapshot().floorIndex)) + " を倒した";
        isSpecialDefeated = true;
        UpdateInfoText();
    } else if (code == rows::kJudgementShopkeeperFamily) {
        // Charged on the spot, unlike the special monsters, which are settled at the next
        // judgement.
        AddMisdeed();
    }
    // Cleared for every family, including those not handled above, and written back; otherwise the
    // same defeat would be counted again on the next call.
    obj.Set(CharaRecord::kWord398, std::uint16_t{0});
    return mask | WriteBack::kWord398;
}

VeyraHackJudgement::Mask VeyraHackJudgement::ObjConvertItem(ObjView obj, ObjExtView, GameAddress) {
    namespace rows = judgement_rows;
    // isRewardPending is not cleared here but stays set until a later judgement, so the state-16
    // limit of 1 is what holds the reward down.
    if (!isRewardPending || !game::IsNewOrChangedItem(obj, game::KindStamp::kFirst) ||
        !hack::IsState16ItemUnderLimit(obj, 1)) {
        return 0;
    }
    const bool generous = rows::kJudgementGenerousFloors.Holds(game::TheGameSnapshot().currentFloor);
    if (game::ByteDrawBelow(generous ? rows::kJudgementGenerousOdds : rows::kJudgementOdds)) {
        // Yields kinds 607 to 624: the first charm plus 0 to 17.
        const auto charm =
            static_cast<std::uint16_t>(rows::kFirstCharm + game::GetRandomBelow(rows::kCharmCount));
        game::ChangeItemKind(obj, charm);
    } else {
        game::ChangeItemKind(obj, rows::kJudgementPreservingPot);
        game::SetItemNumber(obj, rows::kJudgementPotSmallest +
                                     static_cast<std::int32_t>(game::GetRandomBelow(rows::kJudgementPotSpread)));
    }
    return game::WriteBack::kWholeRecord;
}

}  // namespace hacks
