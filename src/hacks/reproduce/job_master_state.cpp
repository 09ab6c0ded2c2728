/*
 * Holds the table of the jobs and reads, writes and displays the job state kept in game memory.
 * That state is one small area with the current job, a 16-bit experience value and a level byte
 * per job. UpdateInfoText takes one snapshot of it with Read, looks up names, titles and top
 * levels in kJobs and hands the finished text to the hack context. The write methods go to game
 * memory directly, so a snapshot taken before a write does not show it.
 */
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/memory/game_memory.h"
#include "game/util/bytes.h"
#include "hack/hack_context.h"
#include "hacks/reproduce/job_master.h"

namespace hacks {

namespace {

using JobMasterHack = VeyraHackJobMaster;

// Where the level bytes of jobs 0-7, 8-15 and 16-23 begin, from the start of
// the area: each group two bytes further than the job number alone.
constexpr std::uint32_t kLevelsOfJobs0To7 = 10;
constexpr std::uint32_t kLevelsOfJobs8To15 = 12;
constexpr std::uint32_t kLevelsOfJobs16To23 = 14;
constexpr int kLastLevelJob = 16;

// Job 7 maps to 10 + 7 = 17 and job 8 to 12 + 8 = 20, so bytes 18 and 19 hold no level; job 15 is
// at 27 and job 16 at 30. A job outside 0 to 16 falls back to 10, the byte of job 0, so a caller
// must check the number before writing a level.
constexpr std::uint32_t LevelIndex(int job) {
    if (job < 0 || job > kLastLevelJob) return kLevelsOfJobs0To7;
    const auto j = static_cast<std::uint32_t>(job);
    if (j < 8) return kLevelsOfJobs0To7 + j;
    if (j < 16) return kLevelsOfJobs8To15 + j;
    return kLevelsOfJobs16To23 + j;
}
// The last level byte is 14 + 16 = 30, which makes the area 31 bytes long.
static_assert(LevelIndex(JobMasterHack::kOugonMamuru) + 1 == JobStateArea::kSize);
// Reset covers just kAdventureBytes: the levels of jobs 0 to 15 fall inside and start over with a
// new adventure, while that of kOugonMamuru lies beyond and survives.
static_assert(LevelIndex(15) < JobStateArea::kAdventureBytes &&
              LevelIndex(JobMasterHack::kOugonMamuru) >= JobStateArea::kAdventureBytes);

struct JobRow {
    std::string_view name;
    std::string_view shortName;
    // Type 4 means two levels in GetTopLevel, any other type eight.
    int growthType;
    // Indexed by level minus one; jobs with two levels leave the other six entries empty.
    std::array<std::string_view, 8> titles;
};

constexpr int kTopGrowthType = 4;

// The position in the array is the job number kept in game memory, so rows must not be moved, and
// a row's titles must reach as far as GetTopLevel allows.
constexpr JobRow kJobs[JobMasterHack::kJobCount] = {
    {"冒険者", "冒", 4, {"Lv1 一般冒険者", "Lv2 スーパー旅人"}},
    {"戦士", "戦", 1,
     {"Lv1 見習い", "Lv2 修行中", "Lv3 いっぱし", "Lv4 ベテラン", "Lv5 凄腕", "Lv6 タツジン", "Lv7 剣豪",
      "Lv8 ソードマスター"}},
    {"武闘家", "武", 5,
     {"Lv1 まきわり", "Lv2 白帯", "Lv3 初段", "Lv4 黒帯", "Lv5 師範代", "Lv6 師範", "Lv7 免許皆伝", "Lv8 格闘王"}},
    {"魔法使い", "魔", 1,
     {"Lv1 見習い", "Lv2 使い走り", "Lv3 覚えたて", "Lv4 一人前", "Lv5 妖術師", "Lv6 魔術師", "Lv7 魔道師",
      "Lv8 大魔道師"}},
    {"僧侶", "僧", 1,
     {"Lv1 見習い", "Lv2 修行中", "Lv3 神官", "Lv4 司祭", "Lv5 高司祭", "Lv6 僧正", "Lv7 魔道師", "Lv8 大魔道師"}},
    {"商人", "商", 1,
     {"Lv1 丁稚", "Lv2 使い走り", "Lv3 店番", "Lv4 番頭", "Lv5 暖簾分け", "Lv6 旦那", "Lv7 大旦那", "Lv8 大富豪"}},
    {"モンスターマスター", "モ", 2,
     {"Lv1 マムルマスター", "Lv2 ウッホマスター", "Lv3 ヘッドマスター", "Lv4 にぎりマスター", "Lv5 オトトマスター",
      "Lv6 アースマスター", "Lv7 ガルムマスター", "Lv8 ドラゴンマスター"}},
    {"遊び人", "遊", 5,
     {"Lv1 覚えたて", "Lv2 遊びすぎ", "Lv3 朝帰り", "Lv4 泊まり歩き", "Lv5 有名人", "Lv6 顔パス", "Lv7 遊びまくり",
      "Lv8 遊びの鉄人"}},
    {"踊り子", "踊", 5,
     {"Lv1 どさ周り", "Lv2 前座", "Lv3 ステージデビュー", "Lv4 バックダンサー", "Lv5 おひねり", "Lv6 拍手喝采",
      "Lv7 トップダンサー", "Lv8 神の踊り手"}},
    {"賢者", "賢", 2,
     {"Lv1 ウォーロック", "Lv2 ハイウォーロック", "Lv3 ビショップ", "Lv4 ハイビショップ", "Lv5 ウィザード",
      "Lv6 ハイウィザード", "Lv7 アークウィザード", "Lv8 スペルエンペラー"}},
    {"魔法剣士", "マ", 2,
     {"Lv1 メラファイター", "Lv2 デインキラー", "Lv3 ドラキラー", "Lv4 デビルキラー", "Lv5 スリーパー",
      "Lv6 キュアラー", "Lv7 キルブレード", "Lv8 フォースロード"}},
    {"バトルマスター", "バ", 2,
     {"Lv1 ジュニア級", "Lv2 フェザー級", "Lv3 ライト級", "Lv4 ミドル級", "Lv5 ヘビー級", "Lv6 無差別級",
      "Lv7 チャンピオン", "Lv8 ゴッドハンド"}},
    {"スーパースター", "星", 2,
     {"Lv1 付き人", "Lv2 レッスンちゅう", "Lv3 デビュー", "Lv4 ニューフェイス", "Lv5 アイドルスター", "Lv6 演技派",
      "Lv7 アカデミー賞", "Lv8 シネマの星"}},
    {"レンジャー", "レ", 2,
     {"Lv1 シロレンジャー", "Lv2 キレンジャー", "Lv3 アカレンジャー", "Lv4 アオレンジャー", "Lv5 クロレンジャー",
      "Lv6 パワーレンジャー", "Lv7 メガレンジャー", "Lv8 コヴラジャー"}},
    {"パラディン", "聖", 2,
     {"Lv1 ブロンズナイト", "Lv2 アイアンナイト", "Lv3 スチールナイト", "Lv4 シルバーナイト", "Lv5 ゴールドナイト",
      "Lv6 クリスタルナイト", "Lv7 キングスナイト", "Lv8 ホーリーナイト"}},
    {"勇者", "勇", 3,
     {"Lv1 シティ勇者", "Lv2 タウン勇者", "Lv3 アイランド勇者", "Lv4 カントリー勇者", "Lv5 ワールド勇者",
      "Lv6 真の勇者", "Lv7 宇宙ヒーロー", "Lv8 女勇者ケルナ見参！"}},
    {"おうごんマムル", "金", 4, {"Lv1 しろがね", "Lv2 おうごん"}},
};

// Null for a number outside the table, which can come straight from game memory, so callers test
// for it.
const JobRow* RowOf(int job) { return job >= 0 && job < JobMasterHack::kJobCount ? &kJobs[job] : nullptr; }

constexpr std::string_view kFullWidthSpace = "　";
constexpr std::string_view kMastered = "★";
constexpr std::string_view kNeverTaken = "－";
constexpr std::string_view kFullWidthDigits[10] = {"０", "１", "２", "３", "４", "５", "６", "７", "８", "９"};

}  // namespace

std::uint16_t JobStateArea::Values::Experience() const { return game::LoadLE<std::uint16_t>(bytes.data() + 1); }

std::uint8_t JobStateArea::Values::Level(int job) const { return bytes[LevelIndex(job)]; }

// An exact match: a level above the top one does not count as mastered, and GetJobLevelText then
// shows it as a number.
bool JobStateArea::Values::IsMastered(int job) const {
    return Level(job) == VeyraHackJobMaster::GetTopLevel(job);
}

std::optional<JobStateArea::Values> JobStateArea::Read() {
    Values values;
    if (!game::ReadGameMemory(kStart, values.bytes.data(), kSize)) return std::nullopt;
    return values;
}

game::GameAddress JobStateArea::LevelAddress(int job) { return kStart + LevelIndex(job); }

bool JobStateArea::WriteCurrentJob(int job) { return game::WriteGameValueWhereDiffers(kCurrentJob, job); }

bool JobStateArea::WriteExperience(std::uint16_t experience) {
    return game::WriteGameValueWhereDiffers(kExperience, experience);
}

bool JobStateArea::WriteLevel(int job, std::uint8_t level) {
    return game::WriteGameValueWhereDiffers(game::GameValueAt<std::uint8_t>(LevelAddress(job)), level);
}

// Builds the start state, all zero but level 1 for kBoukensha, and compares it with what is held
// so that only differing bytes are written. When the read fails there is nothing to compare with,
// so the whole block is written and the result of that write returned.
bool JobStateArea::Reset() {
    std::array<std::uint8_t, kAdventureBytes> wanted{};
    wanted[LevelIndex(VeyraHackJobMaster::kBoukensha)] = 1;
    std::array<std::uint8_t, kAdventureBytes> held{};
    if (!game::ReadGameMemory(kStart, held.data(), kAdventureBytes)) {
        return game::WriteGameMemory(kStart, wanted.data(), kAdventureBytes);
    }
    game::WriteDifferingRuns(kStart, held, wanted);
    return true;
}

std::string ToFullWidthDigits(const std::string& text) {
    std::string out;
    out.reserve(text.size() * 2);
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            out += kFullWidthDigits[c - '0'];
        } else {
            out += c;
        }
    }
    return out;
}

