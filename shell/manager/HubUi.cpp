/*
 * Collects panel builders in a static list, then runs them in the order of UIManager's fields, so
 * the order in which static initialisers registered them matters only between builders of the same
 * field. It also makes the common panel object on which a builder puts its own class.
 */
#include "shell/manager/HubUi.h"

#include "shell/manager/UIManager.h"

#include "framework/ui/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFactory.h"

#include <algorithm>
#include <vector>

namespace shell {
namespace {

struct Entry {
    std::size_t field;
    HubUi::Builder builder;
};

// A local static is built on first use. Register is called from static initialisers in other
// source files, whose order is not fixed, so a namespace-level vector might not exist yet.
std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

bool HubUi::Register(std::string_view field, Builder builder) {
    const std::vector<std::string>& names = UIManager::FieldNames();
    const auto it = std::find(names.begin(), names.end(), field);
    if (it == names.end() || !builder) {
        engine::Debug::LogError("HubUi: \"{0}\" is no UIManager field; its builder is not registered",
                                std::string(field));
        return false;
    }
    // The index is the field's place in FieldNames, 2 for the third name, and serves as the sort
    // key.
    Entries().push_back({static_cast<std::size_t>(it - names.begin()), std::move(builder)});
    return true;
}

void HubUi::RunBuilders(UIManager& ui, engine::Transform* canvas) {
    // Sorts pointers and leaves the list itself in registration order. A builder must not call
    // Register, as a growing vector would leave these pointers dangling.
    std::vector<const Entry*> order;
    order.reserve(Entries().size());
    for (const Entry& e : Entries())
        order.push_back(&e);
    // Stable, so builders of one field keep their registration order: fields 4, 1, 4 run as 1, the
    // first 4, the second 4.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->field < b->field; });
    for (const Entry* e : order)
        e->builder(ui, canvas);
}

engine::GameObject* HubUi::MakePanel(std::string name, engine::Transform* canvas, const PanelStyle& style) {
    engine::GameObject* go = engine::UIFactory::CreateObject(std::move(name), canvas);
    go->GetComponent<engine::RectTransform>()->SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto* c = go->AddComponent<engine::Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(style.sortingOrder);
    go->AddComponent<engine::CanvasGroup>();
    go->AddComponent<engine::GraphicRaycaster>();
    auto* panel = go->AddComponent<framework::UIPanel>();
    panel->startHidden = style.startHidden;
    panel->useBackground = style.useBackground;
    for (framework::Anim* a : {&panel->inAnimations, &panel->outAnimations}) {
        a->fade.enabled = true;
        a->fade.duration = style.fadeSeconds;
    }
    return go;
}

} // namespace shell
