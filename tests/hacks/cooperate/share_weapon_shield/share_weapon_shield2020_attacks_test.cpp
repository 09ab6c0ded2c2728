// The ShareWeaponShield2020 pair's monster attacks at a floor start: the ten
// routines as their generators write them, the patched operands byte for
// byte and in order, the band of current floors, and the sites kept.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/script/chained_value_row.h"
#include "game/script/chr_chance_routines.h"
#include "game/script/chr_message_effect_routine.h"
#include "game/script/chr_typed_routines.h"
#include "game/script/chr_value_list_routines.h"
#include "hacks/cooperate/share_weapon_shield/share_weapon_shield2020_shield.h"
#include "support/counted_prompts.h"
#include "support/hack_pass.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kUraHakuja = 16;

const std::string kMaxHpText = "最大HPが減ってしまった！ 　　　　　";
const std::string kHpText = "HPが減ってしまった！ 　　　　　";

// The generators with the values the hack gives them, in the hack's order.
struct Generator {
    std::uint16_t routine;
    std::function<void()> write;
};
const std::vector<Generator>& Generators() {
    using namespace game;
    static const std::vector<Generator> generators{
        {2859, [] { WriteChrRoutine2859(2859, 200); }},
        {3495, [] { WriteChrRoutineValueListB(3495, {10, 20, 140}); }},
        {2838, [] { WriteChrRoutineValueListA(2838, {5, 15, 160}); }},
        {3411, [] { WriteChrRoutineTyped(3411, ChrTypedValue::kWord, 150, ChrAttackCalls::kTested7032); }},
        {2644, [] { WriteChrRoutineTyped(2644, ChrTypedValue::kWord, 200, ChrAttackCalls::kTested7032); }},
        {2675,
         [] {
             WriteChrMessageEffectRoutine(2675, "惑わし攻撃！", {ChainedValueRow(1860, 50, 50, 50, 50)},
                                          {0x1000005A}, ChrRedirect::kNone, ChrAttackTarget::kSearch);
         }},
        {3029, [] { WriteChrRoutine3029(3029, {ChainedValueRow(1956, 3, 3, 3, 3)}, {0x1000005A}, "混乱した"); }},
        {3452, [] { WriteChrValueAttackRoutine(3452, ChrAttackValue::kWord, 200, ChrGuard::kCall45B95); }},
        {3475, [] { WriteChrValueAttackRoutine(3475, ChrAttackValue::kWord, 50, ChrGuard::kCall45B95); }},
        {3419, [] { WriteChrRoutine3419(3419); }},
    };
    return generators;
}

