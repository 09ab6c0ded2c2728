/*
 * Turns the floors recorded by a history manager into one text report and queues it to be written
 * as a new file. HistoryText appends to a single string, so the order of calls in Build is the
 * layout: a header, a block for each floor, then the tables and tallies over the whole run. The
 * manager's options switch the sections, and the item sections also need the caller's
 * HistoryWithItems::kYes. The text and the file name are finished before the work is queued, so
 * the queued part only makes the folder, writes the file and reports a failure.
 */
#include "ui/history/history_file.h"

#include <array>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "game/attach/after_release.h"
#include "game/util/brace_format.h"
#include "game/util/numbered_file.h"
#include "game/util/paths.h"
#include "game/util/time_format.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/data/higi.h"
#include "game/records/chara_records.h"
#include "game/records/ereki_box.h"
#include "game/records/item_record.h"
#include "game/records/monster.h"
#include "game/records/seals.h"
#include "hack/floor_queries.h"
#include "hack/trap_names.h"
#include "items/item_names.h"
#include "ui/history/history_manager.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kFolderName[] = "VeyraHistory";
constexpr char kFilePrefix[] = "history";
constexpr char kFileTimeFormat[] = "%Y%m%d%H%M%S";
constexpr char kFileExtension[] = ".txt";
constexpr char kCreateFailedMessage[] = "ファイルが作成できませんでした";
constexpr char kMessageCaption[] = "VeyraHistory";

constexpr std::size_t kSeparatorWidth = 135;
// Floors written as blocks.
constexpr int kFirstFloor = 1;
// Floors outside 1-10000 get no block and do not count in the shop figures, but the tables and
// tallies still take in their records.
constexpr int kLastFloor = 10000;
constexpr std::size_t kListColumns = 5;
constexpr std::size_t kTechniqueColumns = 10;
constexpr std::size_t kSealSlots = 16;

// The technique options: 0 never, 1 in every dungeon, 2 only in the dungeon
// types of techniques.
constexpr int kTechniquesEverywhere = 1;
constexpr int kTechniquesInTheirDungeons = 2;

// Kinds whose item line carries seals, and Ereki boxes with a level.
constexpr std::uint16_t kLastSealedKind = 79;
constexpr std::uint16_t kFirstLeveledBox = 414;
constexpr std::uint16_t kLastLeveledBox = 561;

// A monster's state byte: asleep.
constexpr std::uint8_t kAsleepBit = 0x02;

// Tallies: counted up to the last value, listed from the first row.
constexpr std::uint16_t kLastCountedItem = 630;
constexpr std::uint16_t kFirstMonsterRow = 166;
constexpr std::uint16_t kLastMonsterRow = 328;
constexpr std::uint16_t kLastCountedMonster = 370;
constexpr std::uint16_t kLastCountedTrap = 39;

// Terrain cells by their value without the low four bits.
struct TerrainSymbol {
    std::uint16_t value;
    const char* symbol;
};
constexpr TerrainSymbol kTerrainSymbols[] = {
    {0x4000, "□"}, {0x5000, "□"}, {0x5C00, "□"}, {0x6000, "□"}, {0x5120, "◇"}, {0x4140, "◆"}, {0x5140, "◆"},
};
constexpr char kOtherTerrain[] = "■";

constexpr char kItemTallyTitleTabbed[] =
    "アイテム\t合計\t初期\t初期通常\t初期呪い\t初期祝福\t出現\t出現通常\t出現呪い\t出現祝福\t変化\t変化通常\t"
    "変化呪い\t変化祝福\t店\t店通常\t店呪い\t店祝福";
constexpr char kItemTallyTitle[] =
    "■■■アイテム■■■        合計 = 初期(通常 呪い 祝福) + 出現(通常 呪い 祝福) + 変化(通常 呪い 祝福) +   "
    "店(通常 呪い 祝福)";
