#pragma once

// The rings with effects of their own: over the turns elapsed they change
// the hero's HP, fullness, experience or speed, they act on the monsters or
// on the items of the floor and the inventory, or they switch script runs
// of the game's master data block on a changed turn or at the floor start.
//
// A hook that acts on the hero does nothing for another record; on the
// hero's record it takes the worn tracking's step (put on, worn, taken off)
// and acts on it. The script runs follow the equipment on every changed
// turn and stay as last written when the hack stops, until the block is
// restored.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>

#include "game/memory/game_address.h"
#include "game/patches/patch_family.h"
#include "game/records/record_field.h"
#include "game/records/write_back.h"
#include "items/original_item_ring.h"

namespace items {

// ---- Script runs switched by rings (original_item_ring_effects_patches.cpp).

// A run of the master data block: its bytes while the effect is on, and the
// game's own bytes there.
struct RingScriptRun {
    game::DataOffset offset;
    game::FixedBytes on;
    game::FixedBytes off;
};
// Writes the bytes of the state at each run, one write per run, in order.
void WriteRingScriptRuns(std::span<const RingScriptRun> runs, game::Switch state);

// The trap test that water walking turns off.
inline constexpr RingScriptRun kFuyuuRuns[] = {{game::DataOffset{0x12FFA}, {0x00}, {0x1F}}};
// The curse that a damaging attacker may catch.
inline constexpr RingScriptRun kOnnenRuns[] = {
    {game::DataOffset{0x7582},
     {0x1F, 0xB0, 0x02, 0x00, 0x08, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06},
     {0x1A, 0xB0, 0x02, 0x33, 0x00, 0x56, 0x30, 0x10, 0x01, 0x00, 0x59}},
    {game::DataOffset{0x75CB}, {0x34, 0xB8, 0x01, 0x5B, 0x07, 0x02, 0x00, 0x0A},
     {0x34, 0xB8, 0x01, 0x9F, 0x07, 0x01, 0x00, 0x05}},
    {game::DataOffset{0x75D3}, {0x97, 0xFF, 0x06, 0x06}, {0x8A, 0x02, 0x00, 0x33}},
};
// The explosion of the high-jump blast ring, armed (on) or disarmed: its
// two script runs, and the whole with the two bytes after the first.
inline constexpr RingScriptRun kExplosionScriptRuns[] = {
    {game::DataOffset{0x7874},
     {0x1F, 0x80, 0x01, 0x00, 0x01, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06},
     {0x1A, 0x80, 0x01, 0x33, 0x00, 0x56, 0x65, 0x10, 0x01, 0x00, 0x69}},
    {game::DataOffset{0x2DA31}, {0x1F, 0xB8, 0x01, 0x00, 0x01}, {0x28, 0xB8, 0x01, 0x00, 0x01}},
};
inline constexpr std::array<RingScriptRun, 4> kExplosionRuns{
    kExplosionScriptRuns[0],
    RingScriptRun{game::DataOffset{0x789D}, {0x04}, {0x04}},
    RingScriptRun{game::DataOffset{0x78A3}, {0x04}, {0x03}},
    kExplosionScriptRuns[1],
};

// The kind operand of one of the game's tests for an equipped bracelet, and
// the kind the game tests for there.
struct BraceletKindSite {
    game::DataOffset offset;
    std::uint8_t gameKind;
};
// The sites of the rust, curse, confusion, sleep and sticking bracelets, in
// the order the ring of all five writes them.
inline constexpr BraceletKindSite k2000yokeKindSites[] = {
    {game::DataOffset{0x24763}, 83}, {game::DataOffset{0x24B51}, 83}, {game::DataOffset{0x8D299}, 83},
    {game::DataOffset{0x2B9B8}, 86}, {game::DataOffset{0x7C65}, 90},  {game::DataOffset{0x8BD00}, 90},
    {game::DataOffset{0x7C25}, 101}, {game::DataOffset{0x1FD5A}, 104}, {game::DataOffset{0x38A2E}, 104},
    {game::DataOffset{0x38C7B}, 104}, {game::DataOffset{0x8C101}, 104},
};

// ---- Operations of rings that single hacks build.

// The worn tracking's step of this call, acknowledged: a put-on becomes
// worn, a take-off not worn.
EquipState TrackWornStep(OriginalItem& ring, std::uint16_t kind);

// The countdown value that asks for a new draw.
inline constexpr int kExplosionCountdownDraw = 100;
// A new countdown: 3 + GetRandom() % 13.
int DrawExplosionCountdown();
// The every-tick work of the high-jump blast ring, on a changed turn only:
// a countdown of kExplosionCountdownDraw takes the value of `draw`; while
// the ring is worn a countdown of 1 to 50 runs down by the turns elapsed,
// not below 0; the explosion runs are armed while the ring is worn at 0,
// disarmed otherwise; `runs` are the explosion runs written.
void ChangeExplosionPatch(int& countdown, EquipState state,
                          const std::function<int()>& draw = DrawExplosionCountdown,
                          std::span<const RingScriptRun> runs = kExplosionRuns);

// For an item record of `targetKind`: its own seal (+444) becomes 0 while
// items of both `ringKind` and `targetKind` are equipped, else `value`.
// kWholeRecord when the record changed; 0 for any other record.
game::WriteBackMask RemoveByEquip(std::uint16_t targetKind, std::uint8_t value, std::uint16_t ringKind,
                                  game::ObjView item);

// ---- Rings on the hero (original_item_ring_effects.cpp).

// Worn: HP halved (rounded up, at least 1) for each turn elapsed, and
// double speed. Taken off: normal speed.
class OriginalItemRingBaisoku : public OriginalItemRingDefined<RingRow::kBaisoku> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Worn: one experience point lost per turn elapsed; the level follows, and
// every level lost costs 3 to 7 maximum HP (at least 1 remains).
class OriginalItemRingFukou : public OriginalItemRingDefined<RingRow::kFukou> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Worn: fullness thousandths +33 per turn elapsed while fullness is neither
// 0 nor full and the hero's hunger is not stopped.
class OriginalItemRingHaramochi : public OriginalItemRingDefined<RingRow::kHaramochi> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Put on: 50 HP more, up to the maximum. Taken off: 50 HP less, at least 1.
class OriginalItemRingInochi : public OriginalItemRingDefined<RingRow::kInochi> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// The healing rings: worn, Regenerate on the hero's record.
class OriginalItemRingKaifuku : public OriginalItemRing {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    OriginalItemRingKaifuku() : OriginalItemRingKaifuku(RingRow::kKaifuku) {}
    void SetItemInfo() override;
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
    // HP regenerates over the turns elapsed at the ring's rate; fullness
    // drains at its rate, except at 0 or full fullness, while the hero's
    // hunger is stopped or while a bracelet of kind 91 is equipped.
    virtual game::WriteBackMask Regenerate(game::ObjView hero);

protected:
    explicit OriginalItemRingKaifuku(RingRow row) : row_(row) {}

private:
    RingRow row_;
};
class OriginalItemRingKaifuku2 : public OriginalItemRingKaifuku {
public:
    OriginalItemRingKaifuku2() : OriginalItemRingKaifuku(RingRow::kKaifuku2) {}
};
class OriginalItemRingKaifuku3 : public OriginalItemRingKaifuku {
public:
    OriginalItemRingKaifuku3() : OriginalItemRingKaifuku(RingRow::kKaifuku3) {}
};
class OriginalItemRingKaifuku4 : public OriginalItemRingKaifuku {
public:
    OriginalItemRingKaifuku4() : OriginalItemRingKaifuku(RingRow::kKaifuku4) {}
};

// Worn: the hero's level is held (+482 = 34). Taken off: released (32).
class OriginalItemRingLevelkotei : public OriginalItemRingDefined<RingRow::kLevelkotei> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Put on: the curse counter (+444) at 11 with the hero's own record as its
// source. Taken off: the curse ends.
class OriginalItemRingNoroi : public OriginalItemRingDefined<RingRow::kNoroi> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Worn: a rice-ball counter (+432) above 3 becomes 2.
class OriginalItemRingOnigiri : public OriginalItemRingDefined<RingRow::kOnigiri> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Put on: transparency (+412 = 20, the tint see-through) unless the hero is
// already transparent. Worn: maximum HP and fullness -1 per turn elapsed;
// the tint is normal again once the transparency ran out. Taken off: the
// transparency the ring gave ends, the tint is normal.
class OriginalItemRingToumei : public OriginalItemRingDefined<RingRow::kToumei> {
public:
    hack::ObjHookReach HookReach() const override { return hack::ObjHookReach::kHeroOnly; }
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// Worn: the placed sleeping monsters of families 76 to 132 wake up, on every
// turn but the floor's first.
class OriginalItemRingMezamashi : public OriginalItemRingDefined<RingRow::kMezamashi> {
public:
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
};

// ---- Rings on the items (original_item_ring_effects_items.cpp).

// Worn at the first tick of a floor: one item of the inventory, drawn at
// random, may get +1 or a blessing by the chance of its class.
class OriginalItemRingRenkin : public OriginalItemRingDefined<RingRow::kRenkin> {
public:
    std::optional<std::uint8_t> HookRecordType() const override;
    // Indexes of `chances`: the item classes, tested in this order.
    enum Chance : std::uint8_t {
        kWeapon,
        kShield,
        kBracelet,
        kThrown,
        kRiceBall,
        kGrass,
        kScroll,
        kStaff,
        kPot,
        kTechniqueBook,
        kErekiBox,
        kCircuit,
        kChanceCount,
    };
    // Percent per class; set by the hack that builds the ring.
    std::array<int, kChanceCount> chances{};

    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;

private:
    // Set once the ring has acted during the floor's first tick.
    bool actedAtFloorStart_ = false;
};

// Worn: the other bracelets keep bit 0x08 of +97 (they do not break). Taken
// off: the bit goes from them again, unless the option OptionRing is set,
// until three records of the ring's own kind have passed.
class OriginalItemRingRing : public OriginalItemRingDefined<RingRow::kRing> {
public:
    std::optional<std::uint8_t> HookRecordType() const override;
    game::WriteBackMask ObjConvert(std::uint16_t kind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress address) override;
    // Bracelet kinds the ring does not protect; the base protects all.
    virtual bool IsIgnoredRing(std::uint16_t kind);

