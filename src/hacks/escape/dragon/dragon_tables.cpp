/*
 * Holds the monster, item and trap data of the four Dragon rule sets and the methods that apply
 * it. Status edits, monster rows and item rows are each reached through a four-entry array of
 * spans, indexed by the virtual Variant(), so a derived class gets its own data from the inherited
 * method body. The trap rows are one fixed list outside that selection. The population setters
 * first reset their data and then append rows, and that order must stay.
 */
#include <array>
#include <cstdint>

#include "hacks/common/monster_status_edits.h"
#include "hacks/common/pop_data_bodies.h"
#include "hacks/escape/dragon/ponto2_very_hard.h"

namespace hacks {
namespace dragon_tables {

namespace mse = monster_status_edits;
using mse::Rec;
using mse::Words;

// Touches +44 alone, so together with WakeBytes0 it leaves the drop rate at +45 and the drop item
// at +48 as they were.
constexpr mse::Edit SleepByte0() { return mse::B(Rec::kSleep, 0); }
constexpr mse::Edit WakeBytes0() { return mse::Bytes(Rec::kWake46, {0, 0}); }
// The u16 at +44 and the u32 at +46: the sleep and wake bytes, the drop rate +45 and the drop item +48.
constexpr mse::Edit DropWords(std::uint16_t word44, std::uint32_t word46) {
    // Low byte first: DropWords(0x2000, 0x009E0000) writes 00 20 00 00 9E 00 from +44, which gives
    // sleep 0, drop rate 0x20, wake bytes 0 and drop item 0x9E (158).
    return mse::Bytes(Rec::kSleep, {static_cast<std::uint8_t>(word44), static_cast<std::uint8_t>(word44 >> 8),
                                    static_cast<std::uint8_t>(word46), static_cast<std::uint8_t>(word46 >> 8),
                                    static_cast<std::uint8_t>(word46 >> 16),
                                    static_cast<std::uint8_t>(word46 >> 24)});
}
// Zeroes all six bytes from +44 to +49, so the drop goes together with the sleep and wake bytes.
constexpr mse::Edit DropCleared() { return DropWords(0, 0); }

// The edits after a Target belong to that monster until the next Target or Built. Monster 189
// borrows words from 200 and 348, and this list leaves both of those unedited.
constexpr mse::Edit kDragonStatuses[] = {
    mse::Target(189), mse::S(20000, 155, 30, 6, 9999), mse::Copy(Words::k2, 200), mse::Copy(Words::k8To12, 200),
                      mse::Copy(Words::k14, 348), mse::Copy(Words::k16, 348), SleepByte0(), WakeBytes0(),
    mse::Target(48),  mse::Look(450), mse::S(5, 130, 99, 2, 0),
};

constexpr mse::Edit kPontoStatuses[] = {
    mse::Target(348), mse::S(20000, 155, 30, 6, 9999), mse::W(Rec::kWord28, 64), mse::Copy(Words::k4, 200),
                      DropCleared(), mse::GitanWords(),
    mse::Target(48),  mse::Look(450), mse::S(5, 330, 99, 2, 0),
};

// Besides 348, this list prepares 174, 183, 213 and 264, the four monsters that kPonto2Monsters
// places on floors 90-97.
constexpr mse::Edit kPonto2HardStatuses[] = {
    mse::Target(348),      mse::S(20000, 155, 30, 2, 0), mse::W(Rec::kWord28, 64), mse::Copy(Words::k4, 200),
                           DropCleared(), mse::GitanWords(),
    mse::Built(174, 168),  mse::Look(166, 2), mse::Copy(Words::k2, 200), mse::Copy(Words::k8To12, 200),
                           SleepByte0(), WakeBytes0(), mse::Copy(Words::k0, 200), mse::Copy(Words::k4, 191),
                           mse::W(Rec::kRoutine18, 0x092C),
    mse::Target(183),      mse::S(200, 100, 10, 2, 0), SleepByte0(), WakeBytes0(),
    mse::Target(213),      mse::S(150, 60, 20, 6, 0), SleepByte0(), WakeBytes0(),
    mse::Target(264),      mse::S(105, 37, 15, 2, 0), SleepByte0(), WakeBytes0(),
    mse::Target(48),       mse::Look(450), mse::S(5, 130, 99, 2, 0),
    mse::Target(50),       mse::S(100, 5000, 99, 2, 0),
};

// Differs from the Hard list in three places: 348 gets a drop, 174 gets an S edit of its own, and
// 183 and 213 have higher first and third values.
constexpr mse::Edit kPonto2VeryHardStatuses[] = {
    mse::Target(348),      mse::S(20000, 155, 30, 2, 0), mse::W(Rec::kWord28, 64), mse::Copy(Words::k4, 200),
                           DropWords(0x2000, 0x009E0000), mse::GitanWords(),
    mse::Built(174, 168),  mse::S(200, 4000, 400, 2, 0), mse::Look(166, 2), mse::Copy(Words::k2, 200),
                           mse::Copy(Words::k8To12, 200), SleepByte0(), WakeBytes0(), mse::Copy(Words::k0, 200),
                           mse::Copy(Words::k4, 191), mse::W(Rec::kRoutine18, 0x092C),
    mse::Target(183),      mse::S(400, 100, 50, 2, 0), SleepByte0(), WakeBytes0(),
    mse::Target(213),      mse::S(450, 60, 100, 6, 0), SleepByte0(), WakeBytes0(),
    mse::Target(264),      mse::S(105, 37, 15, 2, 0), SleepByte0(), WakeBytes0(),
    mse::Target(48),       mse::Look(450), mse::S(5, 130, 99, 2, 0),
    mse::Target(50),       mse::S(100, 5000, 99, 2, 0),
};

// Entries follow the order of DragonVariant. A variant added without an entry here would read past
// the end.
constexpr std::array<std::span<const mse::Edit>, 4> kStatuses{kDragonStatuses, kPontoStatuses, kPonto2HardStatuses,
                                                              kPonto2VeryHardStatuses};

constexpr MonsterPopRow kDragonMonsters[] = {{.typeId = 189, .firstFloor = 1, .lastFloor = 99, .weight = 10}};
constexpr MonsterPopRow kPontoMonsters[] = {{.typeId = 348, .firstFloor = 1, .lastFloor = 99, .weight = 10}};
// Monster 348 is split into 1-89 and 98-99 to leave out exactly the floors kFirstDeepFloor to
// kLastDeepFloor; change both together. The deep weights add up to 97, of which 264 holds 1.
constexpr MonsterPopRow kPonto2Monsters[] = {
    {.typeId = 348, .firstFloor = 1, .lastFloor = 89, .weight = 10},
    {.typeId = 348, .firstFloor = 98, .lastFloor = 99, .weight = 10},
    {.typeId = 183, .firstFloor = 90, .lastFloor = 97, .weight = 32},
    {.typeId = 213, .firstFloor = 90, .lastFloor = 97, .weight = 32},
    {.typeId = 264, .firstFloor = 90, .lastFloor = 97, .weight = 1},
    {.typeId = 174, .firstFloor = 90, .lastFloor = 97, .weight = 32},
};
constexpr std::array<std::span<const MonsterPopRow>, 4> kMonsters{kDragonMonsters, kPontoMonsters, kPonto2Monsters,
                                                                  kPonto2Monsters};

constexpr TrapRow kPonto2Traps[] = {{30, 1, 99, 10}, {31, 1, 99, 10}, {29, 1, 99, 10}, {27, 1, 99, 10}, {7, 1, 99, 10}};

// The box and scroll indexes must match itemTable in kRules, which gives section-1 weight 100 to
// 12 for the first three variants and to 3 for the last.
constexpr int kBoxTable = 12;
constexpr int kScrollTable = 3;
constexpr int kShopTable = 15;
constexpr ItemTableRow kBoxes[] = {{447, 10}};
constexpr ItemTableRow kVeryHardFloorItems[] = {{447, 10}, {198, 10}, {197, 10}, {217, 10}};
constexpr ItemTableRow kPonto2HardShop[] = {{178, 100}, {358, 100}, {102, 30}, {9, 30},   {200, 30}, {162, 100},
                                            {60, 100},  {214, 100}, {35, 100}, {192, 100}, {449, 100}};
constexpr ItemTableRow kPonto2VeryHardShop[] = {{178, 100}, {358, 100}, {159, 5},  {9, 30},   {200, 30}, {162, 90},
                                                {60, 100},  {214, 100}, {35, 100}, {192, 100}, {449, 100}};
constexpr ItemTableRows kDragonItems[] = {{kBoxTable, kBoxes}};
constexpr ItemTableRows kPonto2HardItems[] = {{kBoxTable, kBoxes}, {kShopTable, kPonto2HardShop}};
constexpr ItemTableRows kPonto2VeryHardItems[] = {{kScrollTable, kVeryHardFloorItems},
                                                  {kShopTable, kPonto2VeryHardShop}};
// Dragon and Ponto share one entry, with boxes as the only item rows and no shop rows.
constexpr std::array<std::span<const ItemTableRows>, 4> kItems{kDragonItems, kDragonItems, kPonto2HardItems,
                                                               kPonto2VeryHardItems};

constexpr std::size_t IndexOf(dragon_rows::DragonVariant v) { return static_cast<std::size_t>(v); }

}  // namespace dragon_tables

namespace dt = dragon_tables;

void VeyraHackDragon::Cds1MonsterStatus() {
    monster_status_edits::RunStatusEdits(*this, dt::kStatuses[dt::IndexOf(Variant())]);
}

void VeyraHackDragon::SetMonsterPopControlData() {
    ResetAndEnable(monsterPop);
    AppendMonsterRows(monsterPop, dt::kMonsters[dt::IndexOf(Variant())]);
}

void VeyraHackDragon::SetItemPopControlData() {
    // The flags are set after the reset and before the append, so a table for which the variant
    // has no rows starts out forced empty.
    ResetItemPopData(itemPop);
    itemPop.forceEmpty.fill(true);
    AppendItemTables(itemPop, dt::kItems[dt::IndexOf(Variant())]);
}

void VeyraHackPonto2Hard::SetTrapPopControlData() {
    ResetAndEnable(trapPop);
    AppendTrapRows(trapPop, dt::kPonto2Traps);
}

}  // namespace hacks
