/*
 * Fills the hero's starting inventory and sets up the granted techniques. AddHaveItem tries to
 * open a text file of bracelet names: if it opens, SbGiveChosen looks up the lines SbLineReader
 * yields among the offered bracelets; otherwise SbGiveTenPots hands out the whole offer in
 * labelled pots. Cds1Higi and ChangeHigi both work from kGrantedHigi, so the technique values
 * written and the techniques held come from one list.
 */
#include "hacks/escape/selecting_bracelets.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <optional>
#include <span>
#include <string_view>

#include "game/data/higi.h"
#include "game/memory/game_memory.h"
#include "game/patches/item_module_patches.h"
#include "game/patches/main_module_patches.h"
#include "game/patches/patch_family.h"
#include "game/records/item_data.h"
#include "game/records/item_edits.h"
#include "game/records/item_record.h"
#include "game/snapshot/game_snapshot.h"
#include "game/snapshot/snapshot_reader.h"
#include "game/util/paths.h"
#include "game/util/program_wide.h"
#include "hacks/common/floor_start_bodies.h"
#include "hacks/escape/selecting_bracelets_rows.h"

namespace hacks {

namespace selecting_bracelets_rows {
namespace {

struct SbSelectionFolder {
    std::filesystem::path folder;
};

// Returned by reference, so SetSelectionFolderForTesting writes the very value SbSelectionFile
// reads. It is one value for the whole program, not one for each hack object.
std::filesystem::path& SbFolderOverride() { return game::ProgramWide<SbSelectionFolder>().folder; }

std::filesystem::path SbSelectionFile() {
    const std::filesystem::path& folder = SbFolderOverride();
    return (folder.empty() ? game::SjisToPath(game::GetExeDirectory()) : folder) / "SelectingBracelets.txt";
}

// Lines of a file as the Windows text mode gives them (CR LF ends a line as
// LF does), from its first kMaxFileBytes bytes; a read error ends the file.
// A line longer than kMaxLineBytes is given as too long, not kept.
class SbLineReader {
public:
    explicit SbLineReader(std::ifstream& in) : in_(in) {}

    // The next line; nothing at the end of the file. An empty view stands
    // for a line too long as well as for an empty line.
    std::optional<std::string_view> Next() {
        // The view returned by the last call points into line_, which is filled again from here,
        // so a caller must use or copy a line before asking for the next.
        length_ = 0;
        bool tooLong = false;
        bool any = false;
        while (true) {
            if (next_ == filled_ && !Fill()) break;
            const char byte = chunk_[next_++];
            any = true;
            if (byte == '\n') return Line(tooLong, LineEnd::kLf);
            // Once the buffer is full the bytes are dropped but still read up to the line's end,
            // so the tail of a long line is not taken for a line of its own.
            if (length_ == line_.size()) {
                tooLong = true;
            } else {
                line_[length_++] = byte;
            }
        }
        if (!any) return std::nullopt;
        return Line(tooLong, LineEnd::kEndOfFile);
    }

private:
    bool Fill() {
        // Stopping at the limit also keeps the subtraction below from wrapping around.
        if (done_ || total_ >= kMaxFileBytes) return false;
        const std::size_t want = std::min(chunk_.size(), kMaxFileBytes - total_);
        in_.read(chunk_.data(), static_cast<std::streamsize>(want));
        const auto got = static_cast<std::size_t>(std::max<std::streamsize>(in_.gcount(), 0));
        if (got < want) done_ = true;
        total_ += got;
        next_ = 0;
        filled_ = got;
        return got != 0;
    }
    // The CR of a CR LF goes; a CR at the end of the file stays.
    enum class LineEnd : std::uint8_t { kLf, kEndOfFile };
    std::string_view Line(bool tooLong, LineEnd end) {
        if (tooLong) return {};
        std::size_t length = length_;
        // The file is opened in binary, so the CR is still there: abc with CR LF leaves 4 bytes in
        // line_ and gives 3. A line that fills the extra byte with something other than that CR is
        // caught by the length test that follows.
        if (end == LineEnd::kLf && length != 0 && line_[length - 1] == '\r') --length;
        if (length > kMaxLineBytes) return {};
        return {line_.data(), length};
    }

