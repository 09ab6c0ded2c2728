/*
 * Rewrites the status of a monster record by running a list of small data steps chosen by its
 * species. An entry function first checks that the name is unmarked, then gathers tier, floor,
 * registers and write-back mask in an InfernoRun. The species' steps come from an index built at
 * compile time and run strictly in table order, nested lists included. Order matters, because a
 * draw fills a register that later steps test, and later writes replace earlier ones. The name is
 * marked last, and the returned mask tells the caller what to write back.
 */
#include "hacks/monster/monsterplus/inferno_plus_status.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/records/chara_record.h"
#include "game/records/chara_records.h"
#include "game/records/inventory.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks {

namespace {

using game::CharaChangeMode;
using game::CharaRecord;
using game::EnhanceFlag;
using game::ObjField;

// Fields the entries set, besides the record's named ones.
constexpr ObjField<std::uint16_t> kInfernoCounter430 = CharaRecord::kStatusCounters[15];
// The number in these names follows the index, 2 per entry: 430 at index 15, 438 at 19, 442 at 21.
// Steps store the address of the field, so these aliases have to be objects of static lifetime.
constexpr ObjField<std::uint16_t> kInfernoCounter438 = CharaRecord::kStatusCounters[19];
constexpr ObjField<std::uint16_t> kInfernoCounter442 = CharaRecord::kStatusCounters[21];
// The same pattern with another base: 476 at index 6, 480 at 8, 486 at 11.
constexpr ObjField<std::uint16_t> kInfernoRoutine476 = CharaRecord::kRoutineWords[6];
constexpr ObjField<std::uint16_t> kInfernoRoutine480 = CharaRecord::kRoutineWords[8];
constexpr ObjField<std::uint16_t> kInfernoRoutine486 = CharaRecord::kRoutineWords[11];

// Decides which payload fields of a step RunInfernoSteps reads. A step holds one op, so two
// actions need two steps: chaining Stats() and Word() on one step would keep just the Word().
enum class InfernoOp : std::uint8_t {
    kStats,      // row (with a second attack when attack2 is not 0)
    kDraw,       // register `reg` = GetRandom mod `value`
    kApply,      // ApplyMonsterToChara(value, mode)
    kEnhance,    // EnhanceCharaByFlags(value)
    kWord,       // word = value
    kByte,       // byte = value
    kOr,         // byte |= value
    kClear,      // byte &= ~value
    kName,       // the name becomes `text`
    kLevel,      // level = value
    kHeld,       // held item of kind `value` for a monster holding none
    kPakorepu,   // SetCharaMovePakorepu
    kFlag99,     // SetCharaFlag99ByType(0): its mask joins the result
    kExtOr,      // with an extension record: its byte 0 |= value, mask 0x420
    kExtSet,     // with an extension record: its byte 0 = value, mask 0x420
    // Joined with OR, so bits gathered by earlier steps stay in the mask.
    kMask,       // the mask gets `value`
    kRun,        // the steps of `steps`
};

// How a step tests a register: a register not drawn fails every test.
enum class InfernoTest : std::uint8_t { kAlways, kBelow, kAtLeast, kEquals };

// Marks a register that no draw has filled. The largest modulus in the tables is 65536, so a drawn
// value cannot be mistaken for it.
inline constexpr std::uint32_t kInfernoUndrawn = 0xFFFFFFFF;
// Because 0 means every tier here, Step(species, 0) does not select tier 0; that would take
// Tiers(0, 0).
inline constexpr std::uint16_t kInfernoAnyTier = 0;

// One step of an entry: it acts when the tier, the current floor and the
// register test all pass. Steps of one species are consecutive.
struct InfernoStep {
    // Read only while the index is built. RunInfernoSteps does not compare it with the record,
    // which is why steps of nested lists can leave it at 0.
    std::uint16_t species = 0;
    // Tier and floor bounds are inclusive at both ends, and the defaults let every value through.
    std::uint16_t tierLo = 0;
    std::uint16_t tierHi = 0xFFFF;
    std::uint16_t floorLo = 0;
    std::uint16_t floorHi = 0xFFFF;
    // Index into InfernoRun::regs, which has two entries, so only 0 and 1 are valid.
    std::uint8_t reg = 0;
    InfernoTest test = InfernoTest::kAlways;
    std::uint32_t testValue = 0;
    InfernoOp op = InfernoOp::kMask;
    std::uint32_t value = 0;
    StatRow row{};
    std::uint16_t attack2 = 0;
    CharaChangeMode mode = CharaChangeMode::kFull;
    // Field pointers are not owned and are followed without a null check, so a step with a byte or
    // word op must come from the builder that sets the matching pointer.
    const ObjField<std::uint8_t>* byteField = nullptr;
    const ObjField<std::uint16_t>* wordField = nullptr;
    const char* text = nullptr;
    // A view of a list that lives elsewhere; the shared lists are namespace-scope constants, so it
    // stays valid for the whole run.
    std::span<const InfernoStep> steps{};
    RowOrigin origin = RowOrigin::kFixed;

    constexpr InfernoStep Tiers(std::uint16_t lo, std::uint16_t hi) const {
        return With([&](InfernoStep& s) { s.tierLo = lo, s.tierHi = hi; });
    }
    constexpr InfernoStep Floors(std::uint16_t lo, std::uint16_t hi) const {
        return With([&](InfernoStep& s) { s.floorLo = lo, s.floorHi = hi; });
    }
    // Ends at floor - 1, which makes it the exact complement of FloorFrom: FloorBelow(91) covers 0
    // to 90 and FloorFrom(91) starts at 91. The argument must be at least 1, since 0 would wrap to
    // 65535 and let every floor pass.
    constexpr InfernoStep FloorBelow(std::uint16_t floor) const { return Floors(0, floor - 1); }
    constexpr InfernoStep FloorFrom(std::uint16_t floor) const { return Floors(floor, 0xFFFF); }
    // Register r below, at least, or equal to the value.
    constexpr InfernoStep If(std::uint32_t below, std::uint8_t r = 0) const {
        return Test(InfernoTest::kBelow, below, r);
    }
    // The other half of If with the same bound. After Draw(256), If(96) takes 0 to 95, a chance of
    // 96 in 256 or 37.5%, and Else(96) takes 96 to 255. Without a draw neither acts, so Else is
    // not a fallback for an undrawn register.
    constexpr InfernoStep Else(std::uint32_t below, std::uint8_t r = 0) const {
        return Test(InfernoTest::kAtLeast, below, r);
    }
    // Tests register 0 only, unlike If and Else, which can name the register.
    constexpr InfernoStep Is(std::uint32_t v) const { return Test(InfernoTest::kEquals, v, 0); }

