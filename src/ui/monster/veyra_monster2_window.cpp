/*
 * Keeps a text table of the current floor's monsters and draws it as up to four columns side by
 * side. Update calls BuildTable, which compares the snapshot with the values of the last build
 * and, when a new table is due, fills the column strings row by row through AppendMonsterRow and
 * marks a repaint as pending. The window timer picks that mark up, so building and painting run at
 * their own pace. Each column is one multi-line string, and rows line up only as long as the shown
 * columns receive the same number of line breaks. Menu commands flip a setting and force the next
 * build.
 */
#include "ui/monster/veyra_monster2_window.h"

#include <algorithm>
#include <mutex>
#include <optional>
#include <utility>

#include "game/attach/game_process_state.h"
#include "settings/window_sections.h"
#include "game/snapshot/game_snapshot.h"
#include "game/util/brace_format.h"
#include "game/util/bytes.h"
#include "game/data/dungeon_data.h"
#include "game/data/dungeon_edits.h"
#include "game/records/chara_records.h"
#include "game/records/monster_index_table.h"
#include "game/records/monster_status.h"
#include "hack/hack_context.h"
#include "hack/hack_in_dungeon.h"
#include "hack/veyra_hack.h"
#include "ui/menu_items.h"
#include "ui/outlined_text.h"
#include "ui/ui_system.h"

