// Item rules of the Readjustment pair by dungeon type, and the second item pass of each class.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "game/data/dungeon_types.h"
#include "game/data/higi.h"
#include "game/records/item_edits.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/obj_record.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hacks/common/draw_chance.h"
#include "hacks/reproduce/readjustment.h"

namespace hacks {

namespace readjustment_items {
namespace {

using game::ItemRecord;
using game::ObjRecord;
using game::WriteBack;
using game::WriteBackMask;
using ItemRuleSet = VeyraHackReadjustment::ItemRuleSet;

// The same numbers serve as techniques here and as book kinds in the tables below, which is why
// IsRerolledBook can pass an item's kind straight in.
bool KnowsTechnique(std::uint16_t technique) {
    return game::HasHigiFlag(game::TheGameSnapshot().higiFlags, technique);
}

// Drawn in ApplyReadjustTail for an item that a row marked with kBraceletMark. Kind 86 is among
// them, so a marked item can land on the one kind the curse draw there skips.
constexpr std::array<std::uint16_t, 18> kReadjustBraceletKinds{81, 83, 84, 85, 86, 88, 90, 94, 95,
                                                               96, 97, 98, 100, 101, 104, 107, 108, 109};
constexpr std::array<std::uint16_t, 18> kReadjustScrollKinds{191, 192, 195, 196, 197, 199, 202, 203, 208,
                                                             209, 210, 211, 212, 213, 219, 220, 222, 224};
// Shared by RerollBook and the kind 226 rule of type 22. It holds neither 300 nor a kind of
// kRerolledWhenKnown, so a reroll cannot land on a kind that IsRerolledBook would want to replace.
// Keep that true when adding a kind.
constexpr std::array<std::uint16_t, 22> kReadjustBookKinds{257, 258, 262, 264, 265, 266, 267, 268, 269, 270, 282,
                                                           283, 291, 306, 307, 308, 314, 315, 317, 321, 322, 329};
constexpr std::array<std::uint16_t, 3> kReadjustGrassKinds{158, 163, 171};

// The odds constants in this file are counts out of this draw: with odds 25 a draw of 0 to 24
// hits, about 9.8 percent.
constexpr std::uint32_t kByteDraw = 256;
constexpr std::uint16_t kSealKind = 24;
constexpr int kWideSealCapacity = 8;
constexpr std::uint16_t kNeverCursedBracelet = 86;
constexpr std::uint32_t kBraceletCurseOdds = 25;
constexpr std::uint16_t kFloorStoneKind = 569;
constexpr std::uint32_t kFloorStoneOdds = 4;
constexpr std::uint32_t kStoneRebuildOdds = 16;
// Splits a 256 draw into two equal halves, 0 to 127 and 128 to 255.
constexpr std::uint32_t kUpperHalf = 128;
constexpr std::uint32_t kStoneSpriteHigh = 1152;
constexpr std::uint32_t kStoneSpriteLow = 1108;

// ---- The kind rules of dungeon types 16, 15 and 17 as rows.

enum class ReadjustItemGuard : std::uint8_t {
    // Guards are tested in row order, so an unconditional row has to stand after the guarded rows
    // of its kind, or those are not reached.
    kAlways,
    kStart80,
    kNotStart80,
    // Excludes start-80 items as well: ConvertItemOfDungeon sets it only when start80 is false and
    // the stamp copy is 0.
    kFresh,
    kNoStampCopy,
    kStampCopy,
    kStart80OrStampCopy,
    kFloorBelow,         // the floor below the row's value
    kFloorBelowOrFresh,
    kUnlessDeepStart80,  // not start-80 above the row's floor
    // Compares the item's kAuxValue with the row's guardValue.
    kFormerKind,         // a wet scroll that was the row's value
};

// Every act but kAsKind ends the lookup. ApplyReadjustBranch carries them out, except that
// kBraceletMark only sets a flag for the tail to act on.
enum class ReadjustItemAct : std::uint8_t {
    kNothing,
    kKind,
    kAsKind,  // the rows of another kind
    kRandomWeapon,
    kRandomShield,
    kBraceletMark,
    kScrollKind,
    kGrassKind,
    kSeal24,
    kWideSeals,
    kCurseOrBless,
    kBless,
    kArrows,
};

// Who gives a branch's number: both classes, Readjustment alone, or no one.
enum class ReadjustNumberBy : std::uint8_t { kNoOne, kBoth, kReadjustment };

// What a row does on a hit or on a miss. The defaults change nothing, so a row written without a
// miss branch leaves the item as it is when the chance fails.
struct ReadjustItemBranch {
    ReadjustItemAct act = ReadjustItemAct::kNothing;
    std::uint16_t kind = 0;
    ReadjustNumberBy numberBy = ReadjustNumberBy::kNoOne;
    // The number is drawn from first up to first + spread - 1; 3 with spread 3 gives 3, 4 or 5.
    std::int32_t first = 0;
    std::uint32_t spread = 0;
};

// One rule: the kind to match, a guard, a chance and its two results. A row is chosen by kind and
// guard alone. A failed chance takes the miss branch and does not fall through to a later row of
// the same kind.
struct ReadjustItemRow {
    std::uint16_t kind;
    ReadjustItemGuard guard;
    // Read only by the floor guards and kFormerKind; the other guards ignore it, and their rows
    // hold 0.
    std::uint16_t guardValue;
    DrawChance chance;  // hit or miss
    ReadjustItemBranch hit;
    ReadjustItemBranch miss{};
};

constexpr ReadjustItemBranch Do(ReadjustItemAct act) { return {act}; }
constexpr ReadjustItemBranch Becomes(std::uint16_t kind) { return {ReadjustItemAct::kKind, kind}; }
// Looks up the rows of another kind without changing the item's own kind.
constexpr ReadjustItemBranch As(std::uint16_t kind) { return {ReadjustItemAct::kAsKind, kind}; }
// Adds a number to a branch that may also change the kind. It has no effect on an As branch,
// because ApplyReadjustBranch returns for kAsKind before it reaches the number step.
constexpr ReadjustItemBranch Numbered(ReadjustItemBranch b, ReadjustNumberBy by, std::int32_t first,
                                      std::uint32_t spread = 0) {
    b.numberBy = by;
    b.first = first;
    b.spread = spread;
    return b;
}
// Readjustment's number alone.
constexpr ReadjustItemBranch NumberR(std::int32_t first, std::uint32_t spread = 0) {
    return Numbered(Do(ReadjustItemAct::kNothing), ReadjustNumberBy::kReadjustment, first, spread);
}

using G = ReadjustItemGuard;
using A = ReadjustItemAct;
constexpr ReadjustNumberBy kByR = ReadjustNumberBy::kReadjustment;

// Row order matters where a kind has two rows. Kind 17 on floor 60, not start-80 and with stamp
// copy 0, fails the first row, is looked up as 4, then as 6, and becomes a random weapon; with a
// nonzero stamp copy no row for 6 holds and it stays 17. A start-80 item of kind 20 gets the seal
// on 16 of 256 draws and otherwise stays 20, since its first row already matched.
constexpr ReadjustItemRow kReadjustItemRows16[] = {
    {17, G::kFloorBelow, 53, kSure, Do(A::kRandomWeapon)},
    {17, G::kAlways, 0, kSure, As(4)},
    {4, G::kNotStart80, 0, kSure, As(6)},
    {12, G::kNotStart80, 0, kSure, As(6)},
    {28, G::kNotStart80, 0, kSure, As(6)},
    {6, G::kNoStampCopy, 0, kSure, Do(A::kRandomWeapon)},
    {20, G::kStart80OrStampCopy, 0, Per256(16), Do(A::kSeal24)},
    {20, G::kAlways, 0, kSure, Do(A::kRandomWeapon)},
    {54, G::kNotStart80, 0, kSure, As(50)},
    {67, G::kNotStart80, 0, kSure, As(50)},
    {50, G::kNoStampCopy, 0, kSure, Do(A::kRandomShield)},
    {73, G::kFloorBelow, 31, kSure, Do(A::kRandomShield)},
    {99, G::kFresh, 0, kSure, Do(A::kBraceletMark)},
    {103, G::kFresh, 0, kSure, Do(A::kBraceletMark)},
    {105, G::kFresh, 0, kSure, Do(A::kBraceletMark)},
    {151, G::kFresh, 0, Per256(64), Becomes(152), Becomes(153)},
    {198, G::kStart80, 0, kSure, Becomes(218)},
    {223, G::kAlways, 0, Per256(128), Becomes(218)},
    {363, G::kAlways, 0, kQuarter, Numbered(Becomes(377), kByR, 3, 3)},
    {371, G::kAlways, 0, kQuarter, Numbered(Becomes(374), kByR, 3, 3)},
    {396, G::kAlways, 0, kSure, NumberR(4, 3)},
    {401, G::kAlways, 0, Per256(32), Becomes(402), NumberR(1)},
    {390, G::kAlways, 0, kSure, NumberR(1)},
    {566, G::kAlways, 0, Per256(16), Do(A::kCurseOrBless)},
};

// Kinds 91 and 93 are marked unless the item is start-80 on floor 51 or deeper. Kind 395 turns
// into 401 on 16 of 256 draws and into 402 on the rest; only 401 gets the number 1, and only under
// Readjustment's rules.
constexpr ReadjustItemRow kReadjustItemRows15[] = {
    {6, G::kStampCopy, 0, Per256(16), Do(A::kWideSeals)},
    {50, G::kStampCopy, 0, Per256(16), Do(A::kWideSeals)},
    {17, G::kFloorBelowOrFresh, 51, kSure, Do(A::kRandomWeapon)},
    {20, G::kAlways, 0, Per256(16), Do(A::kSeal24)},
    {35, G::kFresh, 0, kSure, Do(A::kRandomWeapon)},
    {36, G::kFresh, 0, kSure, Do(A::kRandomWeapon)},
    {63, G::kFresh, 0, kSure, Do(A::kRandomShield)},
    {72, G::kFresh, 0, kSure, Do(A::kRandomShield)},
    {73, G::kFloorBelow, 31, kSure, Do(A::kRandomShield)},
    {89, G::kFresh, 0, kSure, Do(A::kBraceletMark)},
    {106, G::kFresh, 0, kSure, Do(A::kBraceletMark)},
    {91, G::kUnlessDeepStart80, 50, kSure, Do(A::kBraceletMark)},
    {93, G::kUnlessDeepStart80, 50, kSure, Do(A::kBraceletMark)},
    {151, G::kFresh, 0, Per256(64), Becomes(152), Becomes(153)},
    {198, G::kStart80, 0, kSure, Becomes(218)},
    {200, G::kFresh, 0, kSure, Do(A::kScrollKind)},
    {215, G::kFresh, 0, kSure, Do(A::kScrollKind)},
    {223, G::kAlways, 0, Per256(128), Becomes(218)},
    {363, G::kAlways, 0, kQuarter, Numbered(Becomes(377), kByR, 5, 3)},
    {371, G::kAlways, 0, kQuarter, Numbered(Becomes(374), kByR, 5, 3)},
    {395, G::kAlways, 0, Per256(16), Numbered(Becomes(401), kByR, 1), Becomes(402)},
    {401, G::kAlways, 0, kSure, NumberR(1)},
    {396, G::kAlways, 0, kSure, NumberR(4, 3)},
    {527, G::kAlways, 0, Per256(4), Do(A::kBless)},
};

// Type 17 skips ApplyReadjustTail, so these rows must not use kBraceletMark: nothing would act on
// the flag. Kind 226 has two rows because each guard tests a single former kind, and the second is
// tried when the first does not hold. Kind 94 becomes 39 with number 0 or 1 under both rule sets.
constexpr ReadjustItemRow kReadjustItemRows17[] = {
    {81, G::kStart80, 0, kSure, Do(A::kArrows)},
    {81, G::kAlways, 0, kSure, Becomes(89)},
    {103, G::kAlways, 0, kSure, Becomes(89)},
    {94, G::kStart80, 0, kSure, Numbered(Becomes(39), ReadjustNumberBy::kBoth, 0, 2)},
    {101, G::kStart80, 0, kSure, Becomes(206)},
    {106, G::kStart80, 0, kSure, Becomes(206)},
    {217, G::kAlways, 0, kSure, Becomes(206)},
    {221, G::kAlways, 0, kSure, Becomes(206)},
    {108, G::kNotStart80, 0, Per256(128), Becomes(101), Becomes(106)},
    {157, G::kAlways, 0, kSure, Do(A::kGrassKind)},
    {160, G::kAlways, 0, kSure, Do(A::kGrassKind)},
    {226, G::kFormerKind, 217, kSure, Becomes(206)},
    {226, G::kFormerKind, 221, kSure, Becomes(206)},
    {389, G::kAlways, 0, Per256(32), Numbered(Becomes(388), kByR, 4, 3)},
    {392, G::kAlways, 0, Per256(64), Numbered(Becomes(388), kByR, 4, 3)},
    {399, G::kAlways, 0, Per256(64), Numbered(Becomes(388), kByR, 4, 3)},
    {567, G::kAlways, 0, kSure, Do(A::kArrows)},
};

// What the rules see of a new item before they change it.
struct ReadjustNewItem {
    // Place state 80 at the start of a floor. Taken once before the rows run, so the tail still
    // sees the item's starting state after its kind has changed.
    bool start80;
    bool fresh;
    // Set by a kBraceletMark branch and read by ApplyReadjustTail, which draws the new kind.
    bool braceletMark = false;
};

// Reads the stamp copy and aux value from the item itself. That is still the unchanged item,
// because the lookup goes on only after kAsKind branches, which alter nothing.
bool ReadjustGuardHolds(const ReadjustItemRow& row, game::ConstObjView item, const ReadjustNewItem& seen) {
    const std::uint16_t floor = game::TheGameSnapshot().currentFloor;
    const bool stampCopy = item[ItemRecord::kKindStampCopy] != 0;
    switch (row.guard) {
        case G::kAlways: return true;
        case G::kStart80: return seen.start80;
        case G::kNotStart80: return !seen.start80;
        case G::kFresh: return seen.fresh;
        case G::kNoStampCopy: return !stampCopy;
        case G::kStampCopy: return stampCopy;
        case G::kStart80OrStampCopy: return seen.start80 || stampCopy;
        case G::kFloorBelow: return floor < row.guardValue;
        case G::kFloorBelowOrFresh: return floor < row.guardValue || seen.fresh;
        // With a guard value of 50, a start-80 item passes on floor 50 and fails on floor 51; an
        // item that is not start-80 passes on both.
        case G::kUnlessDeepStart80: return !(floor > row.guardValue && seen.start80);
        case G::kFormerKind: return item[ItemRecord::kAuxValue] == row.guardValue;
    }
    return false;
}

void ReadjustCurse(game::ObjView item) { game::SetBlessCurseState(item, game::BlessCurse::kCursed); }
void ReadjustBless(game::ObjView item) { game::SetBlessCurseState(item, game::BlessCurse::kBlessed); }

// The draw adds 0 to spread - 1, so (22, 7) gives 22 to 28. Fixed numbers are written with spread
// 0 and go through the same draw.
std::int32_t ReadjustDrawnNumber(std::int32_t first, std::uint32_t spread) {
    return first + static_cast<std::int32_t>(game::GetRandomBelow(spread));
}

// An even split between kind 130 with 22 to 28 and kind 129 with 27 to 33. The number is set after
// the kind, so it is the value that stays whatever the kind change writes.
void MakeArrows(game::ObjView item) {
    if (game::GetRandomBelow(kByteDraw) >= kUpperHalf) {
        game::ChangeItemKind(item, 130);
        game::SetItemNumber(item, ReadjustDrawnNumber(22, 7));
    } else {
        game::ChangeItemKind(item, 129);
        game::SetItemNumber(item, ReadjustDrawnNumber(27, 7));
    }
}

// The kind to look up next (kAsKind), else 0.
std::uint16_t ApplyReadjustBranch(const ReadjustItemBranch& b, game::ObjView item, ReadjustNewItem& seen,
                                  ItemRuleSet rules) {
    // After any case that breaks, control reaches the number step below. That is how a NumberR row
    // works: its act is kNothing and only the number is written.
    switch (b.act) {
        case A::kNothing: break;
        case A::kKind: game::ChangeItemKind(item, b.kind); break;
        // Returns before the number step and leaves the item untouched, so the next lookup's
        // guards see it as it was.
        case A::kAsKind: return b.kind;
        case A::kRandomWeapon:
            game::ChangeItemKind(item, static_cast<std::uint16_t>(VeyraHackReadjustment::RandomWeaponKind()));
            break;
        case A::kRandomShield:
            game::ChangeItemKind(item, static_cast<std::uint16_t>(VeyraHackReadjustment::RandomShieldKind()));
            break;
        // The kind is not drawn here but in the tail, and only if the item is then still a ring
        // kind.
        case A::kBraceletMark: seen.braceletMark = true; break;
        case A::kScrollKind: game::ChangeItemKind(item, game::PickRandomElement(kReadjustScrollKinds)); break;
        case A::kGrassKind: game::ChangeItemKind(item, game::PickRandomElement(kReadjustGrassKinds)); break;
        case A::kSeal24:
            // The bits are rebuilt after the seal is added, so that the rebuild takes it into
            // account.
            game::AddSeal(item, kSealKind);
            game::RebuildSealBits(item);
            break;
        case A::kWideSeals: game::SetSealCapacity(item, kWideSealCapacity); break;
        case A::kCurseOrBless:
            // Together with the row's 16 in 256, a type 16 item of kind 566 ends up cursed on 1
            // draw in 32 and blessed on 1 in 32.
            if (game::GetRandomBelow(kByteDraw) >= kUpperHalf) {
                ReadjustCurse(item);
            } else {
                ReadjustBless(item);
            }
            break;
        case A::kBless: ReadjustBless(item); break;
        case A::kArrows: MakeArrows(item); break;
    }
    // Under kHard a kReadjustment number is skipped while the kind change of the same branch still
    // happens. Type 17's kind 389 can become 388 in both classes, but gets 4 to 6 only in
    // Readjustment.
    const bool numbered = b.numberBy == ReadjustNumberBy::kBoth ||
                          (b.numberBy == ReadjustNumberBy::kReadjustment && rules == ItemRuleSet::kReadjustment);
    if (numbered) game::SetItemNumber(item, ReadjustDrawnNumber(b.first, b.spread));
    return 0;
}

// The first row of the kind whose guard holds; an "as" branch looks again
// under the other kind (each row at most once, so a loop of rows ends).
void ApplyReadjustKindRows(std::span<const ReadjustItemRow> rows, game::ObjView item, ReadjustNewItem& seen,
                           ItemRuleSet rules) {
    std::uint16_t kind = item[ItemRecord::kKind];
    // The longest chain in the tables is 17, 4, 6: three lookups. A returned 0 ends the loop after
    // a branch has acted.
    for (std::size_t hops = 0; kind != 0 && hops < rows.size(); ++hops) {
        const ReadjustItemRow* found = nullptr;
        for (const ReadjustItemRow& row : rows) {
            if (row.kind == kind && ReadjustGuardHolds(row, item, seen)) {
                found = &row;
                break;
            }
        }
        // The item keeps its own kind here even after some hops, since a hop changes only the
        // local kind.
        if (found == nullptr) return;
        kind = ApplyReadjustBranch(ChanceHits(found->chance) ? found->hit : found->miss, item, seen, rules);
    }
}

// ---- Shared steps.

// Kind 569 rebuilt with chance 16; with `sprites`, its sprite words then
// drawn from the table when the item has an extension record.
enum class StoneSprites : std::uint8_t { kLeave, kDraw };
// A hit calls ChangeItemKind with the kind the item already has, to build it anew. The result
// covers only the sprite words, and is 0 even when the record was rebuilt, so callers have to ask
// for kWholeRecord themselves.
WriteBackMask RebuildFloorStone(game::ObjView item, game::ObjExtView ext, StoneSprites sprites) {
    if (item[ItemRecord::kKind] != kFloorStoneKind) return 0;
    if (game::GetRandomBelow(kByteDraw) >= kStoneRebuildOdds) return 0;
    game::ChangeItemKind(item, kFloorStoneKind);
    // An extension address of 0 means there is no extension record, so ext must not be written.
    if (sprites == StoneSprites::kLeave || item[ObjRecord::kExtAddress] == 0) return 0;
    const std::uint32_t offset = game::GetRandomBelow(kByteDraw) >= kUpperHalf ? kStoneSpriteHigh : kStoneSpriteLow;
    return game::SetObjExtSpriteAt(ext, offset);
}

// The tail of dungeon types 16 and 15 after the kind rule.
WriteBackMask ApplyReadjustTail(game::ObjView item, game::ObjExtView ext, const ReadjustNewItem& seen,
                                StoneSprites sprites) {
    if (game::IsRingKind(item[ItemRecord::kKind])) {
        // Has to come before the curse test, which must judge the kind drawn here: a draw of 86 is
        // then left out of the curse roll.
        if (seen.braceletMark) game::ChangeItemKind(item, game::PickRandomElement(kReadjustBraceletKinds));
        if (item[ItemRecord::kKind] != kNeverCursedBracelet && game::GetRandomBelow(kByteDraw) < kBraceletCurseOdds) {
            ReadjustCurse(item);
        }
    }
    // Applies to items numbered 2 to 15 at the start of a floor: half the draws give a fresh
    // doubled number, the other half turn the item into a technique book.
    if (hack::IsFloorStart() && game::IsToutekiKind(item[ItemRecord::kKind]) && game::IsItemNumber2To15(item)) {
        if (game::GetRandomBelow(kByteDraw) >= kUpperHalf) {
            VeyraHackReadjustment::DoubleInitialNumber(item);
        } else {
            game::ChangeItemKind(item, static_cast<std::uint16_t>(VeyraHackReadjustment::RandomHigiBookKind(item)));
        }
    }
    // On 4 of 256 draws this replaces whatever the steps above made of a start-80 item. It stands
    // before RebuildFloorStone so that the new stone also gets the 16 in 256 rebuild draw.
    if (seen.start80 && game::GetRandomBelow(kByteDraw) < kFloorStoneOdds) game::ChangeItemKind(item, kFloorStoneKind);
    return WriteBack::kWholeRecord | RebuildFloorStone(item, ext, sprites);
}

// ---- Dungeon type 22.

// The book kinds of one technique line: the first known test gives its
// kind, else the fallback.
struct ReadjustBookLine {
    // The kinds that lead to this line. BookLineOf returns the first line with a match, so a kind
    // should stand in one line only.
    std::array<std::uint16_t, 3> members;
    // Tested in order, so the technique that should win stands first.
    std::array<std::array<std::uint16_t, 2>, 2> knownGives;  // {technique, kind}; 0: none
    std::uint16_t fallback;
};
// Three-kind lines test the highest technique first: with 273 known, any of 271 to 273 becomes
// 273; with only 272 known, 272; with neither, 271. Most lines give the book of the known
// technique itself, but 256, 298 and 328 give the other book of their line (259, 299, 330) once
// they are known.
constexpr ReadjustBookLine kReadjustBookLines[] = {
    {{256, 259}, {{{256, 259}}}, 256},
    {{260, 261}, {{{261, 261}}}, 260},
    {{271, 272, 273}, {{{273, 273}, {272, 272}}}, 271},
    {{274, 275, 276}, {{{276, 276}, {275, 275}}}, 274},
    {{277, 278}, {{{278, 278}}}, 277},
    {{279, 280}, {{{280, 280}}}, 279},
    {{281, 329}, {{{281, 281}}}, 329},
    {{284, 285}, {{{285, 285}}}, 284},
    {{288, 289, 290}, {{{290, 290}, {289, 289}}}, 288},
    {{292, 293}, {{{293, 293}}}, 292},
    {{294, 295}, {{{295, 295}}}, 294},
    {{296, 297}, {{{297, 297}}}, 296},
    {{298, 299}, {{{298, 299}}}, 298},
    {{302, 303, 304}, {{{304, 304}, {303, 303}}}, 302},
    {{309, 310}, {{{310, 310}}}, 309},
    {{312, 313}, {{{313, 313}}}, 312},
    {{328, 330}, {{{328, 330}}}, 328},
};

constexpr std::uint16_t kRareBookKind = 301;
constexpr std::uint16_t kRareBookSource = 291;
constexpr std::uint32_t kRareBookOdds = 8;
constexpr std::uint16_t kPairedBookLow = 331;
constexpr std::uint16_t kPairedBookHigh = 332;
constexpr std::uint16_t kAlwaysRerolledBook = 300;
// Has three uses: as a book kind it loses its own blessing or curse, a cursed one is also handled
// on later passes, and as a known technique it lifts curses from new items in
// ConvertNewChouhiItem.
constexpr std::uint16_t kCurseLiftingBook = 316;
constexpr std::uint16_t kStoneLiftingBook = 319;
constexpr std::uint16_t kIdentifyingTechnique = 320;
// Each entry is both the book kind and the technique to test. 316 is listed too, so the
// curse-lifting branch for that kind is reached only while technique 316 is unknown.
constexpr std::uint16_t kRerolledWhenKnown[] = {316, 319, 320, 324, 325, 326, 327};
constexpr std::uint16_t kMarkLosingGitan = 566;
constexpr std::uint16_t kWetScroll = 226;
constexpr std::uint16_t kChangePot = 396;
constexpr std::uint32_t kChangePotOdds = 64;
constexpr std::uint8_t kStoneSunkPlace = 4;
constexpr std::uint8_t kStoneRaisedPlace = 5;

const ReadjustBookLine* BookLineOf(std::uint16_t kind) {
    for (const ReadjustBookLine& line : kReadjustBookLines) {
        for (const std::uint16_t member : line.members) {
            if (member == kind) return &line;
        }
    }
    return nullptr;
}

// The first known technique decides; the fallback is also the answer when none is known.
std::uint16_t BookOfLine(const ReadjustBookLine& line) {
    for (const auto& [technique, kind] : line.knownGives) {
        if (technique != 0 && KnowsTechnique(technique)) return kind;
    }
    return line.fallback;
}

bool IsRerolledBook(std::uint16_t kind) {
    if (kind == kAlwaysRerolledBook) return true;
    for (const std::uint16_t technique : kRerolledWhenKnown) {
        if (technique == kind) return KnowsTechnique(kind);
    }
    return false;
}

// Under Readjustment's rules a book with a nonzero stamp copy becomes kind 396 on 64 of 256 draws.
// ConvertNewChouhiItem runs its pot step afterwards, so such a result can still be drawn again
// there.
void RerollBook(game::ObjView item, ItemRuleSet rules) {
    if (rules == ItemRuleSet::kReadjustment && item[ItemRecord::kKindStampCopy] != 0 &&
        game::GetRandomBelow(kByteDraw) < kChangePotOdds) {
        game::ChangeItemKind(item, kChangePot);
        return;
    }
    game::ChangeItemKind(item, game::PickRandomElement(kReadjustBookKinds));
}

// The branches exclude each other, so an item gets one rule per call and a kind produced here is
// not run through the chain again. The order counts for 316, which the reroll test must see first.
void ApplyChouhiBookRules(game::ObjView item, ItemRuleSet rules) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (const ReadjustBookLine* line = BookLineOf(kind)) {
        game::ChangeItemKind(item, BookOfLine(*line));
    } else if (kind == kRareBookSource) {
        // The draw is made only for a nonzero stamp copy; on a miss the item stays 291.
        if (item[ItemRecord::kKindStampCopy] != 0 && game::GetRandomBelow(kByteDraw) < kRareBookOdds) {
            game::ChangeItemKind(item, kRareBookKind);
        }
    } else if (kind == kPairedBookLow || kind == kPairedBookHigh) {
        // Without technique 332 both kinds become 331 and no draw is made. With it, each of the
        // two comes up on half the draws.
        const bool high = KnowsTechnique(kPairedBookHigh) && game::GetRandomBelow(kByteDraw) < kUpperHalf;
        game::ChangeItemKind(item, high ? kPairedBookHigh : kPairedBookLow);
    } else if (IsRerolledBook(kind)) {
        RerollBook(item, rules);
    } else if (kind == kCurseLiftingBook || kind == kMarkLosingGitan) {
        game::RemoveBlessingElseCurse(item);
    } else if (kind == kWetScroll) {
        game::ChangeItemKind(item, game::PickRandomElement(kReadjustBookKinds));
    }
}

// Readjustment's pots of type 22: r = draw % 16 picks 396 (0-4), 401 (15) or 388.
struct ReadjustPotPick {
    // Highest draw the row takes, inclusive. The rows must rise, and the last must reach kPotDraw
    // - 1, or some draws would leave the pot unchanged.
    std::uint32_t lastDraw;
    std::uint16_t kind;
    std::int32_t first;
    std::uint32_t spread;
};
constexpr std::uint32_t kPotDraw = 16;
// Of 16 draws, 0 to 4 give 396 numbered 4 to 6, 5 to 14 give 388 numbered 3 to 6, and 15 gives 401
// numbered 1.
constexpr ReadjustPotPick kReadjustPotPicks[] = {{4, 396, 4, 3}, {14, 388, 3, 4}, {15, 401, 1, 0}};

void PickChouhiPot(game::ObjView item) {
    const std::uint32_t r = game::GetRandomBelow(kPotDraw);
    for (const ReadjustPotPick& pick : kReadjustPotPicks) {
        if (r > pick.lastDraw) continue;
        game::ChangeItemKind(item, pick.kind);
        game::SetItemNumber(item, ReadjustDrawnNumber(pick.first, pick.spread));
        return;
    }
}

bool IsCursed(game::ConstObjView item) { return (item[ObjRecord::kFlags] & ItemRecord::kFlagCursed) != 0; }

// Runs for new or changed items of type 22. The kind is settled first, because the curse and
// identification steps have to work on the final item.
WriteBackMask ConvertNewChouhiItem(game::ObjView item, game::ObjExtView ext, ItemRuleSet rules) {
    ApplyChouhiBookRules(item, rules);
    // Replaces any pot, including one that RerollBook has just made. Under kHard pots keep their
    // kind, and SetHardNewNumber sets their number.
    if (rules == ItemRuleSet::kReadjustment && game::IsTsuboKind(item[ItemRecord::kKind])) PickChouhiPot(item);
    // The result can be dropped: with kLeave it is 0, and the whole record is written back below
    // anyway.
    RebuildFloorStone(item, ext, StoneSprites::kLeave);
    if (KnowsTechnique(kCurseLiftingBook) && IsCursed(item)) {
        game::RemoveBlessingElseCurse(item);
        // Only an item whose curse was just dealt with has its -1 turned into 0; other items keep
        // -1.
        if (game::GetItemNumber(item) == -1) game::SetItemNumber(item, 0);
    }
    // Read again because the steps above may have changed the kind.
    const std::uint16_t kind = item[ItemRecord::kKind];
    const bool hidden = game::IsWeaponKind(kind) || game::IsShieldKind(kind) || game::IsStaffKind(kind);
    // New weapons, shields and staffs stay unidentified until technique 320 is known; everything
    // else is identified at once.
    if (hidden && !KnowsTechnique(kIdentifyingTechnique)) {
        game::ClearRecordByteBits(item, ObjRecord::kFlags, ItemRecord::kFlagIdentified);
    } else {
        game::SetIdentified(item);
    }
    return WriteBack::kWholeRecord;
}

// Called for type 22 items whether new or not, so a technique learned later, or a curse picked up
// later, still takes effect on items already there.
WriteBackMask ConvertAnyChouhiItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if ((kind == kCurseLiftingBook || kind == kPairedBookLow) && IsCursed(item)) {
        game::RemoveBlessingElseCurse(item);
        return WriteBack::kWholeRecord;
    }
    // The state moves from 4 to 5, which this test no longer matches, so a raised stone is not
    // written again on the next pass.
    if (kind == kFloorStoneKind && item[ObjRecord::kSubState] == kStoneSunkPlace && KnowsTechnique(kStoneLiftingBook)) {
        item.Set(ObjRecord::kSubState, kStoneRaisedPlace);
        return WriteBack::kWholeRecord;
    }
    return 0;
}

// ---- The second pass.

constexpr std::uint8_t kHeldItemMark = 1;
// The range of kinds that get blessed while held is inclusive at both ends, 190 to 350.
constexpr std::uint16_t kFirstBlessedHeld = 190;
constexpr std::uint16_t kLastBlessedHeld = 350;
constexpr std::uint16_t kRiceBall = 155;
constexpr std::uint16_t kRottenRiceBall = 150;
constexpr std::uint16_t kOddRiceBall = 154;
// Out of 256: about 10 percent here against about 29 percent for the Hard class.
constexpr std::uint32_t kRiceBallOddsR = 25;
constexpr std::uint32_t kRiceBallOddsH = 75;

// Runs over new and old items alike and asks for a write only when a setter reports success, so an
// item that needs nothing causes no write.
WriteBackMask ApplyHeldAndRiceRules(game::ObjView item, std::uint32_t riceBallOdds) {
    WriteBackMask mask = 0;
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (item[ItemRecord::kHeldMark] == kHeldItemMark && kind >= kFirstBlessedHeld && kind <= kLastBlessedHeld &&
        game::SetBlessCurseState(item, game::BlessCurse::kBlessed)) {
        mask |= WriteBack::kWholeRecord;
    }
    const std::uint16_t stampCopy = item[ItemRecord::kKindStampCopy];
    // Kind 150 goes back to 155 without a draw, but only if its stamp copy says it was 155.
    const bool rotten = kind == kRottenRiceBall && stampCopy == kRiceBall;
    // An item whose stamp copy is already 154 is left alone. Otherwise a missed draw is not
    // remembered, so a later call draws again as long as the stamp copy differs.
    const bool odd = kind == kOddRiceBall && stampCopy != kOddRiceBall && game::GetRandomBelow(kByteDraw) < riceBallOdds;
    if ((rotten || odd) && game::ChangeItemKind(item, kRiceBall)) mask |= WriteBack::kWholeRecord;
    return mask;
}

constexpr std::uint16_t kEmptyStaff = 371;
// Index 0, 1 or 2 is added to kHardFewestCharges: 3 charges at weight 20, 4 at 40 and 5 at 40.
constexpr std::array<std::uint32_t, 3> kHardStaffWeights{20, 40, 40};
constexpr std::int32_t kHardFewestCharges = 3;

struct ReadjustPotNumber {
    std::uint16_t kind;
    std::int32_t first;
    std::uint32_t spread;
};
// Gives 388 a number of 3 or 4, 396 one of 4 or 5, 390 and 401 the number 1, and 397 the number 2.
constexpr ReadjustPotNumber kHardPotNumbers[] = {{388, 3, 2}, {390, 1, 0}, {401, 1, 0}, {396, 4, 2}, {397, 2, 0}};
// Used for pot kinds without a row, numbered 3 to 5. Its kind 0 is a filler that is not read.
constexpr ReadjustPotNumber kHardOtherPots{0, 3, 3};

// Acts on staffs and pots only. Kind 371 is the one staff that gets 0 instead of a drawn charge.
void SetHardNewNumber(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    if (game::IsStaffKind(kind)) {
        const std::int32_t charges =
            kind == kEmptyStaff ? 0 : kHardFewestCharges + game::ChooseWeightedIndex(kHardStaffWeights);
        game::SetItemNumber(item, charges);
        return;
    }
    if (!game::IsTsuboKind(kind)) return;
    ReadjustPotNumber row = kHardOtherPots;
    for (const ReadjustPotNumber& pot : kHardPotNumbers) {
        if (pot.kind == kind) row = pot;
    }
    game::SetItemNumber(item, ReadjustDrawnNumber(row.first, row.spread));
}

struct ReadjustUseCap {
    std::uint16_t kind;
    std::uint16_t most;
};
// Highest durability left to each bracelet kind; a kind without a row is not capped.
constexpr ReadjustUseCap kHardBraceletUses[] = {{89, 4}, {99, 4}, {103, 4}, {106, 4},
                                                {91, 1}, {93, 1}, {105, 8}};
constexpr std::int32_t kHardArmsMost = 10;
constexpr std::int32_t kHardPotTotalMost = 8;

// Returns whether something was lowered, which the caller turns into a write. The limits only pull
// values down: a weapon at 14 comes to 10, one at 7 stays.
bool CapHardItem(game::ObjView item) {
    const std::uint16_t kind = item[ItemRecord::kKind];
    for (const ReadjustUseCap& cap : kHardBraceletUses) {
        if (cap.kind == kind) return game::LowerItemDurability(item, cap.most);
    }
    if (game::IsWeaponKind(kind)) return game::LowerWeaponNumber(item, kHardArmsMost);
    if (game::IsShieldKind(kind)) return game::LowerShieldNumber(item, kHardArmsMost);
    if (game::IsTsuboKind(kind)) return game::LimitTsuboTotalSize(item, kHardPotTotalMost);
    return false;
}

// ObjConvertItemTagged8 changes nothing in these kinds; it only asks for the record to be written
// back when the item is new or changed.
constexpr std::uint16_t kTaggedWrittenKinds[] = {357, 360, 361, 363, 376, 377, 566};

}  // namespace
}  // namespace readjustment_items

