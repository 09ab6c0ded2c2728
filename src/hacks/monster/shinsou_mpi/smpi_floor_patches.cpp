// The family's floor-start and new-turn patches: one table of steps by
// hook, variant and floor, written by one applier. A step is a row marked
// If followed by its ElseIf rows; the first of them whose variants and
// floors hold is written, the others are skipped. Floor 0 joins the first
// band unless a row names it.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

#include "game/data/dungeon_block_format.h"
#include "game/data/dungeon_edits.h"
#include "game/memory/patch_writers.h"
#include "game/patches/backpack_patches.h"
#include "game/patches/chr_patches.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/hero_status.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/monster/shinsou_mpi/shinsou_mpi.h"

namespace hacks {

namespace {

namespace smpi_patches {

using shinsou_mpi::SmpiVariant;
using Smpi = VeyraHackShinsouMPI;

// Apply picks rows by this value, so each override at the end has one enumerator: the first seven
// for the floor start, the last three for a new turn. The names enter this namespace through using
// enum, while Grade's names, such as Grade::kItem, are written in full.
enum class Hook : std::uint8_t {
    kVeyra,
    kTrap,
    kItem,
    kMap,
    kMonsterSetting,
    kMonsterAttack,
    kText,
    kNewTurnTrap,
    kNewTurnItem,
    kNewTurnMonsterAttack,
};

// The variants a row holds for, one bit each.
using Variants = std::uint8_t;
// The enumerator's value is the shift count, so it must stay below 8 for the bit to survive the
// cast to a byte.
constexpr Variants BitOf(SmpiVariant variant) { return static_cast<Variants>(1u << static_cast<unsigned>(variant)); }
constexpr Variants kNormal = BitOf(SmpiVariant::kNormal);
constexpr Variants kEasy = BitOf(SmpiVariant::kEasy);
// Holds both bits, so a Hard row also applies to 106F. A 106F row that differs must come before
// the Hard row of its step, since the first match wins.
constexpr Variants kHard = BitOf(SmpiVariant::kHard) | BitOf(SmpiVariant::k106F);
constexpr Variants k106F = BitOf(SmpiVariant::k106F);
constexpr Variants kMild = kNormal | kEasy;
constexpr Variants kEvery = kMild | kHard;

// Floor numbers first to last, both included.
struct Floors {
    // A pair with first above last holds no floor.
    std::uint16_t first;
    std::uint16_t last;
    constexpr bool Holds(std::uint16_t floor) const { return first <= floor && floor <= last; }
};
constexpr std::uint16_t kLastFloor = static_cast<std::uint16_t>(hack::kToLastFloor);
// As the last ElseIf of a step this is the plain else, reached when the earlier rows missed. In a
// step whose bands begin at floor 1 it also takes floor 0: SetFloorByte15AE gets 3 there.
constexpr Floors kEveryFloor{0, 0xFFFF};
// Starts at 0, which is what puts floor 0 in the first band.
constexpr Floors UpTo(std::uint16_t last) { return {0, last}; }
// Ends at kLastFloor, while kEveryFloor covers the whole 16-bit range.
constexpr Floors From(std::uint16_t first) { return {first, kLastFloor}; }
constexpr Floors On(std::uint16_t floor) { return {floor, floor}; }

// The family's floor grades that a row can write (slots 106, 108, 109).
enum class Grade : std::uint8_t { kNone, kItem, kMonster, kMonster2 };
// Asks the hack's virtual getters when the row is written, so the table can stay constant while
// the value follows variant and floor: Grade::kMonster2 on floor 70 is 20 for Normal, 15 for Easy
// and 30 for Hard.
std::uint8_t GradeOf(const Smpi& hack, Grade grade) {
    switch (grade) {
    case Grade::kItem: return hack.GetItemFloorValue();
    case Grade::kMonster: return hack.GetMonsterFloorValue();
    case Grade::kMonster2: return hack.GetMonsterFloorValue2();
    case Grade::kNone: break;
    }
    return 0;
}

// An argument: the number, or the grade when one is named.
struct Arg {
    // Ignored once a grade is named.
    int number = 0;
    Grade grade = Grade::kNone;
    constexpr Arg() = default;
    // Implicit: rows give plain numbers and grades.
    constexpr Arg(int n) : number(n) {}
    constexpr Arg(Grade g) : grade(g) {}
    int Of(const Smpi& hack) const { return grade == Grade::kNone ? number : GradeOf(hack, grade); }
};
// Given for the first two arguments of PatchItem77DE0, whose rows name a new value for the third
// alone.
constexpr Arg kKeep{game::KeepValue};

// What the trailing bytes of a byte row add: a draw of GetRandom mod
// `spread` (one per row), or a grade.
struct Addend {
    // Index of the first byte that gets the addend; bytes before it are written as listed. The
    // default of 255 lies past the end of every row here, so a row without an addend is written
    // unchanged.
    std::uint8_t from = 0xFF;
    // An exclusive bound: 6 adds 0 to 5, and 0 means no draw.
    std::uint32_t spread = 0;
    Grade grade = Grade::kNone;
};
// Drawn(3, 6) on {34, 164, 0, 10} leaves the first three bytes and writes 10 to 15 as the last.
constexpr Addend Drawn(std::uint8_t from, std::uint32_t spread) { return {from, spread, Grade::kNone}; }
constexpr Addend Graded(std::uint8_t from, Grade grade) { return {from, 0, grade}; }

// Bytes of the master block: one site with a run of bytes, or one byte at
// each site.
struct SiteBytes {
    // The rows that begin at 0x8868F use all seven.
    static constexpr std::size_t kMaxSites = 7;
    std::array<std::uint32_t, kMaxSites> sites{};
    // Tells used sites from the zeros that fill the array and also selects the mode: 1 writes the
    // whole run at that site, more write one byte to each.
    std::size_t siteCount = 0;
    game::FixedBytes bytes;
    Addend addend{};
};
// at() checks the bounds, and as kRows is constexpr, an eighth site there is a compile error. The
// number of bytes is not compared with the sites, so a row with several sites must give exactly
// one byte for each.
constexpr SiteBytes Bytes(std::initializer_list<std::uint32_t> sites, game::FixedBytes bytes, Addend addend = {}) {
    SiteBytes row{{}, 0, bytes, addend};
    for (const std::uint32_t site : sites) row.sites.at(row.siteCount++) = site;
    return row;
}

struct Call0 {
    void (*patch)();
};
// The argument is resolved against the hack just before the call, so a row may give a number or a
// grade.
struct Call1 {
    void (*patch)(int);
    Arg a;
};
struct Call3 {
    void (*patch)(int, int, int);
    std::array<Arg, 3> args;
};

// A draw of one item kind of the list, written by the patch.
struct KindDraw {
    static constexpr std::size_t kMaxKinds = 8;
    void (*patch)(const Data::Array<int>&);
    std::array<int, kMaxKinds> kinds{};
    std::size_t count = 0;
};
// Repeats are kept, because the list goes to the patch entry by entry: {362, 377, 377, 377} has
// one 362 among four entries. A ninth entry in kRows would not compile.
constexpr KindDraw Kinds(void (*patch)(const Data::Array<int>&), std::initializer_list<int> kinds) {
    KindDraw row{patch, {}, 0};
    for (const int kind : kinds) row.kinds.at(row.count++) = kind;
    return row;
}

// Word rows of the dungeon state and of the current block's sections.
enum class WordsTarget : std::uint8_t { kState350, kState440, kSection4Rows, kSection3Rows, kSection1Weights };
using RowWords = std::array<std::uint16_t, 17>;
// The row width less 2 of sections 3 and 4.
constexpr std::uint16_t kSectionRowWidth = 32;
// One row shape serves all five targets, and each reads only the front of it: 8 words for
// kState350, 2 for kState440, 15 for kSection1Weights and all 17 for sections 3 and 4.
struct Words {
    WordsTarget target;
    RowWords words{};
};
// Words not listed are 0, not K, so a list must name each word its target reads; a shorter
// State350 list would write zeros where the game's words were meant to stay.
constexpr Words WordsOf(WordsTarget target, std::initializer_list<std::uint16_t> words) {
    Words row{target, {}};
    std::size_t i = 0;
    for (const std::uint16_t word : words) row.words.at(i++) = word;
    return row;
}
// K keeps the game's word.
constexpr std::uint16_t K = game::kKeepRowWord;
constexpr Words State350(std::initializer_list<std::uint16_t> words) { return WordsOf(WordsTarget::kState350, words); }

struct RestoreSection3 {
    game::RowSource source;
};

// A text of a fixed size at a master-block site, padded with blanks, without its NUL.
struct Text {
    std::uint32_t site;
    // The row keeps only the pointer, so the text needs static storage, as the constants below
    // have.
    const char* text;
    // Length written, in bytes; a shorter text is padded up to it and a longer one would be cut.
    std::size_t size;
};

// 0A 00 value 0B at the current block's section 9 + offset.
struct Section9Entry {
    std::uint16_t offset;
    std::uint8_t value;
};

using Action = std::variant<SiteBytes, Call0, Call1, Call3, KindDraw, Words, RestoreSection3, Text, Section9Entry>;

enum class Branch : std::uint8_t { kIf, kElseIf };
struct Row {
    Hook hook;
    Branch branch;
    Variants variants;
    Floors floors;
    Action action;
};
// Opens a step. Rows that are to be written independently of each other each need an If.
constexpr Row If(Hook hook, Variants variants, Floors floors, Action action) {
    return {hook, Branch::kIf, variants, floors, action};
}
// Belongs to the nearest If above it with the same hook, so moving that If away would attach this
// row to another step.
constexpr Row ElseIf(Hook hook, Variants variants, Floors floors, Action action) {
    return {hook, Branch::kElseIf, variants, floors, action};
}

// Services of other signatures, as rows call them.
constexpr std::array<std::uint16_t, 3> kFamilyTrapKinds{17, 32, 18};
// Gives the shared body the argument-free signature that Call0 needs.
void SetFamilyTrapsField10() { SetTrapsField10To100(kFamilyTrapKinds); }
// Call1 passes an int, so this and the next two functions narrow it to 16 bits; the largest number
// the table gives them is 17.
void SetBackpackEntryOff(int weaponKind) { game::SetBackpackEntryOff(static_cast<std::uint16_t>(weaponKind), true); }
void SetFloorByte15C2(int n) { game::SetFloorByte15C2(static_cast<std::uint16_t>(n)); }
void SetFloorByte15AE(int n) { game::SetFloorByte15AE(static_cast<std::uint16_t>(n)); }

// --- The rows ---------------------------------------------------------------

constexpr std::uint16_t kBackpackWeaponKind = 15;

constexpr RowWords kSection4Row{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 3, 0, 2, 2, 0};
// Words 0 and 11 keep the values of the ordinary row; the rest are 0.
constexpr RowWords kSection4SpecialRow{6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 16, 0, 0, 0, 0, 0};
// Differs from kSection4Row in word 12 alone, which is 0 instead of 3.
constexpr RowWords kSection4DeepRow{6, 3, 1, 4, 4, 1, 2, 2, 6, 4, 2, 16, 0, 0, 2, 2, 0};
constexpr RowWords kSection3Row{200, 4, 4, 4, 10, 10, 10, 10, 3, 0, 3, 3, 3, 4, 10, 4, 4};
constexpr RowWords kSection3DeepRow{200, 0, 0, 0, 10, 10, 10, 10, 3, 1, 0, 0, 0, 0, 5, 4, 2};
constexpr Words Section4(const RowWords& row) { return {WordsTarget::kSection4Rows, row}; }
constexpr Words Section3(const RowWords& row) { return {WordsTarget::kSection3Rows, row}; }

// The ranking text of the run's end (33 bytes, no NUL).
constexpr std::size_t kRankingTextSize = 33;
// Eleven one-byte and four two-byte characters make 19 bytes, so 14 blanks follow when it is
// written.
constexpr char kClearText[] = "SMPIH 106F クリア！";
// Written on the floors below 106, so the clear text does not stand there. Sixteen wide characters
// and one blank give 33 bytes only where a wide character takes two, as in Shift-JIS; with UTF-8
// literals the assertion below stops the build.
constexpr char kRankingPristineText[] = "持ち帰りの巻物をよんで 戻ってきた";
static_assert(sizeof(kRankingPristineText) - 1 == kRankingTextSize);
// Makes sure that the resize in Write pads this text and never cuts it.
static_assert(sizeof(kClearText) - 1 <= kRankingTextSize);

constexpr std::uint16_t kSection9ClearOffset = 30;
// 24 is 18 in hex, so the entry written at offset 30 is 0A 00 18 0B.
constexpr std::uint8_t kSection9ClearValue = 24;

using enum Hook;

// Within a step the order decides, so narrow ranges come before wide ones. Hard on floor 40 misses
// the UpTo(33) row of the 0x8AC3A step, writes 50 from the {34, 66} row and skips the kEveryFloor
// row. A step may also match nothing: PatchMultiSite2BE71 has no row for Easy and is not called
// there. What a new-turn row writes is undone only by another row for the same sites, which is why
// the 0x7B818 step has an ElseIf for the other floors.
constexpr Row kRows[] = {
    // --- Cds1Veyra
    If(kVeyra, kNormal, kEveryFloor, Call1{game::PatchGameSeqC72D4, 600}),
    ElseIf(kVeyra, kEasy, kEveryFloor, Call1{game::PatchGameSeqC72D4, 650}),
    ElseIf(kVeyra, kHard, kEveryFloor, Call1{game::PatchGameSeqC72D4, 350}),
    If(kVeyra, kMild, kEveryFloor, Call1{game::PatchChr2BBC1, 30}),
    ElseIf(kVeyra, kHard, kEveryFloor, Call1{game::PatchChr2BBC1, 20}),
    If(kVeyra, kNormal, kEveryFloor, Call1{game::PatchMultiSite2BE71, 100000}),
    ElseIf(kVeyra, kHard, kEveryFloor, Call1{game::PatchMultiSite2BE71, 50000}),

    // --- Cds1Trap
    If(kTrap, kEvery, kEveryFloor, Call0{SetFamilyTrapsField10}),
    If(kTrap, kHard, UpTo(33), Bytes({0x8AC3A, 0x8E32E}, {30, 30})),
    ElseIf(kTrap, kHard, {34, 66}, Bytes({0x8AC3A, 0x8E32E}, {50, 50})),
    ElseIf(kTrap, kHard, kEveryFloor, Bytes({0x8AC3A, 0x8E32E}, {100, 100})),
    // What Cds3Trap changes, back to the game's.
    If(kTrap, kHard, kEveryFloor, Bytes({0x8BD61, 0x8BD74, 0x8BD77, 0x8BD78}, {34, 164, 176, 1})),
    If(kTrap, kHard, kEveryFloor, Bytes({0x8BF03, 0x8BF16, 0x8BEFC}, {30, 159, 5})),
    If(kTrap, kHard, kEveryFloor, Bytes({0x8CEBD}, {10})),

    // --- Cds1Item
    If(kItem, kMild, kEveryFloor, Call3{game::PatchItem77DE0, {kKeep, kKeep, 255}}),
    ElseIf(kItem, kHard, kEveryFloor, Call3{game::PatchItem77DE0, {kKeep, kKeep, 100}}),
    If(kItem, kEvery, kEveryFloor, Bytes({0x77C2F}, {0}, Graded(0, Grade::kItem))),
    If(kItem, kHard, UpTo(50), Bytes({0x77C8D, 0x77CA4, 0x77CA8}, {25, 154, 10})),
    ElseIf(kItem, kHard, kEveryFloor, Bytes({0x77C8D, 0x77CA4, 0x77CA8}, {25, 154, 255})),
    If(kItem, kHard, UpTo(50), Bytes({0x881D5, 0x881D9}, {154, 20})),
    ElseIf(kItem, kHard, kEveryFloor, Bytes({0x881D5, 0x881D9}, {154, 255})),
    If(kItem, kHard, UpTo(50), Bytes({0x84203, 0x84207}, {154, 20})),
    ElseIf(kItem, kHard, kEveryFloor, Bytes({0x84203, 0x84207}, {154, 255})),
    If(kItem, kMild, kEveryFloor, Bytes({0x7A5DA, 0x7A65F, 0x7A662, 0x7A663}, {65, 66, 0, 20})),
    ElseIf(kItem, kHard, kEveryFloor, Bytes({0x7A5DA, 0x7A65F, 0x7A662, 0x7A663}, {65, 66, 0, 10})),
    If(kItem, kNormal, UpTo(93), Bytes({0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9},
                                       {83, 84, 0, 84, 0, 66, 25})),
    ElseIf(kItem, kNormal, kEveryFloor, Bytes({0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9},
                                              {83, 84, 0, 84, 0, 66, 50})),
    ElseIf(kItem, kEasy, UpTo(93), Bytes({0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9},
                                         {83, 84, 0, 84, 0, 66, 10})),
    ElseIf(kItem, kEasy, kEveryFloor, Bytes({0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9},
                                            {83, 84, 0, 84, 0, 66, 25})),
    ElseIf(kItem, kHard, UpTo(93), Bytes({0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9},
                                         {83, 84, 0, 84, 0, 66, 50})),
    ElseIf(kItem, kHard, kEveryFloor, Bytes({0x8868F, 0x886C5, 0x886C9, 0x886D0, 0x886D4, 0x886E5, 0x886E9},
                                            {83, 84, 0, 84, 0, 66, 255})),
    If(kItem, kEvery, kEveryFloor, Call1{SetBackpackEntryOff, kBackpackWeaponKind}),

    // --- Cds1Map: the dungeon state's map words, K keeps the game's.
    If(kMap, kNormal, UpTo(1), State350({K, K, 4, 4, K, K, 2, 3})),
    ElseIf(kMap, kNormal, On(2), State350({K, K, 4, 4, K, K, 3, 3})),
    ElseIf(kMap, kNormal, On(3), State350({K, K, 4, 4, K, K, 4, 3})),
    ElseIf(kMap, kNormal, {4, 5}, State350({K, K, 4, 4, K, K, 5, 3})),
    ElseIf(kMap, kNormal, {6, 8}, State350({K, K, 4, 4, K, K, 6, 3})),
    ElseIf(kMap, kNormal, {9, 16}, State350({K, K, 3, 4, K, K, K, K})),
    ElseIf(kMap, kNormal, kEveryFloor, State350({K, K, 3, 3, K, K, K, K})),
    ElseIf(kMap, kEasy, UpTo(1), State350({K, K, 5, 3, K, K, 2, 3})),
    ElseIf(kMap, kEasy, On(2), State350({K, K, 5, 3, K, K, 3, 3})),
    ElseIf(kMap, kEasy, On(3), State350({K, K, 5, 3, K, K, 4, 3})),
    ElseIf(kMap, kEasy, {4, 5}, State350({K, K, 5, 3, K, K, 5, 3})),
    ElseIf(kMap, kEasy, {6, 8}, State350({K, K, 5, 3, K, K, 6, 3})),
    ElseIf(kMap, kEasy, {9, 11}, State350({K, K, 4, 3, K, K, 6, 3})),
    ElseIf(kMap, kEasy, {12, 16}, State350({K, K, 4, 3, K, K, 5, 5})),
    ElseIf(kMap, kEasy, {17, 20}, State350({K, K, 3, 3, K, K, 5, 5})),
    ElseIf(kMap, kEasy, {21, 30}, State350({K, K, 3, 3, K, K, 6, 5})),
    ElseIf(kMap, kEasy, {31, 40}, State350({K, K, 3, 3, K, K, 7, 5})),
    ElseIf(kMap, kEasy, {41, 50}, State350({K, K, 3, 3, K, K, 8, 5})),
    ElseIf(kMap, kEasy, kEveryFloor, State350({K, K, 3, 3, K, K, 10, 11})),
    ElseIf(kMap, kHard, UpTo(1), State350({K, K, 4, 3, 8, 5, 2, 4})),
    ElseIf(kMap, kHard, On(2), State350({K, K, 4, 3, 8, 5, 3, 4})),
    ElseIf(kMap, kHard, On(3), State350({K, K, 4, 3, 8, 5, 4, 4})),
    ElseIf(kMap, kHard, {4, 5}, State350({K, K, 4, 3, 8, 5, 5, 4})),
    ElseIf(kMap, kHard, {6, 8}, State350({K, K, 4, 3, 8, 5, 6, 4})),
    ElseIf(kMap, kHard, On(9), State350({K, K, 3, 4, 8, 5, 7, 8})),
    ElseIf(kMap, kHard, {10, 16}, State350({K, K, 3, 4, 9, 5, 8, 10})),
    ElseIf(kMap, kHard, {17, 19}, State350({K, K, 3, 3, 9, 5, 8, 10})),
    ElseIf(kMap, kHard, {20, 29}, State350({K, K, 3, 3, 10, 5, 8, 10})),
    ElseIf(kMap, kHard, {30, 40}, State350({K, K, 3, 3, 8, 9, 8, 10})),
    ElseIf(kMap, kHard, {41, 50}, State350({K, K, 3, 3, 8, 9, 10, 12})),
    ElseIf(kMap, kHard, {51, 52}, State350({K, K, 3, 3, 14, 8, 10, 12})),
    ElseIf(kMap, kHard, {53, 93}, State350({K, K, 3, 3, 14, 8, 15, 11})),
    ElseIf(kMap, kHard, kEveryFloor, State350({15, 1, 5, 3, 16, 8, 20, 11})),
    // Below floor 94 both words keep the game's.
    If(kMap, kHard, From(94), WordsOf(WordsTarget::kState440, {K, 1})),
    // Section 4, then section 3, on the special floors (47; Easy 47-49).
    If(kMap, kEvery, On(47), Section4(kSection4SpecialRow)),
    ElseIf(kMap, kEasy, {48, 49}, Section4(kSection4SpecialRow)),
    ElseIf(kMap, kHard, From(94), Section4(kSection4DeepRow)),
    ElseIf(kMap, kEvery, kEveryFloor, Section4(kSection4Row)),
    If(kMap, kEvery, {1, 8}, Section3(kSection3Row)),
    ElseIf(kMap, kHard, From(94), Section3(kSection3DeepRow)),
    ElseIf(kMap, kEvery, On(47), RestoreSection3{game::RowSource::kDefault}),
    ElseIf(kMap, kEasy, {48, 49}, RestoreSection3{game::RowSource::kDefault}),
    ElseIf(kMap, kEvery, kEveryFloor, RestoreSection3{game::RowSource::kFloorsOwn}),
    If(kMap, kHard, UpTo(93),
       WordsOf(WordsTarget::kSection1Weights, {15, 15, 5, 5, 6, 20, 50, 50, 0, 30, 20, 0, 20, 0, 0})),
    ElseIf(kMap, kHard, kEveryFloor,
           WordsOf(WordsTarget::kSection1Weights, {1, 1, 1, 2, 1, 1, 2, 1, 0, 2, 1, 0, 10, 0, 0})),

    // --- Cds1MonsterSetting (none of 15C2 on floor 0)
    If(kMonsterSetting, kEvery, {1, 24}, Call1{SetFloorByte15C2, 1}),
    ElseIf(kMonsterSetting, kEvery, {25, 35}, Call1{SetFloorByte15C2, 10}),
    ElseIf(kMonsterSetting, kEvery, {36, 70}, Call1{SetFloorByte15C2, 15}),
    ElseIf(kMonsterSetting, kEvery, {71, kLastFloor}, Call1{SetFloorByte15C2, 17}),
    If(kMonsterSetting, kEvery, {1, 33}, Call1{SetFloorByte15AE, 1}),
    ElseIf(kMonsterSetting, kEvery, {34, 66}, Call1{SetFloorByte15AE, 2}),
    ElseIf(kMonsterSetting, kEvery, kEveryFloor, Call1{SetFloorByte15AE, 3}),

    // --- Cds1MonsterAttack
    If(kMonsterAttack, kEvery, UpTo(65), Bytes({0x164CB, 0x164CC}, {2, 54})),
    ElseIf(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x164CB, 0x164CC}, {2, 127})),
    If(kMonsterAttack, kEvery, UpTo(65), Bytes({0x1CEBB, 0x1CEC0}, {2, 1})),
    ElseIf(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x1CEBB, 0x1CEC0}, {0, 0})),
    If(kMonsterAttack, kEvery, UpTo(65), Bytes({0x1CECA}, {4})),
    ElseIf(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x1CECA}, {8})),
    If(kMonsterAttack, kEvery, UpTo(65), Bytes({0x1C965}, {26})),
    ElseIf(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x1C965}, {0})),
    If(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x37090}, {0})),
    If(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x3714B}, {0})),
    If(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x26963, 0x26957}, {10, 10})),
    If(kMonsterAttack, kEvery, UpTo(62), Call3{game::PatchChr26199, {5, 10, 15}}),
    ElseIf(kMonsterAttack, kEvery, {63, 70}, Call3{game::PatchChr26199, {5, 10, 20}}),
    ElseIf(kMonsterAttack, kEvery, kEveryFloor, Call3{game::PatchChr26199, {5, 10, 30}}),
    If(kMonsterAttack, kEvery, kEveryFloor, Call3{game::PatchChr2619E, {5, 10, 20}}),
    If(kMonsterAttack, kEvery, kEveryFloor, Bytes({0x2E206}, {112, 2, 0, 105})),
    If(kMonsterAttack, kEvery, kEveryFloor, Call1{game::PatchChr3AB95, 70}),
    If(kMonsterAttack, kEvery, kEveryFloor, Call1{game::PatchChr3AB99, Grade::kMonster}),
    If(kMonsterAttack, kEvery, kEveryFloor,
       Call3{game::PatchChr39AD2, {Grade::kMonster2, Grade::kMonster2, Grade::kMonster2}}),

    // --- Cds1Text: 106F's goal on floor 106.
    If(kText, k106F, kEveryFloor, Bytes({0xDF6A}, {106})),
    // Variable 0xB005 set to 216, then no-ops to the end of the range.
    If(kText, k106F, kEveryFloor,
       Bytes({0x1931E}, {0x1F, 0xB0, 0x05, 0x01, 0x00, 0xD8, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06,
                         0x06, 0x06})),
    If(kText, k106F, {106, kLastFloor}, Text{0xA4AFD, kClearText, kRankingTextSize}),
    ElseIf(kText, k106F, kEveryFloor, Text{0xA4AFD, kRankingPristineText, kRankingTextSize}),
    If(kText, k106F, kEveryFloor, Section9Entry{kSection9ClearOffset, kSection9ClearValue}),

    // --- Cds3Trap: new trap values every turn on the deep floors.
    If(kNewTurnTrap, kHard, {67, kLastFloor}, Bytes({0x8BD61, 0x8BD74, 0x8BD77, 0x8BD78}, {34, 164, 0, 10}, Drawn(3, 6))),
    If(kNewTurnTrap, kHard, {67, kLastFloor}, Bytes({0x8BF03, 0x8BF16, 0x8BEFC}, {30, 159, 5}, Drawn(2, 6))),
    If(kNewTurnTrap, kHard, {67, kLastFloor}, Bytes({0x8CEBD}, {10}, Drawn(0, 6))),

    // --- Cds3Item: both sites take one draw of 1-50.
    If(kNewTurnItem, kEvery, kEveryFloor, Bytes({0x843F5, 0x84514}, {1, 1}, Drawn(0, 50))),
    If(kNewTurnItem, kHard, {67, kLastFloor}, Bytes({0x7B818, 0x7B8BA, 0x7B8BD, 0x7B8BE}, {30, 159, 0, 5}, Drawn(3, 6))),
    ElseIf(kNewTurnItem, kHard, kEveryFloor, Bytes({0x7B818, 0x7B8BA, 0x7B8BD, 0x7B8BE}, {30, 159, 176, 1})),

    // --- Cds3MonsterAttack
    If(kNewTurnMonsterAttack, kEvery, {1, 81}, Kinds(game::PatchChr27551Level3, {369, 381, 380, 361})),
    ElseIf(kNewTurnMonsterAttack, kEvery, {82, 93}, Kinds(game::PatchChr27551Level3, {374, 373, 383, 361})),
    ElseIf(kNewTurnMonsterAttack, kEvery, kEveryFloor, Kinds(game::PatchChr27551Level3, {370, 385, 382, 361})),
    If(kNewTurnMonsterAttack, kEvery, {1, 81}, Kinds(game::PatchChr27ACALevel3, {377})),
    ElseIf(kNewTurnMonsterAttack, kEvery, {82, 93},
           Kinds(game::PatchChr27ACALevel3, {362, 377, 377, 377, 377, 377, 377, 377})),
    ElseIf(kNewTurnMonsterAttack, kEvery, kEveryFloor, Kinds(game::PatchChr27ACALevel3, {362, 377, 377, 377})),
};

