// BubbleBurst: the five sector states, their roll at a floor start, the
// shifts by seals and scrolls, the information text and the hero's condition.

#include "hacks/floor/bubble_burst.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "game/data/dungeon_data.h"
#include "game/memory/game_memory.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/item_kind.h"
#include "game/records/item_record.h"
#include "game/records/obj_table.h"
#include "game/records/record_field.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hacks/floor/bubble_burst_rows.h"
#include "items/original_item_scroll.h"

namespace hacks {

namespace {

using BubbleBase = VeyraHackBubbleBurstBase;

constexpr std::array<const char*, 7> kBubbleStateNames{
    "Bubble (バブル)", "Inflation (インフレ)", "Prosperity (好景気)", "Stable (安定)",
    "Depression (不景気)", "Deflation (デフレ)", "Burst (崩壊)"};
// In BubbleSector order: UpdateInfoText uses one index for a label and its state, so a swap here
// would show a state beside the wrong sector.
constexpr std::array<const char*, kBubbleSectorCount> kBubbleSectorLabels{"武具：", "雑貨：", "食品：", "魔物：",
                                                                          "体調："};

// What a read scroll shifts the states by, in the order the flags are taken.
constexpr std::array<int, BubbleBase::kScrollFlagCount> kBubbleScrollSteps{10, 1, -1, -10, 0};

// Seals on the equipment that raise (+1) or lower (-1) every rolled state.
struct BubbleSealShift {
    std::uint8_t seal;
    int step;
};
// A step of +1 leads towards Burst, as the higher numbers are the worse states. The steps of the
// seals present add up: 74 with 85 gives +2, 74 with 70 gives 0.
constexpr BubbleSealShift kBubbleSealShifts[] = {{74, 1}, {85, 1}, {70, -1}, {87, -1}};
// No seal shifts the states on these floors.
constexpr game::FloorRange kBubbleUnshiftedFloors{86, 99};

constexpr std::int32_t ClampBubbleState(std::int32_t state) {
    return std::clamp(state, std::int32_t{BubbleBase::kBubble}, std::int32_t{BubbleBase::kBurst});
}

// The hero's fields.
constexpr game::ObjField<std::uint16_t> kBubbleSpeedWord = game::CharaRecord::kSpeeds[1];
constexpr game::ObjField<std::uint16_t> kBubbleSlowCounter = game::CharaRecord::StatusCounterAt(418);
constexpr std::int16_t kBubbleBriskSpeed = 3;
constexpr std::int16_t kBubbleNormalSpeed = 2;
constexpr std::uint16_t kBubbleSlowSpeed = 1;
// The test is <=, so a counter of exactly 10 is raised to 15 too, while 11 is left alone.
constexpr std::uint16_t kBubbleKeenTurnsBelow = 10;
constexpr std::uint16_t kBubbleKeenTurns = 15;

// The sundries-Inflation uncursing of one carried item at an address the game holds.
void UncurseBubbleItem(game::GameAddress at) {
    using game::ItemRecord;
    if (at.IsZero() || !game::ObjRecordIndexAt(at)) return;
    std::uint16_t kind = 0;
    std::uint8_t flags = 0;
    // Nothing is written unless both reads succeed, since the new flags are computed from the
    // flags read.
    if (!game::ReadGameValue(at + ItemRecord::kKind, kind) || !game::ReadGameValue(at + ItemRecord::kFlags, flags)) {
        return;
    }
    if (!game::IsStaffKind(kind) && !game::IsScrollKind(kind) && !game::IsRingKind(kind)) return;
    if ((flags & ItemRecord::kFlagCursed) == 0) return;
    const bool blessed = (flags & ItemRecord::kFlagBlessed) != 0;
    const std::uint8_t bit = blessed ? ItemRecord::kFlagBlessed : ItemRecord::kFlagCursed;
    game::WriteGameValue(at + ItemRecord::kFlags, flags & ~bit);
}

// A template because RollEconomy is declared on the two economies and not on their base, so the
// call needs the concrete type.
template <class Hack>
void StartBubbleFloor(Hack& hack) {
    // The floor start empties the stored statuses: every table is built afresh.
    hack.ForgetBuilds();
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    // Another start on the same floor number keeps the rolled states; OnTick lifts this for floor
    // 1.
    if (floor == hack.lastRolledFloor) return;
    hack.lastRolledFloor = floor;
    hack.RollEconomy();
}

}  // namespace

const BubbleVariantRow& BubbleRowOf(BubbleVariant variant) {
    return bubble_rows::kVariants[static_cast<std::size_t>(variant)];
}

// ---- The states.

std::string VeyraHackBubbleBurstBase::EconomyName(int state) {
    if (state < kBubble || state > kBurst) return {};
    return kBubbleStateNames[static_cast<std::size_t>(state)];
}

void VeyraHackBubbleBurstBase::UpdateInfoText() {
    std::string text;
    for (std::size_t i = 0; i < kBubbleSectorCount; ++i) {
        text += kBubbleSectorLabels[i];
        text += EconomyName(states[i]);
        text += '\n';
    }
    hack::TheHackContext().SetInfoText(std::move(text));
}

// Positive steps lead towards Bubble: 1 takes state 3 to 2, and 10 takes 5 to -5, clamped to 0.
// With 0 steps, 5 becomes 4, 1 becomes 2 and 3 stays.
int VeyraHackBubbleBurstBase::ShiftEconomy(int steps) {
    for (std::int32_t& state : states) {
        if (steps == 0) {
            if (state > kStable) --state;
            else if (state < kStable) ++state;
        } else {
            state = ClampBubbleState(state - steps);
        }
    }
    // Has to follow the loop, as it reads the shifted states. The durations it sets are used later
    // in the same ObjConvertVeyra call.
    ApplyBubbleMode();
    Cds3Veyra();
    Cds3Item();
    Cds3MonsterSetting();
    Cds3MonsterStatus();
    return 0;
}

void VeyraHackBubbleBurstBase::RollStates(std::uint16_t floor) {
    const BubbleVariantRow& row = BubbleRowOf(Variant());
    const BubbleBand* band = nullptr;
    for (const BubbleBand& b : row.bands) {
        // There is no break, so where bands overlap the last one holding the floor wins.
        if (b.floors.Holds(floor)) band = &b;
    }
    // Without a band the states stay as they were, but the seal shift below can still move them.
    if (band != nullptr) {
        for (std::size_t i = 0; i < kBubbleSectorCount; ++i) {
            states[i] = band->draws[i].empty() ? band->fixedState : game::ChooseWeightedValue(band->draws[i]);
        }
    }
    if (row.sealShift == BubbleSealShiftRule::kEquippedSeals && !kBubbleUnshiftedFloors.Holds(floor)) {
        int d = 0;
        for (const BubbleSealShift& shift : kBubbleSealShifts) {
            // A seal counts once however many copies are equipped. With 74 and 85 both on, a drawn
            // 5 becomes 7 and is clamped to 6.
            if (game::CountEquippedSealBoth(shift.seal) >= 1) d += shift.step;
        }
        for (std::int32_t& state : states) state = ClampBubbleState(state + d);
    }
    ApplyBubbleMode();
}

// Runs after each roll and each scroll shift, since both change the states it reads. It sets the
// durations; ObjConvertVeyra writes them to the hero on a new turn.
void VeyraHackBubbleBurstBase::ApplyVariantMode() {
    const BubbleVariantRow& row = BubbleRowOf(Variant());
    switch (StateOf(BubbleSector::kCondition)) {
    case kDeflation:
        sealDuration = row.sealAtDeflation;
        slowDuration = 0;
        break;
    case kBurst:
        sealDuration = kEveryTurn;
        slowDuration = row.slowAtBurst;
        break;
    default:
        sealDuration = 0;
        slowDuration = 0;
        break;
    }
    // Covers the carried items and their contents. These writes go straight to the game and not
    // through an object view.
    if (row.uncursing == BubbleUncursing::kCarriedAtInflation && StateOf(BubbleSector::kSundries) == kInflation) {
        for (const game::InventoryMirrorRow& carried : game::TheGameSnapshot().inventoryMirror) {
            UncurseBubbleItem(carried.item);
            for (const game::GameAddress content : carried.contents) UncurseBubbleItem(content);
        }
    }
    UpdateInfoText();
}

// The key made here has built set, while an emptied slot has not, so the first call after
// ForgetBuilds answers true even for equal states. The slot is stored before the caller builds:
// whoever gets true must build, or the table stays out of date until the key changes.
bool VeyraHackBubbleBurstBase::NeedsBuild(BuiltTable table) {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const BuildKey now{states, s.dungeonType, s.dungeonStateWord348, true};
    BuildKey& last = builtFor_[static_cast<std::size_t>(table)];
    if (last == now) return false;
    last = now;
    return true;
}

// ---- Selection, ticks and the hero.

int VeyraHackBubbleBurstBase::Init() {
    // Zero is kBubble, so every sector stands at Bubble until the first roll; lastRolledFloor at 0
    // lets a start on floor 1 roll.
    states = {};
    lastRolledFloor = 0;
    sealDuration = 0;
    slowDuration = 0;
    ForgetBuilds();
    constexpr std::int32_t first = 1;
    // Each scroll gets the address of its own flag in this object, so the object must stay in
    // place while the scrolls are in use.
    AddOriginalItem(items::MakeTechniqueScroll<items::OriginalItemScrollBubble>(&scrollFlags[kScrollBubble]), 228,
                    first, hack::kToLastFloor);
    AddOriginalItem(
        items::MakeTechniqueScroll<items::OriginalItemScrollKeikiKaifuku>(&scrollFlags[kScrollKeikiKaifuku]), 227,
        first, hack::kToLastFloor);
    AddOriginalItem(items::MakeTechniqueScroll<items::OriginalItemScrollFukeiki>(&scrollFlags[kScrollFukeiki]), 229,
                    first, hack::kToLastFloor);
    AddOriginalItem(
        items::MakeTechniqueScroll<items::OriginalItemScrollChouFukeiki>(&scrollFlags[kScrollChouFukeiki]), 230,
        first, hack::kToLastFloor);
    AddOriginalItem(items::MakeTechniqueScroll<items::OriginalItemScrollStable>(&scrollFlags[kScrollStable]), 232,
                    first, hack::kToLastFloor);
    return 0;
}

// StartBubbleFloor skips the floor number it rolled last. Clearing the 1 after turn 1 lets the
// next start on floor 1 roll, while repeated starts before that keep the states.
void VeyraHackBubbleBurstBase::OnTick() {
    // A new adventure starts on floor 1 again: roll there once more.
    if (lastRolledFloor == 1 && game::TheGameSnapshot().floorTurns > 1) lastRolledFloor = 0;
}

// Takes the raised scroll flags first, so that a shift already decides the hero's rules in the
// same turn.
VeyraHackBubbleBurstBase::Mask VeyraHackBubbleBurstBase::ObjConvertVeyra(ObjView obj, ObjExtView, GameAddress) {
    using game::CharaRecord;
    if (!hack::TurnCounterChanged()) return 0;
    for (std::size_t i = 0; i < kScrollFlagCount; ++i) {
        if (scrollFlags[i] == 0) continue;
        // Lowered before the shift so that one reading counts once. Flags raised together act in
        // order: 10 and then -1 take state 3 to 0 and then to 1.
        scrollFlags[i] = 0;
        ShiftEconomy(kBubbleScrollSteps[i]);
    }

    const BubbleVariantRow& row = BubbleRowOf(Variant());
    game::ObjRecordBuffer before{};
    // Kept for the comparison at the end, where an unchanged record asks for no write-back.
    std::copy_n(obj.data(), before.size(), before.begin());
    const std::int32_t condition = StateOf(BubbleSector::kCondition);
    if (row.heroRules == BubbleHeroRules::kSpeedAndKeenness) {
        if (condition == kBubble) {
            if (game::TheGameSnapshot().floorTurns >= 1 && obj[kBubbleSpeedWord] != kBubbleBriskSpeed) {
                game::SetCharaSpeed(obj, kBubbleBriskSpeed);
            }
        } else if (obj[kBubbleSpeedWord] == kBubbleBriskSpeed) {
            // Only a speed of exactly 3 goes back to 2, so a hero slowed to 1 is not sped up here.
            game::SetCharaSpeed(obj, kBubbleNormalSpeed);
        }
    }
    if (sealDuration != 0) {
        game::StoreSaturatedU16(obj.data(), CharaRecord::kSealedCounter.Offset(), sealDuration);
        // kEveryTurn stays and is written again on the next new turn; other values are used up.
        if (sealDuration != kEveryTurn) sealDuration = 0;
    }
    if (slowDuration != 0) {
        obj.Set(kBubbleSpeedWord, kBubbleSlowSpeed);
        // Other durations are doubled, 10 giving 20; kEveryTurn is already the 16-bit maximum and
        // is written as it is.
        const std::int64_t turns = slowDuration == kEveryTurn ? kEveryTurn : std::int64_t{2} * slowDuration;
        game::StoreSaturatedU16(obj.data(), kBubbleSlowCounter.Offset(), turns);
        // Cleared even for kEveryTurn, unlike sealDuration, so the slowness is written once each
        // time ApplyVariantMode sets it.
        slowDuration = 0;
    }
    if (condition == kBurst && obj[CharaRecord::kFullness] != 0) obj.Set(CharaRecord::kFullness, 0);
    if (row.heroRules == BubbleHeroRules::kSpeedAndKeenness && StateOf(BubbleSector::kFood) == kBubble &&
        obj[CharaRecord::kEffectiveCounter] <= kBubbleKeenTurnsBelow) {
        obj.Set(CharaRecord::kEffectiveCounter, kBubbleKeenTurns);
    }
    return std::equal(before.begin(), before.end(), obj.data()) ? Mask{0} : game::WriteBack::kCharaBlock;
}

// ---- The two economies.

void VeyraHackBubbleBurst::RollEconomy() { RollStates(game::TheGameSnapshot().floorIndex); }
void VeyraHackBubbleBurst::ApplyBubbleMode() { ApplyVariantMode(); }
void VeyraHackBubbleBurst::OnFloorStart() { StartBubbleFloor(*this); }

void VeyraHackBubbleBurstPrototype::RollEconomy() { RollStates(game::TheGameSnapshot().floorIndex); }
void VeyraHackBubbleBurstPrototype::ApplyBubbleMode() { ApplyVariantMode(); }
void VeyraHackBubbleBurstPrototype::OnFloorStart() { StartBubbleFloor(*this); }

}  // namespace hacks