namespace ri = readjustment_items;

// Doubles a freshly drawn initial number for the item's kind, not the number the item has now.
void VeyraHackReadjustment::DoubleInitialNumber(ObjView item) {
    game::SetItemNumber(item, 2 * game::RandomInitialItemNumber(item[game::ItemRecord::kKind]));
}

// Picks the rules by dungeon type and returns what has to be written back. The item is changed in
// place, so a dropped mask would lose the change.
VeyraHackReadjustment::Mask VeyraHackReadjustment::ConvertItemOfDungeon(ObjView obj, ObjExtView ext,
                                                                         ItemRuleSet rules) {
    const std::uint8_t type = game::TheGameSnapshot().dungeonType;
    if (type == game::kDungeonChouhi) {
        Mask mask = 0;
        if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) mask = ri::ConvertNewChouhiItem(obj, ext, rules);
        // The check for any item comes second, so it sees a new item as already converted.
        return mask | ri::ConvertAnyChouhiItem(obj);
    }
    // Stays empty for a dungeon type without rules, and the test below then returns with the item
    // untouched.
    std::span<const ri::ReadjustItemRow> rows;
    if (type == game::kDungeonUraHakuja) rows = ri::kReadjustItemRows16;
    if (type == game::kDungeonHakuja) rows = ri::kReadjustItemRows15;
    if (type == game::kDungeonGinneko) rows = ri::kReadjustItemRows17;
    if (rows.empty() || !game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;

    const bool start80 = obj[game::ObjRecord::kPlaceState] == game::ItemRecord::kPlaceState80 && hack::IsFloorStart();
    // Must be filled before the rows run, since they may change the item. A start-80 item does not
    // count as fresh even with stamp copy 0.
    ri::ReadjustNewItem seen{.start80 = start80, .fresh = !start80 && obj[game::ItemRecord::kKindStampCopy] == 0};
    ri::ApplyReadjustKindRows(rows, obj, seen, rules);
    if (type != game::kDungeonGinneko) {
        const auto sprites = type == game::kDungeonUraHakuja ? ri::StoneSprites::kDraw : ri::StoneSprites::kLeave;
        return ri::ApplyReadjustTail(obj, ext, seen, sprites);
    }
    // Type 17 has no bracelet, curse or throwing-item steps; its items are identified at once
    // instead.
    game::SetIdentified(obj);
    // Read after the rows, so a staff kind that a row has just produced also gets its charges.
    const std::uint16_t kind = obj[game::ItemRecord::kKind];
    if (rules == ItemRuleSet::kReadjustment && game::IsStaffKind(kind) && kind != ri::kEmptyStaff) {
        // 5 to 7 charges. The Hard class sets its own staff numbers in ObjConvertItemReadjust.
        game::SetItemNumber(obj, ri::ReadjustDrawnNumber(5, 3));
    }
    return game::WriteBack::kWholeRecord | ri::RebuildFloorStone(obj, ext, ri::StoneSprites::kDraw);
}