// --- The applier ------------------------------------------------------------

void WriteSiteBytes(const SiteBytes& row, const Smpi& hack) {
    // One value serves the whole row, so 0x843F5 and 0x84514 get the same number: with a draw of 7
    // both become 8.
    std::uint32_t added = 0;
    // Rows without a spread skip the call, so they use up no random number and never ask for one
    // below 0.
    if (row.addend.spread != 0) added = game::GetRandomBelow(row.addend.spread);
    // Replaces a draw rather than adding to it; a row built with Drawn or Graded sets just one of
    // the two.
    if (row.addend.grade != Grade::kNone) added = GradeOf(hack, row.addend.grade);
    Data::Array<std::uint8_t> bytes(static_cast<std::uint32_t>(row.bytes.size()));
    for (std::size_t i = 0; i < row.bytes.size(); ++i) {
        // The sum is cut to a byte, so the listed byte plus the largest addend has to stay within
        // 255. At 0x77C2F, 0 plus Hard's item grade on floor 94 writes 50.
        bytes[i] = static_cast<std::uint8_t>(row.bytes[i] + (i >= row.addend.from ? added : 0));
    }
    // A single site takes the bytes as one consecutive run, like the 17 bytes at 0x1931E; a row of
    // one byte goes the same way.
    if (row.siteCount == 1) {
        game::WriteGameByteList(game::DataOffsets{row.sites[0]}, bytes);
        return;
    }
    // Byte i belongs to site i: {25, 154, 10} puts 25 at 0x77C8D, 154 at 0x77CA4 and 10 at
    // 0x77CA8.
    for (std::size_t i = 0; i < row.siteCount; ++i) {
        game::WriteGameByteList(game::DataOffsets{row.sites[i]}, {bytes[i]});
    }
}