    // An `a2` of 0 selects the call without a second attack, so a second attack of 0 cannot be
    // written this way.
    constexpr InfernoStep Stats(StatRow r, std::uint16_t a2 = 0) const {
        return With([&](InfernoStep& s) { s.op = InfernoOp::kStats, s.row = r, s.attack2 = a2; });
    }
    // Runs as a Stats step without a second attack does; the origin tag is what sets the row apart
    // from the fixed ones.
    constexpr InfernoStep Chosen(StatRow r) const {
        return With([&](InfernoStep& s) { s.op = InfernoOp::kStats, s.row = r, s.origin = RowOrigin::kChosen; });
    }
    // Stores the modulus only. The number is drawn when the step runs, so each treated monster
    // gets its own.
    constexpr InfernoStep Draw(std::uint32_t mod, std::uint8_t r = 0) const {
        return With([&](InfernoStep& s) { s.op = InfernoOp::kDraw, s.value = mod, s.reg = r; });
    }
    constexpr InfernoStep Apply(std::uint32_t id, CharaChangeMode m) const {
        return With([&](InfernoStep& s) { s.op = InfernoOp::kApply, s.value = id, s.mode = m; });
    }
    constexpr InfernoStep Enhance(std::uint32_t flags) const { return Op(InfernoOp::kEnhance, flags); }
    // Keeps the address of `f`, so pass a named constant of static lifetime; a temporary
    // descriptor would leave a dangling pointer in the table.
    constexpr InfernoStep Word(const ObjField<std::uint16_t>& f, std::uint32_t v) const {
        return With([&](InfernoStep& s) { s.op = InfernoOp::kWord, s.wordField = &f, s.value = v; });
    }
    constexpr InfernoStep Byte(const ObjField<std::uint8_t>& f, std::uint32_t v) const {
        return Bits(InfernoOp::kByte, f, v);
    }
    constexpr InfernoStep Or(const ObjField<std::uint8_t>& f, std::uint32_t v) const {
        return Bits(InfernoOp::kOr, f, v);
    }
    constexpr InfernoStep Clear(const ObjField<std::uint8_t>& f, std::uint32_t v) const {
        return Bits(InfernoOp::kClear, f, v);
    }
    constexpr InfernoStep Name(const char* t) const {
        return With([&](InfernoStep& s) { s.op = InfernoOp::kName, s.text = t; });
    }
    // Changes the level in the record but not the tier being tested, so later steps of the same
    // species still match the tier the run started with.
    constexpr InfernoStep Level(std::uint32_t n) const { return Op(InfernoOp::kLevel, n); }
    constexpr InfernoStep Held(std::uint32_t kind) const { return Op(InfernoOp::kHeld, kind); }
    constexpr InfernoStep Pakorepu() const { return Op(InfernoOp::kPakorepu, 0); }
    constexpr InfernoStep Flag99() const { return Op(InfernoOp::kFlag99, 0); }
    constexpr InfernoStep ExtOr(std::uint32_t bits) const { return Op(InfernoOp::kExtOr, bits); }
    constexpr InfernoStep ExtSet(std::uint32_t v) const { return Op(InfernoOp::kExtSet, v); }
    constexpr InfernoStep Mask(std::uint32_t bits) const { return Op(InfernoOp::kMask, bits); }
    // The tier, floor and register tests of this step guard the whole sub-list; the steps inside
    // may then narrow them further.
    constexpr InfernoStep Run(std::span<const InfernoStep> sub) const {
        return With([&](InfernoStep& s) { s.op = InfernoOp::kRun, s.steps = sub; });
    }

private:
    // Copies the step, lets `change` write to the copy and returns it. Chained builders thus add
    // to what earlier ones set, and a later builder replaces any field it shares with them.
    template <typename F>
    constexpr InfernoStep With(F change) const {
        InfernoStep s = *this;
        change(s);
        return s;
    }
    constexpr InfernoStep Test(InfernoTest t, std::uint32_t v, std::uint8_t r) const {
        return With([&](InfernoStep& s) { s.test = t, s.testValue = v, s.reg = r; });
    }
    constexpr InfernoStep Op(InfernoOp o, std::uint32_t v) const {
        return With([&](InfernoStep& s) { s.op = o, s.value = v; });
    }
    constexpr InfernoStep Bits(InfernoOp o, const ObjField<std::uint8_t>& f, std::uint32_t v) const {
        return With([&](InfernoStep& s) { s.op = o, s.byteField = &f, s.value = v; });
    }
};

// A step of a species at a tier (kInfernoAnyTier: every tier); Do() a step of a shared list.
constexpr InfernoStep Step(std::uint16_t species, std::uint16_t tier = kInfernoAnyTier) {
    InfernoStep s;
    s.species = species;
    // For any tier the default bounds of 0 to 0xFFFF are left as they are.
    if (tier != kInfernoAnyTier) s.tierLo = s.tierHi = tier;
    return s;
}
// Species 0 would fail the index check at compile time, so these steps can stand only in lists
// reached through Run().
constexpr InfernoStep Do(std::uint16_t tier = kInfernoAnyTier) { return Step(0, tier); }

using enum CharaChangeMode;
// References and not copies, so the address a step stores is that of the CharaRecord descriptor
// itself.
constexpr const auto& kMove1 = CharaRecord::kMove1;
constexpr const auto& kMove2 = CharaRecord::kMove2;
constexpr const auto& kSubState = CharaRecord::kSubState;
constexpr const auto& kByte482 = CharaRecord::kByte482;
constexpr const auto& kRoutineWord478 = CharaRecord::kRoutineWord478;

// Entries both tables use.
constexpr InfernoStep kInferno73Tier1[] = {
    Do().Stats({500, 300, 50, 4, 10000}),
    Do().Draw(256),
    Do().If(64).Held(594),
};
// A draw below 16 of 256, or 6.25%, offers item kind 108, against 25% for kind 594 at tier 1. A
// monster that already holds something keeps it in both cases.
constexpr InfernoStep kInferno73Tier2[] = {
    Do().Stats({700, 500, 70, 6, 20000}),
    Do().Draw(256),
    Do().If(16).Held(108),
};
constexpr InfernoStep kInferno73Tier3[] = {Do().Stats({900, 900, 90, 8, 32767})};
constexpr InfernoStep kInferno74[] = {Do().Stats({100, 100, 40, 6, 200})};
constexpr InfernoStep kInferno75[] = {Do().Stats({200, 150, 40, 4, 200})};
// No step here tests the tier and the tables call the list without one, so species 77 gets the
// same row at every tier.
constexpr InfernoStep kInferno77[] = {
    Do().Stats({250, 100, 20, 8, 32767}),
    Do().Apply(232, kRoutine466),
    Do().Word(kInfernoCounter442, 0xFFFF),
};
// Each row tests its own tier, yet the tables also wrap the list in Tiers(1, 3). HasInfernoEntry
// looks at the outer step only, so the outer range has to change along with the tiers listed here.
constexpr InfernoStep kInferno82[] = {
    Do(1).Stats({70, 40, 15, 2, 450}),
    Do(2).Stats({100, 64, 20, 2, 1000}),
    Do(3).Stats({999, 270, 30, 2, 9999}),
};
constexpr InfernoStep kInferno83[] = {
    Do(1).Stats({50, 100, 6, 2, 10}),
    Do(2).Stats({101, 200, 10, 2, 50}),
    Do(3).Stats({129, 300, 8, 3, 100}),
};
// The look of type 213 and its flags.
constexpr InfernoStep kInferno84Look[] = {
    Do().Apply(213, kLook),
    Do().Or(CharaRecord::kState, 0x20),
    Do().Byte(kSubState, 9),
    Do().Clear(CharaRecord::kFlagByte100, 0x04),
    Do().Mask(game::WriteBack::kStateByte),
    Do().ExtOr(0x10),
};
constexpr InfernoStep kInferno85[] = {Do().Stats({20, 3, 5, 2, 14})};
constexpr InfernoStep kInferno86[] = {Do().Stats({30, 5, 11, 2, 28})};
// The first step has no tier of its own. The Tiers(2, 4) on the calling step is what keeps the
// 0x01 bit away from tier 1, which has a separate row in both tables.
constexpr InfernoStep kInferno90[] = {
    Do().Or(kMove1, 0x01),
    Do(2).Stats({20, 15, 12, 2, 25}),
    Do(3).Stats({77, 40, 15, 2, 108}),
    Do(4).Stats({200, 55, 15, 2, 2400}),
    Do(4).Pakorepu(),
};
// The draw is limited to floor 5 and above, but the step after it needs no floor test: below floor
// 5 the register is still undrawn and Is(0) fails. From floor 5 on, the word is set for 1 draw in
// 16.
constexpr InfernoStep kInferno91Routine[] = {
    Do().FloorFrom(5).Draw(16),
    Do().Is(0).Word(kInfernoRoutine486, 2362),
};
// The row is set for every monster that gets here; the draw only decides whether type 200 is also
// applied, at 96 in 256.
constexpr InfernoStep kInferno92Tier3[] = {
    Do().Stats({150, 76, 30, 8, 3600}),
    Do().Draw(256),
    Do().If(96).Apply(200, kRoutine466),
};
// One draw picks among four outcomes of equal chance, and the steps with the same Is() value
// belong together. The first table runs this from floor 91 and the second from floor 82. In the
// first table it must stay behind that species' other Is() steps: those fail on an undrawn
// register from floor 91 on, but would act on this draw if it came earlier.
constexpr InfernoStep kInferno92Tier4From91[] = {
    Do().Draw(4),
    Do().Is(0).Stats({250, 206, 0, 2, 9999}),
    Do().Is(0).Apply(232, kRoutine466),
    Do().Is(1).Stats({500, 116, 0, 5, 9999}),
    Do().Is(1).Apply(232, kRoutine466),
    Do().Is(2).Stats({250, 106, 10, 7, 7000}),
    Do().Is(2).Apply(200, kRoutine466),
    Do().Is(3).Stats({250, 96, 10, 9, 7000}),
};
constexpr InfernoStep kInferno93Tier3[] = {
    Do().Stats({250, 55, 10, 2, 1500}),
    Do().Or(CharaRecord::kFlagByte101, 0x01),
};
// All three outcomes read the same draw, so the first row and type 200 come together in 37.5% of
// cases and the last row covers the rest. A second draw between them would break that pairing.
constexpr InfernoStep kInferno101Tier1[] = {
    Do().Draw(256),
    Do().If(96).Stats({16, 10, 9, 4, 18}),
    Do().If(96).Apply(200, kRoutine466),
    Do().Else(96).Stats({18, 13, 9, 2, 18}),
};
constexpr InfernoStep kInferno102Tier3[] = {
    Do().Draw(256),
    Do().If(64).Stats({150, 75, 25, 2, 200}),
    Do().Else(64).Stats({170, 35, 25, 2, 200}),
};
// Uses the same 64 in 256 split as tier 3, so a quarter of the monsters get the first row.
constexpr InfernoStep kInferno102Tier4[] = {
    Do().Draw(256),
    Do().If(64).Stats({145, 145, 30, 2, 4000}),
    Do().Else(64).Stats({170, 115, 30, 2, 2400}),
};
constexpr InfernoStep kInferno108Tier3[] = {Do().Stats({68, 35, 22, 6, 195}, 35)};
// Row first, then the routine of type 310. The second table follows this list with one more step
// that adds bit 0x04 to kMove2.
constexpr InfernoStep kInferno108Tier4[] = {
    Do().Stats({200, 150, 12, 2, 3100}, 160),
    Do().Apply(310, kRoutine476From16),
};
// As with the other lists that test tiers inside, the calling step's Tiers(1, 3) must cover the
// tiers used here, or a row would not be reached.
constexpr InfernoStep kInferno120[] = {
    Do(1).Stats({45, 15, 16, 2, 66}),
    Do(2).Stats({80, 30, 17, 3, 99}),
    Do(3).Stats({666, 45, 25, 2, 667}),
};
// The two floor ranges meet without a gap at 68, so exactly one row applies. From there the fourth
// figure rises from 2 to 8 and the counter word is set as well.
constexpr InfernoStep kInferno122Tier3[] = {
    Do().FloorBelow(68).Stats({90, 33, 15, 2, 90}),
    Do().FloorFrom(68).Stats({90, 33, 15, 8, 90}),
    Do().FloorFrom(68).Word(kInfernoCounter442, 0xFFFF),
};
constexpr InfernoStep kInferno123Tier1[] = {
    Do().Draw(256),
    Do().If(64).Stats({40, 8, 11, 4, 15}),
    Do().Else(64).Stats({40, 10, 11, 2, 15}),
};
constexpr InfernoStep kInferno123Tier3[] = {
    Do().Draw(256),
    Do().If(64).Stats({100, 40, 15, 6, 70}),
    Do().Else(64).Stats({300, 65, 15, 2, 70}),
};
// The first row is rarer than in tiers 1 and 3: 32 in 256, or 12.5%, against 25%. The second table
// uses this list only below floor 76.
constexpr InfernoStep kInferno123Tier4[] = {
    Do().Draw(256),
    Do().If(32).Stats({999, 45, 18, 8, 9000}),
    Do().Else(32).Stats({500, 85, 18, 2, 900}),
};
// Holds the tiers on which both tables agree. Tier 3 is written in each table, since it differs:
// 300 and 2080 in the first, 500 and 3200 in the second, for the row's first and last figures.
constexpr InfernoStep kInferno131[] = {
    Do(1).Stats({60, 30, 0, 4, 52}),
    Do(2).Stats({200, 50, 0, 6, 700}),
};
constexpr InfernoStep kInferno132[] = {
    Do(1).Stats({60, 20, 0, 2, 52}),
    Do(2).Stats({200, 30, 0, 2, 700}),
};

// Rows marked Chosen are filled within the range of the fixed rows.
constexpr std::array kInfernoSteps{
    Step(73, 1).Run(kInferno73Tier1),
    Step(73, 2).Run(kInferno73Tier2),
    Step(73, 3).Run(kInferno73Tier3),
    Step(74).Run(kInferno74),
    Step(75).Run(kInferno75),
    Step(76, 1).Chosen({75, 30, 14, 2, 70}),
    Step(76, 2).Chosen({170, 58, 18, 2, 600}),
    Step(76, 3).Chosen({320, 100, 24, 2, 4000}),
    Step(77).Run(kInferno77),
    Step(78, 1).Chosen({50, 20, 9, 2, 45}),
    Step(78, 2).Chosen({120, 43, 13, 2, 350}),
    Step(78, 3).Draw(256),
    Step(78, 3).If(96).Stats({800, 68, 30, 2, 4000}),
    Step(78, 3).If(96).Or(kMove2, 0x08),
    Step(78, 3).Else(96).Stats({600, 72, 25, 2, 2800}),
    Step(79, 1).Chosen({55, 22, 10, 2, 50}),
    Step(79, 2).Chosen({130, 46, 14, 2, 400}),
    Step(79, 3).Stats({300, 50, 15, 3, 0}),
    Step(79, 3).Word(kInfernoRoutine476, 2933),
    Step(80, 1).Chosen({60, 24, 11, 2, 55}),
    Step(80, 2).Chosen({140, 49, 15, 2, 450}),
    Step(80, 3).Draw(256),
    Step(80, 3).If(64).Stats({800, 135, 10, 2, 7000}),
    Step(80, 3).Else(64).Stats({350, 130, 10, 2, 5000}),
    Step(81, 1).Chosen({65, 26, 12, 2, 60}),
    Step(81, 2).Chosen({150, 52, 16, 2, 500}),
    Step(81, 3).Draw(256),
    Step(81, 3).If(96).Stats({130, 80, 15, 4, 2150}, 75),
    Step(81, 3).Else(96).Stats({180, 65, 15, 2, 1450}, 65),
    Step(82).Tiers(1, 3).Run(kInferno82),
    Step(83).Tiers(1, 3).Run(kInferno83),
    Step(84, 1).Chosen({45, 18, 8, 2, 40}),
    Step(84, 2).Chosen({110, 40, 12, 2, 300}),
    Step(84, 3).Draw(256),
    Step(84, 3).FloorBelow(91).If(96).Stats({120, 90, 12, 3, 3600}),
    Step(84, 3).FloorBelow(91).If(96).Run(kInferno84Look),
    Step(84, 3).FloorBelow(91).Else(96).Stats({120, 90, 12, 3, 950}),
    Step(84, 3).FloorFrom(91).If(96).Stats({120, 99, 12, 5, 3600}),
    Step(84, 3).FloorFrom(91).If(96).Run(kInferno84Look),
    Step(84, 3).FloorFrom(91).If(96).Apply(232, kRoutine466),
    Step(84, 3).FloorFrom(91).Else(96).Stats({120, 99, 12, 3, 950}),
    Step(84, 3).FloorFrom(91).Else(96).Run(kInferno84Look),
    Step(85).Run(kInferno85),
    Step(86).Run(kInferno86),
    Step(87, 1).Chosen({60, 24, 11, 2, 55}),
    Step(87, 2).Chosen({140, 49, 15, 2, 450}),
    Step(88, 1).Chosen({65, 26, 12, 2, 60}),
    Step(88, 2).Chosen({150, 52, 16, 2, 500}),
    Step(88, 3).FloorBelow(94).Stats({6, 60, 99, 6, 1000}),
    Step(88, 3).FloorFrom(94).Stats({397, 120, 99, 2, 9999}),
    Step(89, 1).Draw(256),
    Step(89, 1).If(96).Stats({10, 60, 99, 4, 2500}),
    Step(89, 1).Else(96).Stats({10, 70, 99, 2, 2500}),
    Step(89, 2).Draw(256),
    Step(89, 2).If(64).Stats({500, 150, 99, 2, 25000}),
    Step(89, 2).If(64).Name("ゴッドマムル+"),
    Step(89, 2).Else(64).Draw(256, 1),
    Step(89, 2).If(128, 1).Stats({10, 100, 99, 4, 5000}),
    Step(89, 2).Else(128, 1).Stats({7, 100, 99, 6, 5000}),
    Step(90, 1).Chosen({75, 30, 14, 2, 70}),
    Step(90).Tiers(2, 4).Run(kInferno90),
    Step(91).Floors(5, 90).Enhance(EnhanceFlag::kHpDouble),
    Step(91).FloorFrom(91).Enhance(EnhanceFlag::kSpeedUp),
    Step(91).FloorFrom(91).Apply(190, kRoutine476From16),
    Step(91).FloorFrom(91).Apply(190, kRoutine466),
    Step(91).FloorFrom(91).Apply(190, kRoutines468To472),
    Step(91).FloorFrom(91).Level(1),
    Step(91).Run(kInferno91Routine),
    Step(92, 1).Chosen({50, 20, 9, 2, 45}),
    Step(92, 2).Chosen({120, 43, 13, 2, 350}),
    Step(92, 3).Run(kInferno92Tier3),
    Step(92, 4).FloorBelow(91).Draw(4),
    Step(92, 4).Is(0).Stats({150, 76, 30, 8, 3600}),
    Step(92, 4).Is(0).Name("ミラージュデビル+"),
    Step(92, 4).Is(0).Level(3),
    Step(92, 4).Is(0).Clear(kMove2, 0x80),
    Step(92, 4).Is(1).Stats({250, 200, 0, 2, 9999}),
    Step(92, 4).Is(1).Apply(200, kRoutine466),
    Step(92, 4).Is(2).Stats({200, 86, 10, 7, 7000}),
    Step(92, 4).Is(2).Apply(232, kRoutine466),
    Step(92, 4).Is(3).Stats({200, 86, 10, 7, 7000}),
    Step(92, 4).FloorFrom(91).Run(kInferno92Tier4From91),
    Step(93, 1).Chosen({55, 22, 10, 2, 50}),
    Step(93, 2).Chosen({130, 46, 14, 2, 400}),
    Step(93, 3).Run(kInferno93Tier3),
    Step(94).Enhance(EnhanceFlag::kAttack15),
    Step(95).Enhance(EnhanceFlag::kAttack15),
    Step(96, 1).Chosen({70, 28, 13, 2, 65}),
    Step(96, 2).Chosen({160, 55, 17, 2, 550}),
    Step(96, 3).Chosen({300, 95, 23, 2, 3750}),
    Step(97).Draw(65536),
    Step(97).If(8192).Stats({5, 20, 99, 6, 600}),
    Step(97).Else(8192).Stats({4, 20, 10, 4, 250}),
    Step(98, 1).Chosen({45, 18, 8, 2, 40}),
    Step(98, 2).Chosen({110, 40, 12, 2, 300}),
    Step(98, 3).Chosen({200, 70, 18, 2, 2500}),
    Step(99, 1).Chosen({50, 20, 9, 2, 45}),
    Step(99, 2).Chosen({120, 43, 13, 2, 350}),
    Step(99, 3).Chosen({220, 75, 19, 2, 2750}),
    Step(100, 1).Chosen({55, 22, 10, 2, 50}),
    Step(100, 2).Chosen({130, 46, 14, 2, 400}),
    Step(100, 3).Chosen({240, 80, 20, 2, 3000}),
    Step(101, 2).Chosen({140, 49, 15, 2, 450}),
    Step(101, 1).Run(kInferno101Tier1),
    Step(101, 3).FloorBelow(68).Stats({62, 40, 24, 4, 115}),
    Step(101, 3).FloorFrom(68).Stats({444, 75, 24, 6, 4444}),
    Step(101, 3).FloorFrom(68).Name("さけぶポリゴン+"),
    Step(101, 4).Draw(256),
    Step(101, 4).If(64).Stats({444, 55, 44, 2, 4444}),
    Step(101, 4).If(64).Word(kRoutineWord478, 3372),
    Step(101, 4).Else(64).Stats({200, 65, 44, 2, 2800}),
    Step(102, 1).Chosen({65, 26, 12, 2, 60}),
    Step(102, 2).Chosen({150, 52, 16, 2, 500}),
    Step(102, 3).Run(kInferno102Tier3),
    Step(102, 4).Run(kInferno102Tier4),
    Step(103, 1).Chosen({70, 28, 13, 2, 65}),
    Step(103, 2).Chosen({160, 55, 17, 2, 550}),
    Step(103, 3).Chosen({300, 95, 23, 2, 3750}),
    Step(104, 1).Chosen({75, 30, 14, 2, 70}),
    Step(104, 2).Chosen({170, 58, 18, 2, 600}),
    Step(104, 3).Draw(4),
    Step(104, 3).Is(0).Stats({140, 60, 20, 2, 300}),
    Step(104, 3).Is(1).Stats({140, 60, 20, 3, 400}),
    Step(104, 3).Is(2).Stats({140, 60, 20, 4, 600}),
    Step(104, 3).Is(3).Stats({140, 60, 20, 6, 900}),
    Step(105, 1).Stats({150, 31, 25, 2, 5000}),
    Step(105, 2).Stats({240, 41, 15, 2, 10000}),
    Step(105, 3).Stats({450, 50, 25, 2, 30000}),
    Step(106, 1).Chosen({50, 20, 9, 2, 45}),
    Step(106, 2).Chosen({120, 43, 13, 2, 350}),
    Step(106, 3).Chosen({220, 75, 19, 2, 2750}),
    Step(107, 1).Chosen({55, 22, 10, 2, 50}),
    Step(107, 2).Chosen({130, 46, 14, 2, 400}),
    Step(107, 3).Chosen({240, 80, 20, 2, 3000}),
    Step(108, 1).Chosen({60, 24, 11, 2, 55}),
    Step(108, 2).Chosen({140, 49, 15, 2, 450}),
    Step(108, 3).Run(kInferno108Tier3),
    Step(108, 4).Run(kInferno108Tier4),
    Step(109, 1).Chosen({65, 26, 12, 2, 60}),
    Step(109, 2).Chosen({150, 52, 16, 2, 500}),
    Step(109, 3).Chosen({280, 90, 22, 2, 3500}),
    Step(110, 1).Chosen({70, 28, 13, 2, 65}),
    Step(110, 2).Chosen({160, 55, 17, 2, 550}),
    Step(110, 3).Chosen({300, 95, 23, 2, 3750}),
    Step(111, 1).Chosen({75, 30, 14, 2, 70}),
    Step(111, 2).Chosen({170, 58, 18, 2, 600}),
    Step(111, 3).Chosen({320, 100, 24, 2, 4000}),
    Step(112, 1).Chosen({45, 18, 8, 2, 40}),
    Step(112, 2).Chosen({110, 40, 12, 2, 300}),
    Step(112, 3).Chosen({200, 70, 18, 2, 2500}),
    Step(112, 4).Draw(256),
    Step(112, 4).If(96).Stats({120, 90, 15, 2, 1200}),
    Step(112, 4).Else(96).Stats({200, 70, 15, 2, 1200}),
    Step(113, 1).Chosen({50, 20, 9, 2, 45}),
    Step(113, 2).Chosen({120, 43, 13, 2, 350}),
    Step(113, 3).Draw(256),
    Step(113, 3).FloorBelow(91).If(64).Stats({420, 95, 30, 2, 5000}),
    Step(113, 3).FloorBelow(91).Else(64).Stats({230, 90, 30, 2, 3800}),
    Step(113, 3).FloorFrom(91).If(64).Stats({930, 120, 15, 2, 8800}),
    Step(113, 3).FloorFrom(91).Else(64).Stats({420, 105, 30, 2, 3800}),
    Step(114, 1).Chosen({55, 22, 10, 2, 50}),
    Step(114, 2).Chosen({130, 46, 14, 2, 400}),
    Step(114, 3).Draw(256),
    Step(114, 3).If(64).Stats({300, 115, 20, 2, 3500}),
    Step(114, 3).Else(64).Stats({200, 90, 20, 5, 3500}),
    Step(115, 1).Chosen({60, 24, 11, 2, 55}),
    Step(115, 2).Chosen({140, 49, 15, 2, 450}),
    Step(115, 3).Chosen({260, 85, 21, 2, 3250}),
    Step(115, 4).Chosen({375, 105, 25, 2, 5900}),
    Step(116).FloorBelow(91).Stats({7, 25, 99, 4, 777}),
    Step(116).FloorFrom(91).Stats({999, 77, 99, 1, 7777}),
    Step(117, 1).Chosen({70, 28, 13, 2, 65}),
    Step(117, 2).Chosen({160, 55, 17, 2, 550}),
    Step(117, 3).Draw(256),
    Step(117, 3).If(64).Stats({101, 105, 70, 2, 4001}),
    Step(117, 3).Else(64).Stats({101, 95, 60, 2, 3001}),
    Step(118).Word(kInfernoRoutine480, 2563),
    Step(118, 1).Stats({80, 32, 12, 2, 200}),
    Step(118, 2).Stats({110, 50, 21, 2, 400}),
    Step(118, 3).Draw(256),
    Step(118, 3).If(64).Stats({320, 120, 45, 2, 6500}),
    Step(118, 3).Else(64).Stats({270, 115, 30, 2, 4500}),
    Step(119, 1).Chosen({45, 18, 8, 2, 40}),
    Step(119, 2).Chosen({110, 40, 12, 2, 300}),
    Step(119, 3).Chosen({200, 70, 18, 2, 2500}),
    Step(120).Tiers(1, 3).Run(kInferno120),
    Step(121, 1).Chosen({55, 22, 10, 2, 50}),
    Step(121, 2).Chosen({130, 46, 14, 2, 400}),
    Step(121, 3).Chosen({240, 80, 20, 2, 3000}),
    Step(122, 1).Chosen({60, 24, 11, 2, 55}),
    Step(122, 2).Chosen({140, 49, 15, 2, 450}),
    Step(122, 3).Run(kInferno122Tier3),
    Step(123, 2).Chosen({150, 52, 16, 2, 500}),
    Step(123, 1).Run(kInferno123Tier1),
    Step(123, 3).Run(kInferno123Tier3),
    Step(123, 4).Run(kInferno123Tier4),
    Step(128, 1).Chosen({55, 22, 10, 2, 50}),
    Step(128, 2).Chosen({130, 46, 14, 2, 400}),
    Step(128, 3).Chosen({240, 80, 20, 2, 3000}),
    Step(129).Tiers(1, 3).Or(kMove1, 0x01),
    Step(129, 1).Stats({40, 20, 12, 2, 30}),
    Step(129, 2).Stats({60, 33, 15, 6, 120}),
    Step(129, 3).Stats({150, 66, 18, 8, 1800}),
    Step(129, 3).Pakorepu(),
    Step(130).Tiers(1, 3).Or(kMove1, 0x01),
    Step(130, 1).Stats({40, 20, 12, 3, 30}),
    Step(130, 2).Stats({60, 33, 15, 4, 120}),
    Step(130, 3).Stats({150, 50, 18, 2, 1800}),
    Step(131).Tiers(1, 2).Run(kInferno131),
    Step(131, 3).Stats({300, 60, 0, 8, 2080}),
    Step(132).Tiers(1, 2).Run(kInferno132),
    Step(132, 3).Stats({300, 55, 0, 2, 2080}),};

// The table behind ApplyInferno2PlusStatus. Where both tables have a Chosen row for the same
// species and tier, the second figure here is the other table's plus a tenth, rounded down: 43
// becomes 47 and 95 becomes 104. The Is() steps of species 89 have no Draw before them, because
// the entry function puts the variant into register 0 beforehand. Steps without a tier, such as
// the first of species 76, also act at tiers that have no stats row.
constexpr std::array kInferno2Steps{
    Step(73, 1).Run(kInferno73Tier1),
    Step(73, 2).Run(kInferno73Tier2),
    Step(73, 3).Run(kInferno73Tier3),
    Step(74).Run(kInferno74),
    Step(75).Run(kInferno75),
    Step(76).Or(kMove2, 0x01),
    Step(76, 1).Stats({22, 100, 8, 4, 10}),
    Step(76, 2).Stats({50, 200, 15, 6, 50}),
    Step(76, 3).Stats({100, 300, 15, 8, 500}),
    Step(77).Run(kInferno77),
    Step(78, 1).Chosen({50, 22, 9, 2, 45}),
    Step(78, 2).Chosen({120, 47, 13, 2, 350}),
    Step(78, 3).Stats({720, 68, 30, 2, 4000}),
    Step(78, 3).Or(kMove2, 0x08),
    Step(79, 1).Chosen({55, 24, 10, 2, 50}),
    Step(79, 2).Chosen({130, 50, 14, 2, 400}),
    Step(79, 3).Stats({300, 50, 15, 3, 0}),
    Step(79, 3).Word(kInfernoRoutine476, 3353),
    Step(80, 1).Chosen({60, 26, 11, 2, 55}),
    Step(80, 2).Chosen({140, 53, 15, 2, 450}),
    Step(80, 3).Chosen({260, 93, 21, 2, 3250}),
    Step(81).Or(kMove1, 0x10),
    Step(81, 1).Stats({110, 25, 8, 2, 80}),
    Step(81, 2).Stats({120, 40, 12, 3, 800}),
    Step(81, 3).Stats({150, 75, 15, 4, 2150}, 75),
    Step(81, 3).Draw(256),
    Step(81, 3).If(80).Word(kInfernoCounter430, 0xFFFF),
    Step(81, 3).If(80).FloorFrom(51).Flag99(),
    Step(82).Tiers(1, 3).Run(kInferno82),
    Step(83).Tiers(1, 3).Run(kInferno83),
    Step(84, 1).Chosen({45, 19, 8, 2, 40}),
    Step(84, 2).Chosen({110, 44, 12, 2, 300}),
    Step(84, 3).FloorBelow(82).Stats({130, 90, 12, 3, 950}),
    Step(84, 3).FloorFrom(82).Stats({120, 99, 12, 6, 1300}),
    Step(84, 3).FloorFrom(82).Apply(213, kLook),
    Step(84, 3).FloorFrom(82).Word(kInfernoCounter438, 0xFFFF),
    Step(84, 3).FloorFrom(82).Byte(kSubState, 9),
    Step(84, 3).FloorFrom(82).ExtSet(0x11),
    Step(85).Run(kInferno85),
    Step(86).Run(kInferno86),
    Step(87, 1).Chosen({60, 26, 11, 2, 55}),
    Step(87, 2).Chosen({140, 53, 15, 2, 450}),
    Step(88, 1).Chosen({65, 28, 12, 2, 60}),
    Step(88, 2).Chosen({150, 57, 16, 2, 500}),
    Step(88, 3).Chosen({280, 99, 22, 2, 3500}),
    Step(89, 1).Is(1).Stats({300, 100, 99, 1, 12500}),
    Step(89, 1).Is(1).Name("コットマムル+"),
    Step(89, 1).Is(2).Stats({10, 60, 99, 4, 2500}),
    Step(89, 1).Is(3).Stats({10, 70, 99, 2, 2500}),
    Step(89, 2).Is(1).Stats({500, 150, 99, 2, 25000}),
    Step(89, 2).Is(1).Name("ゴッドマムル+"),
    Step(89, 2).Is(2).Stats({10, 100, 99, 4, 5000}),
    Step(89, 2).Is(3).Stats({7, 100, 99, 6, 5000}),
    Step(90, 1).Chosen({75, 33, 14, 2, 70}),
    Step(90).Tiers(2, 4).Run(kInferno90),
    Step(91).Floors(5, 76).Enhance(EnhanceFlag::kHpDouble),
    Step(91).FloorFrom(77).Stats({200, 100, 10, 2, 0}),
    Step(91).FloorFrom(77).Apply(190, kRoutine476From16),
    Step(91).FloorFrom(77).Apply(190, kRoutine466),
    Step(91).FloorFrom(77).Apply(190, kRoutines468To472),
    Step(91).FloorFrom(77).Level(3),
    Step(91).FloorFrom(77).Byte(kByte482, 44),
    Step(91).Run(kInferno91Routine),
    Step(92, 1).Chosen({50, 22, 9, 2, 45}),
    Step(92, 2).Chosen({120, 47, 13, 2, 350}),
    Step(92, 3).Run(kInferno92Tier3),
    Step(92, 4).FloorBelow(82).Stats({200, 86, 20, 8, 7000}),
    Step(92, 4).FloorFrom(82).Run(kInferno92Tier4From91),
    Step(93, 1).Chosen({55, 24, 10, 2, 50}),
    Step(93, 2).Chosen({130, 50, 14, 2, 400}),
    Step(93, 3).Run(kInferno93Tier3),
    Step(94).Enhance(EnhanceFlag::kAttack15),
    Step(95).Enhance(EnhanceFlag::kAttack15),
    Step(96, 1).Chosen({70, 30, 13, 2, 65}),
    Step(96, 2).Chosen({160, 60, 17, 2, 550}),
    Step(96, 3).Chosen({300, 104, 23, 2, 3750}),
    Step(97).Draw(256),
    Step(97).If(64).Stats({5, 20, 99, 8, 600}),
    Step(97).Else(64).Stats({4, 20, 10, 6, 250}),
    Step(98, 1).Chosen({45, 19, 8, 2, 40}),
    Step(98, 2).Chosen({110, 44, 12, 2, 300}),
    Step(98, 3).Chosen({200, 77, 18, 2, 2500}),
    Step(99).Tiers(1, 3).Or(kMove1, 0x10),
    Step(99, 1).Stats({50, 40, 0, 2, 80}),
    Step(99, 1).Or(kMove2, 0x08),
    Step(99, 2).Stats({90, 70, 0, 2, 300}),
    Step(99, 2).Or(kMove2, 0x04),
    Step(99, 3).Stats({120, 97, 0, 2, 880}),
    Step(100, 1).Chosen({55, 24, 10, 2, 50}),
    Step(100, 2).Chosen({130, 50, 14, 2, 400}),
    Step(100, 3).Chosen({240, 88, 20, 2, 3000}),
    Step(101, 2).Chosen({140, 53, 15, 2, 450}),
    Step(101, 3).Chosen({260, 93, 21, 2, 3250}),
    Step(101, 1).Run(kInferno101Tier1),
    Step(101, 4).Stats({310, 60, 44, 2, 3100}),
    Step(101, 4).Word(kRoutineWord478, 3163),
    Step(102, 1).Chosen({65, 28, 12, 2, 60}),
    Step(102, 2).Chosen({150, 57, 16, 2, 500}),
    Step(102, 3).Run(kInferno102Tier3),
    Step(102, 4).Run(kInferno102Tier4),
    Step(103, 1).Chosen({70, 30, 13, 2, 65}),
    Step(103, 2).Chosen({160, 60, 17, 2, 550}),
    Step(103, 3).Chosen({300, 104, 23, 2, 3750}),
    Step(104, 1).Chosen({75, 33, 14, 2, 70}),
    Step(104, 2).Chosen({170, 63, 18, 2, 600}),
    Step(104, 3).Draw(4),
    Step(104, 3).Is(0).Stats({200, 60, 20, 2, 300}),
    Step(104, 3).Is(1).Stats({200, 60, 20, 3, 400}),
    Step(104, 3).Is(2).Stats({200, 60, 20, 4, 600}),
    Step(104, 3).Is(3).Stats({200, 60, 20, 6, 900}),
    Step(105, 1).Stats({150, 35, 25, 2, 5000}),
    Step(105, 2).Stats({240, 44, 15, 2, 10000}),
    Step(105, 3).Stats({450, 70, 25, 2, 30000}),
    Step(106, 1).Chosen({50, 22, 9, 2, 45}),
    Step(106, 2).Chosen({120, 47, 13, 2, 350}),
    Step(106, 3).Chosen({220, 82, 19, 2, 2750}),
    Step(107, 1).Chosen({55, 24, 10, 2, 50}),
    Step(107, 2).Chosen({130, 50, 14, 2, 400}),
    Step(107, 3).Stats({150, 53, 10, 4, 2000}),
    Step(107, 3).Or(kMove2, 0x04),
    Step(108, 1).Chosen({60, 26, 11, 2, 55}),
    Step(108, 2).Chosen({140, 53, 15, 2, 450}),
    Step(108, 3).Run(kInferno108Tier3),
    Step(108, 4).Run(kInferno108Tier4),
    Step(108, 4).Or(kMove2, 0x04),
    Step(109, 1).Chosen({65, 28, 12, 2, 60}),
    Step(109, 2).Chosen({150, 57, 16, 2, 500}),
    Step(109, 3).Chosen({280, 99, 22, 2, 3500}),
    Step(110, 1).Chosen({70, 30, 13, 2, 65}),
    Step(110, 2).Chosen({160, 60, 17, 2, 550}),
    Step(110, 3).Chosen({300, 104, 23, 2, 3750}),
    Step(111).Tiers(1, 3).Byte(kByte482, 44),
    Step(111, 1).Stats({50, 30, 8, 2, 40}),
    Step(111, 1).Level(3),
    Step(111, 2).Stats({100, 42, 15, 2, 420}),
    Step(111, 2).Level(3),
    Step(111, 3).Stats({310, 60, 34, 2, 4200}),
    Step(112, 1).Chosen({45, 19, 8, 2, 40}),
    Step(112, 2).Chosen({110, 44, 12, 2, 300}),
    Step(112, 3).Chosen({200, 77, 18, 2, 2500}),
    Step(112, 4).Chosen({300, 99, 22, 2, 5000}),
    Step(113).Or(kMove1, 0x02),
    Step(113, 1).Stats({75, 28, 15, 2, 80}),
    Step(113, 2).Stats({120, 40, 20, 2, 380}),
    Step(113, 3).Draw(256),
    Step(113, 3).FloorBelow(82).If(64).Stats({420, 95, 30, 2, 5000}),
    Step(113, 3).FloorBelow(82).Else(64).Stats({230, 90, 30, 2, 3800}),
    Step(113, 3).FloorFrom(82).If(64).Stats({930, 120, 15, 2, 8800}),
    Step(113, 3).FloorFrom(82).Else(64).Stats({450, 105, 40, 2, 3800}),
    Step(114, 1).Chosen({55, 24, 10, 2, 50}),
    Step(114, 2).Chosen({130, 50, 14, 2, 400}),
    Step(114, 3).Chosen({240, 88, 20, 2, 3000}),
    Step(115, 1).Chosen({60, 26, 11, 2, 55}),
    Step(115, 2).Chosen({140, 53, 15, 2, 450}),
    Step(115, 3).Chosen({260, 93, 21, 2, 3250}),
    Step(115, 4).Chosen({375, 115, 25, 2, 5900}),
    Step(116).Word(kInfernoRoutine480, 2565),
    Step(116).FloorBelow(91).Stats({7, 25, 99, 4, 777}),
    Step(116).FloorFrom(91).Stats({999, 99, 99, 2, 7777}),
    Step(116).FloorFrom(91).Word(kInfernoCounter442, 0xFFFF),
    Step(117, 1).Chosen({70, 30, 13, 2, 65}),
    Step(117, 2).Chosen({160, 60, 17, 2, 550}),
    Step(117, 3).Stats({101, 101, 60, 2, 4001}),
    Step(117, 3).Word(kRoutineWord478, 3163),
    Step(118, 1).Stats({80, 32, 12, 2, 200}),
    Step(118, 1).Word(kInfernoRoutine480, 2563),
    Step(118, 2).Stats({110, 50, 21, 2, 400}),
    Step(118, 2).Word(kInfernoRoutine480, 2563),
    Step(118, 3).Draw(256),
    Step(118, 3).If(128).Stats({300, 120, 40, 2, 5500}),
    Step(118, 3).If(128).Word(kInfernoRoutine480, 2563),
    Step(118, 3).Else(128).Stats({250, 80, 45, 2, 5000}),
    Step(118, 3).Else(128).Apply(316, kRoutine476From16),
    Step(118, 3).Else(128).Apply(316, kRoutine466),
    Step(118, 3).Else(128).Apply(316, kRoutines468To472),
    Step(118, 3).Else(128).Name("カエルヘッド+"),
    Step(118, 3).Else(128).Or(kMove2, 0x01),
    Step(118, 3).Else(128).Word(kInfernoCounter442, 0xFFFF),
    Step(118, 3).Else(128).Word(kInfernoRoutine480, 2564),
    Step(119).Or(kMove1, 0x0A),
    Step(119, 1).Stats({70, 20, 5, 2, 62}),
    Step(119, 2).Stats({120, 35, 10, 3, 120}),
    Step(119, 3).Stats({150, 53, 14, 8, 3500}),
    Step(119, 3).Apply(232, kRoutine466),
    Step(120).Tiers(1, 3).Run(kInferno120),
    Step(121).Or(kMove2, 0x01),
    Step(121).Tiers(1, 3).Apply(232, kRoutine466),
    Step(121).Tiers(1, 3).Word(kInfernoCounter442, 0xFFFF),
    Step(121, 1).Stats({35, 17, 8, 2, 27}),
    Step(121, 2).Stats({54, 20, 11, 3, 113}),
    Step(121, 2).Word(kRoutineWord478, 3129),
    Step(121, 2).Byte(kByte482, 44),
    Step(121, 3).Stats({120, 80, 15, 8, 2000}),
    Step(122, 1).Chosen({60, 26, 11, 2, 55}),
    Step(122, 2).Chosen({140, 53, 15, 2, 450}),
    Step(122, 3).Run(kInferno122Tier3),
    Step(123).Or(kMove2, 0x01),
    Step(123, 1).Run(kInferno123Tier1),
    Step(123, 2).Stats({180, 30, 12, 2, 30}),
    Step(123, 3).Run(kInferno123Tier3),
    Step(123, 4).FloorBelow(76).Run(kInferno123Tier4),
    Step(123, 4).FloorFrom(76).Stats({400, 40, 18, 8, 3300}),
    Step(123, 4).FloorFrom(76).Word(kInfernoCounter442, 0xFFFF),
    Step(128, 1).Chosen({55, 24, 10, 2, 50}),
    Step(128, 2).Chosen({130, 50, 14, 2, 400}),
    Step(128, 3).Chosen({240, 88, 20, 2, 3000}),
    Step(129).Tiers(1, 3).Or(kMove1, 0x01),
    Step(129, 1).Stats({40, 10, 12, 2, 30}),
    Step(129, 2).Stats({60, 20, 15, 6, 120}),
    Step(129, 3).Stats({150, 30, 18, 8, 1800}),
    Step(129, 3).Pakorepu(),
    Step(130).Tiers(1, 3).Or(kMove1, 0x01),
    Step(130, 1).Stats({40, 30, 12, 2, 30}),
    Step(130, 2).Stats({60, 50, 15, 2, 120}),
    Step(130, 3).Stats({150, 90, 18, 2, 1800}),
    Step(131).Tiers(1, 2).Run(kInferno131),
    Step(131, 3).Stats({500, 60, 0, 8, 3200}),
    Step(132).Tiers(1, 2).Run(kInferno132),
    Step(132, 3).Stats({500, 55, 0, 2, 3200}),
    Step(139).Stats({300, 142, 25, 2, 7200}),
    Step(139).Name("フェイ+"),};

// The steps of each species of a table.
class InfernoIndex {
public:
    // Both bounds are inclusive and size the range array: 139 - 73 + 1 gives 67 slots. A table
    // species beyond them stops the build until the bounds are widened.
    static constexpr std::uint16_t kFirstSpecies = 73;
    static constexpr std::uint16_t kLastSpecies = 139;

