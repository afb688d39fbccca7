/*
 * Checks how the ads configuration is read into an AdManager: the shipped template, a document
 * full of wrong values, and files that cannot be used. The first test instantiates the template
 * against a fake ads service, while the other two call the AdManagerAsset reader directly on a
 * local AdManager. The harness collects the log, which is part of what is checked: errors must
 * name the bad field without printing ad unit ids.
 */
#include "framework/ads/AdManager.h"
#include "framework/ads/AdManagerAsset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/services/Services.h"
#include "engine/services/ads/FakeAdsService.h"
#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

#include <fstream>

using namespace engine;
using framework::AdManager;
using framework::AdManagerAsset;
using framework::AdsType;

TEST(AdManagerAsset, TheShippedConfigurationAuthorsEveryFormat) {
    engine::testing::Harness h;
    // Installed before the template is instantiated, because that is what leads to the single
    // Initialize call counted below. The returned reference gives access to the fake's call
    // record.
    auto& ads = Services::Install(std::make_unique<FakeAdsService>());
    GameObject* go = Instantiate(AdManager::kTemplateName);
    ASSERT_NE(go, nullptr);
    AdManager* m = go->GetComponent<AdManager>();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(AdManager::Instance().get(), m);
    EXPECT_FLOAT_EQ(m->adsConfig.checkLoadAdsInterval, 5);
    EXPECT_FALSE(m->adsConfig.isDevelopment);
    EXPECT_EQ(m->adsNetworkConfig.adsModule, framework::AdsModuleType::Mediation);
    for (AdsType t :
         {AdsType::Banner, AdsType::Interstitial, AdsType::Rewarded, AdsType::AppOpen, AdsType::MREC}) {
        // operator[] adds an empty string for a missing key, so a format left out of the file
        // fails here just like an empty one.
        EXPECT_FALSE(m->AndroidUnitId[t].empty()) << framework::AdsTypeName(t);
        EXPECT_FALSE(m->IOSUnitId[t].empty()) << framework::AdsTypeName(t);
    }
    EXPECT_EQ(ads.script.CallCount("Initialize"), 1);
    for (const LogLine& line : h.Logs()) {
        EXPECT_NE(line.level, LogLevel::Error) << line.text;
        EXPECT_EQ(line.text.find("PLACEHOLDER"), std::string::npos) << line.text;
    }
}

TEST(AdManagerAsset, MalformedFieldsAreNamedAndKeepTheirDefaults) {
    engine::testing::Harness h;
    AdManager m;
    // The text is valid JSON, so parsing succeeds and the faults are all in the fields: wrong
    // types, unknown names and a colour with three numbers.
    AdManagerAsset::Read(nlohmann::json::parse(R"({
        "isFakeBanner": "yes",
        "adsNetworkConfig": {"adsModule": "Other", "extras": [1]},
        "adsConfig": {"checkLoadAdsInterval": "five", "bannerPosition": "Middle", "mrecPosition": 13,
                      "bannerBackgroundColor": [1, 0, 0], "interAdsIntervalTime": 30},
        "AndroidUnitId": {"Banner": "b-secret", "Poster": "p-secret", "MREC": 7},
        "IOSUnitId": []
    })"),
                         m, "ads.json");
    EXPECT_FALSE(m.isFakeBanner);
    EXPECT_EQ(m.adsNetworkConfig.adsModule, framework::AdsModuleType::Mediation);
    EXPECT_TRUE(m.adsNetworkConfig.extras.empty());
    EXPECT_FLOAT_EQ(m.adsConfig.checkLoadAdsInterval, 0);
    EXPECT_EQ(m.adsConfig.bannerPosition, AdViewPosition::TopLeft);
    EXPECT_EQ(static_cast<int>(m.adsConfig.mrecPosition), 13) << "a number above 12 is authored data";
    // A bad field does not stop its neighbours: this one sits in the same object as four rejected
    // values and is still read.
    EXPECT_FLOAT_EQ(m.adsConfig.interAdsIntervalTime, 30);
    // Comparing the whole map shows that the unknown \"Poster\" and the numeric MREC left no entry
    // behind, not even an empty one.
    EXPECT_EQ(m.AndroidUnitId, (std::map<AdsType, std::string>{{AdsType::Banner, "b-secret"}}));
    for (const char* field :
         {"\"isFakeBanner\"", "\"adsNetworkConfig.adsModule\"", "\"adsNetworkConfig.extras\"",
          "\"adsConfig.checkLoadAdsInterval\"", "\"adsConfig.bannerPosition\"",
          "\"adsConfig.bannerBackgroundColor\"", "\"AndroidUnitId\" names no ad format",
          "\"AndroidUnitId.MREC\"", "\"IOSUnitId\""})
        EXPECT_TRUE(h.Logged(std::string("ads.json: ") + field, LogLevel::Error)) << field;
    // The rejected \"Poster\" entry is the telling case: its error may give the key but not the id
    // stored under it.
    for (const LogLine& line : h.Logs())
        EXPECT_EQ(line.text.find("-secret"), std::string::npos) << line.text;
}

TEST(AdManagerAsset, AMissingOrBrokenFileLeavesEveryFormatOff) {
    engine::testing::Harness h;
    engine::testing::TempDir dir;
    const std::string broken = dir.path() + "/broken.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load opens it.
    std::ofstream(broken) << "{ not json";
    AdManager m;
    // Nothing creates this file, so the load must fail through its return value and an error in
    // the log. The same AdManager is used for both loads and must keep its empty extras.
    EXPECT_FALSE(AdManagerAsset::Load(dir.path() + "/missing.json", m));
    EXPECT_FALSE(AdManagerAsset::Load(broken, m));
    EXPECT_TRUE(h.Logged("no ads configuration", LogLevel::Error));
    EXPECT_TRUE(h.Logged("is not a JSON object", LogLevel::Error));
    EXPECT_TRUE(m.adsNetworkConfig.extras.empty());
}