void WriteWords(const Words& row) {
    switch (row.target) {
    case WordsTarget::kState350: {
        // This target takes eight words, so the other nine of the row are left behind.
        std::array<std::uint16_t, 8> words{};
        std::copy_n(row.words.begin(), words.size(), words.begin());
        game::WriteDungeonStateWords350(words);
        break;
    }
    // The table's {K, 1} keeps the first word and sets the second to 1.
    case WordsTarget::kState440: game::WriteDungeonStateWords440({row.words[0], row.words[1]}); break;
    case WordsTarget::kSection4Rows:
        // The 17 words are 34 bytes, and the width is given less 2, hence 32.
        game::FillSectionRows(game::kSection4, game::RowCountIndex::kSection4, kSectionRowWidth, row.words);
        break;
    case WordsTarget::kSection3Rows:
        game::FillSectionRows(game::kSection3, game::RowCountIndex::kSection3, kSectionRowWidth, row.words);
        break;
    case WordsTarget::kSection1Weights:
        // The fixed-extent span views the first 15 words of the row without copying them; words 15
        // and 16 are not used.
        game::SetSection1WeightRows(std::span<const std::uint16_t, 15>(row.words.data(), 15));
        break;
    }
}

void Write(const Action& action, const Smpi& hack) {
    // The branches use if constexpr because the lambda is compiled once for each row type, and
    // members such as patch or site do not exist in all of them; a plain if would not compile.
    std::visit(
        [&hack](const auto& row) {
            using T = std::decay_t<decltype(row)>;
            if constexpr (std::is_same_v<T, SiteBytes>) {
                WriteSiteBytes(row, hack);
            } else if constexpr (std::is_same_v<T, Call0>) {
                row.patch();
            } else if constexpr (std::is_same_v<T, Call1>) {
                row.patch(row.a.Of(hack));
            } else if constexpr (std::is_same_v<T, Call3>) {
                // Each argument is resolved on its own: for Normal on floor 70, PatchChr39AD2 gets
                // 20, 20, 20.
                row.patch(row.args[0].Of(hack), row.args[1].Of(hack), row.args[2].Of(hack));
            } else if constexpr (std::is_same_v<T, KindDraw>) {
                // Sized to the used entries, so the zeros that fill the fixed array do not reach
                // the patch as kinds.
                Data::Array<int> kinds(static_cast<std::uint32_t>(row.count));
                std::copy_n(row.kinds.begin(), row.count, kinds.begin());
                row.patch(kinds);
            } else if constexpr (std::is_same_v<T, Words>) {
                WriteWords(row);
            } else if constexpr (std::is_same_v<T, RestoreSection3>) {
                game::RestoreSection3Rows(row.source);
            } else if constexpr (std::is_same_v<T, Text>) {
                std::string text(row.text);
                // The blanks cover whatever a longer text left at the site; without them the clear
                // text would run on into the tail of the ranking text.
                text.resize(row.size, ' ');
                // The NUL is left out so that the write ends with the last of the row's bytes and
                // does not reach the one after.
                game::WriteGameStrings(game::DataOffsets{row.site}, {text}, game::NulByte::kOmit);
            } else {
                // A type added to Action without a branch of its own stops the build here instead
                // of being taken for a Section9Entry.
                static_assert(std::is_same_v<T, Section9Entry>);
                game::WriteSection9Entry(row.offset, row.value);
            }
        },
        action);
}

