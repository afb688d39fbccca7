#pragma once
#include "engine/ui/PointerEventData.h"
#include "engine/ui/UIBehaviour.h"

#include <memory>
#include <vector>

namespace engine {

// Routes the pointers to the UI each frame, right after the devices are read: every finger on its own
// (fingers by id), the mouse when no finger is down (buttons -1, -2, -3). A press goes to the topmost hit
// (by canvas sorting order, then hierarchy order): the first object up from it with a down handler (else a
// click handler) takes it; a release on the same click handler clicks; moving past `pixelDragThreshold`
// begins a drag on the first drag handler up from the hit, and a drag that starts elsewhere than the
// press releases the press without a click (a list dragged under a button). Enter and exit follow the
// pointer up and down the hierarchy.
class EventSystem : public UIBehaviour {
public:
    EventSystem() : UIBehaviour(UIKind::EventSystem) {}

    static EventSystem* current();

    int pixelDragThreshold = 10;
    bool sendPointerEvents = true;

    // True when the pointer (a finger id, or -1 for the mouse) is over a UI object that takes pointers.
    bool IsPointerOverGameObject(int pointerId = -1) const;
    // The tracked state of a pointer; null when it is not down or moving.
    const PointerEventData* GetPointer(int pointerId) const;
    GameObject* currentSelectedGameObject() const { return selected_.get(); }
    void SetSelectedGameObject(GameObject* go) { selected_ = go; }

    void RaycastAll(const PointerEventData& data, std::vector<RaycastResult>& out) const;

    // --- run by the UI system once per frame ---
    void Process();

protected:
    void InternalEnable() override;
    void InternalDisable() override;

private:
    PointerEventData& Pointer(int id, bool& created);
    void Remove(int id);
    void Raycast(PointerEventData& p);
    void ProcessPress(PointerEventData& p, bool pressed, bool released);
    void ProcessMove(PointerEventData& p);
    void ProcessDrag(PointerEventData& p);
    void HandleEnterExit(PointerEventData& p, GameObject* target);
    void ReleaseAll();

    std::vector<std::unique_ptr<PointerEventData>> pointers_;
    Ref<GameObject> selected_;
    std::vector<int> seen_;
};

} // namespace engine
