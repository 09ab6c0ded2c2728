#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "settings/ini_file.h"
#include "settings/settings_test_dir.h"
#include "platform/headless/headless_window_system.h"
#include "ui/base_window.h"
#include "ui/ui_system.h"

// The items' texts in order, "-" for a separator.
inline std::vector<std::string> MenuTexts(const std::vector<platform::ui::MenuItem>& items) {
    std::vector<std::string> texts;
    for (const auto& item : items) texts.push_back(item.kind == platform::ui::MenuItem::Kind::kSeparator ? "-" : item.text);
    return texts;
}

// Each test: an empty settings folder and a fresh headless window system.
class UiTest : public SettingsDirTest {
protected:
    void SetUp() override {
        SettingsDirTest::SetUp();
        system_ = std::make_unique<platform::headless::HeadlessWindowSystem>();
        ui::SetUiSystem(*system_);
    }

    platform::headless::HeadlessWindow& HeadlessOf(const ui::BaseWindowClass& window) const {
        auto* headless = system_->FindWindow(window.GetWindow()->Handle());
        EXPECT_NE(headless, nullptr);
        return *headless;
    }

    // The value of one key as written in the file; empty when absent.
    std::string IniValue(const std::string& section, const std::string& key) const {
        settings::IniFile ini;
        ini.Open(settings::kSettingsFileName);
        return ini.GetString(settings::IniKey(section, key), "");
    }

    std::unique_ptr<platform::headless::HeadlessWindowSystem> system_;
};

// A plain window of the section "VeyraTime" with 10 x 2 cells that records
// its per-tick hooks into a shared log.
class ProbeWindow final : public ui::BaseWindowClass {
public:
    explicit ProbeWindow(std::string name = "Probe", std::vector<std::string>* log = nullptr,
                         platform::ui::ShowCommand show = platform::ui::ShowCommand::kHide)
        : name_(std::move(name)), log_(log), show_(show) {}
    ~ProbeWindow() override {
        SaveIni();
        DestroyWindow();
    }

    bool Init() override {
        SetNames(name_, name_ + " title", "VeyraTime");
        return Create(platform::ui::WindowSpec{});
    }
    bool OnCreate() override {
        SetupDrawing(10, 2, 0, show_);
        return true;
    }
    void OnPaint(platform::ui::Canvas& canvas) override {
        PaintText(canvas, "abc", platform::ui::kTextCenter | platform::ui::kTextVCenter | platform::ui::kTextSingleLine);
    }
    void PreUpdate(bool closing) override { Log("PreUpdate", closing); }
    void Update(bool closing) override { Log("Update", closing); }
    void PostUpdate(bool closing) override { Log("PostUpdate", closing); }

private:
    void Log(const char* hook, bool closing) {
        if (log_ != nullptr) log_->push_back(name_ + " " + hook + (closing ? " closing" : ""));
    }

    std::string name_;
    std::vector<std::string>* log_;
    platform::ui::ShowCommand show_;
};