// The tabbed and the plain row take the same arguments in the same order, so a change to the
// arguments in ItemTally has to go into both, and into both titles.
constexpr char kItemRowTabbed[] =
    "{:s}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}";
constexpr char kItemRow[] =
    "{:27s}{:5d} = {:4d}({:4d}+{:4d}+{:4d}) + {:4d}({:4d}+{:4d}+{:4d}) + {:4d}({:4d}+{:4d}+{:4d}) + "
    "{:4d}({:4d}+{:4d}+{:4d})";
constexpr char kMonsterTallyTitleTabbed[] = "モンスター\t合計\t初期\t初期起\t初期眠\t出現\t出現起\t出現眠";
constexpr char kMonsterTallyTitle[] = "■■■モンスター■■■      合計 = 初期(  起   眠) + 出現(  起   眠)";
constexpr char kMonsterRowTabbed[] = "{:s}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}\t{:d}";
constexpr char kMonsterRow[] = "{:27s}{:5d} = {:4d}({:4d}+{:4d}) + {:4d}({:4d}+{:4d})";
constexpr char kTrapTallyTitleTabbed[] = "罠\t合計\t初期\t出現";
constexpr char kTrapTallyTitle[] = "■■■罠■■■              合計 = 初期 + 出現";
constexpr char kTrapRowTabbed[] = "{:s}\t{:d}\t{:d}\t{:d}";
constexpr char kTrapRow[] = "{:27s}{:5d} = {:4d} + {:4d}";

// The tallies' counters: each item list by class, each monster list by
// sleep, each trap list.
constexpr std::size_t kInitialList = 0;
constexpr std::size_t kAppearedList = 1;
// This list and the next exist for items only. The monster and trap counters have room for two
// lists, so these indexes would run past their end.
constexpr std::size_t kChangedList = 2;
constexpr std::size_t kShopList = 3;
constexpr std::size_t kNormal = 0;
constexpr std::size_t kCursed = 1;
constexpr std::size_t kBlessed = 2;
// An item counter lies at list * kItemClasses + class: a cursed changed item goes to 2 * 3 + 1 =
// 7.
constexpr std::size_t kItemClasses = 3;
using ItemCounters = std::array<int, 4 * kItemClasses>;
constexpr std::size_t kAwake = 0;
constexpr std::size_t kAsleep = 1;
constexpr std::size_t kSleepStates = 2;
using MonsterCounters = std::array<int, 2 * kSleepStates>;
using TrapCounters = std::array<int, 2>;

// Asked with two separate options: ipah for the list in each floor block, iphc for the table at
// the end. Any value other than 1 and 2 answers false.
bool ListsTechniques(int option, std::uint8_t dungeonType) {
    return option == kTechniquesEverywhere ||
           (option == kTechniquesInTheirDungeons && hack::IsDungeonType12_22_33(dungeonType));
}

// The cursed flag is tested first, so an item with both flags counts as cursed. Each item falls in
// exactly one class, which lets the three classes add up to the list's total.
std::size_t ClassOf(const HistoryItem& item) {
    if ((item.flags & game::ItemRecord::kFlagCursed) != 0) return kCursed;
    if ((item.flags & game::ItemRecord::kFlagBlessed) != 0) return kBlessed;
    return kNormal;
}

const char* TerrainSymbolOf(std::uint16_t cell) {
    // Drops the low four bits before the lookup: 0x5127 becomes 0x5120 and shows as ◇. A value not
    // in the table shows as ■.
    const std::uint16_t value = cell & 0xFFF0;
    for (const TerrainSymbol& terrain : kTerrainSymbols) {
        if (terrain.value == value) return terrain.symbol;
    }
    return kOtherTerrain;
}

std::string MonsterNameOfId(std::uint16_t monsterId) { return game::MonsterNameOf(game::Monster(int{monsterId})); }

// From the running game: none without it.
std::string TechniqueName(std::uint16_t id) { return game::HigiNameOf(id, game::DataSource::kGame); }

