/*
 * Stands test doubles in for the shell's links to its game modes, so a test can see which mode
 * calls the shell makes. The overrides append a line to one shared list through Record(), except
 * for two getters that answer from a field. A RecordingLinks object sets the lifetime: it must
 * exist before the calls under test, and its destructor puts the plain links back and empties the
 * list, so Calls() has to be compared before that.
 */
#pragma once
// Mode links that record the shell's calls as "Mode.Call" lines, in order, for the hub's tests.
#include "shell/manager/ModeLinks.h"

#include <memory>
#include <string>
#include <vector>

namespace hubtest {

// As an inline function it gives every source file that includes the header the same list, built
// on first use. The reference is live: a test can clear it midway to look only at what follows.
inline std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}
inline void Record(std::string call) {
    Calls().push_back(std::move(call));
}

// Overrides a single call; any other call on the link keeps the behaviour of ColorRunLink and
// leaves no line here.
struct RecordingColorRun : shell::ColorRunLink {
    void RandomMapColorPanelSetInfo(shell::BlockMode mode) override {
        Record("ColorRun.RandomMapColorPanelSetInfo(" + std::string(shell::EnumName(mode)) + ")");
    }
};
struct RecordingPrison : shell::PrisonLink {
    void ButtonControllerClose() override { Record("Prison.ButtonControllerClose"); }
};
struct RecordingHideAndSeek : shell::HideAndSeekLink {
    // The answer of GetPlayerType(). A test can set it directly to choose the role without adding
    // a line.
    shell::HASPlayerType role = shell::HASPlayerType::none;
    void ReturnAllToPool() override { Record("HideAndSeek.ReturnAllToPool"); }
    void ActiveFalseMap() override { Record("HideAndSeek.ActiveFalseMap"); }
    // The state is written as its number, so reordering the enum changes the expected strings.
    void SetHideAndSeekState(shell::HideAndSeekState s) override {
        Record("HideAndSeek.SetHideAndSeekState(" + std::to_string(static_cast<int>(s)) + ")");
    }
    void UnActiveModel() override { Record("HideAndSeek.UnActiveModel"); }
    void UnActiveHammer() override { Record("HideAndSeek.UnActiveHammer"); }
    void SetModelPlayerActive(bool on) override {
        Record("HideAndSeek.SetModelPlayerActive(" + On(on) + ")");
    }
    void SetModelMorphActive(bool on) override { Record("HideAndSeek.SetModelMorphActive(" + On(on) + ")"); }
    // Reads add no line, so the list doesn't depend on how often the shell asks.
    shell::HASPlayerType GetPlayerType() override { return role; }
    // Stores the role as well as recording it, so a later GetPlayerType() agrees with what the
    // shell set.
    void SetPlayerType(shell::HASPlayerType type) override {
        role = type;
        Record("HideAndSeek.SetPlayerType(" + std::to_string(static_cast<int>(type)) + ")");
    }
    void HidderMoveUiSetInfo() override { Record("HideAndSeek.HidderMoveUiSetInfo"); }
    void HidderMoveUiHideInfo() override { Record("HideAndSeek.HidderMoveUiHideInfo"); }
    void SeekerMoveUiSetInfo() override { Record("HideAndSeek.SeekerMoveUiSetInfo"); }
    void SeekerMoveUiHideInfo() override { Record("HideAndSeek.SeekerMoveUiHideInfo"); }
    void UpdateText() override { Record("HideAndSeek.UpdateText"); }
    static std::string On(bool on) { return on ? "on" : "off"; }
};
struct RecordingToiletWar : shell::ToiletWarLink {
    // Starts as Playing, so shell code that asks for the state meets a running round unless
    // something changes it.
    shell::ToiletWarState state = shell::ToiletWarState::Playing;
    void StopCountDown() override { Record("ToiletWar.StopCountDown"); }
    void PauseTween() override { Record("ToiletWar.PauseTween"); }
    void ResumeTween() override { Record("ToiletWar.ResumeTween"); }
    void StopAllBotAndBoss() override { Record("ToiletWar.StopAllBotAndBoss"); }
    void StartAllBotAndBoss() override { Record("ToiletWar.StartAllBotAndBoss"); }
    void ReCountDown() override { Record("ToiletWar.ReCountDown"); }
    void DestroyAllBot() override { Record("ToiletWar.DestroyAllBot"); }
    shell::ToiletWarState GetToiletWarState() override { return state; }
    void SetToiletWarState(shell::ToiletWarState s) override {
        state = s;
        Record("ToiletWar.SetToiletWarState(" + std::to_string(static_cast<int>(s)) + ")");
    }
    // Answers the same scene name whatever the level, so a test knows in advance which scene the
    // shell is given.
    std::string GetSceneByLevel() override {
        Record("ToiletWar.GetSceneByLevel");
        return "ToiletWarLV2";
    }
};
// Holds no state: these calls return nothing, so the line in the list is their only effect.
struct RecordingHaven : shell::RezuvHavenLink {
    void IGRezuvHavenPanelSetInfo() override { Record("RezuvHaven.IGRezuvHavenPanelSetInfo"); }
    void IGRezuvHavenPanelClose() override { Record("RezuvHaven.IGRezuvHavenPanelClose"); }
    void OutCar() override { Record("RezuvHaven.OutCar"); }
    void ReturnAllCarsToPool() override { Record("RezuvHaven.ReturnAllCarsToPool"); }
    void UnSelect() override { Record("RezuvHaven.UnSelect"); }
    void ExitMode() override { Record("RezuvHaven.ExitMode"); }
    void PlayerWingSetInfo() override { Record("RezuvHaven.PlayerWingSetInfo"); }
    void ActiveFalseAllWing() override { Record("RezuvHaven.ActiveFalseAllWing"); }
    void ShowMoveAndSelect() override { Record("RezuvHaven.ShowMoveAndSelect"); }
};
struct RecordingBike : shell::BikeMasterLink {
    void CancelUmbrellaFlight() override { Record("BikeMaster.CancelUmbrellaFlight"); }
};
struct RecordingLava : shell::LavaLink {
    void LMMapRandomSetInfo() override { Record("Lava.LMMapRandomSetInfo"); }
    void Resume() override { Record("Lava.Resume"); }
    void LavaStop() override { Record("Lava.LavaStop"); }
    void DestroyAllEnemy() override { Record("Lava.DestroyAllEnemy"); }
    void HidePanel() override { Record("Lava.HidePanel"); }
};
struct RecordingChase : shell::ChaseLink {
    void ChaseModeMonsterPanelSetInfo() override { Record("Chase.ChaseModeMonsterPanelSetInfo"); }
    void ClearMapEntities() override { Record("Chase.ClearMapEntities"); }
    void HideChaseModePanel() override { Record("Chase.HideChaseModePanel"); }
};

