// The main window's per-tick work on the game: its window and priority, the
// run seed, the hero's values and the repairs the options ask for.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/attach/game_process_state.h"
#include "game/memory/game_memory.h"
#include "game/memory/patch_writers.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/bytes.h"
#include "game/util/random.h"
#include "game/data/dungeon_edits.h"
#include "game/records/chara_record.h"
#include "game/records/fixed_records.h"
#include "game/records/obj_record.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "ui/veyra_tools_tick.h"

namespace ui {

namespace {

using game::CharaRecord;
using game::GameAddress;
using game::ObjTable;
using platform::PriorityClass;
using platform::ThreadPriority;
using settings::ScrollFlagsRequest;

// The tool's own classes for the priorities 1 to 4.
struct PriorityLevel {
    PriorityClass process;
    ThreadPriority thread;
};
// Indexed by priority - 1, so the order of the rows is the meaning of the option's numbers;
// ApplyStartPriority also uses the first row.
constexpr std::array<PriorityLevel, 4> kPriorityLevels{{
    {PriorityClass::kRealtime, ThreadPriority::kTimeCritical},
    {PriorityClass::kHigh, ThreadPriority::kHighest},
    {PriorityClass::kAboveNormal, ThreadPriority::kAboveNormal},
    {PriorityClass::kNormal, ThreadPriority::kNormal},
}};

// The master data byte that goes with a forced run seed.
constexpr game::DataOffset kSeedDataByte{0xC8B70};

// The two script instructions of the kill-shopkeeper fix: blanked with the
// script no-op, otherwise their own bytes.
struct ScriptSite {
    std::uint32_t offset;
    std::array<std::uint8_t, 6> bytes;
};
constexpr std::uint8_t kScriptNop = 0x06;
// Both sites are written together, each with its full six bytes, so an instruction is either
// entirely blank or entirely restored.
constexpr std::array<ScriptSite, 2> kShopkeeperSites{{
    {0x4CAE2, {0x4F, 0x10, 0x00, 0xFF, 0xB0, 0x01}},
    {0x4CAF3, {0x4F, 0x56, 0x00, 0xFF, 0xB0, 0x03}},
}};

// The blank-scroll flags: two u32 at a fixed game address.
constexpr GameAddress kScrollFlags{0xCF2E08};
struct ScrollFlagsRow {
    ScrollFlagsRequest request;
    std::uint32_t first;
    std::uint32_t second;
};
// There is no row for kNone, which is how a tick without a request writes nothing.
constexpr std::array<ScrollFlagsRow, 3> kScrollFlagsRows{{
    {ScrollFlagsRequest::kNormal, 0xFEFFFFFF, 3},
    {ScrollFlagsRequest::kAll, 0xFFFFFFFF, 0xFFFFFFFF},
    {ScrollFlagsRequest::kNothing, 0, 0},
}};

// Hero status counter whose 0 lets the invincibility fix act (+416).
constexpr auto kInvincibleCounter = CharaRecord::kStatusCounters[8];
constexpr std::uint8_t kRestartBit = 0x01;

GameAddress HeroAddress() { return game::ObjRecordAddress(ObjTable::kHeroRecord); }

// Compares the snapshot's two floor counters, so it tells whether the counter moved between them,
// in either direction.
bool TurnsChanged() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    return s.floorTurns != s.previousFloorTurns;
}

// The floor turn counter has just become 1.
bool FirstTickOfFloor() {
    const game::GameSnapshot& s = game::TheGameSnapshot();
    return s.floorTurns == 1 && s.previousFloorTurns != 1;
}

}  // namespace

void VeyraToolsTick::PlaceGameWindow() {
    // The size comes first and does not depend on keepGameWindowPosition, which governs just the
    // move below.
    ResizeGameWindow();
    const game::GameProcessState& state = game::TheGameProcessState();
    if (!option_.keepGameWindowPosition || state.host == nullptr || state.gameWindow == 0) return;
    // Skips the move when the window is already in place, so the host isn't asked again at every
    // tick.
    if (state.gameWindowRect.left == option_.gameWindowX && state.gameWindowRect.top == option_.gameWindowY) return;
    state.host->MoveWindowTo(state.gameWindow, option_.gameWindowX, option_.gameWindowY);
}