// A patched site: a byte, or a word high byte first.
struct Site {
    std::uint32_t offset;
    int value;
    int width = 1;
};
// The sites the patches write after the routines, in order, on a floor
// outside 87-99; the texts come between the word 0xC9A8's sites and 0x1DFF4.
const Site kSitesBeforeTexts[] = {
    {0x1F413, 30},  {0x1F42A, 60},  {0x1F432, 120},
    {0x47996, 100}, {0x479AB, 1},   {0x47ABC, 10},  {0x47AD1, 10}, {0x47C84, 1}, {0x47C99, 50},
    {0x243C4, -5},  {0x243CC, -10}, {0x2441D, -50},
    {0x27540, 361, 2}, {0x27551, 369, 2},
    {0x27A9E, 376, 2}, {0x27AB9, 363, 2}, {0x27ACA, 377, 2},
    {0x39299, 100}, {0x392AB, 50},  {0x392B3, 7},   {0x394ED, 100}, {0x394FF, 50}, {0x39507, 7},
    {0x4C0A0, 120},
    {0x39AF8, 20},
    {0x26199, 2},   {0x261B0, 10},  {0x261BD, 90},
    {0x1CCFB, 127}, {0x1CD10, 127}, {0x1CD25, 127},
    {0x1CD00, 10000, 2}, {0x1CD15, 20000, 2}, {0x1CD2A, 30000, 2},
    {0x46A05, 198},
    {0x46A08, 206, 2},
    {0x1EB59, 185, 2}, {0x1EB70, 185, 2}, {0x1EB7D, 185, 2},
    {0x1DDFD, 246}, {0x1DE40, 246},
    {0xC9A8, 40},   {0x2C81A, 40},  {0x28E60, 40},
};
const Site kSitesAfterTexts[] = {
    {0x1DFF4, 50},
    {0x1E39C, 90},
    {0x1EA43, 50},
    {0x1F6C2, 30},  {0x1F6CA, 30},
    {0x220F0, 33},  {0x22156, 33},
    {0x234D6, 15},
    {0x24668, 50},
    {0x2608D, 90},
    {0x37195, 80},  {0x37293, 80},
    {0x388A2, 50},
    {0x391E2, 90},  {0x391F4, 90},  {0x391FC, 90},
    {0x43D83, 50},
    {0x39B43, 0},   {0x39BE4, 0},   {0x39C22, 0},   {0x39B55, 0},   {0x39BF6, 0},  {0x39C34, 0},
    {0x39B67, 0},   {0x39C08, 0},   {0x39C46, 0},   {0x39B6F, 0},   {0x39C10, 0},  {0x39C4E, 0},
    {0x474FA, 50},  {0x47584, 50},
};
// Every site a patch keeps.
const std::uint32_t kKeptSites[] = {
    0x243B2, 0x27525, 0x27526, 0x39AD2, 0x39AEA, 0x1DFDA, 0x1DFEC, 0x1E382, 0x1E394, 0x1EA29, 0x1EA3B,
    0x1F6B0, 0x220D6, 0x2213C, 0x220E8, 0x2214E, 0x234BC, 0x234CE, 0x24601, 0x2464E, 0x24660,
    0x26073, 0x26085, 0x3717B, 0x37279, 0x3718D, 0x3728B, 0x38888, 0x3889A, 0x43D69, 0x43D7B,
};

class ShareWeaponShield2020Attacks : public sim::HackPassTest {
protected:
    using Write = AttachedGameTest::Write;

    ShareWeaponShield2020Attacks() : HackPassTest(kUraHakuja, 5) {}

    // The generator's writes alone, after which the block is pristine again.
    std::vector<Write> WritesOf(const Generator& generator) {
        Run(generator.write);
        std::vector<Write> writes = BlockWrites();
        EXPECT_FALSE(writes.empty()) << "routine " << generator.routine;
        for (const auto& [offset, bytes] : writes) {
            Mem().SetBytes(Block() + offset, Pristine(offset, static_cast<std::uint32_t>(bytes.size())));
        }
        return writes;
    }
    // A floor start through the driver on current floor `floor`, whose
    // floor number is `index`.
    void StartFloor(std::uint16_t floor, std::uint16_t index) {
        game.EnterDungeon(kUraHakuja, floor, index);
        SetTurns(0);
        Tick();
        DriverTick();
    }
    Bytes Held(std::uint32_t offset, std::uint32_t count) { return Mem().Bytes(Block() + offset, count); }
    void Hold(std::uint32_t offset, std::uint8_t value) { Mem().SetBytes(Block() + offset, Bytes{value}); }

    static Write SiteWrite(const Site& site) {
        const auto low = static_cast<std::uint8_t>(site.value);
        if (site.width == 1) return {site.offset, {low}};
        return {site.offset, {static_cast<std::uint8_t>(site.value >> 8), low}};
    }
    static Write TextWrite(std::uint32_t offset, const std::string& text) {
        return {offset, Bytes(text.begin(), text.end())};
    }

    // Network play, which the selection asks about, is taken.
    sim::CountedPrompts prompts;
};