// Puts the recording links in while it lives and the logging bases back after.
class RecordingLinks {
public:
    // Empties the list first so that earlier lines don't count, then hands over one recorder for
    // each of the eight links. A further recorder needs a line here and its plain link in the
    // destructor.
    RecordingLinks() {
        Calls().clear();
        using shell::ModeLinks;
        ModeLinks::Register(std::make_unique<RecordingColorRun>());
        ModeLinks::Register(std::make_unique<RecordingPrison>());
        ModeLinks::Register(std::make_unique<RecordingHideAndSeek>());
        ModeLinks::Register(std::make_unique<RecordingToiletWar>());
        ModeLinks::Register(std::make_unique<RecordingHaven>());
        ModeLinks::Register(std::make_unique<RecordingBike>());
        ModeLinks::Register(std::make_unique<RecordingLava>());
        ModeLinks::Register(std::make_unique<RecordingChase>());
    }
    // Must restore the same eight links the constructor replaced; a recorder left in would go on
    // adding lines in later tests.
    ~RecordingLinks() {
        using namespace shell;
        ModeLinks::Register(std::make_unique<ColorRunLink>());
        ModeLinks::Register(std::make_unique<PrisonLink>());
        ModeLinks::Register(std::make_unique<HideAndSeekLink>());
        ModeLinks::Register(std::make_unique<ToiletWarLink>());
        ModeLinks::Register(std::make_unique<RezuvHavenLink>());
        ModeLinks::Register(std::make_unique<BikeMasterLink>());
        ModeLinks::Register(std::make_unique<LavaLink>());
        ModeLinks::Register(std::make_unique<ChaseLink>());
        Calls().clear();
    }
    // A copy's destructor would put the plain links back while the first object was still in use.
    RecordingLinks(const RecordingLinks&) = delete;
    RecordingLinks& operator=(const RecordingLinks&) = delete;

    // The cast is unchecked: it holds only while a RecordingLinks lives and nothing else has been
    // registered for this link. ModeLinks was handed the object, so don't keep the reference past
    // that time.
    static RecordingHideAndSeek& HideAndSeek() {
        return static_cast<RecordingHideAndSeek&>(shell::ModeLinks::HideAndSeek());
    }
    static RecordingToiletWar& ToiletWar() {
        return static_cast<RecordingToiletWar&>(shell::ModeLinks::ToiletWar());
    }
};

} // namespace hubtest