void VeyraToolsTick::ResizeGameWindow() {
    const game::GameProcessState& state = game::TheGameProcessState();
    const settings::ClientSize size = settings::GameWindowSizeOf(option_.gameWindowSize);
    // A width of 0 means no size is to be forced, and the window keeps the one it has.
    if (size.width == 0 || state.host == nullptr || state.gameWindow == 0) return;
    const std::optional<platform::WindowGeometry> geometry = state.host->GetWindowGeometry(state.gameWindow);
    if (!geometry) return;
    const platform::Rect& window = geometry->window;
    const platform::Rect& client = geometry->client;
    // The option gives the client area's size while the host resizes the whole window, so the
    // frame is added. For a wanted width of 800, with a window 656 wide around a client area of
    // 640, this gives 800 + 656 - 640 = 816.
    const std::int32_t width = size.width + (window.right - window.left) - (client.right - client.left);
    const std::int32_t height = size.height + (window.bottom - window.top) - (client.bottom - client.top);
    if (width == window.right - window.left && height == window.bottom - window.top) return;
    state.host->ResizeWindow(state.gameWindow, width, height);
}

void VeyraToolsTick::ApplyPriority() {
    const int priority = option_.priority;
    const game::GameProcessState& state = game::TheGameProcessState();
    if (state.process) {
        const std::optional<PriorityClass> game = state.process->GetPriorityClass();
        // The game is just lowered here, never raised: priorities 1 and 2 cap it at above normal,
        // 3 and 4 push it from normal or higher to below normal. The comparisons rely on
        // PriorityClass running from low to high. If the class can't be read, the game is left
        // alone.
        if (game && (priority == 1 || priority == 2) && *game > PriorityClass::kAboveNormal) {
            state.process->SetPriorityClass(PriorityClass::kAboveNormal);
        } else if (game && (priority == 3 || priority == 4) && *game >= PriorityClass::kNormal) {
            state.process->SetPriorityClass(PriorityClass::kBelowNormal);
        }
    }
    // Any number outside 1 to 4 leaves the tool's own priority as it is; the index below depends
    // on this check.
    if (priority < 1 || priority > static_cast<int>(kPriorityLevels.size()) || state.host == nullptr) return;
    const PriorityLevel& level = kPriorityLevels[static_cast<std::size_t>(priority - 1)];
    const std::optional<PriorityClass> own = state.host->GetOwnPriorityClass();
    // The process class alone decides whether to write; the thread priority is set along with it.
    if (own && *own != level.process) state.host->SetOwnPriority(level.process, level.thread);
}

void VeyraToolsTick::ApplyStartPriority() {
    platform::GameHost* host = game::TheGameProcessState().host;
    // Takes the highest level whatever option_.priority says; a later ApplyPriority with a valid
    // number replaces it.
    if (host != nullptr) host->SetOwnPriority(kPriorityLevels[0].process, kPriorityLevels[0].thread);
}

// Shared by KeepRunSeed and WriteFloorSeed, which must agree: the first prepares the forced seed
// in the snapshot, the second writes it to the game. A hack forces a seed just while it runs.
bool VeyraToolsTick::SeedForced(const OptionsTickSupport& support) const {
    return option_.changeRandomNumbers || (support.hackRunning && support.hackReseeds);
}

void VeyraToolsTick::Update(const OptionsTickSupport& support) {
    // The first two steps precede the read of the hero below, so heroView already holds any values
    // CheckHeroStatus has corrected in the game.
    KeepRunSeed(support);
    CheckHeroStatus(support);

    game::ObjRecordBuffer hero{};
    const game::ObjView heroView(hero);
    game::ReadObjRecord(HeroAddress(), heroView);
    const game::GameSnapshot& s = game::TheGameSnapshot();
    // Recognises a restarted floor counter, also when the tick missed the 0: 57 to 0 and 57 to 1
    // both count, while 0 to 1 is the ordinary first turn and does not.
    const bool restart = TurnsChanged() && (s.floorTurns == 0 || (s.floorTurns == 1 && s.previousFloorTurns >= 2));
    if (restart && (heroView[CharaRecord::kMove2] & kRestartBit) != 0) {
        // Writes back this one field with the bit cleared and its other bits kept.
        game::WriteGameValue(HeroAddress() + CharaRecord::kMove2, heroView[CharaRecord::kMove2] & ~kRestartBit);
    }
    // Needs the change as well as the 0; otherwise the bytes would be drawn anew at every tick
    // until the first turn.
    if (option_.addMapset && TurnsChanged() && s.floorTurns == 0) game::RandomizeSection9Bytes();
    FixResonance(support);
    FixInvincibility();
    WriteHeroName(support);
    WriteScrollFlags();
    DumpMemory(support);
    const std::uint64_t now = support.nowMs ? support.nowMs() : 0;
    // Turns the request into a due time instead of capturing at once. A further request during the
    // wait starts the delay again.
    if (option_.captureRequest) {
        option_.captureRequest = false;
        captureDueMs_ = now + kCaptureDelayMs;
    }
    if (captureDueMs_ && now >= *captureDueMs_) {
        // Cleared before the capture, so one request leads to one capture.
        captureDueMs_.reset();
        DoScreenCapture(support);
    }
    // Runs a single queued job per tick, after the tick's other work.
    option_.jobs.RunOne();
}

