// MonsterPlusAllstar's script steps, each run inside a tick on a floor of the
// deep dungeon through the status work: the routines they link against what
// their generators write, the floor variants of the patches, and the bytes of
// the sites written outside the patchers.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "allstar_pass.h"
#include "game/memory/patch_writers.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_breath_fragments.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_death_curse_routine.h"
#include "game/script/chr_guard_chain_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_object_call_routines.h"
#include "game/script/chr_range_money_routines.h"
#include "game/script/chr_typed_routines.h"
#include "game/script/script_routines.h"
#include "hacks/monster/monster_plus_allstar/allstar_status_work.h"

namespace {

namespace as = hacks::NS_VeyraHackMonsterPlusAllstar::allstar_status;
using Bytes = std::vector<std::uint8_t>;

// Sentinels handed to the patch functions in place of a number. In the floor table, kRestore
// stands on the shallow side of a boundary whose deep side passes a real value, such as step 9 on
// floors 50 and 51.
constexpr int kKeep = game::KeepValue;
constexpr int kRestore = game::RestoreValue;

// The attacks written inside rows 311 and 332, with the floor's values.
void Blinding(std::uint16_t value, game::ChrAttackTarget target) {
    // Routine, text, row number and object are fixed here, so a case built from this can differ
    // from another in the value or the target alone.
    game::WriteChrMessageEffectRoutine(2838, "目潰し攻撃!!", {game::ChainedValueRow(1862, value)}, {0x1000006A},
                                       game::ChrRedirect::kNone, target);
}
void Draining(std::int16_t value) {
    // The row takes a 16-bit unsigned value, so a negative one travels as its two's complement
    // pattern: -5 becomes 0xFFFB, or 65531.
    game::WriteChrMessageEffectRoutine(3495, "吸い取り攻撃!!",
                                       {game::ChainedValueRow(1990, static_cast<std::uint16_t>(value))},
                                       {0x1000006B}, game::ChrRedirect::kNone, game::ChrAttackTarget::kSearch);
}

// Runs a script step and a direct patch call under the same conditions, so that their recorded
// writes can be compared. StepOn leaves the written bytes in the block for Held to read, while
// RunStep and Fresh return the writes and put the block back.
class AllstarSteps : public sim::AllstarDeepPass {
protected:
    // Step `number` alone through the status work on the floor.
    void StepOn(std::uint16_t floor, std::uint16_t number) {
        // A list of one token asks for no other step, so the writes seen afterwards belong to this
        // number.
        const as::Token work[] = {as::Step(number)};
        OnFloor(floor);
        // The body captures the local work list by reference, so it has to run before StepOn
        // returns.
        Run([&] { as::RunStatusWork(Hack(), work, {as::AllstarRowHooks(), as::AllstarSteps()}); });
    }
    // The same, answering its block writes, after which the block is pristine again.
    std::vector<Write> RunStep(std::uint16_t floor, std::uint16_t number) {
        // Picks the overload without a floor, because StepOn already sets it.
        return Fresh([&] { StepOn(floor, number); });
    }
    // A body of direct calls on the floor, answered the same way.
    std::vector<Write> Fresh(std::uint16_t floor, const std::function<void()>& body) {
        // The floor is set inside the recorded run and before the body, in the same order as
        // StepOn, so both sides of a comparison go through the same preparation.
        return Fresh([&] {
            OnFloor(floor);
            Run(body);
        });
    }
    // Both RunStep and the overload above end here. The writes are collected before anything is
    // put back, since the restoring goes to the same block that is being watched.
    std::vector<Write> Fresh(const std::function<void()>& run) {
        run();
        std::vector<Write> writes = BlockWrites();
        // Each written range gets back as many pristine bytes as were written. Without this a
        // later case would start from the bytes of an earlier one, and the step would not meet the
        // same block as the generator.
        for (const auto& [offset, bytes] : writes) {
            Mem().SetBytes(Block() + offset, Pristine(offset, static_cast<std::uint32_t>(bytes.size())));
        }
        return writes;
    }
    // Reads what the block holds now, not the list of writes, so it is of use after StepOn, which
    // does not undo its work.
    Bytes Held(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
};

// The expected bytes are not spelled out: the generator is called directly with the arguments the
// step should use, and the step must produce the identical list of writes.
TEST_F(AllstarSteps, EachRoutineIsLinkedAsItsGeneratorLinksIt) {
    using game::ChrPullFlag;
    // The generator is a plain function pointer, so the lambdas in the table cannot capture
    // anything, and the routine number has to be repeated inside each of them.
    struct Case {
        std::uint16_t step;
        std::uint16_t routine;
        void (*generator)();
    };
    // Several steps share a generator and differ in one argument. Steps 5 and 6 write the same
    // text, row and object but search for their target differently, and steps 23, 24, 25 and 40
    // pass 20, 30, 40 and 70 to the same typed routine.
    const Case cases[] = {
        {2, 3296, [] { game::WriteChrRoutineObjectsB(3296, {1826}); }},
        {3, 2623, [] { game::WriteChrRoutineValueObjects(2623, 20, {1826}); }},
        {4, 2653, [] { game::WriteChrRoutineObjectsA(2653, {1826}); }},
        {5, 2859,
         [] {
             game::WriteChrMessageEffectRoutine(2859, "混乱攻撃!!", {game::ChainedValueRow(1956, 5)}, {0x1000005A},
                                                game::ChrRedirect::kRedirect, game::ChrAttackTarget::kSearch);
         }},
        {6, 2904,
         [] {
             game::WriteChrMessageEffectRoutine(2904, "混乱攻撃!!", {game::ChainedValueRow(1956, 5)}, {0x1000005A},
                                                game::ChrRedirect::kRedirect, game::ChrAttackTarget::kAlternative);
         }},
        {7, 3034, [] { game::WriteChrRoutineRange(3034, 4, 3, 5); }},
        {11, 2933, [] { game::WriteChrRoutineFragmentA(2933, {0x2000005D}, 0); }},
        {12, 3353, [] { game::WriteChrRoutineFragmentB(3353, {0x2000005D}); }},
        {13, 2710, [] { game::WriteChrRoutineFragmentsAB(2710, {0x2000005D}, 0); }},
        {18, 3418, [] { game::WriteChrRoutine3418(3418); }},
        {19, 2997, [] { game::WriteChrRoutineWithValueA(2997, 639); }},
        {23, 3411,
         [] { game::WriteChrRoutineTyped(3411, game::ChrTypedValue::kWord, 20, game::ChrAttackCalls::kTested7032); }},
        {24, 3029,
         [] { game::WriteChrRoutineTyped(3029, game::ChrTypedValue::kWord, 30, game::ChrAttackCalls::kTested7032); }},
        {25, 2717,
         [] { game::WriteChrRoutineTyped(2717, game::ChrTypedValue::kWord, 40, game::ChrAttackCalls::kTested7032); }},
        {26, 3380, [] { game::WriteDeathCurseRoutine(3380, {30, 20, 10}, {0x10000056, 0x20000043, 0xF0000001}); }},
        {31, 3494, [] { game::WriteChrRoutine3494(3494); }},
        {32, 3419, [] { game::WriteChrRoutine3419(3419); }},
        {33, 3012, [] { game::WriteChrRoutineWithFlag(3012, ChrPullFlag::kOff); }},
        {34, 2675, [] { game::WriteChrRoutineWithFlag(2675, ChrPullFlag::kOn); }},
        {35, 2829, [] { game::WriteChrRoutineObjectsB(2829, {1861}); }},
        {36, 2635, [] { game::WriteChrRoutineValueObjects(2635, 20, {1861}); }},
        {37, 2880, [] { game::WriteChrRoutineObjectsA(2880, {1861}); }},
        {40, 2644,
         [] { game::WriteChrRoutineTyped(2644, game::ChrTypedValue::kWord, 70, game::ChrAttackCalls::kTested7032); }},
        // Inside rows 311 and 332, on floor 5.
        {as::kStepOfRow311, 2838, [] { Blinding(20, game::ChrAttackTarget::kSearch); }},
        {as::kStepOfRow332, 3495, [] { Draining(-5); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        // The generator goes first and is undone by Fresh, so the lookup and the step below see
        // the pristine block.
        const std::vector<Write> generated = Fresh(5, c.generator);
        const std::uint32_t at = game::FindScriptRoutine(game::kChrBank, c.routine).offset.Value();
        // Zero means no usable offset, and the comparison with the first write would then say
        // nothing about the routine.
        ASSERT_NE(at, 0u);
        // Two empty lists would compare equal, and front() may not be called on an empty vector.
        ASSERT_FALSE(generated.empty());
        // Ties the routine column to the generator: the first write has to land exactly where the
        // script bank places that routine.
        EXPECT_EQ(generated.front().first, at);
        EXPECT_EQ(RunStep(5, c.step), generated);
    }
}

// The same comparison as for the routines, but the floor now decides which arguments are expected.
TEST_F(AllstarSteps, FloorVariantsOfThePatches) {
    struct Case {
        std::uint16_t step;
        std::uint16_t floor;
        void (*patch)();
    };
    // Neighbouring floors pin a boundary: step 10 passes 30 on floor 50 and 50 on floor 51. Values
    // need not rise with depth. Step 8 goes from 10, 20, 30 on floor 20 to 30, 35, 40 on floor 21,
    // and is back at 10, 20, 30 on floor 31.
    const Case cases[] = {
        {8, 1, [] { game::PatchChr1F413(10, 20, 30); }},
        {8, 20, [] { game::PatchChr1F413(10, 20, 30); }},
        {8, 21, [] { game::PatchChr1F413(30, 35, 40); }},
        {8, 31, [] { game::PatchChr1F413(10, 20, 30); }},
        {8, 60, [] { game::PatchChr1F413(30, 35, 40); }},
        {8, 75, [] { game::PatchChr1F413(30, 35, 60); }},
        {8, 85, [] { game::PatchChr1F413(30, 35, 40); }},
        {8, 99, [] { game::PatchChr1F413(30, 35, 60); }},
        {8, 100, [] { game::PatchChr1F413(30, 35, 60); }},
        {9, 50, [] { game::PatchChr20CCE(kRestore, kRestore, kKeep); }},
        {9, 51, [] { game::PatchChr20CCE(130, 131, kKeep); }},
        {10, 50, [] { game::PatchItem83021(30, kKeep); }},
        {10, 51, [] { game::PatchItem83021(50, kKeep); }},
        {16, 50, [] { game::PatchChr48025(20); }},
        {16, 75, [] { game::PatchChr48025(40); }},
        {16, 76, [] { game::PatchChr48025(80); }},
        {17, 80, [] { game::PatchChr26199(10, 20, 40); }},
        {17, 81, [] { game::PatchChr26199(10, 20, 70); }},
        {20, 80, [] { game::PatchChr4B987(kKeep, kKeep, 3); }},
        {20, 81, [] { game::PatchChr4B987(kKeep, kKeep, 4); }},
        {as::kStepOfRow174, 25, [] { game::PatchChr1DDFD(255); }},
        {as::kStepOfRow174, 26, [] { game::PatchChr1DDFD(254); }},
        {as::kStepOfRow174, 75, [] { game::PatchChr1DDFD(253); }},
        {as::kStepOfRow174, 76, [] { game::PatchChr1DDFD(252); }},
        {as::kStepOfRow216, 96, [] { game::PatchChr2247E(kKeep, kKeep, kRestore); }},
        {as::kStepOfRow216, 97, [] { game::PatchChr2247E(kKeep, kKeep, 179); }},
        {as::kStepOfRow228, 80, [] { game::PatchChr23740(kKeep, kKeep, kRestore); }},
        {as::kStepOfRow228, 81, [] { game::PatchChr23740(kKeep, kKeep, 5); }},
        {as::kStepOfRow235, 80, [] { game::PatchChr243B2(kKeep, kKeep, kKeep, kRestore); }},
        {as::kStepOfRow235, 81, [] { game::PatchChr243B2(kKeep, kKeep, kKeep, -20); }},
        {as::kStepOfRow282, 25, [] { game::PatchChr4C0A0(25); }},
        {as::kStepOfRow282, 50, [] { game::PatchChr4C0A0(50); }},
        {as::kStepOfRow282, 51, [] { game::PatchChr4C0A0(75); }},
        {as::kStepOfRow282, 99, [] { game::PatchChr4C0A0(100); }},
        // The attack's value and target move at floors of their own.
        {as::kStepOfRow311, 40, [] { Blinding(20, game::ChrAttackTarget::kSearch); }},
        {as::kStepOfRow311, 41, [] { Blinding(20, game::ChrAttackTarget::kAlternative); }},
        {as::kStepOfRow311, 86, [] { Blinding(50, game::ChrAttackTarget::kAlternative); }},
        {as::kStepOfRow311, 100, [] { Blinding(20, game::ChrAttackTarget::kAlternative); }},
        {as::kStepOfRow332, 60, [] { Draining(-5); }},
        {as::kStepOfRow332, 61, [] { Draining(-10); }},
        {as::kStepOfRow332, 81, [] { Draining(-15); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step) + " on floor " + std::to_string(c.floor));
        const std::vector<Write> patched = Fresh(c.floor, c.patch);
        // Holds for the kRestore rows too: putting a value back must still show up as a write, or
        // the comparison below would pass on two empty lists.
        ASSERT_FALSE(patched.empty());
        EXPECT_EQ(RunStep(c.floor, c.step), patched);
    }
}

TEST_F(AllstarSteps, ByteSitesOfTheirOwn) {
    // S1: the byte-sized values saturate, the words stay whole.
    StepOn(5, 1);
    // The three groups lie 0x15 bytes apart, and in each the word checked next starts five bytes
    // after the byte checked here.
    for (const std::uint32_t at : {0x1CCFBu, 0x1CD10u, 0x1CD25u}) EXPECT_EQ(Held(at, 1), Bytes{255}) << at;
    // 0x0F, 0xA0 is 4000 with the high byte first, a value too large for the single bytes above,
    // which stop at 255.
    for (const std::uint32_t at : {0x1CD00u, 0x1CD15u, 0x1CD2Au}) EXPECT_EQ(Held(at, 2), (Bytes{0x0F, 0xA0})) << at;

    // S38: the weed's kind, big-endian.
    EXPECT_EQ(RunStep(5, 38), (std::vector<Write>{{0x2189B, {0}}, {0x2189C, {178}}}));

    // S39: the message in its own 33 bytes, no terminator.
    const std::string message = "雑草に なってしまった！　　　　　";
    // The count depends on the encoding of the string literals: 16 wide characters of two bytes
    // each and one plain space make 33. With three bytes for a wide character it would be 49.
    ASSERT_EQ(message.size(), 33u);
    const Bytes after = Pristine(0x21865 + 33, 1);
    const std::vector<Write> text = RunStep(5, 39);
    // Stops the test before text[0] is read from an empty list, and requires the message to go out
    // as one write.
    ASSERT_EQ(text.size(), 1u);
    EXPECT_EQ(text[0], (Write{0x21865, Bytes(message.begin(), message.end())}));
    EXPECT_EQ(Held(0x21865 + 33, 1), after);

    EXPECT_EQ(RunStep(5, 21), (std::vector<Write>{{0x34C3A, {116}}}));
    // Bytes written one at a time stay separate entries even when they are adjacent, as 0x46BAA
    // and 0x46BAB are here. Joining them into one write would change the list although the block
    // ended up the same.
    EXPECT_EQ(RunStep(5, 28), (std::vector<Write>{{0x46BA7, {77}}, {0x46BAA, {0}}, {0x46BAB, {1}}}));
}

// Looks at chosen bytes after the step instead of the whole list of writes, so anything else a
// step writes goes unnoticed here. The bytes stay in place from case to case, which works because
// no two cases share an offset.
TEST_F(AllstarSteps, PatchesWithTheSameValuesOnEveryFloor) {
    struct Site {
        std::uint32_t offset;
        std::uint8_t value;
    };
    struct Case {
        std::uint16_t step;
        std::vector<Site> sites;
    };
    // In step 30 the sites come in pairs five bytes apart that hold the same value, so a change to
    // one of a pair has to be made to the other as well.
    const Case cases[] = {
        {14, {{0x21C33, 2}}},
        {15, {{0x21C1C, 2}}},
        {22, {{0x39061, 20}, {0x39073, 40}, {0x3907B, 90}}},
        {27, {{0x4C8B1, 20}, {0x4C8C3, 40}, {0x4C8CB, 100}}},
        {29, {{0x39AD2, 20}, {0x39AEA, 20}, {0x39AF8, 30}}},
        {30,
         {{0x3A22B, 6}, {0x3A230, 6}, {0x3A242, 10}, {0x3A247, 10}, {0x3A259, 10}, {0x3A25E, 10}, {0x3A266, 25},
          {0x3A26B, 25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("step " + std::to_string(c.step));
        StepOn(5, c.step);
        // The offset appears in decimal when a check fails: 0x21C33 is printed as 138291.
        for (const Site& site : c.sites) EXPECT_EQ(Held(site.offset, 1), Bytes{site.value}) << site.offset;
    }
}

TEST_F(AllstarSteps, TheStaffRowFillsItsTenBytesFromFloor94) {
    const std::uint32_t kRun = 0x27B31;
    const Bytes pristine = Pristine(kRun, 10);
    // If the run already held ten bytes of 0x06, the check on floor 94 would pass without the step
    // writing anything.
    ASSERT_NE(pristine, Bytes(10, 0x06));

    // StepOn is used on purpose: the bytes of floor 94 remain, so the run on floor 93 must itself
    // bring the pristine ones back.
    StepOn(94, as::kStepOfRow264);
    EXPECT_EQ(Held(kRun, 10), Bytes(10, 0x06));
    // The word is split high byte first: 362 gives 1 and 106, and 377 below gives 1 and 121.
    EXPECT_EQ(Held(0x27ACA, 2), (Bytes{362 >> 8, 362 & 0xFF}));

    StepOn(93, as::kStepOfRow264);
    EXPECT_EQ(Held(kRun, 10), pristine);
    EXPECT_EQ(Held(0x27ACA, 2), (Bytes{377 >> 8, 377 & 0xFF}));
}

}  // namespace
