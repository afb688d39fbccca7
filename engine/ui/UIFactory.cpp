/*
 * Builds UI objects in layers: a button starts as an image, and images, texts and canvases start
 * from a plain object with a RectTransform. The builders return the component the caller is likely
 * to configure next, and its object is reached through it. The event system is reused when one is
 * current.
 */
#include "engine/ui/UIFactory.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

GameObject* UIFactory::CreateObject(std::string name, Transform* parent) {
    GameObject* go = GameObject::Create(std::move(name), parent);
    // Added before any UI component, so that UIBehaviour::InternalAwake finds it and has nothing
    // to add.
    go->AddComponent<RectTransform>();
    return go;
}

Canvas* UIFactory::CreateCanvas(std::string name, int sortingOrder) {
    GameObject* go = CreateObject(std::move(name));
    auto* canvas = go->AddComponent<Canvas>();
    canvas->SetSortingOrder(sortingOrder);
    go->AddComponent<CanvasScaler>();
    go->AddComponent<GraphicRaycaster>();
    return canvas;
}

Image* UIFactory::CreateImage(std::string name, Transform* parent, std::string_view sprite, Color color) {
    GameObject* go = CreateObject(std::move(name), parent);
    auto* img = go->AddComponent<Image>();
    // An empty name makes no SetSprite call; the colour is set either way.
    if (!sprite.empty()) img->SetSprite(sprite);
    img->SetColor(color);
    return img;
}

Text* UIFactory::CreateText(std::string name, Transform* parent, std::string text, int fontSize) {
    GameObject* go = CreateObject(std::move(name), parent);
    auto* t = go->AddComponent<Text>();
    t->SetText(std::move(text));
    t->SetFontSize(fontSize);
    t->alignment = TextAnchor::MiddleCenter;
    return t;
}

Button* UIFactory::CreateButton(std::string name, Transform* parent, std::string label,
                                std::string_view sprite) {
    Image* img = CreateImage(std::move(name), parent, sprite);
    GameObject* go = img->gameObject();
    auto* b = go->AddComponent<Button>();
    b->targetGraphic = img;
    // An empty label makes no child, so a caller can't count on a text below the button.
    if (!label.empty()) {
        Text* t = CreateText("Text", go->transform(), std::move(label));
        // The unchecked cast holds because CreateObject gave the text's object a RectTransform.
        static_cast<RectTransform*>(t->transform())->Stretch();
    }
    return b;
}

EventSystem* UIFactory::EnsureEventSystem() {
    if (EventSystem* es = EventSystem::current()) return es;
    return GameObject::Create("EventSystem")->AddComponent<EventSystem>();
}

} // namespace engine
