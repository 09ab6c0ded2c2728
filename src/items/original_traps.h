#pragma once

// The catalogue of custom traps that hacks lay over the game's trap kinds.
// Each fills its definition from one row of the catalogue's table and, at
// floor start, writes its routine into the game's TRAP script bank or
// patches the texts and script bytes of the trap it replaces. The hack sets
// routineId, trapDataValue and the class's own fields before registering.
//
//   auto trap = std::make_unique<items::OriginalTrapGamaguchi>();
//   trap->routineId = 4944;
//   trap->gitanAmount = 10000;
//   hack.AddOriginalTrap(std::move(trap), 37, 1, hack::kToLastFloor);

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>

#include "game/records/record_field.h"
#include "game/script/script_tokens.h"
#include "hack/original_trap.h"

namespace items {

// Rows of the definition table, one per class that has a definition.
enum class TrapRow : std::uint8_t {
    kDaikanpa,
    kDaikouzui,
    kDokukeshi,
    kIkaku,
    kIshuku,
    kKunekune,
    kShiawase,
    kGamara,
    kGamaguchi,
    kGamagon,
    kDeroderoYaki,
    kFuuinbasami,
    kNormalTorabasami,
    kOnigiri,
    kKaidan,
    kNiseKaidan,
};

// The definition most custom traps share: the colour, 340 the look of a
// game trap kind, 346 the trap's routineId, 348-352 the game's three
// following routines, 344 its trapDataValue, and the name with its shorter
// forms, each in the place of its own byte length.
struct TrapLooks {
    std::uint32_t colour;
    std::uint16_t appearanceKind;
    std::string_view name;
    std::array<std::string_view, 6> forms;
};
void SetTrapLooks(hack::OriginalTrap& trap, const TrapLooks& looks);

// Bases of the seasonal traps that a hack nests in itself; they add nothing.
class OriginalTrapKahun : public hack::OriginalTrap {};
class OriginalTrapMinori : public hack::OriginalTrap {};
class OriginalTrapSuberi : public hack::OriginalTrap {};
class OriginalTrapTsurara : public hack::OriginalTrap {};

// A trap whose definition is a row of the table.
class OriginalTrapRowBase : public hack::OriginalTrap {
public:
    void SetTrapInfo() override;
    TrapRow Row() const { return row_; }

protected:
    explicit OriginalTrapRowBase(TrapRow row) : row_(row) {}

private:
    TrapRow row_;
};

// Traps whose routine is the effect template (WriteTrapEffectRoutine) with
// the row's code, message, values and references.
class OriginalTrapEffectBase : public OriginalTrapRowBase {
public:
    void WriteTrapData(std::uint16_t trapKind) override;

protected:
    using OriginalTrapRowBase::OriginalTrapRowBase;
};

class OriginalTrapDokukeshi : public OriginalTrapEffectBase {
public:
    OriginalTrapDokukeshi() : OriginalTrapEffectBase(TrapRow::kDokukeshi) {}
};
class OriginalTrapIkaku : public OriginalTrapEffectBase {
public:
    OriginalTrapIkaku() : OriginalTrapEffectBase(TrapRow::kIkaku) {}
};
class OriginalTrapIshuku : public OriginalTrapEffectBase {
public:
    OriginalTrapIshuku() : OriginalTrapEffectBase(TrapRow::kIshuku) {}
};
class OriginalTrapKunekune : public OriginalTrapEffectBase {
public:
    OriginalTrapKunekune() : OriginalTrapEffectBase(TrapRow::kKunekune) {}
};
class OriginalTrapShiawase : public OriginalTrapEffectBase {
public:
    OriginalTrapShiawase() : OriginalTrapEffectBase(TrapRow::kShiawase) {}
};

// The great cold wave: the game's routine with the wave's value 10.
class OriginalTrapDaikanpa : public OriginalTrapRowBase {
public:
    OriginalTrapDaikanpa() : OriginalTrapRowBase(TrapRow::kDaikanpa) {}
    void WriteTrapData(std::uint16_t trapKind) override;
};

// The flood: rice balls of the one who steps on it turn soggy.
class OriginalTrapDaikouzui : public OriginalTrapRowBase {
public:
    OriginalTrapDaikouzui() : OriginalTrapRowBase(TrapRow::kDaikouzui) {}
    void WriteTrapData(std::uint16_t trapKind) override;
};
// The flood trap's routine.
game::ScriptTokens DaikouzuiRoutine();

// The gitan-stealing traps: take up to gitanAmount (its low 16 bits). The
// three rows share their record fields.
class OriginalTrapGamaraBase : public OriginalTrapRowBase {
public:
    void WriteTrapData(std::uint16_t trapKind) override;
    std::uint32_t gitanAmount = 0;

protected:
    using OriginalTrapRowBase::OriginalTrapRowBase;
};
class OriginalTrapGamara : public OriginalTrapGamaraBase {
public:
    OriginalTrapGamara() : OriginalTrapGamaraBase(TrapRow::kGamara) {}
};
class OriginalTrapGamaguchi : public OriginalTrapGamaraBase {
public:
    OriginalTrapGamaguchi() : OriginalTrapGamaraBase(TrapRow::kGamaguchi) {}
};
class OriginalTrapGamagon : public OriginalTrapGamaraBase {
public:
    OriginalTrapGamagon() : OriginalTrapGamaraBase(TrapRow::kGamagon) {}
};

// Over trap kind 32: rice balls come out grilled.
class OriginalTrapDeroderoYaki : public OriginalTrapRowBase {
public:
    OriginalTrapDeroderoYaki() : OriginalTrapRowBase(TrapRow::kDeroderoYaki) {}
    void WriteTrapData(std::uint16_t trapKind) override;
};

// The bear trap (kind 10) as the game has it.
class OriginalTrapNormalTorabasami : public OriginalTrapRowBase {
public:
    OriginalTrapNormalTorabasami() : OriginalTrapRowBase(TrapRow::kNormalTorabasami) {}
    void WriteTrapData(std::uint16_t trapKind) override;
};

// The bear trap turned into a seal trap; `parameter` goes into its script
// (the hacks set 255).
class OriginalTrapFuuinbasami : public OriginalTrapRowBase {
public:
    OriginalTrapFuuinbasami() : OriginalTrapRowBase(TrapRow::kFuuinbasami) {}
    void WriteTrapData(std::uint16_t trapKind) override;
    // The bear trap's own texts and bytes back, and `value` at its
    // parameter site.
    static void WriteTorabasamiTexts(std::uint8_t value);
    // The seal trap's texts and bytes with `parameter`.
    void WriteFuuinbasamiTexts() const;

