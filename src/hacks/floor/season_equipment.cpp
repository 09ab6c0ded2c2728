// Season: the seal and bracelet effects of the season, the temperature and
// the charms, and the item hook.

#include <array>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "game/patches/bracelet_patches.h"
#include "game/patches/seal_effect_patches.h"
#include "game/records/inventory.h"
#include "game/records/item_fields.h"
#include "game/records/item_kind.h"
#include "game/records/item_number.h"
#include "game/records/item_record.h"
#include "game/records/item_texts.h"
#include "game/records/seals.h"
#include "game/records/write_back.h"
#include "game/util/random.h"
#include "hack/floor_queries.h"
#include "hack/hack_context.h"
#include "hack/item_rules.h"
#include "hacks/floor/season.h"

namespace hacks {

namespace {

using game::ItemRecord;

// ---- Every tick: seal answers and bracelet tests.

// What adds one to a seal's equipped count.
enum class SeasonSealBonus : std::uint8_t { kAutumn, kSummerFatigue, kCold, kHaraiCharm };
// A row's index is also its index in sealAnswersApplied, so reordering rows only moves which slot
// remembers which seal.
struct SeasonSealRow {
    std::uint8_t seal;
    SeasonSealBonus bonus;
};
constexpr SeasonSealRow kSeasonSealRows[] = {
    {51, SeasonSealBonus::kAutumn},     {55, SeasonSealBonus::kSummerFatigue}, {61, SeasonSealBonus::kCold},
    {47, SeasonSealBonus::kHaraiCharm}, {67, SeasonSealBonus::kHaraiCharm},
};
// Cds2Veyra walks this table and indexes sealAnswersApplied with the same counter, so the table
// and the count in the class have to change together.
static_assert(std::size(kSeasonSealRows) == VeyraHackSeason::kSeasonSealRowCount);
constexpr std::uint16_t kSeasonHaraiCharm = 610;

// What makes a bracelet's tests answer: the season, the cold or a carried
// charm (in the inventory or in a pot).
enum class SeasonBraceletCause : std::uint8_t { kNone, kSummerOrAutumn, kCold, kCharm };
// A default source has cause kNone and never applies. The charm field is read only when the cause
// is kCharm.
struct SeasonBraceletSource {
    SeasonBraceletCause cause = SeasonBraceletCause::kNone;
    std::uint16_t charm = 0;
};
constexpr SeasonBraceletSource SeasonCause(SeasonBraceletCause cause) { return {cause, 0}; }
constexpr SeasonBraceletSource CarriedCharm(std::uint16_t kind) { return {SeasonBraceletCause::kCharm, kind}; }

// A bracelet answers while any of its sources applies, else its tests are
// pristine. Chosen: bracelets 92 (the cold, charm 613) and 90 (charms 607,
// 618) have two sources, and one of them is enough; each bracelet is then
// written once a tick.
struct SeasonBraceletRow {
    int bracelet;
    int answer;
    // A row that names one source leaves the second one at its default, kNone, which adds nothing
    // to the result.
    std::array<SeasonBraceletSource, 2> sources;
};
constexpr int kSeasonBraceletWorn = 1;
constexpr int kSeasonBraceletNotWorn = 0;
// Sent when no source of a row applies, so an effect given earlier is taken back once the season,
// the cold or the charm is gone.
constexpr int kSeasonBraceletPristine = -1;
// Only bracelet 99 is made to answer as not worn, in summer and autumn; the other rows answer as
// worn. Charm 607 appears in five rows, which is why carried charms are remembered within a tick.
constexpr SeasonBraceletRow kSeasonBraceletRows[] = {
    {99, kSeasonBraceletNotWorn, {SeasonCause(SeasonBraceletCause::kSummerOrAutumn)}},
    {92, kSeasonBraceletWorn, {SeasonCause(SeasonBraceletCause::kCold), CarriedCharm(613)}},
    {83, kSeasonBraceletWorn, {CarriedCharm(607)}},
    {86, kSeasonBraceletWorn, {CarriedCharm(607)}},
    {104, kSeasonBraceletWorn, {CarriedCharm(607)}},
    {90, kSeasonBraceletWorn, {CarriedCharm(607), CarriedCharm(618)}},
    {101, kSeasonBraceletWorn, {CarriedCharm(607)}},
    {98, kSeasonBraceletWorn, {CarriedCharm(608)}},
    {95, kSeasonBraceletWorn, {CarriedCharm(609)}},
    {88, kSeasonBraceletWorn, {CarriedCharm(611)}},
};
static_assert(std::size(kSeasonBraceletRows) == VeyraHackSeason::kSeasonBraceletRowCount);

// The charms carried, each looked up once a tick.
class SeasonCarriedCharms {
public:
    // Searches the kinds already asked for and goes to the inventory only on a miss. The tables
    // ask for seven different kinds (607 to 611, 613 and 618), so the eight slots are enough.
    bool Carried(std::uint16_t kind) {
        for (std::size_t i = 0; i < count_; ++i) {
            if (kinds_[i] == kind) return carried_[i];
        }
        const bool carried = game::HasInventoryItemOfKind(kind);
        // With all slots taken the answer is still correct; it is just not remembered, and the
        // next question searches the inventory again.
        if (count_ < kinds_.size()) {
            kinds_[count_] = kind;
            carried_[count_++] = carried;
        }
        return carried;
    }

private:
    // The two arrays run in parallel, and only the first count_ entries hold answers. The zeros
    // after them must not be read as kinds.
    std::array<std::uint16_t, 8> kinds_{};
    std::array<bool, 8> carried_{};
    std::size_t count_ = 0;
};

// ---- The item hook.

// Numbers of new or changed items: GetRandom() % spread + least.
struct SeasonNewItemNumber {
    // Both ends belong to the range; a row for a single kind repeats it.
    std::uint16_t first;
    std::uint16_t last;
    std::uint32_t spread;
    std::int32_t least;
};
// A spread of 2 with a least of 3 gives 3 or 4, 2 with 1 gives 1 or 2, and 3 with 3 gives 3 to 5.
constexpr SeasonNewItemNumber kSeasonNewItemNumbers[] = {
    {388, 388, 2, 3}, {399, 399, 2, 3}, {390, 390, 2, 1}, {401, 401, 2, 1},
    // Staffs but 371.
    {351, 370, 3, 3}, {372, 386, 3, 3},
};

// Returns the first row whose range holds the kind. Null means the number is left as it is, as for
// kind 371, which falls between the two staff ranges.
const SeasonNewItemNumber* SeasonNewItemNumberOf(std::uint16_t kind) {
    for (const SeasonNewItemNumber& row : kSeasonNewItemNumbers) {
        if (kind >= row.first && kind <= row.last) return &row;
    }
    return nullptr;
}

struct SeasonScrollText {
    std::uint16_t kind;
    std::string_view outsideWinter;
    std::string_view inWinter;
};
constexpr SeasonScrollText kSeasonLightScroll{
    192, "通路や部屋にあかりが灯される。", "冬の力であかるくならない。"};
constexpr SeasonScrollText kSeasonHouseScroll{
    198, "部屋にモンスターハウスができる。", "部屋にモンスターハウスができない。"};

// In winter the scroll does nothing (its own routine) and says so.
bool SetSeasonScrollText(game::ObjView item, game::GameAddress address, const SeasonScrollText& text, bool winter) {
    // The source is chosen in both cases, so a scroll switched to its own routine in winter is
    // switched back in the other seasons.
    const game::ItemTextSource source = winter ? game::ItemTextSource::kOwn : game::ItemTextSource::kKind;
    return game::SetItemTextsAndMessage(item, address, source, text.kind, {}, {}, text.outsideWinter, text.inWinter);
}

constexpr std::uint16_t kSeasonFortunePot = 403;
constexpr std::int32_t kSeasonFortunePotSize = 1;
constexpr std::uint16_t kSeasonWindStone = 567;
constexpr std::int64_t kSeasonWindStoneSellPrice = 1000;

struct SeasonDurabilityCap {
    std::uint16_t bracelet;
    std::uint16_t most;
};
constexpr SeasonDurabilityCap kSeasonDurabilityCaps[] = {{105, 30}, {106, 10}};

// Turns an edit's result into write-back bits. No change gives 0, so results can be combined with
// |= without losing bits set before.
game::WriteBackMask SeasonItemChanged(bool changed) { return changed ? game::WriteBack::kWholeRecord : 0; }

}  // namespace

bool VeyraHackSeason::SetLightScrollTexts(ObjView item, GameAddress address) {
    return SetSeasonScrollText(item, address, kSeasonLightScroll, season == kWinter);
}

bool VeyraHackSeason::SetHouseScrollTexts(ObjView item, GameAddress address) {
    return SetSeasonScrollText(item, address, kSeasonHouseScroll, season == kWinter);
}

// Works out one answer per row from the season, the event flags, the temperature and the carried
// charms, and patches only where the answer differs from the one applied last.
void VeyraHackSeason::Cds2Veyra() {
    // The floor start may give the sites their pristine bytes again.
    if (hack::IsFloorStart()) {
        // Without this an unchanged answer would count as already applied, and the site would stay
        // pristine for the whole floor.
        for (auto& applied : sealAnswersApplied) applied.Forget();
        for (auto& applied : braceletAnswersApplied) applied.Forget();
    }
    // A felt temperature of exactly 0 already counts as cold.
    const bool cold = feltTemperature <= 0;
    // Local to this call, so a charm picked up or dropped is noticed on the next tick.
    SeasonCarriedCharms charms;

    for (std::size_t i = 0; i < std::size(kSeasonSealRows); ++i) {
        const SeasonSealRow& row = kSeasonSealRows[i];
        bool bonus = false;
        switch (row.bonus) {
        case SeasonSealBonus::kAutumn: bonus = season == kAutumn; break;
        case SeasonSealBonus::kSummerFatigue: bonus = events.summerFatigue; break;
        case SeasonSealBonus::kCold: bonus = cold; break;
        case SeasonSealBonus::kHaraiCharm: bonus = charms.Carried(kSeasonHaraiCharm); break;
        }
        // The bonus adds to the real count: a seal not equipped at all answers 1 with it, and a
        // count of 1 becomes 2. Without the bonus the row still answers with the real count, not
        // with a pristine value.
        const int answer = game::CountEquippedSeal(row.seal, game::SealedEquipment::kBoth) + (bonus ? 1 : 0);
        if (sealAnswersApplied[i].Changed(answer)) game::ApplySealPatches(row.seal, answer);
    }

    for (std::size_t i = 0; i < std::size(kSeasonBraceletRows); ++i) {
        const SeasonBraceletRow& row = kSeasonBraceletRows[i];
        bool applies = false;
        // The sources are joined with or, so a later one that fails cannot undo an earlier one.
        // Bracelet 92 with charm 613 carried answers 1 even at 5 degrees, and -1 once neither
        // source holds.
        for (const SeasonBraceletSource& source : row.sources) {
            switch (source.cause) {
            case SeasonBraceletCause::kNone: break;
            case SeasonBraceletCause::kSummerOrAutumn: applies |= season == kSummer || season == kAutumn; break;
            case SeasonBraceletCause::kCold: applies |= cold; break;
            case SeasonBraceletCause::kCharm: applies |= charms.Carried(source.charm); break;
            }
        }
        const int answer = applies ? row.answer : kSeasonBraceletPristine;
        if (braceletAnswersApplied[i].Changed(answer)) game::PatchBraceletSites(row.bracelet, answer);
    }
}

// Works in two stages: new or changed items are set up on any call, while the seasonal upkeep
// below waits for the turn counter to change. The mask collects what the caller has to write back.
VeyraHackSeason::Mask VeyraHackSeason::ObjConvertItem(ObjView obj, ObjExtView, GameAddress objAddress) {
    Mask mask = 0;
    const std::uint16_t kind = obj[ItemRecord::kKind];
    if (game::IsNewOrChangedItem(obj, game::KindStamp::kFirst)) {
        if (const SeasonNewItemNumber* number = SeasonNewItemNumberOf(kind); number != nullptr) {
            // The random part is cast to a signed type before the signed least is added.
            game::SetItemNumber(obj, static_cast<std::int32_t>(game::GetRandomBelow(number->spread)) + number->least);
        }
        if (game::HasKindStampCopy(obj)) game::RemoveBlessingElseCurse(obj);
        mask |= game::WriteBack::kWholeRecord;
    }
    // Returns the mask rather than 0, so the edits made to a new item above are still written
    // back.
    if (!hack::TurnCounterChanged()) return mask;

    if (game::IsItemKindWithWritten(obj, kSeasonLightScroll.kind)) {
        mask |= SeasonItemChanged(SetLightScrollTexts(obj, objAddress));
    } else if (game::IsItemKindWithWritten(obj, kSeasonHouseScroll.kind)) {
        mask |= SeasonItemChanged(SetHouseScrollTexts(obj, objAddress));
    }
    if (kind == game::ItemKind::kWaterJar) {
        // Winter forces the empty look on the jar; in the other seasons the look is worked out
        // again, so the winter look does not stay.
        const bool changed = season == kWinter ? game::SetItemLook(obj, ItemRecord::kLookWaterJarEmpty)
                                               : game::UpdateWaterJarLook(obj);
        mask |= SeasonItemChanged(changed);
    }
    if (kind == kSeasonFortunePot) mask |= SeasonItemChanged(game::LimitTsuboTotalSize(obj, kSeasonFortunePotSize));
    if (kind == kSeasonWindStone) {
        // Only the middle price is replaced; kKeepPrice leaves the other two alone.
        const bool changed = game::SetItemPrices(obj, game::kKeepPrice, kSeasonWindStoneSellPrice, game::kKeepPrice);
        mask |= SeasonItemChanged(changed);
    }
    if (game::IsRingKind(kind)) {
        // While the ring option is on, bracelets keep the bit.
        mask |= SeasonItemChanged(hack::SetItemCorrosionProof(obj, false));
        for (const SeasonDurabilityCap& cap : kSeasonDurabilityCaps) {
            // Repeated on each changed turn, so the cap is not limited to new bracelets: kind 105
            // is held to 30 and kind 106 to 10.
            if (cap.bracelet == kind) mask |= SeasonItemChanged(game::LowerItemDurability(obj, cap.most));
        }
    }
    return mask;
}

}  // namespace hacks