bool HoldsTechnique(const HistoryFloorRecord& record, std::uint16_t id) {
    const std::optional<game::HigiBit> bit = game::HigiBitOf(id);
    return bit && (record.higiFlags[bit->byteIndex] & bit->mask) != 0;
}

std::string FullName(const HistoryItem& item) {
    return items::ItemFullNameOf(item.kind, static_cast<int>(item.value), static_cast<int>(item.extra), item.flags);
}

// With the array alone it adds all counters; first and count pick one list out of the item
// counters. first + count must not exceed N.
template <std::size_t N>
int Sum(const std::array<int, N>& counters, std::size_t first = 0, std::size_t count = N) {
    int total = 0;
    for (std::size_t i = first; i < first + count; ++i) total += counters[i];
    return total;
}

// The item tally's counters of kinds 0-630: each item of the records' lists
// (not the inventory, not the equipment) by its list and class.
std::vector<ItemCounters> CountHistoryItems(const HistoryFloorMap& floors) {
    // One row more than the last kind, so that a kind is its own index. Kind 0 is counted too, but
    // ItemTally starts at 1.
    std::vector<ItemCounters> rows(kLastCountedItem + 1, ItemCounters{});
    const auto count = [&rows](const std::vector<HistoryItem>& list, std::size_t which) {
        for (const HistoryItem& item : list) {
            // The bound keeps larger kinds out of the vector; those items are in no tally, though
            // the floor blocks can list them.
            if (item.kind <= kLastCountedItem) ++rows[item.kind][which * kItemClasses + ClassOf(item)];
        }
    };
    for (const auto& entry : floors) {
        const HistoryFloorRecord& record = *entry.second;
        count(record.initialItems, kInitialList);
        count(record.appearedItems, kAppearedList);
        count(record.changedItems, kChangedList);
        count(record.shopItems, kShopList);
    }
    return rows;
}

// Holds references to the manager and its options, so the manager must outlive it and stay
// unchanged while Build runs. An object serves for one Build, since that call moves the text out.
class HistoryText {
public:
    HistoryText(const HistoryManager& manager, HistoryWithItems withItems)
        : manager_(manager), options_(manager.options), withItems_(withItems == HistoryWithItems::kYes) {}

    std::string Build() {
        Header();
        int written = 0;
        int withShop = 0;
        for (const auto& [floor, record] : manager_.floors) {
            if (floor < kFirstFloor || floor > kLastFloor) continue;
            // Both counts include the current floor and go into its block: with a shop on the
            // second of three floors only, the blocks show 0/1, 1/2 and 1/3.
            ++written;
            if (!record->shopItems.empty()) ++withShop;
            FloorBlock(floor, *record, withShop, written);
        }
        if (options_.iptd) {
            // Line, not Title: this heading has no empty line above it, unlike those of the later
            // tables.
            Line("■■■時間■■■");
            TimeTable();
            Separator();
        }
        if (options_.ipud) {
            Title("■■■ターン■■■");
            TurnTable();
            Separator();
        }
        if (withItems_ && options_.ipia) {
            ItemTally();
            Separator();
        }
        if (options_.ipma) {
            MonsterTally();
            Separator();
        }
        if (options_.ipta) {
            TrapTally();
            Separator();
        }
        if (ListsTechniques(options_.iphc, manager_.runDungeonType)) {
            Title("■■■秘技習得階層■■■");
            TechniqueFloors();
            Separator();
        }
        return std::move(out_);
    }

private:
    void End() { out_.append(kLineEnd); }
    void Line(std::string_view text) {
        out_.append(text);
        End();
    }
    // A title after an empty line.
    void Title(std::string_view text) {
        End();
        Line(text);
    }
    void Separator() { Line(std::string(kSeparatorWidth, '-')); }
    void Format(std::string_view format, std::initializer_list<game::BraceArg> args) {
        game::AppendBraceFormat(out_, format, args);
    }
    void FormatLine(std::string_view format, std::initializer_list<game::BraceArg> args) {
        Format(format, args);
        End();
    }
    void FormatClock(std::string_view format, const game::PlayClock& clock) {
        Format(format, {clock.hours, clock.minutes, clock.seconds});
    }