VeyraHackReadjustment::Mask VeyraHackReadjustment::ObjConvertItem(ObjView obj, ObjExtView ext,
                                                                   GameAddress objAddress) {
    // The two masks are joined so that a write asked for by either pass is kept.
    return ConvertItemOfDungeon(obj, ext, ItemRuleSet::kReadjustment) | ObjConvertItemReadjust(obj, ext, objAddress);
}

VeyraHackReadjustment::Mask VeyraHackReadjustment::ObjConvertItemTagged8(ObjView obj, ObjExtView, GameAddress) {
    if (!game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) return 0;
    for (const std::uint16_t kind : ri::kTaggedWrittenKinds) {
        if (obj[game::ItemRecord::kKind] == kind) return game::WriteBack::kWholeRecord;
    }
    return 0;
}

VeyraHackReadjustment::Mask VeyraHackReadjustment::ObjConvertItemReadjust(ObjView obj, ObjExtView, GameAddress) {
    return ri::ApplyHeldAndRiceRules(obj, ri::kRiceBallOddsR);
}

VeyraHackReadjustment::Mask VeyraHackReadjustmentHard::ObjConvertItem(ObjView obj, ObjExtView ext,
                                                                       GameAddress objAddress) {
    return ConvertItemOfDungeon(obj, ext, ItemRuleSet::kHard) | ObjConvertItemReadjust(obj, ext, objAddress);
}

VeyraHackReadjustment::Mask VeyraHackReadjustmentHard::ObjConvertItemReadjust(ObjView obj, ObjExtView,
                                                                               GameAddress) {
    Mask mask = 0;
    // New staffs and pots get Hard's own numbers here, because ConvertItemOfDungeon leaves out the
    // numbers marked for Readjustment when called with kHard.
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        const std::uint16_t kind = obj[game::ItemRecord::kKind];
        if (game::IsStaffKind(kind) || game::IsTsuboKind(kind)) {
            ri::SetHardNewNumber(obj);
            mask |= game::WriteBack::kWholeRecord;
        }
    }
    mask |= ri::ApplyHeldAndRiceRules(obj, ri::kRiceBallOddsH);
    // Caps are applied only when the turn counter has changed, but then to old items too, so
    // values raised during play come down again. Running last, they also limit a number set
    // earlier in this call.
    if (hack::TurnCounterChanged() && ri::CapHardItem(obj)) mask |= game::WriteBack::kWholeRecord;
    return mask;
}

}  // namespace hacks
