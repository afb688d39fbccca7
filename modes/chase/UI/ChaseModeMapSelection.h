#pragma once
#include "framework/ui/BaseUI.h"

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>
#include <vector>

namespace chase {

class ChaseModeMapSelection;

// One chase map of the game config's list (`_listMap`): its picture and display name.
struct ChaseMap {
    std::string Avt;
    std::string Name;
};
// The configured maps, in list order (map number = position + 1); empty when the config has none.
std::vector<ChaseMap> ConfiguredChaseMaps();

// One map card: a strip card or one of the two offered ones.
class ChaseModeMapItem : public engine::Behaviour {
public:
    engine::Ref<engine::Image> _avt;
    engine::Ref<engine::Text> _name;
    engine::Ref<engine::GameObject> _highlightImage;
    int _indexRandomMap = 0; // the map number shown, from 1
    engine::Ref<ChaseModeMapSelection> _mapSelection;

    int IndexRandomMap() const { return _indexRandomMap; }
    void DisplayMap(int indexRandomMap); // by list position
    void Select();
    void SetHighlight(bool isSelected);
    void Initialize(ChaseModeMapSelection* mapSelection) { _mapSelection = mapSelection; }
};

// The map choice after the roster (UIManager.chaseModeMapSelection): a 2 s strip of shuffled map pictures,
// then two different maps, the one played last left out when it can be; Play starts the round.
class ChaseModeMapSelection : public framework::BaseUI {
public:
    engine::Ref<engine::GameObject> FakeMapHolder, RealMap;
    engine::Ref<engine::ScrollRect> scrollRect;
    float animationDuration = 2;
    std::vector<engine::Ref<ChaseModeMapItem>> fakeMapItems;
    engine::Ref<ChaseModeMapItem> _mapItem1, _mapItem2;
    engine::Ref<engine::Button> _btnBack, _btnRerandomize, _btnPlay;
    int _selectedMapIndex = -1;

    void SetInfo();
    void SetSelectedMap(int index);
    void GoBackHome();
    void RandomMap();
    void OnPlayClicked();
    void RerandomizeMaps();
    void SetFakeMapItems();

    void Start() override;

private:
    engine::IEnumerator AnimateAndShowMaps();
    void RestartStrip();
    bool wired_ = false;
};

} // namespace chase