// Walks the whole table once and writes at most one row per step. For Hard on floor 95 the map
// hook writes five rows: the last of Hard's State350 rows, the kState440 words, kSection4DeepRow,
// kSection3DeepRow and the second row of section 1 weights.
void Apply(Hook hook, const Smpi& hack) {
    // For 106F this is the k106F bit, which matches the rows marked kHard as well as those marked
    // k106F.
    const Variants variant = BitOf(hack.Variant());
    const std::uint16_t floor = game::TheGameSnapshot().floorIndex;
    bool stepDone = false;
    for (const Row& row : kRows) {
        // Comes before the branch test so that an If of another hook cannot reopen a step of this
        // one.
        if (row.hook != hook) continue;
        // An If opens a new step even when its own variants or floors miss, which gives its ElseIf
        // rows their turn.
        if (row.branch == Branch::kIf) stepDone = false;
        if (stepDone || (row.variants & variant) == 0 || !row.floors.Holds(floor)) continue;
        // Set only on a match; the rest of the step is then passed over until the next If of this
        // hook.
        stepDone = true;
        Write(row.action, hack);
    }
}

}  // namespace smpi_patches

}  // namespace

// Easy, Hard and 106F inherit this and the nine forwards below without overriding them; passing
// *this lets Apply read the variant and the grades of the actual object.
void VeyraHackShinsouMPI::Cds1Veyra() { smpi_patches::Apply(smpi_patches::Hook::kVeyra, *this); }
// For Hard and 106F this also puts the bytes that Cds3Trap drew on an earlier floor back to their
// listed values, on every floor and not just from 67.
void VeyraHackShinsouMPI::Cds1Trap() { smpi_patches::Apply(smpi_patches::Hook::kTrap, *this); }
void VeyraHackShinsouMPI::Cds1Item() { smpi_patches::Apply(smpi_patches::Hook::kItem, *this); }
void VeyraHackShinsouMPI::Cds1Map() { smpi_patches::Apply(smpi_patches::Hook::kMap, *this); }
void VeyraHackShinsouMPI::Cds1MonsterSetting() { smpi_patches::Apply(smpi_patches::Hook::kMonsterSetting, *this); }
void VeyraHackShinsouMPI::Cds1MonsterAttack() { smpi_patches::Apply(smpi_patches::Hook::kMonsterAttack, *this); }
// All kText rows are for 106F, so the other variants write nothing here.
void VeyraHackShinsouMPI::Cds1Text() { smpi_patches::Apply(smpi_patches::Hook::kText, *this); }
// Writes only for Hard and 106F from floor 67, where each of the three steps makes its own draw;
// elsewhere no row matches and no random number is taken.
void VeyraHackShinsouMPI::Cds3Trap() { smpi_patches::Apply(smpi_patches::Hook::kNewTurnTrap, *this); }
// Takes one draw on every call and, for Hard and 106F from floor 67, a second one for the 0x7B818
// sites.
void VeyraHackShinsouMPI::Cds3Item() { smpi_patches::Apply(smpi_patches::Hook::kNewTurnItem, *this); }
// Both steps end in a kEveryFloor row for every variant, so each call hands exactly one list to
// each of the two patches.
void VeyraHackShinsouMPI::Cds3MonsterAttack() {
    smpi_patches::Apply(smpi_patches::Hook::kNewTurnMonsterAttack, *this);
}

}  // namespace hacks