void VeyraToolsTick::KeepRunSeed(const OptionsTickSupport& support) {
    game::GameSnapshot& s = game::TheGameSnapshot();
    if (!SeedForced(support)) {
        // Without forcing, the shown seed simply follows the game's word at every tick.
        s.randomNumber = s.dungeonStateWord502;
        return;
    }
    // On later ticks of a forced floor the word may already be the forced one, so randomNumber
    // keeps what was saved on the first tick.
    if (!FirstTickOfFloor()) return;
    // The game's own value has to be saved before the next lines overwrite the word in the
    // snapshot.
    s.randomNumber = s.dungeonStateWord502;
    const bool hackSeed = support.hackRunning && support.hackRandomSeed != -1;
    // Changes the snapshot only; WriteFloorSeed carries the value into the game and so has to run
    // after this. A hack seed of -1 means the hack supplies none, and a random number from 0 to
    // 65535 is taken, the full range of the 16-bit word.
    s.dungeonStateWord502 = static_cast<std::uint16_t>(hackSeed ? support.hackRandomSeed : game::GetRandom() % 65536);
}

void VeyraToolsTick::CheckHeroStatus(const OptionsTickSupport& support) {
    if (!option_.checkVeyraStatus && !support.hackRunning) return;
    // The mask's bits select the checks: 1 for HP, 2 for strength and the shopkeeper script, 4 for
    // fullness. A running hack decides which apply; without one all three do.
    const std::uint8_t mask = support.hackRunning ? support.statusMask : 7;
    game::ObjRecordBuffer hero{};
    const game::ObjView view(hero);
    if (game::ReadObjRecord(HeroAddress(), view)) {
        // Values are lowered to their maximum and never raised: 120 HP with a maximum of 100
        // becomes 100. The write covers just the range starting at kHp, so the rest of the record
        // in the game isn't overwritten with this older copy.
        if ((mask & 0x01) != 0 && view[CharaRecord::kHp] > view[CharaRecord::kMaxHp]) {
            view.Set(CharaRecord::kHp, view[CharaRecord::kMaxHp]);
            view.Set(CharaRecord::kWord360, 0);
            game::WriteRecordRanges(HeroAddress(), hero, {{CharaRecord::kHp.Offset(), 4}});
        }
        if ((mask & 0x02) != 0 && view[CharaRecord::kStrength] > view[CharaRecord::kMaxStrength]) {
            view.Set(CharaRecord::kStrength, view[CharaRecord::kMaxStrength]);
            game::WriteRecordRanges(HeroAddress(), hero, {{CharaRecord::kStrength.Offset(), 2}});
        }
    }
    // Requires the strength bit too, so a running hack whose mask lacks it gets the script's own
    // bytes even with the option on.
    const bool blank = (mask & 0x02) != 0 && option_.killTenshu;
    for (const ScriptSite& site : kShopkeeperSites) {
        std::vector<std::uint8_t> bytes(site.bytes.begin(), site.bytes.end());
        // Keeps the length at six. When nothing is to be blanked, the site's own bytes are
        // written, which undoes an earlier blanking.
        if (blank) bytes.assign(bytes.size(), kScriptNop);
        game::WriteGameByteList(game::DataOffsets{game::DataOffset{site.offset}}, Data::Array<std::uint8_t>(bytes));
    }
    // Compares whole points, then drops the fraction as well: 101.250 with a maximum of 100
    // becomes 100.000.
    if ((mask & 0x04) != 0 && view[CharaRecord::kFullness] > view[CharaRecord::kMaxFullness]) {
        view.Set(CharaRecord::kFullness, view[CharaRecord::kMaxFullness]);
        view.Set(CharaRecord::kFullnessThousandths, 0);
        game::WriteRecordRanges(HeroAddress(), hero, {{CharaRecord::kFullness.Offset(), 4}});
    }
}