// The hook alone, unstaged, so the log holds every write as it is made:
// the generators' routines, then each patched site and the two texts
// (without their NUL); a kept site is not written at all.
TEST_F(ShareWeaponShield2020Attacks, WritesTheRoutinesThenThePatchesInOrder) {
    std::vector<Write> expected;
    for (const Generator& generator : Generators()) {
        for (const Write& write : WritesOf(generator)) expected.push_back(write);
    }
    for (const Site& site : kSitesBeforeTexts) expected.push_back(SiteWrite(site));
    expected.push_back(TextWrite(0x46A1C, kMaxHpText));
    expected.push_back(TextWrite(0x46A6C, kHpText));
    for (const Site& site : kSitesAfterTexts) expected.push_back(SiteWrite(site));
    ASSERT_EQ(kMaxHpText.size(), 35u);
    ASSERT_EQ(kHpText.size(), 31u);

    Select<hacks::VeyraHackShareWeaponShield2020Shield>();
    Run(&hack::VeyraHack::Cds1MonsterAttack);
    EXPECT_EQ(BlockWrites(), expected);
}

// Through the driver's floor start: each routine holds its generator's
// bytes, the texts stand at their sites with the game's byte behind each
// untouched, and every kept site keeps what the game holds there.
TEST_F(ShareWeaponShield2020Attacks, FloorStartLeavesRoutinesTextsAndKeptSites) {
    std::vector<Write> routines;
    for (const Generator& generator : Generators()) {
        for (const Write& write : WritesOf(generator)) routines.push_back(write);
    }
    Select<hacks::VeyraHackShareWeaponShield2020Shield>();
    for (const auto& [offset, bytes] : routines) {
        ASSERT_NE(Held(offset, static_cast<std::uint32_t>(bytes.size())), bytes) << offset;
    }
    // Not the pristine bytes: a site written back from the pristine copy changes.
    for (const std::uint32_t site : kKeptSites) Hold(site, static_cast<std::uint8_t>(Pristine(site, 1)[0] ^ 0x5A));
    const std::uint32_t behindTexts[] = {0x46A1C + 35, 0x46A6C + 31};
    for (const std::uint32_t site : behindTexts) Hold(site, 0x77);

    StartFloor(30, 30);

    for (const auto& [offset, bytes] : routines) {
        EXPECT_EQ(Held(offset, static_cast<std::uint32_t>(bytes.size())), bytes) << "routine at " << offset;
    }
    EXPECT_EQ(Held(0x46A1C, 35), Bytes(kMaxHpText.begin(), kMaxHpText.end()));
    EXPECT_EQ(Held(0x46A6C, 31), Bytes(kHpText.begin(), kHpText.end()));
    for (const std::uint32_t site : behindTexts) EXPECT_EQ(Held(site, 1), Bytes{0x77}) << site;
    for (const std::uint32_t site : kKeptSites) {
        EXPECT_EQ(Held(site, 1)[0], Pristine(site, 1)[0] ^ 0x5A) << "kept site " << site;
    }
}

// The middle value of the first operand row follows the current floor, not
// the floor number: 111 on current floors 87 to 99, 60 elsewhere (floor 0
// too); no other site changes with the floor.
TEST_F(ShareWeaponShield2020Attacks, CurrentFloors87To99TakeTheDeepMiddleValue) {
    struct Case {
        std::uint16_t currentFloor;
        std::uint16_t floorNumber;
        std::uint8_t middle;
    };
    const Case cases[] = {{86, 87, 60}, {87, 86, 111}, {99, 100, 111}, {100, 99, 60}, {0, 90, 60}};
    const std::span<const Site> siteLists[] = {kSitesBeforeTexts, kSitesAfterTexts};
    Select<hacks::VeyraHackShareWeaponShield2020Shield>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.currentFloor);
        StartFloor(c.currentFloor, c.floorNumber);
        EXPECT_EQ(Held(0x1F42A, 1), Bytes{c.middle});
        // Every other site as on any floor.
        for (const std::span<const Site> sites : siteLists) {
            for (const Site& site : sites) {
                if (site.offset == 0x1F42A) continue;
                const auto& [offset, bytes] = SiteWrite(site);
                EXPECT_EQ(Held(offset, static_cast<std::uint32_t>(bytes.size())), bytes) << "site " << offset;
            }
        }
    }
}

}  // namespace
