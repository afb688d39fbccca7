#pragma once
#include "engine/core/Math.h"

#include <string>
#include <string_view>

namespace engine {

class Button;
class Canvas;
class EventSystem;
class GameObject;
class Image;
class Text;
class Transform;

// Builders for UI objects in code (scene builders, templates, tests): each object gets its RectTransform
// at once, so its rectangle can be set before it wakes.
class UIFactory {
public:
    static GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // A screen-space overlay canvas with a scaler (reference 1080 x 1920, matching width) and a raycaster.
    static Canvas* CreateCanvas(std::string name = "Canvas", int sortingOrder = 0);
    static Image* CreateImage(std::string name, Transform* parent, std::string_view sprite = {},
                              Color color = Color::white());
    static Text* CreateText(std::string name, Transform* parent, std::string text, int fontSize = 40);
    // An image with a button and, when a label is given, a child "Text" stretched over it.
    static Button* CreateButton(std::string name, Transform* parent, std::string label = {},
                                std::string_view sprite = "UISprite");
    // The current event system, made (on a root object "EventSystem") when there is none.
    static EventSystem* EnsureEventSystem();
};

} // namespace engine
