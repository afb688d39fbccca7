/*
 * Supplies the two operations of the interface registry that need code: putting the registered
 * booster buttons back to idle, and listing the registry's fields by name. The reset works on
 * whatever listBtnBooster holds at the time of the call. The name list is independent of any
 * instance and can be read before a UIManager exists.
 */
#include "shell/manager/UIManager.h"

#include "shell/player/BtnBooster.h"

namespace shell {

// Goes through BtnBooster::SetInfo, which clears the button's use flag and resets its countdown.
// Once the flag is clear, a click on that button can ask for an ad again, since CheckBooster
// returns early while it is set.
void UIManager::ResetAllBooster() {
    // The refs are taken by const reference to avoid copying them, and an empty slot in the list
    // is skipped. With an empty list the call does nothing.
    for (const engine::Ref<Fennick_reskin::BtnBooster>& b : listBtnBooster)
        if (b) b->SetInfo();
}

// The strings are built once, on the first call, and every later call returns the same vector.
// Callers get a const reference that stays valid for the life of the program, so there is no need
// to copy it.
const std::vector<std::string>& UIManager::FieldNames() {
    // These strings are typed by hand and nothing at compile time ties them to the fields in the
    // header. A field that is added, renamed or moved there needs the same edit here, at the same
    // position. Spellings must match the field exactly, odd ones included, as in
    // "flyInCupAttactionn" with its double n. Entries such as "nameSeeker" and "numberNameSeeker"
    // name plain data, not panels, so a reader of the list can't assume that each name has a UI
    // object.
    static const std::vector<std::string> names{"RatingPanel",
                                                "IdleInterPanel",
                                                "HomePanel",
                                                "BarPanel",
                                                "BarRezuvHavenPanel",
                                                "WinPanel",
                                                "LosePanel",
                                                "RevivePanel",
                                                "floatingJoystick",
                                                "touchField",
                                                "LeaderBoardPanel",
                                                "AdsBreakPanel",
                                                "ShopPanel",
                                                "SettingPanel",
                                                "LoadingInGame",
                                                "ToiletWarPanel",
                                                "CommingSoonPanel",
                                                "SkarrowPanel",
                                                "flyInCoinAttaction",
                                                "flyInCoinAttaction_haven",
                                                "flyInCupAttactionn",
                                                "LmInGamePanel",
                                                "_lmRandomMap",
                                                "colorBlockRunPanel",
                                                "randomMapColorPanel",
                                                "buttonController",
                                                "canNotSkipPanel",
                                                "checkPointUi",
                                                "loseUi",
                                                "checkPointSkipUi",
                                                "reviveUi",
                                                "winUi",
                                                "timeMap",
                                                "igRezuvHavenPanel",
                                                "shopItemRezuvHavenPanel",
                                                "itemSelectController",
                                                "itemShopController",
                                                "uiCarMove",
                                                "MoveAndSelect",
                                                "RaycastTarget",
                                                "bikeMasterPanel",
                                                "chaseModePanel",
                                                "chaseModeLosePanel",
                                                "chaseModeMapSelection",
                                                "chaseModeTimeCount",
                                                "chaseModeMonsterPanel",
                                                "listBtnBooster",
                                                "nameSeeker",
                                                "numberNameSeeker",
                                                "nameHider",
                                                "numberNameHide",
                                                "hidderMoveUi",
                                                "seekerMoveUi",
                                                "hasRandomTypeUi",
                                                "hidderWinUi",
                                                "seekerWinUi"};
    return names;
}

} // namespace shell
