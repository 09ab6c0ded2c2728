/*
 * Applies the item rules of three hack classes: category weights, shop weights, blessing and curse
 * chances, and a list of fixed patches. Each Cds1Item writes the weights and chances first,
 * choosing some by the dungeon type in the game snapshot, and then runs its patch list from top to
 * bottom. A patch row is a variant of small structs, and an overload of ApplyExtremeItemPatch for
 * each struct turns the row into calls to the game writers. The tables are constants; what varies
 * between calls is the dungeon type and the floor, both read from the snapshot when needed.
 */
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <variant>
#include <vector>

#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/data/dungeon_edits.h"
#include "game/patches/backpack_patches.h"
#include "game/patches/chr_switch_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/patches/script_operand_patches.h"
#include "game/patches/work_area_routines.h"
#include "game/records/item_definition.h"
#include "hacks/monster/monsterplus/monster_plus_extreme.h"
#include "hacks/monster/monsterplus/monster_plus_extreme2.h"
#include "hacks/monster/monsterplus/monster_plus_extreme_insane.h"

namespace hacks {

namespace {

using game::KeepValue;

// Item-category weights, pop types 0-14.
using ExtremeItemWeights = std::array<std::uint16_t, 15>;
// Entries are relative sizes and need not reach a round total; these add up to 221.
constexpr ExtremeItemWeights kExtremeItemWeights{15, 15, 5, 5, 1, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};
// Differs from Extreme only in pop type 0, which is 16 instead of 15.
constexpr ExtremeItemWeights kExtreme2ItemWeights{16, 15, 5, 5, 1, 20, 50, 50, 0, 30, 20, 0, 10, 0, 0};
// Against Extreme2, pop type 4 rises from 1 to 2 and pop type 6 from 50 to 60.
constexpr ExtremeItemWeights kExtremeInsaneItemWeights{16, 15, 5, 5, 2, 20, 60, 50, 0, 30, 20, 0, 10, 0, 0};
// The Insane weights with pop type 2 cut from 5 to 2.
constexpr ExtremeItemWeights kExtremeInsaneItemWeights16{16, 15, 2, 5, 2, 20, 60, 50, 0, 30, 20, 0, 10, 0, 0};
// The Insane weights with pop type 2 cut from 5 to 4.
constexpr ExtremeItemWeights kExtremeInsaneItemWeights28{16, 15, 4, 5, 2, 20, 60, 50, 0, 30, 20, 0, 10, 0, 0};

// Shop kinds, pop types 15-27: only the normal shop.
constexpr std::array<std::uint16_t, 13> kExtremeShopWeights{100, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// {blessing chance out of 256, curse chance in percent} of weapons, shields,
// bracelets, arrows, pots, rice balls, grass, scrolls, technique books,
// staffs, circuits, Ereki boxes, gitan and two pairs the game does not read.
using ExtremeBlessCurse = std::array<std::uint8_t, 30>;
// A pair of 5 and 5 means 5 of 256, about 2 percent, for a blessing but a full 5 percent for a
// curse, because the two halves use different scales.
constexpr ExtremeBlessCurse kExtremeBlessCurse{
    5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,  // weapons to scrolls
    0, 0, 5, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,        // technique books to the last pair
};
// Blessing is 10 of 256, about 3.9 percent, wherever it is not 0, while the curse chance varies: 1
// percent for weapons and shields, 10 for bracelets and rice balls.
constexpr ExtremeBlessCurse kExtremeInsaneBlessCurse{
    10, 1, 10, 1, 10, 10, 10, 2, 10, 0, 10, 10, 10, 3, 10, 0,  // weapons to scrolls
    0,  0, 10, 0, 0,  0,  0,  0, 10, 0, 0,  0,  0,  0,         // technique books to the last pair
};
// Only the rice balls' curse chance.
constexpr ExtremeBlessCurse kExtremeInsaneBlessCurse28{
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 10, 0, 0, 0, 0,  // weapons to scrolls
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,  0, 0,        // technique books to the last pair
};

// What a dungeon type gets; null: nothing written.
template <typename T>
struct ExtremeByType {
    std::uint8_t dungeonType;
    const T* value;
};
// The first matching row wins, and its value is returned even when it is null. A null row
// therefore differs from no row at all, which gives `otherwise`. Callers must spell out T, since
// it cannot be deduced from an array passed as a span.
template <typename T>
const T* ExtremeChoiceFor(std::span<const ExtremeByType<T>> rows, const T* otherwise) {
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    for (const ExtremeByType<T>& row : rows) {
        if (row.dungeonType == type) return row.value;
    }
    return otherwise;
}

// Used with a null fallback, so dungeon types other than 15 and 29 keep the chances they have.
constexpr ExtremeByType<ExtremeBlessCurse> kExtremeBlessCurseByType[] = {
    {15, &kExtremeBlessCurse},
    {29, &kExtremeBlessCurse},
};
// Used with kExtremeInsaneBlessCurse as fallback. The null row for 27 is what keeps that table
// from being written there; without the row, type 27 would get it.
constexpr ExtremeByType<ExtremeBlessCurse> kExtremeInsaneBlessCurseByType[] = {
    {27, nullptr},
    {28, &kExtremeInsaneBlessCurse28},
};
// Used with a null fallback: a dungeon type without a row gets no weights from Cds1Item.
constexpr ExtremeByType<ExtremeItemWeights> kExtremeInsaneItemWeightsByType[] = {
    {15, &kExtremeInsaneItemWeights}, {27, &kExtremeInsaneItemWeights},   {29, &kExtremeInsaneItemWeights},
    {33, &kExtremeInsaneItemWeights}, {16, &kExtremeInsaneItemWeights16}, {28, &kExtremeInsaneItemWeights28},
};

// The fixed patches: one row per write, each through its writer.
using ExtremePatchFunction =
    std::variant<void (*)(int), void (*)(int, int), void (*)(int, int, int), void (*)(int, int, int, int)>;
// The pointer type held by the variant tells how many arguments are passed on. Places a row leaves
// out are 0, so a row with too few arguments still compiles and passes zeros.
struct ExtremePatchCall {
    ExtremePatchFunction function;
    std::array<int, 4> arguments;
};
// One byte at each site, or all of them as one run at a single site.
struct ExtremeGameBytes {
    // Takes up to four sites. A fifth makes at() throw, which is a compile error in the constant
    // tables below.
    constexpr ExtremeGameBytes(std::initializer_list<std::uint32_t> offsets, game::FixedBytes values)
        : bytes(values) {
        for (const std::uint32_t offset : offsets) sites.at(siteCount++) = offset;
    }
    std::array<std::uint32_t, 4> sites{};
    // More than a count: exactly 1 switches to writing all bytes as one run. The row for 0x39467
    // thus writes nine bytes from there on, while {0x76BDA, 0x76BDF} with {51, 20} puts 51 at the
    // first site and 20 at the second.
    std::size_t siteCount = 0;
    game::FixedBytes bytes;
};
// A u16 field of item kinds' ITEMDATA records.
struct ExtremeItemField {
    int offset;
    // All seven places are written. A shorter list would be filled up with zeros and write 0 to
    // item kind 0.
    std::array<std::uint16_t, 7> kinds;
    std::array<std::uint16_t, 7> values;
};
struct ExtremeScriptNops {
    std::uint32_t offset;
    std::uint32_t count;
};
// The floor being started (the dungeon state's +336) within first .. last
// gives `inside`, any other `outside`.
struct ExtremeFloorSwitch {
    // Both bounds belong to the range. With 70, 99, 0 and 8, floors 70 and 99 pass 0, while 69 and
    // 100 pass 8.
    void (*function)(std::uint8_t);
    std::uint16_t firstFloor;
    std::uint16_t lastFloor;
    std::uint8_t inside;
    std::uint8_t outside;
};
// The weapon-and-shield pair of a weapon kind matches nothing.
struct ExtremePairOff {
    std::uint16_t weaponKind;
};
using ExtremeItemPatch = std::variant<ExtremePatchCall, ExtremeGameBytes, ExtremeItemField, ExtremeScriptNops,
                                      ExtremeFloorSwitch, ExtremePairOff>;

constexpr int kArrowsStoneShuriken = 32;
constexpr std::uint16_t kOffPairWeapon = 15;

constexpr ExtremeItemPatch kExtremeItemPatches[] = {
    ExtremePairOff{kOffPairWeapon},
};
// Kinds and values in the field row pair up by position: kind 132 gets 15 and kind 144 gets 50.
constexpr ExtremeItemPatch kExtreme2ItemPatches[] = {
    ExtremePatchCall{game::PatchItem7927E, {KeepValue, 2}},
    ExtremePatchCall{game::PatchItem83021, {50, 10}},
    ExtremeItemField{kArrowsStoneShuriken, {129, 130, 131, 132, 133, 142, 144}, {0, 5, 5, 15, 15, 5, 50}},
    ExtremePairOff{kOffPairWeapon},
};
// Repeats the Extreme2 rows for 7927E, 83021 and the pair, but has its own values for the item
// field: here kind 132 gets 10, 133 gets 30 and 144 gets 120.
constexpr ExtremeItemPatch kExtremeInsaneItemPatches[] = {
    ExtremePatchCall{game::PatchItem77DE0, {KeepValue, KeepValue, 75}},
    ExtremeGameBytes{{0x76BDA, 0x76BDF}, {51, 20}},
    ExtremeGameBytes{{0x881D5, 0x881D9, 0x881E5, 0x881E9}, {154, 255, 154, 15}},
    ExtremePatchCall{game::PatchItem7927E, {KeepValue, 2}},
    ExtremePatchCall{game::PatchItem83021, {50, 10}},
    ExtremePatchCall{game::PatchItem82B3D, {4, 1}},
    ExtremeGameBytes{{0x882CA, 0x882E0, 0x882E4}, {85, 86, 100}},
    ExtremePatchCall{game::PatchMain789D, {8, 1}},
    ExtremePatchCall{game::PatchMain877C, {10}},
    ExtremeGameBytes{{0x2B517}, {20}},
    ExtremeItemField{kArrowsStoneShuriken, {129, 130, 131, 132, 133, 142, 144}, {0, 2, 3, 10, 30, 2, 120}},
    ExtremePatchCall{game::PatchCampBraceletSwapPrompt, {1}},
    ExtremeGameBytes{{0x7EE35, 0x7EE5D}, {50, 100}},
    ExtremeGameBytes{{0x9532, 0x9538}, {2, 0}},
    ExtremeFloorSwitch{game::PatchChr2B520, 70, 99, 0, 8},
    ExtremePatchCall{game::PatchScript630A, {5}},
    ExtremePatchCall{game::PatchScript5B23, {2}},
    ExtremePatchCall{game::PatchScript6020, {5, 4, 5, 1}},
    ExtremePatchCall{game::PatchScript613A, {KeepValue, 1, 8, 1}},
    ExtremePatchCall{game::PatchScript5D5C, {200, 1000}},
    ExtremePatchCall{game::PatchScript5DA0, {200, 1000}},
    ExtremePatchCall{game::PatchScript5DE4, {200, 1000}},
    ExtremePatchCall{game::PatchScript5E86, {200, 1000}},
    ExtremePatchCall{game::PatchScript5ECB, {200, 1000}},
    ExtremePatchCall{game::PatchScriptCD120, {2}},
    ExtremePatchCall{game::PatchScriptCD172, {5}},
    ExtremePatchCall{game::PatchScript62A9, {40, 40}},
    ExtremePatchCall{game::PatchScript62C8, {80, 80}},
    ExtremePatchCall{game::PatchScript2B508, {30}},
    ExtremeScriptNops{0xA8D9, 5},
    ExtremePatchCall{game::PatchScript75CE, {159, 1, 8, 1}},
    ExtremeGameBytes{{0x39467}, {0x33, 0x00, 0x56, 0x2F, 0x10, 0x01, 0x00, 0x43, 0x06}},
    ExtremeGameBytes{{0x80DE4}, {92}},
    ExtremePatchCall{game::PatchScript749B, {100, 100}},
    ExtremePatchCall{game::PatchScript73F0, {50, 50}},
    ExtremePatchCall{game::PatchScript7429, {100, 100}},
    ExtremePatchCall{game::PatchScript7462, {120, 120}},
    ExtremePairOff{kOffPairWeapon},
};

// Copies the bytes into a vector first, so the result does not refer back to the constant table.
Data::Array<std::uint8_t> ExtremeByteArray(std::span<const std::uint8_t> bytes) {
    return Data::Array<std::uint8_t>(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

// Joins several lambdas into one callable for std::visit, with overload resolution choosing among
// them. As an aggregate it needs no deduction guide from C++20 on.
template <typename... Ts>
struct ExtremeOverloaded : Ts... {
    using Ts::operator()...;
};

// Each lambda accepts exactly one pointer type, since function pointers of different arity do not
// convert into each other. An arity added to the variant without a lambda here fails to compile.
void ApplyExtremeItemPatch(const ExtremePatchCall& row) {
    const std::array<int, 4>& a = row.arguments;
    std::visit(ExtremeOverloaded{
                   [&](void (*f)(int)) { f(a[0]); },
                   [&](void (*f)(int, int)) { f(a[0], a[1]); },
                   [&](void (*f)(int, int, int)) { f(a[0], a[1], a[2]); },
                   [&](void (*f)(int, int, int, int)) { f(a[0], a[1], a[2], a[3]); },
               },
               row.function);
}
void ApplyExtremeItemPatch(const ExtremeGameBytes& row) {
    if (row.siteCount == 1) {
        const std::span<const std::uint8_t> run = row.bytes.Bytes();
        game::WriteGameByteList(game::DataOffsets{row.sites[0]}, ExtremeByteArray(run));
        return;
    }
    // Stops at the shorter of the two lists, so a site without a byte, or a byte without a site,
    // is skipped.
    for (std::size_t i = 0; i < row.siteCount && i < row.bytes.size(); ++i) {
        game::WriteGameByteList(game::DataOffsets{row.sites[i]}, {row.bytes[i]});
    }
}
void ApplyExtremeItemPatch(const ExtremeItemField& row) {
    for (std::size_t i = 0; i < row.kinds.size(); ++i) game::SetItemDataField(row.kinds[i], row.offset, row.values[i]);
}
void ApplyExtremeItemPatch(const ExtremeScriptNops& row) {
    game::NopDataBytes(game::DataOffset(row.offset), row.count, true);
}
void ApplyExtremeItemPatch(const ExtremeFloorSwitch& row) {
    // Read when the row is applied, so the choice holds for the floor being started and has to be
    // made again for the next one.
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    row.function(floor >= row.firstFloor && floor <= row.lastFloor ? row.inside : row.outside);
}
void ApplyExtremeItemPatch(const ExtremePairOff& row) { game::SetBackpackEntryOff(row.weaponKind, true); }

// Keeps the order of the table, so where two rows touch the same place the later one stays. A new
// row type needs its own overload above.
void ApplyExtremeItemPatches(std::span<const ExtremeItemPatch> rows) {
    for (const ExtremeItemPatch& row : rows) {
        std::visit([](const auto& r) { ApplyExtremeItemPatch(r); }, row);
    }
}

void WriteExtremeShopWeights() { game::FillSection5Rows(kExtremeShopWeights); }

// Null is the normal way of saying that this dungeon type keeps its chances.
void WriteExtremeBlessCurse(const ExtremeBlessCurse* table) {
    if (table == nullptr) return;
    game::WriteDungeonStateBytes158E(ExtremeByteArray(*table));
}

}  // namespace

// Weights and shop rows are written for every dungeon type; only the blessing and curse table
// depends on it.
void VeyraHackMonsterPlusExtreme::Cds1Item() {
    game::SetSection1WeightRows(kExtremeItemWeights);
    WriteExtremeShopWeights();
    WriteExtremeBlessCurse(ExtremeChoiceFor<ExtremeBlessCurse>(kExtremeBlessCurseByType, nullptr));
    ApplyExtremeItemPatches(kExtremeItemPatches);
}

// The same course as Extreme, down to the shared blessing and curse rows, with its own weights and
// patch list.
void VeyraHackMonsterPlusExtreme2::Cds1Item() {
    game::SetSection1WeightRows(kExtreme2ItemWeights);
    WriteExtremeShopWeights();
    WriteExtremeBlessCurse(ExtremeChoiceFor<ExtremeBlessCurse>(kExtremeBlessCurseByType, nullptr));
    ApplyExtremeItemPatches(kExtreme2ItemPatches);
}

// Does not look at the dungeon type. Cds1Item calls it too, for types 15, 27, 29 and 33.
void VeyraHackMonsterPlusExtremeInsane::Cds1ItemWeights() { game::SetSection1WeightRows(kExtremeInsaneItemWeights); }

void VeyraHackMonsterPlusExtremeInsane::Cds1Item() {
    WriteExtremeShopWeights();
    WriteExtremeBlessCurse(
        ExtremeChoiceFor<ExtremeBlessCurse>(kExtremeInsaneBlessCurseByType, &kExtremeInsaneBlessCurse));
    const ExtremeItemWeights* weights =
        ExtremeChoiceFor<ExtremeItemWeights>(kExtremeInsaneItemWeightsByType, nullptr);
    // Compares addresses, not contents: the rows point at the constants themselves, so this tells
    // the common table from the ones for 16 and 28. Replacing a row's pointer with one to an equal
    // copy would take the other branch, past Cds1ItemWeights.
    if (weights == &kExtremeInsaneItemWeights) {
        Cds1ItemWeights();
    } else if (weights != nullptr) {
        game::SetSection1WeightRows(*weights);
    }
    ApplyExtremeItemPatches(kExtremeInsaneItemPatches);
}

}  // namespace hacks
