#pragma once
// The hub's interface over the boot's managers and fake services, with recording mode links: what the
// shared panels ask of the modes, and what they ask of the ads facade and the analytics.
#include "tests/framework/ads/AdsFixture.h"
#include "tests/shell/ShellTestWorld.h"
#include "tests/shell/ui/RecordingLinks.h"

#include "shell/content/ShellInstall.h"
#include "shell/datas/BuildConstants.h"
#include "shell/manager/AudioManager.h"
#include "shell/manager/GameController.h"
#include "shell/manager/GameManager.h"
#include "shell/manager/ModeLinks.h"
#include "shell/manager/UIManager.h"

#include "framework/ads/AdRequestLog.h"

#include "engine/testing/UiDriver.h"

#include <optional>
#include <string>
#include <vector>

namespace shelltest {

// The hub's recording links, with the calls the shared panels make on top.
inline std::vector<std::string>& LinkCalls() {
    return hubtest::Calls();
}

struct RecordingSkarrow : shell::SkarrowLink {
    void SetCountDie(int n) override { hubtest::Record("Skarrow.SetCountDie(" + std::to_string(n) + ")"); }
    void Restart() override { hubtest::Record("Skarrow.Restart"); }
    void SetStage(int s) override { hubtest::Record("Skarrow.SetStage(" + std::to_string(s) + ")"); }
    void SetPositionPlayer() override { hubtest::Record("Skarrow.SetPositionPlayer"); }
    void SkipToNextCheckpoint() override { hubtest::Record("Skarrow.SkipToNextCheckpoint"); }
};
struct RecordingToiletWar : hubtest::RecordingToiletWar {
    void Revive() override { hubtest::Record("ToiletWar.Revive"); }
    std::string NameCurrentScene() override { return "ToiletWarLV1"; }
};
struct RecordingColorRun : hubtest::RecordingColorRun {
    static std::string Name(shell::BlockMode v) { return std::string(EnumName(v)); }
    void PassLevel(shell::BlockMode v) override { hubtest::Record("ColorRun.PassLevel(" + Name(v) + ")"); }
    void RestartLevel(shell::BlockMode v) override {
        hubtest::Record("ColorRun.RestartLevel(" + Name(v) + ")");
    }
    void HideColorBlockRunPanel() override { hubtest::Record("ColorRun.HideColorBlockRunPanel"); }
};
struct RecordingHideAndSeek : hubtest::RecordingHideAndSeek {
    void ReloadScene() override { hubtest::Record("HideAndSeek.ReloadScene"); }
};

class ShellUiTest : public adstest::AdsTest {
protected:
    engine::testing::UiDriver ui{h};
    shell::GameManager* gm = nullptr;
    shell::GameController* gc = nullptr;

    std::optional<hubtest::RecordingLinks> links; // the logging bases come back with the fixture

    void SetUp() override {
        adstest::AdsTest::SetUp();
        shell::SetUpWorld(h.world());
        links.emplace();
        shell::ModeLinks::Register(std::make_unique<RecordingSkarrow>());
        shell::ModeLinks::Register(std::make_unique<RecordingToiletWar>());
        shell::ModeLinks::Register(std::make_unique<RecordingColorRun>());
        shell::ModeLinks::Register(std::make_unique<RecordingHideAndSeek>());
        LinkCalls().clear();
        gm = MakeGameManager([this](shell::GameManager& m) { Author(m); });
        engine::Object::DontDestroyOnLoad(gm->gameObject());
        gc = engine::GameObject::Create("GameController")->AddComponent<shell::GameController>();
        MakeInGame();
        h.LoadScene(shell::BuildConstants::Scenes::home);
        h.Step(2);
        analytics.records.clear();
        h.ClearLogs();
        LinkCalls().clear(); // the hub's own start-up calls
    }
    void TearDown() override {
        shell::ModeLinks::Register(std::make_unique<shell::SkarrowLink>());
        adstest::AdsTest::TearDown();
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
