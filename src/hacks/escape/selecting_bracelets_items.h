#pragma once

// SelectingBracelets' custom items: the explosion bracelet (126), the
// burning bracelet (119), the pass-by scroll (213) and its bracelet guard
// (122).

#include <cstdint>

#include "hacks/escape/selecting_bracelets.h"
#include "items/original_item_ring.h"
#include "items/original_item_ring_effects.h"

namespace hacks {

// While worn, counts 3-15 turns down and then explodes: the hero's warp
// statuses are set and the game's warp script runs; re-armed once the warp
// has ended.
class VeyraHackSelectingBracelets::OriginalItemRingBakufuu_takatobi_l : public items::OriginalItemRing {
public:
    // Values of `countdown` besides the turns left.
    static constexpr std::int32_t kExploding = 0;
    static constexpr std::int32_t kToRearm = items::kExplosionCountdownDraw;

    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    void SetItemInfo() override;
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress recordAddress) override;
    void OnTick(std::uint16_t kind) override;
    // A new count of 3-15 turns.
    virtual void RearmCountdown();

    std::int32_t countdown = kToRearm;

private:
    // On a turn change: re-arms, counts the turns passed while worn and
    // puts the explosion bytes in or the game's own back.
    void UpdateCountdown(std::uint16_t kind);
};

// Burns into `burntKind` when the hero takes fire damage while it is worn.
class VeyraHackSelectingBracelets::OriginalItemRingKamihitoe2_l : public items::OriginalItemRing {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    void SetItemInfo() override;
    int WriteItemData(std::uint16_t kind) override;
    void OnTick(std::uint16_t kind) override;

    std::uint8_t burntKind = 0;
};

// Puts the monsters of the room into the game's pass-by state.
class VeyraHackSelectingBracelets::OriginalItemScrollYarisugoshi_l : public items::OriginalItem {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kNone; }
    void SetItemInfo() override;
    int WriteItemData(std::uint16_t kind) override;
    void OnTick(std::uint16_t kind) override;
};

// The bracelet guard that leaves kinds 122 and 123 out.
class VeyraHackSelectingBracelets::OriginalItemRingRing_l : public items::OriginalItemRingRing {
public:
    bool IsIgnoredRing(std::uint16_t kind) override;
};

}  // namespace hacks