void VeyraToolsTick::FixResonance(const OptionsTickSupport& support) {
    // Stays out of the way when a running hack manages the bonus itself, and needs the support's
    // calculation to have anything to compare with.
    if (!option_.dragonSet || (support.hackRunning && support.hackKeepsSealBonus) || !support.equipStrength) return;
    const game::GameSnapshot& s = game::TheGameSnapshot();
    const bool armed = !s.equippedItems[0].IsZero() && !s.equippedItems[1].IsZero();
    // Both equipment slots must be filled on a tick where the turn counter moved; on other ticks
    // the comparison below goes ahead regardless.
    if (TurnsChanged() && !armed) return;
    game::ObjRecordBuffer inventory{};
    const game::ObjView view(inventory);
    const GameAddress address = game::ObjRecordAddress(ObjTable::kHeroInventoryRecord);
    if (!game::ReadObjRecord(address, view)) return;
    const auto& strength = game::HeroInventoryRecord::kEquipStrength;
    if (view[strength[0]] == 0) return;
    // Recalculates the strengths from the inventory just read. Entry 2 alone decides whether the
    // game's values are out of date; entry 5 is then written with it so that both come from the
    // same calculation.
    const std::array<std::uint16_t, 6> values = support.equipStrength(game::ConstObjView(inventory));
    if (values[2] == view[strength[2]]) return;
    game::WriteGameValue(address + strength[2], values[2]);
    game::WriteGameValue(address + strength[5], values[5]);
}

void VeyraToolsTick::FixInvincibility() {
    if (!option_.mutekiBug) return;
    game::ObjRecordBuffer hero{};
    const game::ObjView view(hero);
    if (!game::ReadObjRecord(HeroAddress(), view)) return;
    const GameAddress ext(view[game::ObjRecord::kExtAddress]);
    // A counter above 0 means the state is still running and its effect must stay. The extension
    // address is checked before it is followed.
    if (ext.IsZero() || view[kInvincibleCounter] != 0) return;
    game::ObjExtBuffer extension{};
    const game::ObjExtView extView(extension);
    if (!game::ReadGameMemory(ext, extension.data(), game::ObjExtLayout::kSize)) return;
    const std::uint8_t effect = extView[game::ObjExtRecord::kByte14];
    // Without the bit there is nothing left over, and the colour is not touched either.
    if ((effect & game::ObjExtRecord::kInvincibleEffectBit) == 0) return;
    // Clears the one effect bit and keeps the others, then resets the colour that goes with it.
    game::WriteGameValue(ext + game::ObjExtRecord::kByte14, effect & ~game::ObjExtRecord::kInvincibleEffectBit);
    game::WriteGameValue(ext + game::ObjExtRecord::kColor, 0xFFFFFFFF);
}

void VeyraToolsTick::WriteHeroName(const OptionsTickSupport& support) {
    if (!option_.renameRequest) return;
    // Lowered before the message is told, so a tick that ran while the message is open would not
    // rename and tell again.
    option_.renameRequest = false;
    // The table's work area holds the name: 8 bytes, zero-padded.
    const game::GameProcessState& state = game::TheGameProcessState();
    const auto at = state.objTableAddress + game::GameWorkArea::kHeroName;
    // Copies the field's full length whatever the name's own length, so heroName must provide that
    // many bytes and its padding overwrites the rest of the old name.
    game::WriteGameMemory(at.address, option_.heroName.data(), game::GameWorkArea::kHeroName.kCount);
    if (support.tell) support.tell(kRenamedMessage, kOptionsCaption);
}

void VeyraToolsTick::WriteScrollFlags() {
    const ScrollFlagsRequest request = option_.scrollFlagsRequest;
    // Taken and cleared in one go, so a request is written for one tick and not repeated.
    option_.scrollFlagsRequest = ScrollFlagsRequest::kNone;
    for (const ScrollFlagsRow& row : kScrollFlagsRows) {
        if (row.request != request) continue;
        std::array<std::uint8_t, 8> bytes{};
        game::StoreSaturatedU32(bytes.data(), 0, row.first);
        game::StoreSaturatedU32(bytes.data(), 4, row.second);
        // Both flags go out in a single write of eight bytes, the first at offset 0 and the second
        // at offset 4.
        game::WriteGameMemory(kScrollFlags, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
}

void VeyraToolsTick::WriteFloorSeed(const OptionsTickSupport& support) {
    // The same first-tick test as in KeepRunSeed, so the word prepared there is written once per
    // floor.
    if (!FirstTickOfFloor()) return;
    if (!SeedForced(support)) {
        // Puts the data byte back on the first floor that is not forced, in case an earlier one
        // had changed it.
        game::RestoreDataBytes(kSeedDataByte, 1);
        return;
    }
    const GameAddress dungeonState = game::ObjRecordAddress(ObjTable::kDungeonStateRecord);
    game::WriteGameValue(dungeonState + game::DungeonStateRecord::kWord502,
                         game::TheGameSnapshot().dungeonStateWord502);
    // A seed supplied by the hack goes with the restored data byte; a randomly drawn one goes with
    // the byte set to 0.
    if (support.hackRunning && support.hackRandomSeed != -1) {
        game::RestoreDataBytes(kSeedDataByte, 1);
    } else {
        game::WriteGameByteList(game::DataOffsets{kSeedDataByte}, {0});
    }
}

}  // namespace ui