    // Records of the own kind seen since the ring was taken off.
    int sweepCounter = 0;
};

// ---- Rings that switch script runs (original_item_ring_effects_patches.cpp).

// At the floor start, after the definition: the ring's kind (its low byte)
// at the kind operand of each test of k2000yokeKindSites, so that it counts
// as each of those bracelets.
class OriginalItemRing2000yoke : public OriginalItemRingDefined<RingRow::k2000yoke> {
public:
    int WriteItemData(std::uint16_t kind) override;
};

// Holds effect word 6; on a changed turn the trap test is off while worn
// (as the per-object hook left the state).
class OriginalItemRingFuyuu : public OriginalItemRingHolding<RingRow::kFuyuu> {
public:
    void OnTick(std::uint16_t kind) override;
};

// On a changed turn: no monsters appear while a bracelet of the kind is worn.
class OriginalItemRingMamonoyoke : public OriginalItemRingDefined<RingRow::kMamonoyoke> {
public:
    void OnTick(std::uint16_t kind) override;
};

// On a changed turn: the curse runs on while a bracelet of the kind is worn.
class OriginalItemRingOnnen : public OriginalItemRingDefined<RingRow::kOnnen> {
public:
    void OnTick(std::uint16_t kind) override;
};

// On every new turn: items cannot be stolen while a bracelet of the kind is worn.
class OriginalItemRingTodo : public OriginalItemRingDefined<RingRow::kTodo> {
public:
    void OnNewTurn(std::uint16_t kind) override;
};

}  // namespace items
