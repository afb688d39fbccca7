#pragma once
#include "modes/Rezuv_Haven/data/RawDataItem.h"
#include "modes/Rezuv_Haven/ui/ItemSelectType.h"

#include "shell/profiles/Interior.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace Rezuv_Haven {

class ItemBag;

// A furniture slot widget: a hot-bar slot (its number `idItem` is its position in the hot bar, 0 the empty
// hand) or an entry of the shop list (its `idItemShop` is the furniture table's row, the key of its saved
// count). Both live in the persistent interface.
class Item : public engine::Behaviour {
public:
    int idItem = 0;
    int idItemShop = 0;
    ItemSelectType itemSelectType = ItemSelectType::none;
    int gold = 0;
    engine::Ref<engine::Text> txtQuantity;
    shell::Interior interior = shell::Interior::None;
    int quantity = 0;
    engine::Ref<engine::GameObject> selectItem; // the selection frame
    engine::Ref<engine::Text> txtCup;
    engine::Ref<engine::Image> imgPreview;
    int Cup = 0;

    // The saved count of a row: "quantity_{id}".
    static std::string QuantityKey(int idItemShop) { return "quantity_" + std::to_string(idItemShop); }

    void Start() override;

    // --- hot-bar slot
    // Chooses this slot: the build button, the hot bar's choice, the frame, a fresh ghost of the kind.
    void GetItemIndex();
    void TurnOnSelectItem();
    void SetQuantity();
    void Setimg();
    void UpdateTextQuantity();
    // Turns a pooled piece into the placement ghost.
    static void InitializeItemBag(ItemBag* itembag);

    // --- shop entry
    void Load();
    void Save() const;
    void SetItemToBuy();
    // Puts this entry's kind into the chosen hot-bar slot.
    void SetItemIndex();
    void CheckItemChange();
    void SetInfo(const RawDataItem& rawShopInfo);
    void UpdateCupText();
    void SetImgForItemBag() {}

    bool loaded() const { return loaded_; }

private:
    bool loaded_ = false;
};

} // namespace Rezuv_Haven