    void Header() {
        Separator();
        Line(manager_.title);
        FormatLine("Dungeon:{:s} {:s}", {game::DungeonNameOf(manager_.runDungeonType), manager_.hackText});
        Separator();
    }

    // The dungeon type picks the formula. The kill count's low 16 bits are read as signed, so
    // 65535 counts as -1. In the default case floor 10 with 30 kills gives (400 + 30) * 50 - 2000
    // = 19500, and floor 1 without kills gives 0; type 27 looks at the floor alone, 500 - 100 =
    // 400 on floor 5.
    std::int64_t Score(int floor, const HistoryFloorRecord& record) const {
        const std::int64_t killed = static_cast<std::int16_t>(record.killCount);
        switch (manager_.runDungeonType) {
            case 5: return 0;
            case 24:
            case 34: return record.hero.gitan;
            case 25:
            case 32: return killed * 100;
            case 27: return std::int64_t{floor} * 100 - 100;
            case 28: return record.hero.experience;
            default: return (40 * std::int64_t{floor} + killed) * 50 - 2000;
        }
    }

    void FloorBlock(int floor, const HistoryFloorRecord& record, int withShop, int written) {
        Format("{:d}{:s} ", {floor, "階"});
        Format("{:d}{:s} ", {record.totalTurns, "ターン"});
        FormatClock("{:02d}:{:02d}:{:02d} ", game::PlayClockOf(record.playTime));
        Format("{:s}:{:d} ", {"スコア", Score(floor, record)});
        Format("{:s} {:d}/{:d} ", {"店", withShop, written});
        FormatLine("{:s}:{:d}", {"乱数値", record.runRandom});

        const game::HeroValues& hero = record.hero;
        Format("{:s}:{:2d} ", {"LV", hero.level});
        Format("{:s}:{:d}/{:d} ", {"HP", hero.hp, hero.maxHp});
        Format("{:s}:{:d}/{:d} ", {"力", hero.strength, hero.maxStrength});
        Format("{:s}:{:d}/{:d} ", {"腹", hero.fullness, hero.maxFullness});
        Format("{:s}:{:d} ", {"経験値", hero.experience});
        Format("{:s}:{:d} ", {"ギタン", hero.gitan});
        // Read as signed like in Score, so the printed count is the one the score was made from.
        FormatLine("{:s}:{:d}", {"倒したモンスター", static_cast<std::int16_t>(record.killCount)});

        // Equipment has no heading and follows the hero's line directly.
        if (withItems_ && options_.ipei) EquipmentLines(record);
        if (ListsTechniques(options_.ipah, manager_.runDungeonType)) {
            // The heading is written even when no technique is held; Techniques then adds nothing
            // below it.
            Title("★秘技");
            Techniques(record);
        }
        if (withItems_) {
            if (options_.iphi) {
                Title("★所持アイテム");
                // One item to a line, unlike the five columns of the other item lists, since an
                // item line can grow by seals and a level. An empty inventory leaves one empty
                // line, as List does.
                for (const HistoryItem& item : record.inventory) ItemLine(item);
                if (record.inventory.empty()) End();
            }
            if (options_.ipfi) ItemList("★初期アイテム", record.initialItems);
            if (options_.ipai) ItemList("★出現アイテム", record.appearedItems);
            if (options_.ipci) ItemList("★変化アイテム", record.changedItems);
            if (options_.ipsi) ItemList("★店アイテム", record.shopItems);
        }
        if (options_.ipfm) MonsterList("★初期モンスター", record.initialMonsters);
        if (options_.ipam) MonsterList("★出現モンスター", record.appearedMonsters);
        if (options_.ipft) TrapList("★初期罠", record.initialTraps);
        if (options_.ipat) TrapList("★出現罠", record.appearedTraps);
        if (options_.ipmp) {
            Title("★地形");
            Terrain(record);
        }
        Separator();
    }

