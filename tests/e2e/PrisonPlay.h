#pragma once
// The prison course's end-to-end runs: a script played by the binary from the hub, with a saved checkpoint
// when asked, and the reads of its dumps.
#include "GameRun.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace e2e {

class PrisonPlay : public ::testing::Test {
protected:
    static nlohmann::json Play(engine::testing::TempDir& dir, const char* script, int savedCheckPoint,
                               e2e::GameRun& run) {
        std::vector<std::string> more;
        if (savedCheckPoint >= 0) // otherwise a fresh save
            more = {"--pref", "prison_c_p=int:" + std::to_string(savedCheckPoint)};
        run = e2e::PlayScript(dir.path(), script, more);
        return e2e::ReadJson(dir.path() + "/dump.json");
    }
    static nlohmann::json At(const engine::testing::TempDir& dir, const char* name) {
        return e2e::ReadJson(dir.path() + "/" + name + ".json");
    }
    static int Pref(const nlohmann::json& d, const char* key) {
        return d["prefs"].contains(key) ? d["prefs"][key]["value"].get<int>() : -1;
    }
    // The tracked events of that name, each as its parameter pairs.
    static std::vector<nlohmann::json> Events(const nlohmann::json& d, const char* name) {
        std::vector<nlohmann::json> out;
        for (const auto& e : d["analytics"])
            if (e["name"] == name) out.push_back(e["params"]);
        return out;
    }
    static int AdRequests(const nlohmann::json& d, const char* format, const char* placement) {
        int n = 0;
        for (const auto& r : d["adRequests"])
            n += r["format"] == format && r.value("placement", "") == placement;
        return n;
    }
    static bool SceneLoaded(const nlohmann::json& d, const char* name) {
        for (const auto& s : d["scenes"])
            if (s["name"] == name) return true;
        return false;
    }
    static double Z(const nlohmann::json& d) { return d["game"]["player"]["position"][2].get<double>(); }
};

} // namespace e2e
