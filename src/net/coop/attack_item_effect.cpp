/*
 * Turns the kind of a received item into changes to the hero and the inventory. A compile-time
 * table pairs kinds with up to six steps, and an array built from it leads from a kind straight to
 * its row. RunStep works out a step's amount and passes it to the helper for its operation, which
 * limits and applies the change and returns the message. Random numbers are drawn while the steps
 * run, so reordering steps or draws changes the outcome of a given random sequence.
 */
#include "net/coop/attack_item_effect.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>
#include <string_view>
#include <vector>

#include "game/memory/game_memory.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/random.h"
#include "game/data/game_data_block.h"
#include "game/records/chara_record.h"
#include "game/records/chara_state.h"
#include "game/records/experience_table.h"
#include "game/records/hero_status.h"
#include "game/records/item_definition.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/monster_scans.h"
#include "game/records/obj_record_io.h"
#include "game/records/obj_table.h"
#include "game/records/obj_table_copy.h"
#include "game/records/seals.h"

namespace net {

namespace {

using game::CharaRecord;
using game::ItemRecord;

// Used for a kind without a row and for a step that matches no operation; a step that exists but
// cannot apply answers with game::kNothingHappened instead.
constexpr std::string_view kNoEffect = "しかし、何もおこらなかった";
// The tails that follow a number start with a space and the heads end with one, because Compose
// adds no separator of its own.
constexpr std::string_view kRaised = " あがった";
constexpr std::string_view kLowered = " さがった";
constexpr std::string_view kDamageTaken = " ダメージを受けた";
constexpr std::string_view kGitanGained = " ギタン獲得";
constexpr std::string_view kGitanLost = " ギタン失った";
constexpr std::string_view kStatusGiven = "状態になった";
constexpr std::string_view kSealAdded = " 印がついた";
constexpr std::string_view kLevelHead = "レベルが ";
constexpr std::string_view kNumberHead = "修正値が ";

constexpr int kLowestLevel = 1;
// Only the upper limit is shared by all items; AttackChangeNumber derives the lower one from the
// item's own base value.
constexpr std::int64_t kHighestNumber = 99;
constexpr std::int64_t kHighestGitan = 999999;
// Draws are taken mod this for chances; a step with kAlways draws nothing.
constexpr std::uint32_t kChanceRange = 256;
constexpr std::uint16_t kAlways = 256;
// A choice between weapon and shield takes the weapon below this.
constexpr std::uint16_t kWeaponChance = 128;

// An amount: base plus a draw mod spread (none when spread is 0), negated
// when asked, plus a multiple of the item's number.
struct Amount {
    // The parts combine in Evaluate. For example, Minus(15, 21) draws 0 to 20 and so gives -15 to
    // -35, while Plus(1, 3) gives 1 to 3.
    std::int32_t base = 0;
    std::uint16_t spread = 0;
    bool negated = false;
    std::int8_t perNumber = 0;
};
constexpr Amount Fixed(std::int32_t value) { return {value}; }
// base + r mod spread
constexpr Amount Plus(std::int32_t base, std::uint16_t spread) { return {base, spread}; }
// -(base + r mod spread)
constexpr Amount Minus(std::int32_t base, std::uint16_t spread) { return {base, spread, true}; }
// The factor multiplies the number of the received item, not that of an inventory item:
// TimesNumber(3) with a number of 12 gives 36.
constexpr Amount TimesNumber(std::int8_t factor) { return {0, 0, false, factor}; }

// kNone comes first and is the default of Step, so the unfilled places of a row end its list of
// steps.
enum class Op : std::uint8_t {
    kNone,
    kDamage,
    kLevel,
    kManpuku,
    kMaxHp,
    kMaxManpuku,
    kPower,
    kGitan,
    kStatus,
    kAddSeal,
    kChangeNumber,
    kRemoveSeal,
    // The kind's own seal on a weapon or shield, else a number change.
    kOwnSeal,
};

// Which inventory items a step picks from; kEither draws one of the two.
enum class Target : std::uint8_t { kWeapon, kShield, kEither };

// One flat record serves all operations, and each reads just the fields it needs. The functions
// below fill it with designated initialisers, which have to follow the order of these fields.
struct Step {
    Op op = Op::kNone;
    Amount amount{};
    Target target = Target::kWeapon;
    // The status counter's offset; the seal id (the weapon's for kEither);
    // kOwnSeal: an own seal that counts as none besides 0.
    std::uint16_t id = 0;
    // The shield's seal id of kEither.
    std::uint16_t shieldId = 0;
    // The chance out of 256 that the change is negated (gitan, numbers).
    std::uint16_t flip = 0;
    // A view, not a copy: the text must outlive the table, which holds for the string literals
    // used there.
    std::string_view name{};
    // The chance out of 256 that the step runs at all.
    std::uint16_t gate = kAlways;
};

constexpr Step Damage(Amount a) { return {.op = Op::kDamage, .amount = a}; }
constexpr Step Level(std::int32_t n) { return {.op = Op::kLevel, .amount = Fixed(n)}; }
constexpr Step Manpuku(Amount a) { return {.op = Op::kManpuku, .amount = a}; }
constexpr Step MaxHp(std::int32_t n) { return {.op = Op::kMaxHp, .amount = Fixed(n)}; }
constexpr Step MaxManpuku(Amount a) { return {.op = Op::kMaxManpuku, .amount = a}; }
constexpr Step Power(std::int32_t n) { return {.op = Op::kPower, .amount = Fixed(n)}; }
constexpr Step Gitan(Amount a, std::uint16_t flip) { return {.op = Op::kGitan, .amount = a, .flip = flip}; }
constexpr Step Status(std::uint16_t offset, std::string_view name, Amount turns) {
    return {.op = Op::kStatus, .amount = turns, .id = offset, .name = name};
}
constexpr Step Status(std::uint16_t offset, std::string_view name, std::int32_t turns) {
    return Status(offset, name, Fixed(turns));
}
constexpr Step SealW(std::uint16_t id) { return {.op = Op::kAddSeal, .target = Target::kWeapon, .id = id}; }
constexpr Step SealS(std::uint16_t id) { return {.op = Op::kAddSeal, .target = Target::kShield, .id = id}; }
// W weaponId / S shieldId: one of the two, chance one half each.
constexpr Step SealEither(std::uint16_t weaponId, std::uint16_t shieldId) {
    return {.op = Op::kAddSeal, .target = Target::kEither, .id = weaponId, .shieldId = shieldId};
}
constexpr Step WeaponNumber(Amount a, std::uint16_t flip) {
    return {.op = Op::kChangeNumber, .amount = a, .target = Target::kWeapon, .flip = flip};
}
constexpr Step ShieldNumber(Amount a, std::uint16_t flip) {
    return {.op = Op::kChangeNumber, .amount = a, .target = Target::kShield, .flip = flip};
}
constexpr Step RemoveSeal(Target target) { return {.op = Op::kRemoveSeal, .target = target}; }
// Without an own seal (0 or noSeal): the number change a, flip.
constexpr Step OwnSeal(Target target, std::uint16_t noSeal, Amount a, std::uint16_t flip) {
    return {.op = Op::kOwnSeal, .amount = a, .target = target, .id = noSeal, .flip = flip};
}
// Works on a copy, so any step can be wrapped: Gated(50, step) runs it in 50 of 256 cases, about
// one in five.
constexpr Step Gated(std::uint16_t chance, Step step) {
    step.gate = chance;
    return step;
}

// The default has first above last, so the loop in BuildRowOfKind runs zero times for the unused
// places of a row.
struct KindRange {
    // Matches no kind.
    constexpr KindRange() = default;
    // Not explicit, so that the table can list single kinds as plain numbers.
    constexpr KindRange(std::uint16_t kind) : first(kind), last(kind) {}
    // Two plain numbers in a row's list are two separate kinds, as in 84, 85; a range has to be
    // spelled out, as in KindRange{1, 43}.
    constexpr KindRange(std::uint16_t from, std::uint16_t to) : first(from), last(to) {}
    std::uint16_t first = 1;
    std::uint16_t last = 0;
};

// Both sizes are used to the full: the row starting with kind 173 lists nine kinds, and the one
// for kind 103 has six steps. Such a row has no kNone at its end, so a loop over the steps must
// also stop at the end of the array.
struct EffectRow {
    std::array<KindRange, 9> kinds;
    std::array<Step, 6> steps;
};

// Effect by item kind; steps in order, one message each.
constexpr EffectRow kEffects[] = {
    {{KindRange{1, 43}}, {OwnSeal(Target::kWeapon, 0, Fixed(-1), 32)}},
    {{KindRange{44, 79}}, {OwnSeal(Target::kShield, 57, Fixed(-1), 32)}},
    {{81}, {SealW(52), SealS(94)}},
    {{82}, {Gitan(Fixed(-10000), 0)}},
    {{83}, {WeaponNumber(Minus(1, 2), 0), ShieldNumber(Minus(1, 2), 0)}},
    {{84, 85}, {SealW(3), SealW(3)}},
    {{86}, {SealW(47), SealS(67)}},
    {{87}, {SealEither(52, 94)}},
    {{88, 353, 354}, {Level(-5)}},
    {{90, 174, 199, 209, 223}, {Status(408, "混乱", 10)}},
    {{92, 151, 152, 153}, {Manpuku(Fixed(-30)), Gated(50, SealEither(51, 93))}},
    {{94, 212}, {Status(428, "飛ばず", 30)}},
    {{95, 222, 369}, {Status(436, "からぶり", 20)}},
    {{96, 172}, {Power(-3)}},
    {{97}, {SealW(26), SealW(26), SealW(26)}},
    {{98, 367}, {MaxHp(-5)}},
    {{99}, {RemoveSeal(Target::kWeapon), RemoveSeal(Target::kShield)}},
    {{100}, {SealW(45), SealS(84)}},
    {{101, 175}, {Status(406, "睡眠", 3)}},
    {{103}, {SealW(52), SealW(52), SealW(52), SealS(94), SealS(94), SealS(94)}},
    {{104}, {SealS(60)}},
    {{105}, {Status(428, "飛ばず", 100), Status(414, "トラバサミ", 30)}},
    {{107}, {Power(-2), Manpuku(Minus(15, 21))}},
    {{108}, {SealW(45), SealW(45), SealS(84), SealS(84)}},
    {{109}, {Status(416, "無敵", 10), SealW(12), SealS(63)}},
    {{KindRange{128, 145}}, {Damage(TimesNumber(3))}},
    {{147, 150, 154}, {Manpuku(Minus(1, 5))}},
    {{148}, {Manpuku(Fixed(-10))}},
    {{149}, {Manpuku(Minus(15, 21))}},
    {{157}, {MaxHp(-2), SealEither(38, 82)}},
    {{158}, {MaxHp(-3)}},
    {{159, 192, 211}, {Status(424, "目潰し", 20)}},
    {{160, 181, 224}, {SealEither(37, 81)}},
    {{161}, {Status(416, "無敵", 10)}},
    {{162}, {MaxHp(-20)}},
    {{163}, {MaxHp(-5), SealEither(45, 84)}},
    {{164, 165}, {MaxManpuku(Minus(5, 16))}},
    {{166, 168}, {Level(-2)}},
    {{167}, {SealEither(44, 88)}},
    {{169}, {SealEither(41, 85)}},
    {{170}, {Level(-5), SealEither(42, 86)}},
    {{171}, {SealS(95)}},
    {{173, 176, 177, 213, 352, 356, 361, 363, 364}, {Status(414, "トラバサミ", 20)}},
    {{178, 193, 201, 214, 225}, {RemoveSeal(Target::kEither)}},
    {{179}, {Status(422, "キグニ", Plus(1, 3))}},
    {{180}, {Status(420, "よくきき", 15)}},
    {{182, 355}, {Status(408, "混乱", 50)}},
    {{191}, {SealEither(48, 90)}},
    {{195, 357, 358}, {Status(402, "かなしばり", 50)}},
    {{196}, {Status(406, "睡眠", 3), SealEither(46, 91)}},
    {{197}, {SealS(77)}},
    {{198, 370}, {SealS(73)}},
    {{202}, {SealEither(47, 67)}},
    {{203}, {WeaponNumber(Minus(1, 2), 0)}},
    {{204}, {ShieldNumber(Minus(1, 2), 0)}},
    {{205, 210}, {SealEither(12, 63)}},
    {{206, 221}, {SealW(24)}},
    {{208, 365}, {SealW(37), SealS(81)}},
    {{217, 226}, {Power(-1)}},
    {{218}, {Status(434, "ファイト", 20)}},
    {{219, 359, 371, 373, 374}, {Damage(Plus(20, 20))}},
    {{220, 366}, {Damage(Plus(15, 20)), SealS(76)}},
    {{360}, {Status(400, "封印", 20)}},
    {{362}, {Status(412, "とうめい", 20)}},
    {{368}, {Damage(Plus(15, 20)), SealW(1)}},
    {{372}, {SealS(58)}},
    {{376, 377}, {Status(442, "イカリ", 20)}},
    {{566}, {Gitan(TimesNumber(-5), 32)}},
    {{569}, {Damage(Fixed(500))}},
};

// Kinds from this on have no effect.
constexpr std::uint16_t kKindLimit = 570;

// Row index + 1 by kind; 0 for a kind without effect.
constexpr std::array<std::uint8_t, kKindLimit> BuildRowOfKind() {
    std::array<std::uint8_t, kKindLimit> rowOf{};
    for (std::size_t row = 0; row < std::size(kEffects); ++row) {
        for (const KindRange& range : kEffects[row].kinds) {
            for (std::uint32_t kind = range.first; kind <= range.last; ++kind) {
                // A kind in two rows, or past the limit, stops the build.
                if (kind >= kKindLimit || rowOf[kind] != 0) throw "kind listed twice";
                // The row is stored plus one to keep 0 free for kinds without an effect. Kind 44
                // stands in the second row, index 1, so it stores 2, and ApplyAttackItemEffect
                // subtracts the one again.
                rowOf[kind] = static_cast<std::uint8_t>(row + 1);
            }
        }
    }
    return rowOf;
}
// Row numbers plus one are stored in 8 bits; a larger table would wrap and send kinds to the wrong
// row.
static_assert(std::size(kEffects) < 255);
constexpr std::array<std::uint8_t, kKindLimit> kRowOfKind = BuildRowOfKind();

// The hero values that the bounded steps change, their limits and message head.
struct BoundedValue {
    Op op;
    game::HeroValue value;
    int lowest;
    int highest;
    std::string_view head;
};
// RunStep searches this list by operation, so the order of the rows does not matter. An operation
// sent there without a row here would change nothing and give kNoEffect.
constexpr BoundedValue kBoundedValues[] = {
    {Op::kManpuku, game::HeroValue::kManpuku, 0, 200, "満腹度が "},
    {Op::kMaxHp, game::HeroValue::kMaxHp, 15, 999, "最大HPが "},
    {Op::kMaxManpuku, game::HeroValue::kMaxManpuku, 0, 200, "最大満腹度が "},
    {Op::kPower, game::HeroValue::kStrength, 0, 99, "ちからが "},
};

// The range must not be 0. Evaluate skips the draw for a spread of 0, and PickOne returns before
// drawing from an empty list. The cast comes before the remainder, so the result lies in 0 ..
// range - 1.
std::uint32_t Draw(std::uint32_t range) { return static_cast<std::uint32_t>(game::GetRandom()) % range; }

// Draws r mod 256 and answers whether it is below the chance.
bool Chance(std::uint16_t chance) { return Draw(kChanceRange) < chance; }

// The negation covers base and draw but not the multiple of the number. Minus(1, 5) with a draw of
// 3 gives -(1 + 3) = -4. The product is formed in 64 bits, since five times a large 32-bit number
// would not fit in 32.
std::int64_t Evaluate(const Amount& amount, std::int32_t number) {
    std::int64_t value = amount.base;
    if (amount.spread != 0) value += Draw(amount.spread);
    if (amount.negated) value = -value;
    return value + std::int64_t{amount.perNumber} * number;
}

// Narrowing without the clamp could turn a large loss into a gain. A number of 1,000,000,000 times
// -5 is -5,000,000,000, which becomes the lowest int and stays negative.
int ClampToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string Compose(std::string_view head, std::int64_t size, std::string_view tail) {
    std::string message(head);
    message += std::to_string(size);
    message += tail;
    return message;
}

// The size of the change and the word of its direction; 0 counts as raised.
std::string Changed(std::string_view head, std::int64_t change) {
    // The sign moves into the word, so a change of -3 is shown as 3 with kLowered.
    return Compose(head, change < 0 ? -change : change, change < 0 ? kLowered : kRaised);
}

game::GameAddress HeroAddress() { return game::ObjRecordAddress(game::ObjTable::kHeroRecord); }

// With level 10, 25 HP and an amount of 40, the room is 15 and so is the damage. A hero without
// room still gets a message, with 0 in it.
std::string AttackDamage(std::int64_t amount) {
    const game::HeroValues& hero = game::TheGameSnapshot().hero;
    // HP stays at least the level (and 1): a hero at or below it takes none.
    const std::int64_t lowest = std::max<std::int64_t>(hero.level, 1);
    // The room is kept from going below 0 because std::clamp requires its lower bound not to
    // exceed the upper one.
    const std::int64_t room = std::max<std::int64_t>(hero.hp - lowest, 0);
    // A negative item number makes the amount negative; the lower bound of 0 turns that into no
    // damage.
    const std::int64_t damage = std::clamp<std::int64_t>(amount, 0, room);
    if (damage > 0) game::DamageHero(static_cast<int>(damage));
    return Compose("", damage, kDamageTaken);
}

// Applies the change level by level to a local copy of the hero's record, then carries four values
// over to the snapshot and to the game. The message gives the limited number of levels, not the
// requested one.
std::string AttackChangeLevel(std::int64_t levels) {
    game::HeroValues& values = game::TheGameSnapshot().hero;
    // Limits the change to what the current level allows. At level 3 a change of -5 is bounded by
    // 1 - 3 = -2, so two levels are lost.
    const std::int64_t n = std::clamp<std::int64_t>(levels, kLowestLevel - std::int64_t{values.level},
                                                    game::kHighestLevel - std::int64_t{values.level});
    if (n == 0) return Changed(kLevelHead, n);
    game::ObjRecordBuffer buffer{};
    const game::ObjView hero(buffer);
    const game::GameAddress address = HeroAddress();
    if (!game::ReadObjRecord(address, hero)) return std::string(game::kNothingHappened);
    // The sign of n lets just one of the two loops run.
    for (std::int64_t k = 0; k < n; ++k) game::LevelUp(hero);
    for (std::int64_t k = 0; k > n; --k) game::LevelDown(hero);
    // The snapshot has to follow the record, because later steps work from it: AttackDamage, for
    // one, takes its floor from the level stored here.
    values.experience = hero[CharaRecord::kExperience];
    values.level = hero[game::LowByte(CharaRecord::kLevel)];
    values.hp = hero[CharaRecord::kHp];
    values.maxHp = hero[CharaRecord::kMaxHp];
    // Only these four values are written, not the whole buffer, so whatever else changed in the
    // local copy does not reach the game.
    game::WriteGameValue(address + CharaRecord::kExperience, values.experience);
    game::WriteGameValue(address + game::LowByte(CharaRecord::kLevel), values.level);
    game::WriteGameValue(address + CharaRecord::kHp, values.hp);
    game::WriteGameValue(address + CharaRecord::kMaxHp, values.maxHp);
    return Changed(kLevelHead, n);
}

std::string AttackChangeBounded(const BoundedValue& bounded, std::int64_t amount) {
    // The highest value goes before the lowest here, the reverse of their order in BoundedValue.
    // The message is built from the returned change rather than from the requested amount.
    const int change = game::AddHeroValue(bounded.value, ClampToInt(amount), bounded.highest, bounded.lowest);
    return Changed(bounded.head, change);
}

std::string AttackChangeGitan(std::int64_t amount, std::uint16_t flip) {
    // This draws even when flip is 0, where the answer is always no. With a flip of 32, one case
    // in eight turns around: an item number of 100 at factor -5 usually gives -500, but then +500.
    const std::int64_t change = Chance(flip) ? -amount : amount;
    const int applied = game::AddHeroGitan(ClampToInt(change), static_cast<int>(kHighestGitan));
    // The wording follows what was applied, so a flipped loss reads as a gain, and so does a
    // change of 0. The value is widened before it is negated, so that even the lowest int has a
    // positive counterpart.
    return applied < 0 ? Compose("", -std::int64_t{applied}, kGitanLost) : Compose("", applied, kGitanGained);
}

std::string AttackSetStatus(std::uint16_t offset, std::string_view name, std::int64_t turns) {
    // The counter has 16 bits, so turns are limited to 1 .. 65535 before the cast, which would
    // otherwise wrap.
    const game::CharaState state{offset, static_cast<std::uint16_t>(std::clamp<std::int64_t>(turns, 1, 0xFFFF))};
    if (state.ApplyToHero(game::StateApply::kUnlessRunning) == 0) return std::string(game::kNothingHappened);
    return std::string(name) + std::string(kStatusGiven);
}

// A random weapon or shield of the inventory, pot contents included; none
// for an empty list (nothing drawn).
bool PickOne(Target target, game::GameAddress& picked) {
    // Every target but kShield lists the weapons, so kEither has to pass through Resolve first, as
    // it does for the steps that add or remove a seal.
    const std::vector<game::GameAddress> items =
        target == Target::kShield ? game::ListInventoryShields() : game::ListInventoryWeapons();
    if (items.empty()) return false;
    picked = items[Draw(static_cast<std::uint32_t>(items.size()))];
    return true;
}

std::string AttackAddSealTo(Target target, std::uint16_t sealId) {
    game::GameAddress item;
    if (!PickOne(target, item)) return std::string(game::kNothingHappened);
    return AttackAddSeal(item, sealId);
}

std::string AttackChangeNumberOf(Target target, std::int64_t amount, std::uint16_t flip) {
    // The sign is drawn before the item is picked, so this draw is used up even when the inventory
    // holds nothing suitable.
    const std::int64_t change = Chance(flip) ? -amount : amount;
    game::GameAddress item;
    if (!PickOne(target, item)) return std::string(game::kNothingHappened);
    return AttackChangeNumber(item, change);
}

std::string RemoveSealFrom(Target target) {
    return target == Target::kShield ? game::RemoveRandomSealFromShields() : game::RemoveRandomSealFromWeapons();
}

// A step aimed at kEither becomes one at the weapon or the shield.
Target Resolve(Target target) {
    // A fixed target draws nothing, so only kEither steps take a number from the random sequence
    // for this choice.
    if (target != Target::kEither) return target;
    return Chance(kWeaponChance) ? Target::kWeapon : Target::kShield;
}

std::string RunStep(const Step& step, const game::AttackItemData& attack) {
    // Evaluated for every operation, even those that ignore it. Seal steps leave the amount at its
    // default, whose spread of 0 means no draw is lost.
    const std::int64_t amount = Evaluate(step.amount, attack.item.number);
    switch (step.op) {
        case Op::kDamage:
            return AttackDamage(amount);
        case Op::kLevel:
            return AttackChangeLevel(amount);
        case Op::kGitan:
            return AttackChangeGitan(amount, step.flip);
        case Op::kStatus:
            return AttackSetStatus(step.id, step.name, amount);
        case Op::kAddSeal: {
            const Target target = Resolve(step.target);
            // shieldId counts only when kEither fell on the shield; a step aimed at the shield
            // from the start, as made by SealS, keeps its seal in id. SealEither(51, 93) thus adds
            // 51 to a weapon or 93 to a shield.
            const bool eitherGaveShield = step.target == Target::kEither && target == Target::kShield;
            return AttackAddSealTo(target, eitherGaveShield ? step.shieldId : step.id);
        }
        case Op::kChangeNumber:
            return AttackChangeNumberOf(step.target, amount, step.flip);
        case Op::kRemoveSeal:
            return RemoveSealFrom(Resolve(step.target));
        case Op::kOwnSeal: {
            const std::uint16_t own = game::ItemDefinition(attack.item.kind, game::DataSource::kPristine).ownSeal;
            // Here id is the seal that counts as none. A kind from 44 to 79 whose own seal is 0 or
            // 57 falls through to the number change: -1, or +1 in one case of eight. Any other own
            // seal is added to a shield of the inventory.
            if (own != 0 && own != step.id) return AttackAddSealTo(step.target, own);
            return AttackChangeNumberOf(step.target, amount, step.flip);
        }
        case Op::kManpuku:
        case Op::kMaxHp:
        case Op::kMaxManpuku:
        case Op::kPower:
            for (const BoundedValue& bounded : kBoundedValues) {
                if (bounded.op == step.op) return AttackChangeBounded(bounded, amount);
            }
            break;
        case Op::kNone:
            break;
    }
    return std::string(kNoEffect);
}

}  // namespace

// Works on a local copy that is written back only when both the read and the added seal succeed;
// on failure the copy is dropped and the game keeps its record.
std::string AttackAddSeal(game::GameAddress address, std::uint16_t sealId) {
    game::ObjRecordBuffer buffer{};
    const game::ObjView item(buffer);
    if (!game::ReadTableRecord(address, item) || !game::AddSeal(item, sealId)) {
        return std::string(game::kNothingHappened);
    }
    // The rebuild comes before the write, so the new seal and the rebuilt bits reach the game in
    // the same record.
    game::RebuildSealBits(item);
    game::WriteObjRecord(address, item);
    return game::SealLabel(static_cast<std::uint8_t>(sealId)) + std::string(kSealAdded);
}

std::string AttackChangeNumber(game::GameAddress address, std::int64_t change) {
    game::ObjRecordBuffer buffer{};
    const game::ObjView item(buffer);
    if (!game::ReadTableRecord(address, item) || change == 0) return std::string(game::kNothingHappened);
    const std::int64_t number = game::GetItemNumber(item);
    // The lower limit is the negated base value: an item with base 4 can go down to -4, where base
    // and number add up to 0.
    const std::int64_t lowest = -std::int64_t{item[game::LowByte(ItemRecord::kBaseStrength)]};
    if (change > 0) {
        if (number >= kHighestNumber) return std::string(game::kNothingHappened);
        // Shortens the change to the distance left. A number of 98 raised by 3 moves by 1, and the
        // message says 1.
        change = std::min(change, kHighestNumber - number);
    } else {
        if (number == lowest) return std::string(game::kNothingHappened);
        // Both sides are negative here in the usual case, so the maximum is the smaller step. With
        // a lowest of -4 and a number of -3, a change of -2 becomes -1.
        change = std::max(change, lowest - number);
    }
    game::SetItemNumber(item, static_cast<std::int32_t>(number + change));
    game::WriteObjRecord(address, item);
    return Changed(kNumberHead, change);
}

void ApplyAttackItemEffect(const game::AttackItemData& attack, hack::VeyraHackSubWindowMessageControl& messages) {
    const std::uint16_t kind = attack.item.kind;
    // The range check has to come before the lookup, because the kind arrives with the attack and
    // may lie past the end of the array.
    const std::uint8_t row = kind < kKindLimit ? kRowOfKind[kind] : 0;
    if (row == 0) {
        messages.AddMessage(std::string(kNoEffect));
        return;
    }
    for (const Step& step : kEffects[row - 1].steps) {
        if (step.op == Op::kNone) break;
        // The comparison with kAlways comes first so that ungated steps use no draw. A gated step
        // that fails is passed over without a message, and the steps after it still run.
        if (step.gate != kAlways && !Chance(step.gate)) continue;
        messages.AddMessage(RunStep(step, attack));
    }
}

}  // namespace net
