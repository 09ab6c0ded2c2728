#pragma once

// The monster statuses of the three Extreme hacks: per table, plain rows
// keyed by monster type, each naming the fields it changes on the type's
// pristine status, and level rows that give families 91, 94 and 95 a status
// per level from formulas in the level. One applier runs a table into the
// hack's status store.
//
//   BuildExtremeStatuses(*this, ExtremeStatusTableOf(ExtremeVariant::kExtreme2));

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "hack/veyra_hack.h"
#include "hacks/common/strengthen_rows.h"

namespace hacks::extreme_status {

// The status values a row sets, and through which setter.
enum class Setter : std::uint8_t { kNone, kStatus, kStatusWithAttack2 };

// The routine words of the status record that rows set or copy.
enum class Word : std::uint8_t { kNone, k2, k4, k8, k12, k18, k20, k22, k24 };

struct WordValue {
    Word word = Word::kNone;
    std::uint16_t value = 0;
};
// The word of another monster type's pristine status.
struct WordCopy {
    Word word = Word::kNone;
    std::uint16_t sourceType = 0;
};
struct DropItem {
    std::uint16_t kind = 0;
    std::uint8_t rate = 0;
};
// Bytes +44, +46 and +47.
struct SleepBytes {
    std::uint8_t sleep = 0;
    std::uint8_t wake46 = 0;
    std::uint8_t wake47 = 0;
};
// The look of another monster type, plus `add`.
struct LookCopy {
    std::uint16_t sourceType = 0;
    std::uint16_t add = 0;
};

struct StatusRow {
    std::uint16_t type = 0;
    Setter setter = Setter::kNone;
    std::uint16_t maxHp = 0, attack = 0, attack2 = 0, defence = 0, speed = 0, exp = 0;
    std::optional<DropItem> drop;
    std::optional<SleepBytes> bytes;
    std::optional<std::uint8_t> byte28;
    std::optional<std::uint8_t> byte29;
    std::array<WordValue, 3> words{};
    std::array<WordCopy, 2> copies{};
    std::optional<LookCopy> look;
    RowOrigin origin = RowOrigin::kChosen;

    constexpr StatusRow Status(std::uint16_t hp, std::uint16_t atk, std::uint16_t def, std::uint16_t spd,
                               std::uint16_t ex) const {
        StatusRow row = *this;
        row.setter = Setter::kStatus;
        row.maxHp = hp;
        row.attack = atk;
        row.defence = def;
        row.speed = spd;
        row.exp = ex;
        return row;
    }
    constexpr StatusRow Status2(std::uint16_t hp, std::uint16_t atk, std::uint16_t atk2, std::uint16_t def,
                                std::uint16_t spd, std::uint16_t ex) const {
        StatusRow row = Status(hp, atk, def, spd, ex);
        row.setter = Setter::kStatusWithAttack2;
        row.attack2 = atk2;
        return row;
    }
    constexpr StatusRow Drop(std::uint16_t kind, std::uint8_t rate) const {
        StatusRow row = *this;
        row.drop = DropItem{kind, rate};
        return row;
    }
    constexpr StatusRow Bytes(std::uint8_t sleep, std::uint8_t wake46, std::uint8_t wake47) const {
        StatusRow row = *this;
        row.bytes = SleepBytes{sleep, wake46, wake47};
        return row;
    }
    constexpr StatusRow Flag28(std::uint8_t value) const {
        StatusRow row = *this;
        row.byte28 = value;
        return row;
    }
    constexpr StatusRow Flag29(std::uint8_t value) const {
        StatusRow row = *this;
        row.byte29 = value;
        return row;
    }
    constexpr StatusRow Flags(std::uint8_t value28, std::uint8_t value29) const {
        return Flag28(value28).Flag29(value29);
    }
    constexpr StatusRow Set(Word word, std::uint16_t value) const {
        StatusRow row = *this;
        // A fourth word is not a constant expression.
        FreeSlot(row.words) = {word, value};
        return row;
    }
    constexpr StatusRow Copy(Word word, std::uint16_t sourceType) const {
        StatusRow row = *this;
        FreeSlot(row.copies) = {word, sourceType};
        return row;
    }
    constexpr StatusRow Look(std::uint16_t sourceType, std::uint16_t add = 0) const {
        StatusRow row = *this;
        row.look = LookCopy{sourceType, add};
        return row;
    }
    // Values the rules give (the others are chosen within their ranges).
    constexpr StatusRow Fixed() const {
        StatusRow row = *this;
        row.origin = RowOrigin::kFixed;
        return row;
    }

private:
    template <typename Slot, std::size_t N>
    static constexpr Slot& FreeSlot(std::array<Slot, N>& slots) {
        for (Slot& slot : slots) {
            if (slot.word == Word::kNone) return slot;
        }
        throw "row: no free slot";
    }
};

constexpr StatusRow Row(std::uint16_t type) {
    StatusRow row;
    row.type = type;
    return row;
}

// A status for every level L (1 to 99) of a family: experience L*L/3 + 1,
// max HP hpPerLevel*L, attack and second attack L*m truncated (m the factor
// of levels divisible by 5 or the other), defence L*defenceNum/defenceDen +
// defenceAdd, each capped at 0x7FFF; a drop item and sleep bytes when given.
struct LevelStatusRow {
    std::uint16_t family = 0;
    std::uint16_t hpPerLevel = 0;
    double attackFactor = 0;
    double attackFactorAt5 = 0;
    std::uint16_t defenceNum = 0, defenceDen = 1, defenceAdd = 0;
    std::optional<DropItem> drop;
    std::optional<SleepBytes> bytes;
};

// The row's status of each level, loaded pristine, into the hack's store
// through ChangeMonsterStatusAll; `work` is the working status.
void ApplyLevelRow(hack::VeyraHack& hack, game::MonsterStatusAll& work, const LevelStatusRow& row);

// The family bound the Insane hack's per-monster hook reads: the last
// family treated alike with the non-player families.
enum class NpcFamilyBound : std::uint8_t { kKeep, kThroughLastFamily };

struct ExtremeStatusTable {
    std::span<const StatusRow> rows;
    // Run between the plain rows below and from kFirstTypeAfterLevelRows,
    // followed by the two family-91 speed patches; none in Extreme.
    std::span<const LevelStatusRow> levelRows;
    NpcFamilyBound bound = NpcFamilyBound::kKeep;
};

inline constexpr std::uint16_t kFirstTypeAfterLevelRows = 210;
// The family bound is written before the plain rows from this type on.
inline constexpr std::uint16_t kFirstTypeAfterNpcBound = 361;

enum class ExtremeVariant : std::uint8_t { kExtreme, kExtreme2, kExtremeInsane };
const ExtremeStatusTable& ExtremeStatusTableOf(ExtremeVariant variant);

// Every row and level status of the table into the hack's store through
// ChangeMonsterStatusAll, with the table's game writes in their place. A
// type the monster index lacks stores nothing.
void BuildExtremeStatuses(hack::VeyraHack& hack, const ExtremeStatusTable& table);

}  // namespace hacks::extreme_status