    void EquipmentLines(const HistoryFloorRecord& record) {
        // In the order of the equipment slots. If kHistoryEquipSlots grows, a label has to be
        // added, since entries left out would be null pointers.
        static constexpr const char* kLabels[kHistoryEquipSlots] = {"Weapon:", "Shield:", "Ring1:", "Ring2:"};
        for (std::size_t slot = 0; slot < kHistoryEquipSlots; ++slot) {
            // Kind 0 marks an empty slot; it gets no line, not even its label.
            if (record.equipment[slot].kind == 0) continue;
            out_.append(kLabels[slot]);
            ItemLine(record.equipment[slot]);
        }
    }

    // The seals up to the first empty slot, in brackets.
    void Seals(const HistoryItem& item, std::string (*label)(std::uint8_t)) {
        out_.append("[");
        // Stops at the first zero even when later slots are filled: 5, 9, 0, 7 gives two labels.
        // The count is tested before the slot is read, so a full row of 16 ends without reading
        // past it.
        for (std::size_t i = 0; i < kSealSlots && item.seals[i] != 0; ++i) out_.append(label(item.seals[i]));
        out_.append("]");
    }

    void ItemLine(const HistoryItem& item) {
        if (item.inPot) out_.append("    ");
        out_.append(FullName(item));
        // Kinds 1 to 79 get brackets even without seals, as "[]".
        if (item.kind >= 1 && item.kind <= kLastSealedKind) Seals(item, &game::SealLabel);
        if (item.kind >= kFirstLeveledBox && item.kind <= kLastLeveledBox) {
            // For these boxes extra holds experience, from which the level is worked out. Level 1
            // is not written, and the seals use another set of labels than the kinds above.
            const int level = game::ErekiLevelOfExperience(item.extra);
            if (level >= 2) Format("(LV{:d})", {level});
            Seals(item, &game::ErekiSealLabel);
        }
        End();
    }

