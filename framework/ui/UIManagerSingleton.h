#pragma once
#include "framework/core/Singleton.h"
#include "framework/ui/IUiManager.h"
#include "framework/ui/UIBackground.h"
#include "framework/ui/UIElement.h"

#include "engine/core/Log.h"
#include "engine/core/Templates.h"

#include <algorithm>
#include <deque>
#include <string>

namespace framework {

// The singleton base of UI managers: keeps the idle dimming backgrounds that visible panels borrow. The
// authored `background` (a child of the manager) is built from `backgroundTemplate`, from which further
// copies are made whenever more panels are visible at once than there are idle backgrounds.
template <class T> class UIManagerSingleton : public Singleton<T>, public IUiManager {
public:
    bool isUseBackground = true;
    engine::Ref<UIBackground> background;
    std::string backgroundTemplate;

    void InitBackgroundQueue(int initCount) override {
        if (!isUseBackground) return;
        if (!background) {
            engine::Debug::LogError("No background attached");
            return;
        }
        hasQueue_ = true;
        backgroundQueue.clear();
        for (int i = 0; i < initCount; ++i)
            if (UIBackground* copy = MakeBackground()) backgroundQueue.emplace_back(copy);
        HideNow(background.get());
        backgroundQueue.emplace_back(background);
    }

    UIBackground* GetBackgroundPanel() override {
        if (!hasQueue_) return nullptr;
        std::erase_if(backgroundQueue, [](const engine::Ref<UIBackground>& b) { return !b; });
        if (backgroundQueue.empty())
            if (UIBackground* copy = MakeBackground()) backgroundQueue.emplace_back(copy);
        if (backgroundQueue.empty()) return nullptr;
        UIBackground* bg = backgroundQueue.front().get();
        backgroundQueue.pop_front();
        return bg;
    }

    void HideBackgroundPanel(UIBackground* bg, bool instantAction) override {
        if (!bg) return;
        if (UIElement* e = bg->Element()) e->Hide(instantAction);
        // Lent out once: a second return would hand it to two panels.
        if (std::find(backgroundQueue.begin(), backgroundQueue.end(), engine::Ref<UIBackground>(bg)) ==
            backgroundQueue.end())
            backgroundQueue.emplace_back(bg);
    }

    // Idle backgrounds, oldest first.
    std::deque<engine::Ref<UIBackground>> backgroundQueue;

protected:
    void Init() override { InitBackgroundQueue(1); }

private:
    UIBackground* MakeBackground() {
        engine::GameObject* go = engine::Instantiate(backgroundTemplate, this->transform());
        UIBackground* copy = go ? go->GetComponent<UIBackground>() : nullptr;
        if (!copy) {
            engine::Debug::LogError("Cannot make a background from the template \"{0}\"", backgroundTemplate);
            return nullptr;
        }
        HideNow(copy);
        return copy;
    }
    static void HideNow(UIBackground* bg) {
        if (UIElement* e = bg->Element()) e->Hide(true);
    }
    bool hasQueue_ = false;
};

} // namespace framework