    std::uint8_t parameter = 0;
};

// The bear trap turned into a rice-ball trap; `parameter` goes into its
// script (the hacks set 5 or 10).
class OriginalTrapOnigiri : public OriginalTrapRowBase {
public:
    OriginalTrapOnigiri() : OriginalTrapRowBase(TrapRow::kOnigiri) {}
    void WriteTrapData(std::uint16_t trapKind) override;

    std::uint8_t parameter = 0;
};

// Stairs: the trap objects become stairs (kind 1) shown or not by the
// dungeon state's +440.
class OriginalTrapKaidan : public OriginalTrapRowBase {
public:
    OriginalTrapKaidan() : OriginalTrapRowBase(TrapRow::kKaidan) {}
    void SetTrapInfo() override;
    game::WriteBackMask WriteTrapObj(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                     game::GameAddress recordAddress) override;
    void WriteTrapData(std::uint16_t trapKind) override;
    // The display value from the game: 1 unless the dungeon state's +440 is 1.
    virtual bool UpdateExtFlag();

    std::uint8_t displayValue = 0;
};

// Fake stairs: look like stairs, run the routine of a game trap kind.
class OriginalTrapNiseKaidan : public OriginalTrapRowBase {
public:
    OriginalTrapNiseKaidan();
    void SetTrapInfo() override;
    game::WriteBackMask WriteTrapObj(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                     game::GameAddress recordAddress) override;
    void WriteTrapData(std::uint16_t trapKind) override;

    // The game trap kind whose routine the fake stairs run (0: keep the
    // definition's); may be empty.
    std::function<std::uint16_t()> kindChooser;
    // The display value; by default as the stairs' UpdateExtFlag.
    std::function<std::uint16_t()> displayFunction;
    std::uint8_t lastDisplayValue = 0;
};

// A game trap kind (0-39) as the game has it, its routine restored under
// routineId at every floor start.
class OriginalTrapDefault : public hack::OriginalTrap {
public:
    explicit OriginalTrapDefault(std::uint8_t kind = 0) : gameKind(kind) {}
    void SetTrapInfo() override;
    void WriteTrapData(std::uint16_t trapKind) override;

    std::uint8_t gameKind = 0;
};

// Factories for trap tables: a custom trap class, or a game trap kind as the game has it.
template <typename Trap>
std::unique_ptr<hack::OriginalTrap> MakeTrap() {
    return std::make_unique<Trap>();
}
template <std::uint8_t kGameKind>
std::unique_ptr<hack::OriginalTrap> MakeGameTrap() {
    return std::make_unique<OriginalTrapDefault>(kGameKind);
}

// Gold stairs: placed hidden at (0, 0), then shown on a plain cell of the
// floor once that cell is no longer plain, revealed when stepped on. The
// stage lives in each object's +498; the chosen cell is shared.
class OriginalTrapGoldKaidan : public hack::OriginalTrap {
public:
    // The record's stage; kRevealed once the hero has stepped on them.
    static constexpr game::ObjField<std::uint8_t> kStage{498};
    enum Stage : std::uint8_t { kHidden = 1, kWaiting = 2, kRevealed = 3, kShown = 4 };

    game::WriteBackMask WriteTrapObj(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                     game::GameAddress recordAddress) override;
    game::WriteBackMask ObjConvert(std::uint16_t trapKind, game::ObjView record, game::ObjExtView ext,
                                   game::GameAddress recordAddress) override;
    void WriteTrapData(std::uint16_t trapKind) override;

    std::int32_t x = 0;
    std::int32_t y = 0;
};

}  // namespace items
