// ErekiCooperation's floor-start patches of the game's master data block
// (techniques, items, layout, circuits, monster attacks, texts) and the
// hero's techniques at the start of an adventure.

#include <array>
#include <cstdint>
#include <span>
#include <variant>

#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/memory/patch_writers.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/item_text_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/fixed_records.h"
#include "game/records/item_definition.h"
#include "game/records/obj_table.h"
#include "game/snapshot/game_snapshot.h"
#include "hacks/ereki/ereki_cooperation.h"

namespace hacks {

namespace ereki_patches {

using game::DataOffset;

// One write of the block: bytes at an offset, a run of script no-ops, or a
// text of its site's length.
using DataWrite = std::variant<game::FixedBytesSite, game::NopRange, game::SiteText>;

// Wraps one value as a one-byte FixedBytesSite, which converts to the variant on return, so a
// table row can stay a single short call.
constexpr DataWrite Byte(std::uint32_t offset, std::uint8_t value) {
    return game::FixedBytesSite{DataOffset{offset}, {value}};
}
constexpr DataWrite Nops(std::uint32_t offset, std::uint32_t count) {
    return game::NopRange{DataOffset{offset}, count};
}
// Being consteval, it builds the site during compilation, so no text site in these tables is
// assembled at run time. The length counts encoded bytes, two for a full-width character and one
// for an ASCII one: "応援" is 4, and "%sを 怒らせた！" is 2 + 2 + 1 + 10 = 15.
consteval DataWrite Text(std::uint32_t offset, std::uint32_t length, std::string_view text) {
    return game::SiteText(offset, length, text);
}

// Has one overload per alternative of DataWrite, and std::visit picks the matching one. A new
// alternative without an overload here does not compile. Each overload hands its site on as a span
// of one element, and the two that take a switch pass kOn, so these tables have no way to undo a
// write.
struct DataWriteApplier {
    void operator()(const game::FixedBytesSite& site) const { game::ApplySwitch({&site, 1}, game::Switch::kOn); }
    void operator()(const game::NopRange& range) const { game::ApplyFill({&range, 1}, game::Switch::kOn); }
    void operator()(const game::SiteText& text) const { game::WriteSiteTexts({&text, 1}); }
};
// Applies the rows in table order, so if two rows ever covered the same bytes, the later one would
// win.
void ApplyDataWrites(std::span<const DataWrite> writes) {
    for (const DataWrite& write : writes) std::visit(DataWriteApplier{}, write);
}

// Whether the hero knows the technique from the start of an adventure.
enum class HigiAtStart : std::uint8_t { kGiven, kNotGiven };
// Serves two methods: Cds1Higi writes field4 for all rows, while ChangeHigi reads start to decide
// which flags to set. A row written with two values counts as kGiven.
struct HigiRow {
    std::uint16_t id;
    std::uint16_t field4;
    HigiAtStart start = HigiAtStart::kGiven;
};
// Rows 331 and 316 get their field4 like the rest, but the hero does not start with them. The ids
// all lie above kFirstFlaggedHigi, so a row marked kNotGiven loses its flag in ChangeHigi's
// clearing loop and stays without it.
constexpr HigiRow kHigiRows[] = {
    {312, 5}, {275, 2}, {264, 1}, {283, 2}, {292, 3}, {296, 3}, {294, 2},
    {295, 8}, {319, 10}, {331, 5, HigiAtStart::kNotGiven}, {316, 7, HigiAtStart::kNotGiven}, {271, 2}, {272, 4},
};
constexpr std::uint16_t kFirstFlaggedHigi = 256;

constexpr DataWrite kHigiWrites[] = {
    Byte(0x36B4D, 80), Byte(0x36B50, 0), Byte(0x36B51, 50),
    Text(0x69539, 114,
         "正面の相手を、魔方陣の力で\nファイト状態にする。\n"
         "　　　　　　　　　　　　　　\n　　　　　　　　　　　　　　\n　　　　"),
    Text(0x6952D, 4, "応援"), Text(0x69532, 6, "ａｉｄ"),
    Byte(0xB80E7, 86), Byte(0xB80EB, 50),
    Text(0xB8103, 15, "%sを 怒らせた！"),
    Text(0x694A4, 23, "正面の相手を怒らせる。\n"),
    Text(0x69492, 6, "激励　"), Text(0x69499, 10, "げきれい　"),
    Byte(0xB802E, 1), Byte(0xB802F, 184), Byte(0xB80E0, 55),
    Nops(0xB8030, 19),
    Nops(0xB8121, 11),
    Byte(0xB8062, 16),
    Byte(0xB820D, 5),
    Text(0x68C22, 6, "気功波"), Text(0x68C29, 10, "きこうは　"),
    Byte(0xB8784, 206),
    Text(0x68C55, 8, "大気功波"), Text(0x68C5E, 12, "だいきこうは"),
    Byte(0xB88B8, 136),
};

constexpr std::uint8_t kMainAEBCValue = 2;
constexpr int kCampB8DA8Test = 1;
constexpr int kCampB8DA8Command = 0;

constexpr int kItem77DE0Argument = 255;
constexpr std::uint16_t kShiroganeMamulBox = 448;
constexpr int kErekiTablePlaces = 4;
constexpr std::uint16_t kShiroganeMamulPlaces = 0;
// Item categories 0-14: only bracelets, rice balls, staffs and circuits.
constexpr std::array<std::uint16_t, 15> kItemWeights = {0, 0, 10, 0, 0, 15, 0, 0, 0, 20, 0, 0, 0, 0, 55};
// The zeros are values of the row, not kKeep words as in kSection4Row.
constexpr std::array<std::uint16_t, 13> kSection5Row = {6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0};

constexpr std::uint16_t kKeep = game::kKeepRowWord;
constexpr std::uint16_t kLayoutFloor = 90;
constexpr std::array<std::uint16_t, 8> kLayoutWords = {kKeep, kKeep, 2, 3, kKeep, kKeep, kKeep, kKeep};
// Differs from kLayoutWords in words 4 and 5, counted from 0, which get 1 and 3 here and are kKeep
// there. A change to words 2 or 3 has to be made in both rows if all floors are to share it.
constexpr std::array<std::uint16_t, 8> kLayoutWordsOfFloor90 = {kKeep, kKeep, 2, 3, 1, 3, kKeep, kKeep};
constexpr std::array<std::uint16_t, 17> kSection4Row = {6,     kKeep, kKeep, kKeep, kKeep, kKeep,
                                                        kKeep, kKeep, kKeep, kKeep, kKeep, kKeep,
                                                        kKeep, kKeep, kKeep, kKeep, kKeep};

struct KairoWord {
    std::uint16_t kind;
    std::uint16_t value;
};
constexpr int kKairoTableWord = 3;
constexpr KairoWord kKairoWords[] = {{624, 258}, {617, 514}, {618, 514}, {625, 514}};

// The five no-op runs lie 41 bytes apart (0xB0EA - 0xB0C1 = 0x29), one for each of five equally
// spaced places, so they belong together when an offset moves.
constexpr DataWrite kKairoWrites[] = {
    Nops(0xB0C1, 5), Nops(0xB0EA, 5), Nops(0xB113, 5), Nops(0xB13C, 5), Nops(0xB165, 5),
    Byte(0x2B5F4, 0), Byte(0x2B550, 87), Byte(0x2B4B6, 87),
};

// The first three lines follow one pattern: 99, 2 and 2, with the first offset 0x90 above the
// second, as in 0x3ECDE - 0x3EC4E. The offsets of 10, 5 and 3 are spaced like those of the 99s,
// 0x12 and then 8 apart.
constexpr DataWrite kMonsterAttackWrites[] = {
    Byte(0x3ECDE, 99), Byte(0x3EC4E, 2), Byte(0x3EAE4, 2),
    Byte(0x3ECF0, 99), Byte(0x3EC60, 2), Byte(0x3EAFB, 2),
    Byte(0x3ECF8, 99), Byte(0x3EC68, 2), Byte(0x3EB08, 2),
    Byte(0x43C6B, 10), Byte(0x43C7D, 5), Byte(0x43C85, 3),
    Nops(0x3A023, 19),
    game::FixedBytesSite{DataOffset{0x3A03A}, {0x00, 0xB2}},
};

constexpr DataWrite kShopBlank = Nops(0x90FE6, 19);
constexpr DataWrite kMainTextByte = Byte(0x11A5E, 17);
constexpr int kEquipRefusalOn = 1;

}  // namespace ereki_patches

void VeyraHackErekiCooperation::Cds1Higi() {
    namespace p = ereki_patches;
    game::PatchMainA7E0();
    game::PatchMainAEBC(p::kMainAEBCValue);
    game::PatchCampB8DA8(p::kCampB8DA8Test, p::kCampB8DA8Command);
    for (const p::HigiRow& row : p::kHigiRows) game::SetHigiField({row.id, game::HigiTable::kField4, row.field4});
    p::ApplyDataWrites(p::kHigiWrites);
}

void VeyraHackErekiCooperation::Cds1Item() {
    namespace p = ereki_patches;
    game::PatchItem77DE0(game::KeepValue, game::KeepValue, p::kItem77DE0Argument);
    game::SetErekiTableWord(p::kShiroganeMamulBox, p::kErekiTablePlaces, p::kShiroganeMamulPlaces);
    // The non-zero weights are 10, 15, 20 and 55 for categories 2, 5, 9 and 14. They add up to
    // 100, so each can be read as a percentage as long as that sum is kept.
    game::SetSection1WeightRows(p::kItemWeights);
    game::FillSection5Rows(p::kSection5Row);
}

void VeyraHackErekiCooperation::Cds1Map() {
    namespace p = ereki_patches;
    // Compares floorIndex, a different snapshot field from the currentFloor that ChangeHigi tests.
    // The snapshot has to describe the floor being started before this runs, or floor 90 gets the
    // common row.
    const bool floor90 = game::TheGameSnapshot().floorIndex == p::kLayoutFloor;
    const game::GameAddress state = game::ObjRecordAddress(game::ObjTable::kDungeonStateRecord);
    game::WriteGameShorts(state + game::DungeonStateRecord::kWords350.Offset(),
                          floor90 ? p::kLayoutWordsOfFloor90 : p::kLayoutWords);
    game::FillSection4Rows(p::kSection4Row);
}

void VeyraHackErekiCooperation::Cds1Kairo() {
    namespace p = ereki_patches;
    for (const p::KairoWord& row : p::kKairoWords) game::SetKairoTableWord(row.kind, p::kKairoTableWord, row.value);
    p::ApplyDataWrites(p::kKairoWrites);
}

void VeyraHackErekiCooperation::Cds1MonsterAttack() {
    ereki_patches::ApplyDataWrites(ereki_patches::kMonsterAttackWrites);
}

void VeyraHackErekiCooperation::Cds1Text() {
    namespace p = ereki_patches;
    p::ApplyDataWrites({&p::kShopBlank, 1});
    game::PatchItemEquipRefusal(p::kEquipRefusalOn);
    p::ApplyDataWrites({&p::kMainTextByte, 1});
}

void VeyraHackErekiCooperation::ChangeHigi() {
    namespace p = ereki_patches;
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    // Goes on only on floor 1 at turn 0 or 1. Later in the adventure the clearing below would take
    // away techniques gained since the start. A second call inside that window gives the same
    // flags again.
    if (snapshot.currentFloor != 1 || snapshot.totalTurns > 1) return;
    // Clearing has to come before setting, since the range includes the ids of the given rows.
    // Technique 312 is cleared here and set again below, while 331 is cleared and stays so. The
    // upper bound is inclusive, and ids below 256 keep their flags.
    for (std::uint16_t id = p::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
        game::ChangeHigiFlag(snapshot.higiFlags, id, game::HigiFlagOp::kClear);
    }
    for (const p::HigiRow& row : p::kHigiRows) {
        if (row.start == p::HigiAtStart::kGiven) {
            game::ChangeHigiFlag(snapshot.higiFlags, row.id, game::HigiFlagOp::kSet);
        }
    }
    // Called once after both loops, so what it writes is the finished set and not the state
    // between clearing and setting.
    game::WriteHigiFlags();
}

}  // namespace hacks