    // Walks the table once and records where each species starts and how many steps it has. Only a
    // view of the array is kept, so the table has to outlive the index.
    template <std::size_t N>
    constexpr explicit InfernoIndex(const std::array<InfernoStep, N>& steps) : steps_(steps) {
        // No valid species is 0, so the first step is sure to open a new range.
        std::uint16_t previous = 0;
        for (std::size_t k = 0; k < N; ++k) {
            const std::uint16_t species = steps[k].species;
            // A species outside the index, or one whose steps are split, is not a constant expression.
            if (species < kFirstSpecies || species > kLastSpecies) throw "species";
            Range& range = ranges_[species - kFirstSpecies];
            if (species != previous) {
                // A range that already has steps when its species turns up anew means others came
                // in between, as in 73, 74, 73. One start and count could not describe that, and
                // later steps would be taken from the wrong species.
                if (range.count != 0) throw "species split";
                range.first = static_cast<std::uint16_t>(k);
            }
            ++range.count;
            previous = species;
        }
    }

    // Returns the steps in table order. Species outside the bounds, and those inside them without
    // steps, such as 124, both yield an empty span, so callers can loop without a check.
    std::span<const InfernoStep> Of(std::uint16_t species) const {
        if (species < kFirstSpecies || species > kLastSpecies) return {};
        const Range& range = ranges_[species - kFirstSpecies];
        return steps_.subspan(range.first, range.count);
    }

private:
    struct Range {
        std::uint16_t first = 0;
        std::uint16_t count = 0;
    };
    // Not a copy; it refers to the constant table passed to the constructor.
    std::span<const InfernoStep> steps_;
    std::array<Range, kLastSpecies - kFirstSpecies + 1> ranges_{};
};

// Being constexpr forces the constructor to run during compilation, which turns its throws into
// build errors instead of failures in the game.
constexpr InfernoIndex kInfernoIndex(kInfernoSteps);
constexpr InfernoIndex kInferno2Index(kInferno2Steps);

// The state of one treatment of one record. It is passed by reference through nested lists, so
// registers and mask carry over from a sub-list to the steps after it.
struct InfernoRun {
    game::ObjView record;
    game::ObjExtView ext;
    // Fixed before the first step runs. A Level() step writes to the record only, so it cannot
    // move the rest of the list to another tier.
    std::uint16_t tier = 0;
    std::uint16_t floor = 0;
    // Starts undrawn, so a step that tests a register before its draw, or after a draw that a
    // floor or tier test held back, does nothing.
    std::array<std::uint32_t, 2> regs{kInfernoUndrawn, kInfernoUndrawn};
    // The main fields are included from the start, because stats, word, byte, name and level steps
    // add no bits of their own. Only the flag, extension and mask ops extend it.
    game::WriteBackMask mask = game::WriteBack::kMainFields;
};

// All tests must pass. With tier 3, floor 91 and register 0 at 40, a step for tier 3 with
// FloorFrom(91) and If(64) acts, while its Else(64) partner does not.
bool InfernoStepApplies(const InfernoStep& step, const InfernoRun& run) {
    if (run.tier < step.tierLo || run.tier > step.tierHi) return false;
    if (run.floor < step.floorLo || run.floor > step.floorHi) return false;
    const std::uint32_t r = run.regs[step.reg];
    switch (step.test) {
    case InfernoTest::kAlways: return true;
    case InfernoTest::kBelow: return r != kInfernoUndrawn && r < step.testValue;
    case InfernoTest::kAtLeast: return r != kInfernoUndrawn && r >= step.testValue;
    // Needs no separate check for an undrawn register, since the values the tables compare here
    // run from 0 to 3 and the mark equals none of them.
    case InfernoTest::kEquals: return r == step.testValue;
    }
    return false;
}

// Both are required: the record must name an extension address and the view must have data behind
// it. Otherwise there is nothing to change and the extension steps are skipped.
bool HasExtension(const InfernoRun& run) {
    return run.record[CharaRecord::kExtAddress] != 0 && run.ext.data() != nullptr;
}

// Runs a list from top to bottom against one record. It calls itself for kRun, and since the
// shared lists hold no kRun steps of their own, the nesting goes one level deep.
void RunInfernoSteps(std::span<const InfernoStep> steps, InfernoRun& run) {
    const game::ObjView r = run.record;
    for (const InfernoStep& step : steps) {
        if (!InfernoStepApplies(step, run)) continue;
        switch (step.op) {
        case InfernoOp::kStats:
            // Zero stands for no second attack, which is the default of every step that does not
            // name one.
            if (step.attack2 != 0) {
                game::SetCharaStatusWithAttack2Marked(r, step.row, step.attack2);
            } else {
                game::SetCharaStatusMarked(r, step.row);
            }
            break;
        // Replaces what the register held, so later tests see the newest draw and an earlier one
        // is gone.
        case InfernoOp::kDraw: run.regs[step.reg] = game::GetRandomBelow(step.value); break;
        case InfernoOp::kApply: game::ApplyMonsterToChara(r, static_cast<int>(step.value), step.mode); break;
        case InfernoOp::kEnhance: game::EnhanceCharaByFlags(r, step.value); break;
        case InfernoOp::kWord: r.Set(*step.wordField, step.value); break;
        case InfernoOp::kByte: r.Set(*step.byteField, step.value); break;
        // Reads the byte back first, so bits set by earlier steps or already in the record are
        // kept.
        case InfernoOp::kOr: r.Set(*step.byteField, r[*step.byteField] | step.value); break;
        // The complement is taken in 32 bits, but the AND with the byte leaves nothing above it:
        // 0xFF with 0x80 cleared gives 0x7F.
        case InfernoOp::kClear: r.Set(*step.byteField, r[*step.byteField] & ~step.value); break;
        case InfernoOp::kName: game::SetCharaName(r, step.text); break;
        case InfernoOp::kLevel: r.Set(CharaRecord::kLevel, step.value); break;
        case InfernoOp::kHeld:
            // A zero address means empty hands. Testing this keeps an item the monster already
            // carries from being replaced.
            if (game::GetCharaHeldItemAddress(r).IsZero()) {
                game::SetCharaHeldItemKindMain(static_cast<std::uint16_t>(step.value), 0, 0, r);
            }
            break;
        case InfernoOp::kPakorepu: game::SetCharaMovePakorepu(r); break;
        case InfernoOp::kFlag99: run.mask |= game::SetCharaFlag99ByType(0, r, run.ext); break;
        case InfernoOp::kExtOr:
        case InfernoOp::kExtSet:
            // Leaves before the mask is touched, so no extension bytes are reported as changed
            // when there is no extension.
            if (!HasExtension(run)) break;
            // Set replaces the byte and Or merges into it: with 0x03 stored, ExtOr(0x10) gives
            // 0x13, while ExtSet(0x11) gives 0x11 whatever was there.
            run.ext.Set(game::ObjExtRecord::kByte0,
                        step.op == InfernoOp::kExtSet ? step.value : run.ext[game::ObjExtRecord::kByte0] | step.value);
            run.mask |= game::WriteBack::kExtByte0 | game::WriteBack::kExtBytes;
            break;
        case InfernoOp::kMask: run.mask |= step.value; break;
        // Hands over the same run, so draws made inside the sub-list remain visible to the steps
        // that follow it.
        case InfernoOp::kRun: RunInfernoSteps(step.steps, run); break;
        }
    }
}

// The entry's steps, then the mark.
game::WriteBackMask FinishInferno(const InfernoIndex& index, InfernoRun& run) {
    // The species is read once, before any step runs, so a step that changes the record cannot
    // switch to another list halfway. A species without steps runs nothing but is still marked
    // below, and its mask still holds the main fields.
    RunInfernoSteps(index.Of(run.record[CharaRecord::kSpecies]), run);
    // Has to follow the steps, because a kName step replaces the name and the mark must go on the
    // final one.
    return run.mask | game::AppendCharaNameText(run.record, "", true);
}

// Species 89 at tiers 1 and 2 of the second table takes a variant from the tier byte.
constexpr std::uint16_t kInfernoVariantSpecies = 89;
// Lies outside 11 to 49, so this value does not override the tier when it is read as a tier byte.
constexpr std::uint8_t kInfernoTreated = 99;

// Gives 1, 2 or 3. A value it returned earlier maps to itself, so a variant stored in the record
// stays the same when it is read again.
std::uint8_t InfernoVariant(std::uint8_t tierByte) {
    if (tierByte == 1 || tierByte == 2) return tierByte;
    // Covers all other nonzero bytes, including those that also set the tier: 23 means tier 2 and
    // variant 3.
    if (tierByte != 0) return 3;
    // Variant 1 has a chance of 64 in 256, or 25%. The second draw halves the remaining 75%, which
    // leaves 37.5% each for variants 2 and 3.
    if (hacks::DrawBelow256(64)) return 1;
    return hacks::DrawBelow256(128) ? 2 : 3;
}

}  // namespace

