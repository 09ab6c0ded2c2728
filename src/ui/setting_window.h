#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "settings/veyra_hack_settings.h"
#include "settings/veyra_network_option.h"
#include "settings/veyra_tools_option.h"
#include "settings/window_settings.h"
#include "platform/ui/control.h"
#include "ui/base_window.h"
#include "ui/setting_item.h"
#include "ui/veyra_ws_option.h"

namespace ui {

// An edit box's text as the page takes it: at most `size` - 1 bytes, cut on a
// Shift-JIS character boundary.
std::string ReadEditText(const platform::ui::Control& control, std::size_t size);
// That text as a decimal int (blanks around it allowed); 0 when it is not
// one or does not fit an int.
int ReadEditInt(const platform::ui::Control& control, std::size_t size);

// What the page edits besides the designs. A null owner's fields stay empty
// and are never stored.
struct SettingOwners {
    settings::VeyraToolsOption* tools = nullptr;
    VeyraWSOption* ws = nullptr;
    settings::VeyraNetworkOption* network = nullptr;
    settings::VeyraHackSettings* hack = nullptr;
};

// The page's edit boxes besides the design rows, in page order.
enum class SettingField : std::uint8_t {
    kGameWindowX,
    kGameWindowY,
    kName,
    kHttpPort,
    kWeaponText,
    kShieldText,
    kRing1Text,
    kRing2Text,
    kServerPort,
    kClientAddress,
    kClientPort,
    kAccountId,
    kAccountPassword,
};
inline constexpr std::size_t kSettingFieldCount = 13;

// The settings page ("02Setting", section "Option"): for every other window a
// row with its font and three colour swatches, then the program's, the
// equipment window's, cooperative play's and the web account's fields.
// Nothing is stored before "OK"; "Cancel" throws the changes away. Created
// hidden, after every other window, whose designs and owners it is handed
// first.
class SettingWindow final : public BaseWindowClass {
public:
    static constexpr int kWidth = 625;
    static constexpr int kItemHeight = 18;

    // One window's row: its label, font list, size and weight edits, and the
    // background, text and edge swatches.
    struct DesignRow {
        settings::WindowDesign* design = nullptr;
        SettingItem label;
        std::array<SettingItem, 3> swatches;
        std::unique_ptr<platform::ui::DropDownList> font;
        std::unique_ptr<platform::ui::EditBox> size;
        std::unique_ptr<platform::ui::EditBox> weight;
    };

    SettingWindow() = default;
    ~SettingWindow() override;

    bool Init() override;
    // Lays the page out, fills the fields and sets the drawing up, hidden.
    bool OnCreate() override;
    // Saves the common settings and lets the controls go.
    void OnDestroy() override;
    void OnPaint(platform::ui::Canvas& canvas) override;
    // A swatch opens the colour dialog, "変更" renames the heroine, "OK" and
    // "Cancel" end the page; anywhere else (and after "変更") drags it.
    void OnLButtonDown(platform::ui::Point where) override;

    // The designs of every other window, in key order.
    void SetDesigns(std::vector<settings::WindowDesign*> designs) { designs_ = std::move(designs); }
    const std::vector<settings::WindowDesign*>& Designs() const { return designs_; }
    void SetOwners(const SettingOwners& owners) { owners_ = owners; }
    const SettingOwners& Owners() const { return owners_; }
    // Every window of the program: "OK" renews their drawing.
    void SetWindows(std::vector<BaseWindowClass*> windows) { windows_ = std::move(windows); }

    // Height of the page for its number of design rows.
    int PageHeight() const;
    // Top of the "■VeyraTools" block.
    int ProgramBlockTop() const;

    // Writes every stored value into its field.
    void RefreshFields();

    const std::vector<DesignRow>& Rows() const { return rows_; }
    platform::ui::EditBox* Field(SettingField field) const { return fields_[static_cast<std::size_t>(field)].get(); }
    const std::vector<SettingItem>& Labels() const { return labels_; }
    const SettingItem& RenameButton() const { return renameButton_; }
    const SettingItem& OkButton() const { return okButton_; }
    const SettingItem& CancelButton() const { return cancelButton_; }
    const platform::ui::CustomColors& CustomColors() const { return customColors_; }

private:
    bool BuildPage();
    void PickColor(DesignRow& row, std::size_t swatch);
    void Rename();
    void Ok();
    void Cancel();
    void StoreDesigns();
    void ReloadDesigns();

    std::vector<settings::WindowDesign*> designs_;
    SettingOwners owners_;
    std::vector<BaseWindowClass*> windows_;
    std::vector<DesignRow> rows_;
    std::array<std::unique_ptr<platform::ui::EditBox>, kSettingFieldCount> fields_;
    std::vector<SettingItem> labels_;
    SettingItem renameButton_;
    SettingItem okButton_;
    SettingItem cancelButton_;
    platform::ui::CustomColors customColors_{};
};

}  // namespace ui