    // Names of 27 bytes, five to a line; an empty list is one empty line.
    template <class Entry, class NameOf>
    void List(std::string_view title, const std::vector<Entry>& entries, NameOf nameOf) {
        Title(title);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Format("{:27s}", {nameOf(entries[i])});
            if ((i + 1) % kListColumns == 0) End();
        }
        // Closes a line that is not full: 12 entries break after 5 and 10 in the loop and here
        // after the last two, while 10 entries need nothing more. The test for empty is needed
        // because 0 % 5 is 0 as well.
        if (entries.empty() || entries.size() % kListColumns != 0) End();
    }
    void ItemList(std::string_view title, const std::vector<HistoryItem>& entries) { List(title, entries, FullName); }
    // Only names are listed; whether a monster sleeps shows in the tally alone.
    void MonsterList(std::string_view title, const std::vector<HistoryMonster>& entries) {
        List(title, entries, [](const HistoryMonster& monster) { return MonsterNameOfId(monster.monsterId); });
    }
    void TrapList(std::string_view title, const std::vector<std::uint16_t>& entries) {
        List(title, entries, hack::TrapNameWithCustomOf);
    }

    // Nothing at all when no technique is held.
    void Techniques(const HistoryFloorRecord& record) {
        // Counts the names written, not the ids looked at, so skipped techniques leave no gaps in
        // the ten columns.
        std::size_t count = 0;
        for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
            if (!HoldsTechnique(record, id)) continue;
            const std::string name = TechniqueName(id);
            if (name.empty()) continue;
            Format("{:8s}  ", {name});
            if (++count % kTechniqueColumns == 0) End();
        }
        if (count % kTechniqueColumns != 0) End();
    }

    void Terrain(const HistoryFloorRecord& record) {
        for (const auto& row : record.floorMap) {
            for (const std::uint16_t cell : row) out_.append(TerrainSymbolOf(cell));
            End();
        }
    }

    // One line per record: what it took since the previous record ends the
    // previous line; the last line has no such part.
    template <class Arrival, class Since>
    void PerFloorTable(Arrival arrival, Since since) {
        // The previous map entry, which need not be the floor just below: with records for floors
        // 3 and 5 only, the difference spans both floors. Two records at 0 and 120 turns give a
        // first line ending in 120T and a second with only its own arrival.
        const HistoryFloorRecord* previous = nullptr;
        for (const auto& [floor, record] : manager_.floors) {
            if (previous != nullptr) {
                since(*previous, *record);
                End();
            }
            arrival(floor, *record);
            previous = record.get();
        }
        // Ends the last line; with no records at all this leaves one empty line.
        End();
    }
    void TimeTable() {
        PerFloorTable(
            [this](int floor, const HistoryFloorRecord& record) {
                const game::PlayClock arrival = game::PlayClockOf(static_cast<std::int32_t>(record.playTime));
                Format("{:3d}F {:02d}:{:02d}:{:02d}", {floor, arrival.hours, arrival.minutes, arrival.seconds});
            },
            [this](const HistoryFloorRecord& before, const HistoryFloorRecord& record) {
                FormatClock(" {:02d}:{:02d}:{:02d}",
                            game::PlayClockOf(static_cast<std::int32_t>(record.playTime - before.playTime)));
            });
    }
    void TurnTable() {
        PerFloorTable(
            [this](int floor, const HistoryFloorRecord& record) { Format("{:3d}F {:7d}T", {floor, record.totalTurns}); },
            [this](const HistoryFloorRecord& before, const HistoryFloorRecord& record) {
                // The difference is read as signed, so 100 turns after 150 gives -50 instead of a
                // huge number.
                Format(" {:7d}T", {static_cast<std::int32_t>(record.totalTurns - before.totalTurns)});
            });
    }

    // A row unless it is unnamed, or all zero without "ipra".
    bool ShowsRow(const std::string& name, int total) const { return !name.empty() && (total != 0 || options_.ipra); }

    void ItemTally() {
        const std::vector<ItemCounters> rows = CountHistoryItems(manager_.floors);
        Title(options_.iptm ? kItemTallyTitleTabbed : kItemTallyTitle);
        for (std::uint16_t kind = 1; kind <= kLastCountedItem; ++kind) {
            const ItemCounters& c = rows[kind];
            const std::string name = items::ItemNameWithCustomOf(kind);
            if (!ShowsRow(name, Sum(c))) continue;
            const auto list = [&c](std::size_t which) { return Sum(c, which * kItemClasses, kItemClasses); };
            FormatLine(options_.iptm ? kItemRowTabbed : kItemRow,
                       {name, Sum(c), list(kInitialList), c[0], c[1], c[2], list(kAppearedList), c[3], c[4], c[5],
                        list(kChangedList), c[6], c[7], c[8], list(kShopList), c[9], c[10], c[11]});
        }
    }

    void MonsterTally() {
        std::vector<MonsterCounters> rows(kLastCountedMonster + 1, MonsterCounters{});
        const auto count = [&rows](const std::vector<HistoryMonster>& list, std::size_t which) {
            for (const HistoryMonster& monster : list) {
                if (monster.monsterId > kLastCountedMonster) continue;
                const std::size_t sleep = (monster.state & kAsleepBit) != 0 ? kAsleep : kAwake;
                // Two counters per list: an appeared monster that sleeps goes to 1 * 2 + 1 = 3.
                ++rows[monster.monsterId][which * kSleepStates + sleep];
            }
        };
        for (const auto& entry : manager_.floors) {
            count(entry.second->initialMonsters, kInitialList);
            count(entry.second->appearedMonsters, kAppearedList);
        }
        Title(options_.iptm ? kMonsterTallyTitleTabbed : kMonsterTallyTitle);
        // Only ids 166 to 328 get a row, although the counters reach 370.
        for (std::uint16_t id = kFirstMonsterRow; id <= kLastMonsterRow; ++id) {
            const MonsterCounters& c = rows[id];
            const std::string name = MonsterNameOfId(id);
            if (!ShowsRow(name, Sum(c))) continue;
            FormatLine(options_.iptm ? kMonsterRowTabbed : kMonsterRow,
                       {name, Sum(c), c[0] + c[1], c[0], c[1], c[2] + c[3], c[2], c[3]});
        }
    }

    void TrapTally() {
        std::vector<TrapCounters> rows(kLastCountedTrap + 1, TrapCounters{});
        const auto count = [&rows](const std::vector<std::uint16_t>& list, std::size_t which) {
            for (const std::uint16_t kind : list) {
                // Kinds above 39 are left out of the tally; the bound also keeps the index inside
                // rows.
                if (kind <= kLastCountedTrap) ++rows[kind][which];
            }
        };
        for (const auto& entry : manager_.floors) {
            count(entry.second->initialTraps, kInitialList);
            count(entry.second->appearedTraps, kAppearedList);
        }
        Title(options_.iptm ? kTrapTallyTitleTabbed : kTrapTallyTitle);
        for (std::uint16_t kind = 1; kind <= kLastCountedTrap; ++kind) {
            const TrapCounters& c = rows[kind];
            const std::string name = hack::TrapNameWithCustomOf(kind);
            if (!ShowsRow(name, Sum(c))) continue;
            FormatLine(options_.iptm ? kTrapRowTabbed : kTrapRow, {name, Sum(c), c[kInitialList], c[kAppearedList]});
        }
    }

    // Each technique held by a record, with the lowest floor that held it.
    void TechniqueFloors() {
        for (std::uint16_t id = game::kFirstFlaggedHigi; id <= game::kLastFlaggedHigi; ++id) {
            const std::string name = TechniqueName(id);
            if (name.empty()) continue;
            for (const auto& [floor, record] : manager_.floors) {
                // The first hit ends the search, so the lowest floor is found only while the map
                // is walked in ascending order. A technique held on no floor gets no line.
                if (!HoldsTechnique(*record, id)) continue;
                FormatLine("{:8s}  {:3d}F", {name, floor});
                break;
            }
        }
    }

    const HistoryManager& manager_;
    const settings::VeyraHistorySettings& options_;
    // When false, equipment, inventory, item lists and the item tally are left out whatever the
    // options say.
    const bool withItems_;
    std::string out_;
};

}  // namespace