std::string VeyraHackJobMaster::GetJobName(int job, bool shortForm) {
    const JobRow* row = RowOf(job);
    if (row == nullptr) return {};
    return std::string(shortForm ? row->shortName : row->name);
}

int VeyraHackJobMaster::GetJobGrowthType(int job) {
    const JobRow* row = RowOf(job);
    // An unknown job counts as growth type 1, which makes its top level 8.
    return row == nullptr ? 1 : row->growthType;
}

int VeyraHackJobMaster::GetTopLevel(int job) { return GetJobGrowthType(job) == kTopGrowthType ? 2 : 8; }

std::string VeyraHackJobMaster::GetJobTitle(int job, int level) {
    const JobRow* row = RowOf(job);
    // Level 0, a job never taken, is refused here, so the subtraction below cannot wrap.
    if (row == nullptr || level < 1 || level > GetTopLevel(job)) return {};
    return std::string(row->titles[static_cast<std::size_t>(level - 1)]);
}

std::string VeyraHackJobMaster::GetJobLevelText(const JobStateArea::Values& state, int job) {
    // Tested before the digits, so the star replaces level 2 of a type 4 job and level 8 of the
    // others. Level 3 of an eight-level job gives a full-width 3, and level 0 the dash.
    if (state.IsMastered(job)) return std::string(kMastered);
    const std::uint8_t level = state.Level(job);
    if (level == 0) return std::string(kNeverTaken);
    return ToFullWidthDigits(std::to_string(level));
}

