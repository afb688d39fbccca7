/*
 * Shows an item index on one outfit slot, either by switching on one object of a list or by
 * colouring part of the figure. SetSkin chooses the way by slot type, and an index outside a
 * filled list is logged and changes nothing.
 */
#include "shell/player/UnitView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace shell::Fennick_reskin {
namespace {

bool InRange(int index, std::size_t count, AccessoryType type) {
    if (index >= 0 && static_cast<std::size_t>(index) < count) return true;
    engine::Debug::LogWarning("UnitView: item {0} of {1} is not on this body; skipped", index,
                              EnumName(type));
    return false;
}

} // namespace

void UnitView::ShowOnly(int index) const {
    // An index matching no entry would hide them all, so SetSkin checks the range first.
    for (std::size_t i = 0; i < skins.size(); ++i)
        if (skins[i]) skins[i]->SetActive(static_cast<int>(i) == index);
}

void UnitView::Tint(AccessoryType type, int index) const {
    // An empty colour list means the slot has nothing to tint and is passed over without a
    // warning.
    if (sprites.empty() || !InRange(index, sprites.size(), type)) return;
    const engine::Color c = sprites[static_cast<std::size_t>(index)];
    if (type == AccessoryType::Face) {
        // The renderer's own copy: tinting it leaves every other face alone.
        if (marterial) marterial->material()->SetColor(c);
        return;
    }
    if (!body) return;
    // Works on a copy of all the colours, so changing the shirt keeps skin and trousers.
    engine::CharacterFigure::Colors colors = body->colors;
    if (type == AccessoryType::Skin) colors.skin = c;
    if (type == AccessoryType::Shirt) colors.shirt = c;
    if (type == AccessoryType::Trousers) colors.trousers = c;
    body->SetColors(colors);
}

void UnitView::SetSkin(AccessoryType type, int index) const {
    switch (type) {
    case AccessoryType::Premium:
    case AccessoryType::Hair:
    case AccessoryType::Hat:
    case AccessoryType::Bag:
        if (!skins.empty() && !InRange(index, skins.size(), type)) return;
        ShowOnly(index);
        return;
    case AccessoryType::Face:
    case AccessoryType::Skin:
    case AccessoryType::Shirt:
    case AccessoryType::Trousers:
        Tint(type, index);
        return;
    }
}

void UnitView::SetAllySkin(AccessoryType type, int index) const {
    // Allies take no premium item; every other slot is handled as in SetSkin.
    if (type == AccessoryType::Premium) return;
    SetSkin(type, index);
}

} // namespace shell::Fennick_reskin