namespace ui {

namespace {

using game::MonsterStatusRecord;

constexpr char kMonster2Title[] = "VeyraMonster2 1.1.5";
constexpr int kColumns = 79;
constexpr int kRows = 53;
constexpr std::uint32_t kTimerId = 1;
constexpr std::int32_t kStateHeroPresent = 5;
// An upper bound for the scan of the appearance table, which ends earlier at the first entry of
// kind 0.
constexpr int kMostPopEntries = 50;
// A build stands for this many floor turns.
constexpr int kRebuildTurns = 10;
// The three header lines of the table.
constexpr int kHeaderLines = 3;

// Each header has three line breaks, matching kHeaderLines, so the first row starts on the fourth
// line in all columns. The first line stays blank here because BuildTable puts the section name
// there.
constexpr std::array<const char*, kMonsterTableColumns> kHeaders{{
    "\n\n出現 名称\n",
    "\n\n  HP 攻撃 投擲 防御 速度  経験\n",
    "\n\n属性                                     水がめ\n",
    "\n\n出現階層\n",
}};
constexpr char kStatusFormat[] = "{:4d} {:4d} {:4d} {:4d} {:4d} {:5d}\n";
// Counting a full-width character as two, the marks take 9 x 2 + 5 x 4 plus 2 blanks = 40, the
// width of the first field. The water jar text therefore starts at the same place in each row.
constexpr char kAttributeFormat[] = "{:40s} {:s}\n";
// Same layout as a row of unset marks: 6, 3 and 10 dashes, parted by the two gaps.
constexpr char kHiddenMarks[] = "―――――― ――― ――――――――――";

// Cells of the columns, and where they start.
constexpr int kNameCells = 12;
// The widths of the four columns add up to kColumns: 12 + 16 + 26 + 25 = 79.
constexpr int kStatusCells = 16;
constexpr int kAttributeCells = 26;
constexpr int kFloorCells = 25;
constexpr int kStatusX = 13;
constexpr int kAttributeXAfterStatus = 30;
constexpr int kFloorAfterAttribute = 27;

// The families whose level 1 stands for the level of a floor setting
// (dungeon state +446, +448, +450 by index).
struct LevelledKind {
    std::uint16_t kind;
    std::size_t setting;
};
// The setting index does not follow the kind order: kind 94 takes the third word and kind 95 the
// second.
constexpr std::array<LevelledKind, 3> kLevelledKinds{{{91, 0}, {94, 2}, {95, 1}}};

// Attribute marks in display order: a bit of the status record's byte +28
// (A) or +29 (B); `gap`: a blank before the mark.
struct AttributeMark {
    game::StatusField<std::uint8_t> byte;
    std::uint8_t bit;
    const char* mark;
    const char* unset;
    bool gap;
};
constexpr auto kA = MonsterStatusRecord::kByte28;
constexpr auto kB = MonsterStatusRecord::kByte29;
constexpr const char* kOne = "―";
constexpr const char* kTwo = "――";
// A mark and its unset text must have the same width, or the marks after it shift from row to row.
constexpr std::array<AttributeMark, 14> kAttributeMarks{{
    {kA, 0x01, "仏", kOne, false},
    {kA, 0x02, "目", kOne, false},
    {kA, 0x04, "ド", kOne, false},
    {kA, 0x08, "竜", kOne, false},
    {kA, 0x10, "爆", kOne, false},
    {kB, 0x01, "水", kOne, false},
    {kA, 0x80, "浮", kOne, true},
    {kB, 0x80, "壁", kOne, false},
    {kB, 0x20, "不", kOne, false},
    {kB, 0x02, "魔反", kTwo, true},
    {kB, 0x04, "物反", kTwo, false},
    {kB, 0x08, "魔無", kTwo, false},
    {kB, 0x40, "状無", kTwo, false},
    {kB, 0x10, "1DAM", kTwo, false},
}};

// The water jar's effect by the status record's byte +6.
struct WaterJarText {
    std::uint8_t code;
    const char* text;
};
constexpr std::array<WaterJarText, 5> kWaterJarTexts{{
    {2, "封印"},
    {3, "力1/2"},
    {4, "力100+HP回復"},
    {5, "消火(即死)"},
    {6, "レベルアップ"},
}};

std::string AttributeMarks(const game::MonsterStatusAll& status) {
    std::string marks;
    for (const AttributeMark& m : kAttributeMarks) {
        if (m.gap) marks += ' ';
        marks += (status.Status()[m.byte] & m.bit) != 0 ? m.mark : m.unset;
    }
    return marks;
}

// Codes outside the table give an empty text, which leaves the field blank.
const char* WaterJarTextOf(const game::MonsterStatusAll& status) {
    const std::uint8_t code = status.Status()[game::LowByte(MonsterStatusRecord::kRoutine6)];
    for (const WaterJarText& row : kWaterJarTexts) {
        if (row.code == code) return row.text;
    }
    return "";
}

// Reads three 16-bit words at byte offsets 0, 2 and 4 of the snapshot's floor settings.
std::array<std::uint16_t, 3> FloorSettingWords(const game::GameSnapshot& snapshot) {
    std::array<std::uint16_t, 3> words{};
    for (std::size_t k = 0; k < words.size(); ++k) {
        words[k] = game::ReadU16At(snapshot.floorSettings.data(), static_cast<int>(2 * k));
    }
    return words;
}

}  // namespace

VeyraMonster2Window::~VeyraMonster2Window() {
    // Must happen here, while the object is still of this class: once the base destructor runs, a
    // virtual call no longer reaches this OnDestroy, and option_ is gone.
    DestroyWindow();
}

bool VeyraMonster2Window::Init() {
    const std::string section(settings::kSectionMonster2);
    SetNames(section, kMonster2Title, section);
    platform::ui::WindowSpec spec;
    spec.toolWindow = true;
    return Create(spec);
}

bool VeyraMonster2Window::OnCreate() {
    // Comes first because the timer period below is one of the loaded settings.
    if (!LoadOwnSettings(option_)) return false;
    GetWindow()->SetTimer(kTimerId, static_cast<std::uint32_t>(option_.refreshTime));
    SetupDrawing(kColumns, kRows, 0, platform::ui::ShowCommand::kHide);
    return true;
}

void VeyraMonster2Window::OnDestroy() {
    SaveIni();
    SaveOwnSettings(option_);
    // The settings are saved in either case; only the timer needs a live window.
    if (IsAlive()) GetWindow()->KillTimer(kTimerId);
}

void VeyraMonster2Window::ShowSectionName() {
    columns_ = {Section(), "", "", ""};
}

std::vector<game::Monster> VeyraMonster2Window::CollectAlwaysMonsters() const {
    std::vector<game::Monster> monsters;
    for (std::size_t k = 0; k < kMonsterEntryCount; ++k) {
        // Entries 140 to 142 stand for no id, so a flag set there adds a monster made from id 0.
        if (option_.alwaysShown[k]) monsters.emplace_back(static_cast<int>(MonsterIdOfEntry(k)));
    }
    return monsters;
}

// Works on a copy whose level may be replaced, then looks for a changed status, and only then
// writes text. The name check comes before the first append, so a rejected monster leaves the
// columns level; past it, each column that is shown gains exactly one line.
bool VeyraMonster2Window::AppendMonsterRow(const game::Monster& monster, const MonsterRowRules& rules) {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    game::Monster m = monster;
    bool levelled = false;
    for (const LevelledKind& kind : kLevelledKinds) {
        if (m.kind != kind.kind || m.level != 1) continue;
        // Level 1 of these kinds is a placeholder: kind 94 at level 1 takes its level from the
        // third setting word.
        m.level = FloorSettingWords(snapshot)[kind.setting];
        levelled = true;
    }

    const game::MonsterStatusAll* override = nullptr;
    // A levelled monster skips the hack's changed statuses and is read from the data source.
    if (rules.overrides != nullptr && !levelled) {
        const std::uint32_t id = game::MonsterIdOfFamilyLevel(m.kind, m.level);
        if (id != 0) {
            const auto& statuses = rules.overrides->Statuses();
            const auto found = statuses.find(game::Monster(static_cast<int>(id)));
            // Points into the running hack's map, so the caller must hold the hack lock until the
            // row is done.
            if (found != statuses.end()) override = &found->second;
        }
    }
    // A changed status may leave its name empty; the built-in name then stands while its values
    // still apply.
    const std::string name =
        override != nullptr && !override->name.empty() ? override->name : game::MonsterNameOf(m);
    if (name.empty()) return false;

    game::AppendBraceFormat(columns_[0], "{:4d} {:s}\n", {m.extra, name});
    if (rules.hideStatus) {
        // Hidden rows are written to all columns whatever the print settings say, which keeps them
        // level.
        game::AppendBraceFormat(columns_[1], kStatusFormat, {0, 0, 0, 0, 0, 0});
        game::AppendBraceFormat(columns_[2], kAttributeFormat, {kHiddenMarks, ""});
        columns_[3] += "-\n";
        return true;
    }

    const game::MonsterStatusAll status = override != nullptr ? *override : game::MonsterStatusAll(m, rules.source);
    const game::ConstMonsterStatusView s = status.Status();
    if (option_.printStatus) {
        // Experience is taken as a signed 16-bit value, so 0xFFFF becomes -1.
        game::AppendBraceFormat(columns_[1], kStatusFormat,
                                {s[MonsterStatusRecord::kMaxHp], s[MonsterStatusRecord::kAttack],
                                 s[MonsterStatusRecord::kAttack2], s[MonsterStatusRecord::kDefence],
                                 status.GetSpeed(), static_cast<std::int16_t>(s[MonsterStatusRecord::kExp])});
    }
    if (option_.printAttribute) {
        game::AppendBraceFormat(columns_[2], kAttributeFormat, {AttributeMarks(status), WaterJarTextOf(status)});
    }
    if (option_.printFloor) {
        // Looked up by the level the caller passed, not by the one taken from a floor setting. A
        // single floor prints as "3 ", a span as "3-7 ".
        for (const game::FloorRange& range : game::MonsterFloorRangesOf(snapshot.dungeonType, rules.source,
                                                                          {monster.kind, monster.level})) {
            if (range.first == range.last) {
                game::AppendBraceFormat(columns_[3], "{:d} ", {range.first});
            } else {
                game::AppendBraceFormat(columns_[3], "{:d}-{:d} ", {range.first, range.last});
            }
        }
        columns_[3] += '\n';
    }
    return true;
}

// Returns early while the last table still holds; otherwise it starts from the headers, lists the
// floor's monsters, then the ones marked always, and records what the table was built from.
void VeyraMonster2Window::BuildTable() {
    const game::GameSnapshot& snapshot = game::TheGameSnapshot();
    if (lineCount_ == 0) {
        ShowSectionName();
        lineCount_ = 1;
    }
    const std::uint16_t floorValue = CurrentFloorValue();
    const std::array<std::uint16_t, 3> settings = FloorSettingWords(snapshot);
    bool settingsKept = true;
    for (std::size_t k = 0; k < settings.size(); ++k) {
        if (settings[k] != lastFloorSettings_[k]) settingsKept = false;
    }
    // Built at floor turn 20, the table is kept through turn 29, as 20 + 10 > 29, and is made
    // again at turn 30.
    if (lastDungeonType_ == snapshot.dungeonType && lastFloorValue_ == floorValue &&
        lastFloorTurn_ + kRebuildTurns > snapshot.floorTurns && settingsKept) {
        return;
    }

    for (std::size_t k = 0; k < kMonsterTableColumns; ++k) columns_[k] = kHeaders[k];
    columns_[0].insert(0, Section());
    int count = kHeaderLines;
    if (!IsListedDungeon(snapshot.dungeonType) || floorValue == 0) return;

    hack::HackContext& context = hack::TheHackContext();
    // Held to the end of the function, because rules.overrides and the pointers AppendMonsterRow
    // takes from it refer to the running hack.
    std::lock_guard lock(context.hackLock);
    MonsterRowRules rules;
    // context.hack is dereferenced only after this test has passed.
    if (hack::HackAcceptsDungeon()) {
        const hack::VeyraHack& running = *context.hack;
        const bool fromGame = running.UseSwitch(hack::HackSwitch::kMonsterListFromGame);
        const bool marked = running.UseSwitch(hack::HackSwitch::kMonsterListFromGameMarked);
        // Either switch selects the game's data. With the marked switch alone the values are
        // hidden; with both on, the plain switch wins and they are shown. With neither, the
        // pristine data is used.
        rules.source = fromGame || marked ? game::DataSource::kGame : game::DataSource::kPristine;
        rules.overrides = &running.monsterStatus;
        rules.hideStatus = !fromGame && marked;
    }

    std::vector<game::Monster> always = CollectAlwaysMonsters();
    for (int i = 0; i < kMostPopEntries; ++i) {
        const game::FloorMonsterPop pop = game::PickFloorMonsterPop(snapshot.dungeonType, floorValue, i, rules.source);
        if (pop.kind == 0) break;
        bool isAlways = false;
        for (game::Monster& m : always) {
            if (m.kind != pop.kind || m.level != pop.level) continue;
            // A monster marked always is left out of the upper part and appears once, below, with
            // the weight found here.
            m.extra = pop.weight;
            isAlways = true;
        }
        // Only rows really appended are counted, since the count later sets the window height.
        if (!isAlways && AppendMonsterRow(game::Monster(pop.kind, pop.level, pop.weight), rules)) ++count;
    }
    if (!always.empty()) {
        // The blank line goes into all columns and into the count: 3 header lines, 5 floor rows,
        // this line and 2 always rows make 11.
        for (std::string& column : columns_) column += '\n';
        ++count;
        for (const game::Monster& m : always) {
            if (AppendMonsterRow(m, rules)) ++count;
        }
    }
    // Without any row or blank line the headers give way to the section name alone, a table of one
    // line.
    if (count == kHeaderLines) {
        ShowSectionName();
        count = 1;
    }

    lastDungeonType_ = snapshot.dungeonType;
    lastFloorValue_ = floorValue;
    lastFloorTurn_ = snapshot.floorTurns;
    lineCount_ = count;
    // Painting is left to OnTimer, which limits it to the refresh interval.
    repaintPending_ = true;
    for (std::size_t k = 0; k < settings.size(); ++k) lastFloorSettings_[k] = static_cast<std::uint8_t>(settings[k]);
}

platform::ui::Size VeyraMonster2Window::FittingSize() const {
    const int cell = LineHeight();
    int cells = option_.printStatus ? kNameCells + kStatusCells : kNameCells;
    if (option_.printAttribute) cells += kAttributeCells;
    if (option_.printFloor) cells += kFloorCells;
    // The lower bound of one line covers the time before the first build. With automatic sizing,
    // 11 lines of height 12 give 11 x 12 + 6 = 138; without it the height is a fixed 53 lines.
    const int height = option_.autoResize ? std::max(lineCount_, 1) * cell + 6 : kRows * cell;
    return {cells * cell + 6, height};
}

void VeyraMonster2Window::FitSize() {
    const platform::ui::Size size = FittingSize();
    // Resizes only on a real difference, as this runs on each timer tick and each paint.
    if (size.width != Width() || size.height != Height()) Resize(size.width, size.height);
}

void VeyraMonster2Window::OnPaint(platform::ui::Canvas& canvas) {
    // Done first so that the Width and Height used for the text below are already the fitted ones.
    FitSize();
    canvas.SetFont(Font());
    PaintBackground(canvas);
    const settings::WindowDesign& design = Design();
    const int cell = LineHeight();
    // A column is drawn from the top as one block; the rows match up through their line breaks,
    // not through positions of their own.
    const auto draw = [&](int cells, const std::string& text) {
        const int x = cells * cell;
        DrawOutlinedText(canvas, x, 0, Width() - x, Height(), text, platform::ui::kTextWordBreak, design.mainColor,
                         design.subColor);
    };
    draw(0, columns_[0]);
    if (option_.printStatus) draw(kStatusX, columns_[1]);
    // With the status column off, the attributes move left into its place, from cell 30 to cell
    // 13.
    const int attributeX = option_.printStatus ? kAttributeXAfterStatus : kStatusX;
    if (option_.printAttribute) draw(attributeX, columns_[2]);
    if (option_.printFloor) draw(attributeX + kFloorAfterAttribute, columns_[3]);
}

void VeyraMonster2Window::OnTimer(std::uint32_t id) {
    // A hidden window returns before the flag is cleared, so its pending repaint is kept until it
    // is shown.
    if (id != kTimerId || !IsShown() || !IsAlive()) return;
    FitSize();
    if (!repaintPending_) return;
    repaintPending_ = false;
    GetWindow()->Repaint();
}

platform::ui::Menu VeyraMonster2Window::BuildMenu() const {
    platform::ui::Menu menu;
    AddCommonMenuHead(menu, 0);
    AppendCheckItem(menu, "ステータスを表示", kCommandMonster2PrintStatus, option_.printStatus);
    AppendCheckItem(menu, "属性を表示", kCommandMonster2PrintAttribute, option_.printAttribute);
    AppendCheckItem(menu, "出現階層を表示", kCommandMonster2PrintFloor, option_.printFloor);
    AppendCheckItem(menu, "サイズを自動調整", kCommandMonster2AutoResize, option_.autoResize);
    // The entry items carry the commands from kCommandMonsterEntryFirst on, which OnCommand turns
    // back into flag indexes.
    InsertSubmenuItem(menu, MenuEnd(menu), MonsterEntryMenu(option_.alwaysShown), "常に表示するモンスター");
    AddCommonMenuTail(menu, MenuEnd(menu));
    return menu;
}

void VeyraMonster2Window::OnRButtonDown(platform::ui::Point) {
    if (!IsAlive()) return;
    GetWindow()->TrackPopupMenu(BuildMenu(), UiSystem().CursorPosition());
}

void VeyraMonster2Window::OnCommand(std::uint32_t id) {
    // The base class sees each id first; an id that matches no flag below ends after that.
    BaseWindowClass::OnCommand(id);
    bool* flag = nullptr;
    switch (id) {
    case kCommandMonster2PrintStatus: flag = &option_.printStatus; break;
    case kCommandMonster2PrintAttribute: flag = &option_.printAttribute; break;
    case kCommandMonster2PrintFloor: flag = &option_.printFloor; break;
    case kCommandMonster2AutoResize: flag = &option_.autoResize; break;
    default:
        if (id >= kCommandMonsterEntryFirst && id <= kCommandMonsterEntryLast) {
            // The range test keeps the index within the array: command 1060 flips entry 6.
            flag = &option_.alwaysShown[id - kCommandMonsterEntryFirst];
        }
    }
    if (flag == nullptr) return;
    *flag = !*flag;
    // The rows hold text only for the columns that were on when they were built, so a changed
    // setting needs a new table; 0 makes the type comparison in BuildTable fail inside a dungeon.
    lastDungeonType_ = 0;
    // Applies a changed width at once; the new rows follow after the next Update.
    OnTimer(kTimerId);
}

void VeyraMonster2Window::Update(bool closing) {
    // Below this state no hero is present, and the last table stays as it is.
    if (closing || !IsShown() || game::TheGameProcessState().state < kStateHeroPresent) return;
    BuildTable();
}

}  // namespace ui
