#pragma once
// The hub's interface over the boot's managers and fake services, with recording mode links: what the
// shared panels ask of the modes, and what they ask of the ads facade and the analytics.
#include "tests/framework/ads/AdsFixture.h"
#include "tests/shell/ShellTestWorld.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"

#include "framework/ads/AdRequestLog.h"

#include "engine/testing/UiDriver.h"

#include <string>
#include <vector>

namespace shelltest {

// Every call the panels made into a mode, as "Mode.Call(args)".
inline std::vector<std::string>& LinkCalls() {
    static std::vector<std::string> calls;
    return calls;
}
inline void Note(std::string call) {
    LinkCalls().push_back(std::move(call));
}

struct RecordingSkarrow : shell::SkarrowLink {
    void SetCountDie(int n) override { Note("Skarrow.SetCountDie(" + std::to_string(n) + ")"); }
    void Restart() override { Note("Skarrow.Restart"); }
    void SetStage(int s) override { Note("Skarrow.SetStage(" + std::to_string(s) + ")"); }
    void SetPositionPlayer() override { Note("Skarrow.SetPositionPlayer"); }
    void SkipToNextCheckpoint() override { Note("Skarrow.SkipToNextCheckpoint"); }
};
struct RecordingLava : shell::LavaLink {
    void DestroyAllEnemy() override { Note("Lava.DestroyAllEnemy"); }
    void LMMapRandomSetInfo() override { Note("Lava.LMMapRandomSetInfo"); }
};
struct RecordingToiletWar : shell::ToiletWarLink {
    void Revive() override { Note("ToiletWar.Revive"); }
    std::string NameCurrentScene() override { return "TW_Level_2"; }
    std::string GetSceneByLevel() override { return "TW_Level_3"; }
};
struct RecordingColorRun : shell::ColorRunLink {
    void PassLevel(shell::BlockMode v) override {
        Note("ColorRun.PassLevel(" + std::string(EnumName(v)) + ")");
    }
    void RestartLevel(shell::BlockMode v) override {
        Note("ColorRun.RestartLevel(" + std::string(EnumName(v)) + ")");
    }
    void RandomMapColorPanelSetInfo(shell::BlockMode v) override {
        Note("ColorRun.RandomMapColorPanelSetInfo(" + std::string(EnumName(v)) + ")");
    }
    void HideColorBlockRunPanel() override { Note("ColorRun.HideColorBlockRunPanel"); }
};
struct RecordingHideAndSeek : shell::HideAndSeekLink {
    void ReloadScene() override { Note("HideAndSeek.ReloadScene"); }
};

inline const bool recordingLinks = [] {
    shell::ModeLinks::Register(std::make_unique<RecordingSkarrow>());
    shell::ModeLinks::Register(std::make_unique<RecordingLava>());
    shell::ModeLinks::Register(std::make_unique<RecordingToiletWar>());
    shell::ModeLinks::Register(std::make_unique<RecordingColorRun>());
    shell::ModeLinks::Register(std::make_unique<RecordingHideAndSeek>());
    return true;
}();

class ShellUiTest : public adstest::AdsTest {
protected:
    engine::testing::UiDriver ui{h};
    shell::GameManager* gm = nullptr;
    shell::GameController* gc = nullptr;

    void SetUp() override {
        adstest::AdsTest::SetUp();
        shell::SetUpWorld(h.world());
        LinkCalls().clear();
        gm = MakeGameManager([this](shell::GameManager& m) { Author(m); });
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gc = engine::GameObject::Create("GameController")->AddComponent<shell::GameController>();
        MakeInGame();
        h.LoadScene(shell::BuildConstants::Scenes::home);
        h.Step(2);
        analytics.records.clear();
        h.ClearLogs();
    }

    // Changes the data assets before the save root is made from them.
    virtual void Author(shell::GameManager&) {}

    shell::UIManager& Ui() const { return *shell::UIManager::Instance(); }
    void Play(shell::GameType type) { gc->GameType = type; }
    int Gold() const { return gm->PlayerProfile->Gold; }
    int Cups() const { return gm->PlayerProfile->CupPoint; }

    // The ads facade's requests since the test began, as "Op Format placement".
    std::vector<std::string> AdRequests(std::string_view op = "") const {
        std::vector<std::string> out;
        for (const framework::AdRequestLog::Entry& e : framework::AdRequestLog::Entries())
            if (op.empty() || e.op == op)
                out.push_back(e.op + " " + framework::AdsTypeName(e.format) + " " + e.placement);
        return out;
    }
    int Requests(std::string_view op, framework::AdsType format, std::string_view placement) const {
        int n = 0;
        for (const framework::AdRequestLog::Entry& e : framework::AdRequestLog::Entries())
            n += e.op == op && e.format == format && e.placement == placement;
        return n;
    }
    // The panel's own shown state (a hidden panel's object stays active).
    bool Shown(const framework::BaseUI* panel) const { return panel && panel->IsVisible(); }
    // Lets the rewards of fly-ins started now arrive and book (12 coins over 0.8 s, then 0.5 s).
    void FlyInsLand() { h.StepSeconds(2.5); }
    std::vector<std::string> Tracked(std::string_view name) const { return Events(name); }

    // The next rewarded ad ends with its reward or without.
    void NextReward(bool rewarded) {
        ads.SetReady(engine::AdFormat::Rewarded, "reward-unit", true);
        if (!rewarded) ads.script.Script("ShowAd", engine::Reply::Succeed().Variant("no-reward"));
    }
};

} // namespace shelltest
