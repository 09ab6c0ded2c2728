/*
 * Records a dungeon run floor by floor and writes it back into a new run of the same dungeon. Tick
 * looks at the attach state and passes attached ticks to Update, which moves the state machine and
 * calls TakeSnapshot or Restore. Both work on one shared record, whose tables and inventory rows
 * must be filled and read back in the same layout. File writes go through a shared writer that
 * outlives a single tick, because they are queued until the game's threads run again.
 */
#include "ui/restart/restart_manager.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <utility>

#include "game/attach/after_release.h"
#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/obj_table_view.h"
#include "settings/ini_file.h"
#include "settings/veyra_restart_settings.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/data/dungeon_data.h"
#include "game/floor/object_positions.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/identification.h"
#include "game/records/item_edits.h"
#include "game/records/monster_index_table.h"
#include "game/records/obj_classify.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "ui/restart/restart_file.h"
#include "ui/ui_system.h"

namespace ui {
namespace {

using game::CharaRecord;
using game::GameWorkArea;
using game::ObjTable;

// Indexed by the numeric value of RestartState, so the order must follow the enum.
constexpr std::array<const char*, 5> kStateNames{{"停止", "記録中", "起動待機", "復元可能", "復元中"}};

// Attach states of the tick (GameProcessState).
constexpr std::int32_t kAttachNoGame = 1;
// The states between this one and attached share one message in Tick, about the address that could
// not be obtained.
constexpr std::int32_t kAttachOpenFailed = 2;
constexpr std::int32_t kAttachAttached = 5;

constexpr char kRestartFileName[] = "$rst";

// Four bytes of the hero's record the snapshot keeps whole.
constexpr game::ObjField<std::uint32_t> kHeroWord496{496};
// Written 0xFFFF into a restored companion.
constexpr std::array<game::ObjField<std::uint16_t>, 3> kCompanionResetWords{{{406}, {412}, {438}}};

// TakeSnapshot and both directions of the identification tables walk this list, so a category left
// out here would be neither recorded nor restored.
constexpr std::array<game::IdCategory, 5> kCategories{{game::IdCategory::kPots, game::IdCategory::kStaffs,
                                                       game::IdCategory::kScrolls, game::IdCategory::kGrass,
                                                       game::IdCategory::kBracelets}};

// Companion slot k holds the characters of the monster index entry of id
// kCompanionIds[k]: the entry's family as species, at exactly its level.
constexpr std::array<std::uint32_t, RestartRecord::kCompanionSlots> kCompanionIds{{4, 6, 8, 9}};

// Finds the slot by type, family and exact level; a character of the right family at another level
// belongs to no slot. If several characters match one slot, TakeSnapshot keeps the one visited
// last, and Restore gives the recorded values to each of them.
std::optional<std::size_t> CompanionSlotOf(game::ConstObjView chara) {
    if (chara[game::ObjRecord::kType] != game::ObjType::kChara) return std::nullopt;
    const std::uint16_t species = chara[game::ObjRecord::kSpecies];
    const std::uint16_t level = chara[CharaRecord::kLevel];
    for (std::size_t slot = 0; slot < kCompanionIds.size(); ++slot) {
        const std::optional<game::MonsterIndexEntry> entry = game::MonsterIndexEntryOf(kCompanionIds[slot]);
        if (entry && entry->family == species && entry->level == level) return slot;
    }
    return std::nullopt;
}

// A dungeon type without a last floor counts as being outside a dungeon, which ends a recording.
bool InDungeon(const game::GameSnapshot& snapshot) { return game::LastFloorOf(snapshot.dungeonType) != 0; }

RestartManager::FileAccess DefaultFileAccess() {
    return {&ReadRestartFile, &WriteRestartFile};
}

// The key of the settings; nothing when they cannot be read.
std::optional<std::int32_t> SettingsFileKey() {
    settings::VeyraRestartSettings options;
    try {
        options.LoadIni();
    } catch (...) {
        // No default key is used in place of one that could not be read: the constructor then
        // leaves the file functions empty, which turns off both reading and writing.
        return std::nullopt;
    }
    return options.fileKey;
}

// Writes a table into the game and the same bytes into the snapshot's copy.
void WriteTable(game::GameAddress address, std::span<const std::uint8_t> bytes, std::span<std::uint8_t> copy) {
    // Keeping the snapshot's copy equal to the game lets later code in the same tick see the
    // restored table. The copy must be at least as long as the bytes.
    game::WriteGameMemory(address, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    std::ranges::copy(bytes, copy.begin());
}

}  // namespace

std::string RestartStateName(RestartState state) {
    const auto index = static_cast<std::int32_t>(state);
    // The state can come straight from the file, so a number such as 5 or -1 has to be caught
    // before it is used as an index.
    if (index < 0 || index >= static_cast<std::int32_t>(kStateNames.size())) return {};
    return kStateNames[static_cast<std::size_t>(index)];
}

RestartManager::RestartManager()
    : writer_(std::make_shared<FileWriter>()), record_(std::make_unique<RestartRecord>()) {
    writer_->path = settings::IniFile::Folder() / kRestartFileName;
    record_->Clear();
    // The file functions are set only together with a key; LoadFile and the write paths test them
    // before use.
    if (const std::optional<std::int32_t> key = SettingsFileKey()) {
        writer_->files = DefaultFileAccess();
        writer_->key = *key;
    }
    LoadFile();
}

// The initialiser lists the writer's fields in their declared order, ending with no bytes written
// yet and no failure told.
RestartManager::RestartManager(FileAccess files, std::filesystem::path path, std::int32_t key)
    : writer_(std::make_shared<FileWriter>(FileWriter{std::move(files), std::move(path), key, {}, false})),
      record_(std::make_unique<RestartRecord>()) {
    record_->Clear();
    LoadFile();
}

RestartManager::~RestartManager() {
    state = RestartState::kStopped;
    // The state goes into the record before its bytes are made, so the file on disk says stopped.
    // The write is direct instead of queued, and its result is not shown.
    record_->state = 0;
    // The tool ends: no tick follows, and nobody is left to tell.
    if (writer_->files.write) writer_->Write(*record_, RestartFileBytes(*record_, writer_->key));
}

void RestartManager::LoadFile() {
    if (writer_->files.read) *record_ = writer_->files.read(writer_->path, writer_->key);
    // TakeSnapshot stores the state it ran in, normally recording. If the tool ended without its
    // destructor, the next start therefore resumes as recording, and Tick then moves it to waiting
    // when no game is found.
    state = static_cast<RestartState>(record_->state);
}

void RestartManager::WriteFileAfterRelease() {
    if (!writer_->files.write) return;
    std::string bytes = RestartFileBytes(*record_, writer_->key);
    if (bytes == writer_->lastWritten) return;
    // The queued call owns copies of the record and its bytes, so later changes to the record do
    // not reach it, and its share of the writer keeps the path, key and last bytes alive.
    game::TheAfterRelease().Add([writer = writer_, record = *record_, bytes = std::move(bytes)]() mutable {
        writer->Tell(writer->Write(record, std::move(bytes)));
    });
}

platform::FileWriteResult RestartManager::FileWriter::Write(const RestartRecord& record, std::string bytes) {
    // A write queued earlier in the same tick may have written these bytes already.
    if (bytes == lastWritten) return {true, {}};
    platform::FileWriteResult result = files.write(record, path, key);
    // The bytes are remembered only after a successful write, so a failed one does not make the
    // same content look saved.
    if (result.done) {
        lastWritten = std::move(bytes);
        failing = false;
    }
    return result;
}

void RestartManager::FileWriter::Tell(const platform::FileWriteResult& result) {
    // Of two failures in a row only the first is shown; a success in between clears the flag, and
    // the next failure is shown again.
    if (result.done || failing) return;
    failing = true;
    std::string text = kRestartWriteFailedMessage;
    if (!result.problem.empty()) text.append(1, '\n').append(result.problem);
    ShowInfoMessage(text, kRestartErrorCaption);
}

void RestartManager::Tick() {
    const std::int32_t attach = game::TheGameProcessState().state;
    // Attached ticks are handled entirely by Update; the rest of this method deals with a game
    // that is gone or cannot be reached.
    if (attach >= kAttachAttached) {
        Update();
        return;
    }
    if (attach == kAttachNoGame && state == RestartState::kRecording) {
        // A hero level of 0 means the record holds no hero to restore, so there is nothing to wait
        // for.
        state = record_->hero.level != 0 ? RestartState::kWaitingForGame : RestartState::kStopped;
        return;
    }
    // Below the no-game state nothing is decided yet and a pending restore stays pending. From
    // there up to attached, the restore is called off with the matching message.
    if (attach < kAttachNoGame || state != RestartState::kRestoring) return;
    const char* message = attach == kAttachNoGame      ? "プロセスが見つかりません"
                          : attach == kAttachOpenFailed ? "プロセスが開けません"
                                                        : "アドレスが取得できません";
    ShowInfoMessage(message, kRestartErrorCaption);
    // Going back to restorable keeps the record, so the user can ask for the restore again.
    state = RestartState::kRestorable;
}

void RestartManager::Update() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (state == RestartState::kWaitingForGame) {
        ShowInfoMessage("ケルナの起動を確認しました。\nRestart可能です。\n\nRestartしない場合は[Restartデータ削除]を行って下さい。",
                        kRestartCaption);
        state = RestartState::kRestorable;
        return;
    }
    if (state == RestartState::kRestoring) {
        const char* failure = nullptr;
        // The checks run from turn to dungeon to items, and only the first one that fails is told.
        // None of them has changed the game yet, so the state can simply return to restorable.
        if (snapshot.totalTurns != 0) {
            failure = "ダンジョンの1階、1ターン目に使用して下さい";
        } else if (record_->dungeonType != snapshot.dungeonType) {
            failure = "記録しているダンジョンと違うダンジョンです";
        } else if (snapshot.itemRecordTemplate[0] == 0) {
            failure = "アイテムを一つも持っていないのでRestartできません";
        }
        if (failure != nullptr) {
            ShowInfoMessage(failure, kRestartErrorCaption);
            state = RestartState::kRestorable;
            return;
        }
        Restore();
        ShowInfoMessage("復元しました。\nすぐに次の階へ移動して下さい。", kRestartCaption);
        // The snapshot still holds turn 0 from before the restore, so the stopped branch below
        // returns on this tick. Recording can begin on a later one, when the restored turn count
        // has been read.
        state = RestartState::kStopped;
    }
    // A turn count of 0 while recording means another run has begun. The stopped branch has the
    // same test, so the new recording starts only after the first turn.
    if (state == RestartState::kRecording && (!InDungeon(snapshot) || snapshot.totalTurns == 0)) {
        state = RestartState::kStopped;
    }
    if (state == RestartState::kStopped) {
        if (!InDungeon(snapshot) || snapshot.totalTurns == 0) return;
        // Floor 0 differs from the number of a floor in play, so the first floor from 2 on is
        // taken even if the previous run ended on the same number.
        record_->floor = 0;
        record_->dungeonType = snapshot.dungeonType;
        state = RestartState::kRecording;
    }
    if (state != RestartState::kRecording) return;
    // On the final floor the displayed floor differs from the current one:
    // the snapshot is taken again on every tick there.
    if (snapshot.displayedFloor <= 1 || record_->floor == snapshot.currentFloor) return;
    TakeSnapshot();
}

void RestartManager::TakeSnapshot() {
    game::ObjTableView view;
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    RestartRecord& r = *record_;
    r.floor = snapshot.displayedFloor;
    // One less than the current index is stored: at index 7 the record gets 6, and Restore writes
    // 6 back. This fits the closing message, which sends the user to the next floor at once.
    r.floorNumber = static_cast<std::uint16_t>(snapshot.floorIndex - 1);
    r.playTime = snapshot.playTime;
    r.totalTurns = snapshot.totalTurns;
    r.killCount = snapshot.killedCount;
    r.reserved = 0;
    r.floorValue = snapshot.dungeonStateWord348;
    r.runSeed = snapshot.randomNumber;

    const game::HeroValues& hero = snapshot.hero;
    r.hero.hp = hero.hp;
    r.hero.maxHp = hero.maxHp;
    r.hero.strength = hero.strength;
    r.hero.maxStrength = hero.maxStrength;
    r.hero.fullness = hero.fullness;
    r.hero.maxFullness = hero.maxFullness;
    r.hero.level = hero.level;
    r.hero.gitan = hero.gitan;
    r.hero.experience = hero.experience;
    // This word is read from the game itself rather than from the snapshot, so the method needs an
    // attached process.
    game::ReadGameValue(game::ObjRecordAddress(ObjTable::kHeroRecord) + kHeroWord496, r.heroBytes496);

    // Clearing the slots first keeps a companion who is no longer present from being carried over
    // from an earlier floor.
    r.companions.fill(RestartCompanion{});
    game::ObjTableCopy table;
    table.Read();
    table.ForEach([&r](game::ConstObjView chara) {
        const std::optional<std::size_t> slot = CompanionSlotOf(chara);
        if (!slot) return;
        r.companions[*slot] = {chara[CharaRecord::kHp],          chara[CharaRecord::kMaxHp],
                               chara[CharaRecord::kStrength],    chara[CharaRecord::kMaxStrength],
                               chara[CharaRecord::kDefence],     chara[game::LowByte(CharaRecord::kLevel)],
                               chara[CharaRecord::kExperience]};
    });

    for (const game::IdCategory category : kCategories) {
        const game::IdentificationTable& tables = game::IdentificationTableOf(category);
        std::ranges::copy(tables.copy(snapshot), r.identify.Of(category).begin());
        std::ranges::copy(tables.nameSlotsCopy(snapshot), r.nameSlots.Of(category).begin());
        std::ranges::copy(tables.namedTableCopy(snapshot), r.namedTables.Of(category).begin());
    }
    r.skillPower = snapshot.skillPower;
    r.skillPower2 = snapshot.skillPowerByte;
    r.higiFlags = {snapshot.higiFlags, snapshot.secondFlagBlock, snapshot.thirdFlagBlock};

    game::ObjRecordBuffer buffer;
    for (std::size_t row = 0; row < RestartRecord::kInventoryRows; ++row) {
        const game::InventoryMirrorRow& mirror = snapshot.inventoryMirror[row];
        for (std::size_t k = 0; k < RestartRecord::kRowEntries; ++k) {
            // Entries below kRowItem are the contents of the row's item and kRowItem is the item
            // itself; Restore relies on the same layout.
            const game::GameAddress address = k == RestartRecord::kRowItem ? mirror.item : mirror.contents[k];
            game::ItemData& entry = r.inventory[row][k];
            // Only the game's own records are followed.
            if (address.IsZero() || !game::ReadTableRecord(address, buffer)) {
                // Kind 0 marks the entry as empty, and Restore tests only the kind, so the entry's
                // other fields may keep old values.
                entry.kind = 0;
                continue;
            }
            entry.ReadAllFrom(buffer);
            entry.randomId = 0;
        }
    }

    // This must come before the write is queued, since the stored bytes are made from the record
    // at that moment.
    r.state = static_cast<std::uint32_t>(state);
    WriteFileAfterRelease();
}

void RestartManager::Restore() {
    if (!game::TheGameProcessState().process) return;
    game::GameSnapshot& snapshot = game::TheGameSnapshot();
    const RestartRecord& r = *record_;
    game::ObjTableView view;
    const game::GameAddress table = game::TheGameProcessState().objTableAddress;
    const game::GameAddress hero = game::ObjRecordAddress(ObjTable::kHeroRecord);
    const game::GameAddress dungeonState = game::ObjRecordAddress(ObjTable::kDungeonStateRecord);
    // Passes on the result of each write, so the && chain below stops at the first one that fails.
    const auto write = [](auto at, std::int64_t value) { return game::WriteGameValue(at, value); };

    // In this order; the rest is left once the process is gone.
    const bool written =
        write(dungeonState + game::DungeonStateRecord::kFloorIndex, r.floorNumber) &&
        write(table + GameWorkArea::kPlayTime, r.playTime) && write(table + GameWorkArea::kTotalTurns, r.totalTurns) &&
        write(table + GameWorkArea::kKilledCount, r.killCount) &&
        write(dungeonState + game::DungeonStateRecord::kWord502, r.runSeed) &&
        write(dungeonState + game::DungeonStateRecord::kWord348, r.floorValue) &&
        write(hero + CharaRecord::kHp, r.hero.hp) && write(hero + CharaRecord::kMaxHp, r.hero.maxHp) &&
        write(hero + CharaRecord::kStrength, r.hero.strength) &&
        write(hero + CharaRecord::kMaxStrength, r.hero.maxStrength) &&
        write(hero + CharaRecord::kFullness, r.hero.fullness) &&
        write(hero + CharaRecord::kMaxFullness, r.hero.maxFullness) &&
        write(hero + game::LowByte(CharaRecord::kLevel), r.hero.level) &&
        write(hero + CharaRecord::kGitan, r.hero.gitan) && write(hero + CharaRecord::kExperience, r.hero.experience) &&
        write(hero + kHeroWord496, r.heroBytes496);
    if (!written) return;

    game::ObjTableCopy objects;
    objects.Read();
    game::ObjRecordBuffer buffer;
    for (std::uint32_t index = 0; index < ObjTable::kRecordCount && !objects.Empty(); ++index) {
        const std::optional<std::size_t> slot = CompanionSlotOf(objects.Record(index));
        // Recorded hit points of 0 stand for a companion who was absent, so the character in the
        // new run keeps its own values.
        if (!slot || r.companions[*slot].hp == 0) continue;
        const RestartCompanion& companion = r.companions[*slot];
        // The whole record is copied first and written back whole, so fields that are not set
        // below keep what the new run has.
        std::ranges::copy(objects.Record(index).Bytes(), buffer.begin());
        const game::ObjView chara(buffer);
        chara.Set(CharaRecord::kHp, companion.hp);
        chara.Set(CharaRecord::kMaxHp, companion.maxHp);
        chara.Set(CharaRecord::kStrength, companion.strength);
        chara.Set(CharaRecord::kMaxStrength, companion.maxStrength);
        // value378 carries the defence that TakeSnapshot read.
        chara.Set(CharaRecord::kDefence, companion.value378);
        chara.Set(game::LowByte(CharaRecord::kLevel), companion.level);
        chara.Set(CharaRecord::kExperience, companion.experience);
        for (const auto field : kCompanionResetWords) chara.Set(field, 0xFFFF);
        game::WriteObjRecord(game::ObjRecordAddress(index), chara);
    }

    for (const game::IdCategory category : kCategories) {
        const game::IdentificationTable& tables = game::IdentificationTableOf(category);
        WriteTable(tables.shikibetsu, r.identify.Of(category), tables.copy(snapshot));
    }
    for (const game::IdCategory category : kCategories) {
        const game::IdentificationTable& tables = game::IdentificationTableOf(category);
        WriteTable(tables.nameSlots, r.nameSlots.Of(category), tables.nameSlotsCopy(snapshot));
    }
    for (const game::IdCategory category : kCategories) {
        const game::IdentificationTable& tables = game::IdentificationTableOf(category);
        WriteTable(tables.namedTable, r.namedTables.Of(category), tables.namedTableCopy(snapshot));
    }

    write(table + GameWorkArea::kSkillPower, r.skillPower);
    write(table + GameWorkArea::kSkillPowerByte, r.skillPower2);
    WriteTable(game::kHigiFlags.address, r.higiFlags[0], snapshot.higiFlags);
    WriteTable(game::kSecondFlagBlock.address, r.higiFlags[1], snapshot.secondFlagBlock);
    WriteTable(game::kThirdFlagBlock.address, r.higiFlags[2], snapshot.thirdFlagBlock);
    // These two values are written singly and not through WriteTable, so their snapshot copies are
    // updated by hand.
    snapshot.skillPower = r.skillPower;
    snapshot.skillPowerByte = r.skillPower2;

    const game::GameAddress inventory = game::ObjRecordAddress(ObjTable::kHeroInventoryRecord);
    for (std::size_t row = 0; row < RestartRecord::kInventoryRows; ++row) {
        const auto& entries = r.inventory[row];
        // An empty recorded row is passed over, not cleared, so an item the new run already has
        // there stays.
        if (entries[RestartRecord::kRowItem].kind == 0) continue;
        const game::GameAddress pot =
            game::PutItemRecord(entries[RestartRecord::kRowItem], inventory + game::HeroInventoryRecord::kItems[row]);
        // The containing item must be placed first, because its contents are added at the address
        // that placing it returned; a zero address skips them.
        for (std::size_t k = 0; k < RestartRecord::kRowItem; ++k) {
            if (entries[k].kind != 0 && !pot.IsZero()) game::AddItemIntoTsuboAt(entries[k], pot);
        }
    }

    for (const std::uint32_t counter : {7u, 0u, 18u}) {
        write(hero + CharaRecord::kStatusCounters[counter], 0xFFFF);
    }

    // The table is read again because the earlier copy was taken before the companions and items
    // were written.
    objects.Read();
    for (std::uint32_t index = 0; index < ObjTable::kRecordCount && !objects.Empty(); ++index) {
        const game::ConstObjView object = objects.Record(index);
        if (!game::IsFloorStateObject(object)) continue;
        game::MoveObjectTo(hero, object[game::ObjRecord::kX], object[game::ObjRecord::kY]);
        // Only the first floor state object found decides the hero's new position.
        break;
    }
}

}  // namespace ui