// Treats a record by the first table. The tier is simply the record's level and the tier byte is
// not used; the address argument is ignored.
game::WriteBackMask ApplyInfernoPlusStatus(game::ObjView record, game::ObjExtView ext, game::GameAddress) {
    // Keeps the treatment to one time per monster, since FinishInferno marks the name. An already
    // marked record is left untouched and the mask is empty.
    if (!game::IsCharaNameUnmarked(record)) return 0;
    InfernoRun run{record, ext, record[CharaRecord::kLevel], game::TheGameSnapshot().currentFloor};
    return FinishInferno(kInfernoIndex, run);
}

// Treats a record by the second table. It differs from the first in that the tier byte can
// override the level as the tier and choose the variant of species 89, and in that the byte is
// rewritten to show that the record was handled.
game::WriteBackMask ApplyInferno2PlusStatus(game::ObjView record, game::ObjExtView ext, game::GameAddress) {
    if (!game::IsCharaNameUnmarked(record)) return 0;
    // Read into a local before the byte is overwritten below; both the tier override and the
    // variant depend on the old value.
    const std::uint8_t tierByte = record[CharaRecord::kTierByte498];
    InfernoRun run{record, ext, record[CharaRecord::kLevel], game::TheGameSnapshot().currentFloor};
    // The tens digit becomes the tier, so 11 to 19 give tier 1, 23 gives tier 2 and 49 gives tier
    // 4. Outside this range, 10 and 50 included, the tier stays at the record's level.
    if (tierByte >= 11 && tierByte <= 49) run.tier = tierByte / 10;
    // Written for every species, including those without steps. Species 89 at tier 1 or 2 has it
    // replaced by its variant just below.
    record.Set(CharaRecord::kTierByte498, kInfernoTreated);
    // Uses the tier after the override, so a tier byte of 15 brings a species 89 record here even
    // when its level is 3.
    if (record[CharaRecord::kSpecies] == kInfernoVariantSpecies && (run.tier == 1 || run.tier == 2)) {
        const std::uint8_t variant = InfernoVariant(tierByte);
        record.Set(CharaRecord::kTierByte498, variant);
        // Takes the place of a draw. At tier 1, variant 2 makes the Is(2) step act and sets {10,
        // 60, 99, 4, 2500}, while the steps for 1 and 3 are passed over. It must be set before
        // FinishInferno runs the steps.
        run.regs[0] = variant;
    }
    return FinishInferno(kInferno2Index, run);
}

// Tells whether a table has any step for a species at a tier, without a record and without
// changing anything. It ignores floors and registers, so true does not promise a change: species
// 91 gives true at any tier, though on floor 3 none of its steps alters a field.
bool HasInfernoEntry(InfernoTable table, std::uint16_t species, std::uint16_t tier) {
    // Any table value other than kInferno selects the second table.
    const InfernoIndex& index = table == InfernoTable::kInferno ? kInfernoIndex : kInferno2Index;
    for (const InfernoStep& step : index.Of(species)) {
        // Only the outer step's range counts, not the tiers inside a nested list. A step without a
        // tier matches everything: species 76 at tier 4 is true for the second table because of
        // its leading Or step, and false for the first.
        if (tier >= step.tierLo && tier <= step.tierHi) return true;
    }
    return false;
}

}  // namespace hacks