void VeyraHackJobMaster::UpdateInfoText() {
    const std::optional<JobStateArea::Values> state = JobStateArea::Read();
    // A failed read leaves the text shown before in place.
    if (!state) return;
    const int current = state->CurrentJob();
    const auto levelItems = [&](int first, int last) {
        std::string items;
        for (int job = first; job <= last; ++job) {
            items += GetJobName(job, true) + ":" + GetJobLevelText(*state, job) + " ";
        }
        return items;
    };
    std::string text;
    text += std::string(kFullWidthSpace) + "職業：" + GetJobName(current, false) + "  Exp:" +
            std::to_string(state->Experience()) + "\n";
    text += std::string(kFullWidthSpace) + GetJobTitle(current, state->Level(current)) + "\n";
    text += "\n";
    text += std::string(kFullWidthSpace) + levelItems(kBoukensha, kOdoriko) + "\n";
    std::string advanced = levelItems(kKenja, kYuusha);
    // This job is listed only once its level is above 0, unlike the others, which show the dash
    // until then.
    if (state->Level(kOugonMamuru) != 0) advanced += levelItems(kOugonMamuru, kOugonMamuru);
    text += std::string(kFullWidthSpace) + advanced + "\n";
    text += "\n";
    text += eventText;
    hack::TheHackContext().SetInfoText(std::move(text));
}

}  // namespace hacks