std::string HistoryFileText(const HistoryManager& manager, HistoryWithItems withItems) {
    return HistoryText(manager, withItems).Build();
}

void WriteHistoryFile(const HistoryManager& manager, HistoryWithItems withItems) {
    WriteHistoryFileInto(game::SjisToPath(game::GetExeDirectory()), manager, withItems);
}

void WriteHistoryFileInto(const std::filesystem::path& baseFolder, const HistoryManager& manager,
                          HistoryWithItems withItems, std::int64_t time) {
    // Nothing is queued and no message is shown for a run without records or a dungeon whose last
    // floor is 0.
    if (manager.floors.empty() || game::LastFloorOf(manager.runDungeonType) == 0) return;
    // The work owns copies of the folder, the name and the text, so it does not depend on the
    // manager when it runs. The report's contents are those of this call, not of the later write.
    game::TheAfterRelease().Add([folder = baseFolder / kFolderName,
                                 stem = kFilePrefix + game::FormatLocalTime(kFileTimeFormat, time),
                                 text = HistoryFileText(manager, withItems)] {
        // The error is dropped because a missing folder makes the write below fail, and that shows
        // the message.
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
        if (!game::WriteNewNumberedFile(folder, stem, kFileExtension, text).done) {
            ShowInfoMessage(kCreateFailedMessage, kMessageCaption);
        }
    });
}

}  // namespace ui
