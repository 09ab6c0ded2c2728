/*
 * Keeps one program-wide pair, the function that supplies kind templates and the message that
 * explains a refusal; lookups read the function, and setting it replaces both.
 */
#include "game/records/item_kind_template.h"

#include <utility>

#include "app/util/program_wide.h"

namespace game {

namespace {

struct TemplateSource {
    ItemKindTemplateSource source = nullptr;
    std::string refusal = "アイテムの定義を読めないため、アイテムの変更と作成をしません。";
};

TemplateSource& Source() { return ProgramWide<TemplateSource>(); }

}  // namespace

std::optional<ItemKindTemplate> LiveItemKindTemplate(std::uint16_t kind) {
    if (Source().source == nullptr) return std::nullopt;
    std::optional<ItemKindTemplate> found = Source().source(kind);
    // A found template with kind 0 counts as no definition, so callers receive nothing for it.
    if (found && found->kind == 0) return std::nullopt;
    return found;
}

void SetItemKindTemplateSource(ItemKindTemplateSource source, std::string refusal) {
    Source().source = source;
    Source().refusal = source != nullptr ? std::string{} : std::move(refusal);
}

const std::string& ItemKindRefusalMessage() { return Source().refusal; }

}  // namespace game