    std::ifstream& in_;
    std::array<char, 4096> chunk_{};
    std::size_t next_ = 0;
    std::size_t filled_ = 0;
    std::size_t total_ = 0;
    bool done_ = false;
    // A line of kMaxLineBytes and the CR of its CR LF.
    std::array<char, kMaxLineBytes + 1> line_{};
    std::size_t length_ = 0;
};

game::ItemData SbPlain(std::uint16_t kind, std::uint8_t flags = kGivenFlags, std::int32_t number = 0) {
    return game::ItemData::Plain(kind, flags, number);
}

// The label's bytes over the first of the eight at +364; the rest kept.
void SbLabelPot(game::GameAddress pot, std::string_view label) {
    const auto field = pot + game::ItemRecord::kItemDataBytes;
    std::array<std::uint8_t, kLabelBytes> bytes{};
    // All kLabelBytes bytes are written back, so those after the label must first come from the
    // game; if the read fails, nothing is written. A label must not be longer than kLabelBytes,
    // since the copy runs to the label's end.
    if (!game::ReadGameBytes(field, bytes)) return;
    std::copy(label.begin(), label.end(), bytes.begin());
    game::WriteGameMemory(field.address, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

void SbGiveTenPots() {
    for (const OfferedBracelet& bracelet : kOfferedBracelets) {
        const game::GameAddress pot = game::AddItemToInventory(SbPlain(kPotKind, kPotFlags, kPotRoom));
        // Without a pot there is nowhere to put this bracelet or its label; the next one is still
        // tried.
        if (pot.IsZero()) continue;
        game::AddItemIntoTsuboAt(SbPlain(bracelet.kind), pot);
        SbLabelPot(pot, bracelet.label);
    }
    for (int n = 0; n < kScrollCount; ++n) game::AddItemToInventory(SbPlain(kScrollKind));
}

void SbGiveChosen(std::ifstream& in) {
    SbLineReader lines(in);
    std::array<std::uint16_t, kMaxChosen> chosen{};
    std::size_t count = 0;
    while (count < kMaxChosen) {
        const std::optional<std::string_view> line = lines.Next();
        if (!line) break;
        const auto* bracelet = std::ranges::find(kOfferedBracelets, *line, &OfferedBracelet::name);
        if (bracelet == std::end(kOfferedBracelets)) continue;
        if (std::ranges::find(chosen.begin(), chosen.begin() + count, bracelet->kind) != chosen.begin() + count) {
            continue;
        }
        // Only a bracelet that was really added takes one of the kMaxChosen places. One that was
        // refused is not remembered, so a later line naming it tries again.
        if (!game::AddItemToInventory(SbPlain(bracelet->kind)).IsZero()) chosen[count++] = bracelet->kind;
    }
}

}  // namespace
}  // namespace selecting_bracelets_rows

namespace sbr = selecting_bracelets_rows;

void VeyraHackSelectingBracelets::SetSelectionFolderForTesting(const std::filesystem::path& folder) {
    sbr::SbFolderOverride() = folder;
}

int VeyraHackSelectingBracelets::Init() {
    for (const sbr::Registration& row : sbr::kRegistrations) row.add(*this, row);
    return 0;
}

int VeyraHackSelectingBracelets::AddHaveItem() {
    std::ifstream in(sbr::SbSelectionFile(), std::ios::in | std::ios::binary);
    // A file that opens settles the choice even if none of its lines match: then only the closing
    // item is given, not the pots.
    if (in.is_open()) {
        sbr::SbGiveChosen(in);
    } else {
        sbr::SbGiveTenPots();
    }
    game::AddItemToInventory(sbr::SbPlain(sbr::kClosingKind));
    return 1;
}

void VeyraHackSelectingBracelets::Cds1Higi() {
    game::PatchMainA7E0();
    game::PatchMainAEBC(sbr::kMainAEBC);
    game::PatchCampB8DA8(sbr::kCampB8DA8Test, sbr::kCampB8DA8Command);
    game::ApplySwitch(sbr::kHigiScriptBytes, game::Switch::kOn);
    game::SetCampVarF10A(sbr::kCampVarValue);
    game::SetCampVarF10D(sbr::kCampVarValue);
    game::SetCampVarF10B(sbr::kCampVarValue);
    for (const game::HigiFieldValue& field : sbr::kGrantedHigi) game::SetHigiField(field);
}

void VeyraHackSelectingBracelets::ChangeHigi() { HoldOnlyHigi(sbr::kGrantedHigi); }

}  // namespace hacks
