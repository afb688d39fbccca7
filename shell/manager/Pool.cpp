/*
 * Turns the template names of the asset into spawned objects and takes those objects back. Loading
 * checks the names against the registered templates and blanks the unknown ones. A take or
 * give-back then finds the framework pool by template name and preload count, and a blank name
 * ends that path with no pool. Calls by kind add a bounds check in front of it. Furniture goes
 * back without a kind, through the instance id recorded when it was taken.
 */
#include "shell/manager/Pool.h"

#include "shell/profiles/Interior.h"

#include "framework/core/FastPoolManager.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Templates.h"

namespace shell::Fennick_reskin {
namespace {

// Written out as a number because Pool.h declares BoosterType without its values, while most other
// counts come from a name table. A new kind needs this raised too.
constexpr std::size_t kBoosterKinds = 10; // BoosterType none..Box

// A name that is no template is cleared, so its takes give none instead of failing at run time.
void CheckTemplate(const AssetReader::Node& n, std::string& name) {
    // An empty name passes without an error, so the asset may leave a slot unset.
    if (!name.empty() && !engine::Templates::Has(name)) {
        n.Error("names no template \"" + name + "\"; its takes give none");
        name.clear();
    }
}

void ReadName(const AssetReader::Node& root, std::string_view field, std::string& out) {
    const AssetReader::Node n = root[field];
    // Replaces whatever the member held, so the header's default names do not survive a read.
    out = n.AsString("");
    CheckTemplate(n, out);
}

void ReadList(const AssetReader::Node& root, std::string_view field, std::vector<std::string>& out,
              std::size_t kinds = 0) {
    const AssetReader::Node n = root[field];
    out.clear();
    n.Elements([&](const AssetReader::Node& e) {
        std::string name = e.AsString("");
        CheckTemplate(e, name);
        // An unknown name still takes its place, as an empty string, because entries are found by
        // position: dropping entry 1 would move entry 2 to kind 1.
        out.push_back(std::move(name));
    });
    // A wrong count is reported but the list is kept; a kind past its end is caught when it is
    // used. With kinds at 0 the length is not checked.
    if (kinds && n.present() && out.size() != kinds)
        n.Error("has " + std::to_string(out.size()) + " templates for " + std::to_string(kinds) + " kinds");
}

// The null for an empty name lets takes and give-backs stop before they reach the manager.
framework::FastPool* PoolOf(const std::string& templ, int preload) {
    return templ.empty() ? nullptr : framework::FastPoolManager::GetPool(templ, preload, true);
}

} // namespace

Pool Pool::FromAsset(const AssetReader::Node& root) {
    Pool p;
    // Ties each asset field to the address of its member. A new single template needs an entry
    // here, or the asset's value for it is never read.
    for (auto [field, out] : std::initializer_list<std::pair<std::string_view, std::string*>>{
             {"player", &p.player},
             {"followPlayer", &p.followPlayer},
             {"_bullet", &p._bullet},
             {"fireBall", &p.fireBall},
             {"carBotState", &p.carBotState},
             {"_block", &p._block},
             {"botSeekerState", &p.botSeekerState},
             {"botHidderState", &p.botHidderState},
             {"objectCanUse", &p.objectCanUse},
             {"lavaModeEnemy", &p.lavaModeEnemy},
             {"skarrowAiEnemy", &p.skarrowAiEnemy},
             {"allyParkourRunner", &p.allyParkourRunner},
             {"fxPaperFireworks", &p.fxPaperFireworks},
             {"Smoke", &p.Smoke},
             {"Bike", &p.Bike},
             {"vfxExplosion", &p.vfxExplosion},
             {"twBotOnlineController", &p.twBotOnlineController},
             {"tungTungBotController", &p.tungTungBotController},
             {"twEffctPow", &p.twEffctPow},
             {"twEffctHit", &p.twEffctHit},
             {"twEffctHit2", &p.twEffctHit2},
             {"twEffctHit3", &p.twEffctHit3},
             {"twHealBox", &p.twHealBox},
             {"missleTemplate", &p.missleTemplate},
             {"twFireBall", &p.twFireBall},
         })
        ReadName(root, field, *out);
    ReadList(root, "blocks", p.blocks, EnumText<BlockType>::Names().size());
    ReadList(root, "botColorBlocks", p.botColorBlocks, EnumText<PlayerType>::Names().size());
    ReadList(root, "monsters", p.monsters, EnumText<MonsterType>::Names().size());
    ReadList(root, "twBossToiletController", p.twBossToiletController);
    ReadList(root, "listItem", p.listItem, EnumText<Interior>::Names().size());
    ReadList(root, "boosters", p.boosters, kBoosterKinds);
    ReadList(root, "effects", p.effects);
    return p;
}

// A given position comes with the identity rotation; without one the pool's plain spawn decides
// the pose.
engine::GameObject* Pool::Take(const std::string& templ, int preload, const engine::Vector3* at) {
    framework::FastPool* pool = PoolOf(templ, preload);
    if (!pool) return nullptr;
    return at ? pool->FastInstantiate(*at, engine::Quat::identity) : pool->FastInstantiate();
}

void Pool::Give(const std::string& templ, int preload, engine::GameObject* obj) {
    if (framework::FastPool* pool = PoolOf(templ, preload)) pool->FastDestroy(obj);
}

engine::GameObject* Pool::TakeKind(const std::vector<std::string>& list, int kind, const char* op,
                                   const engine::Vector3* at) {
    // With 5 templates, kinds 0 to 4 pass and 5 is logged. An empty slot inside the range passes
    // too and ends in Take, with no log line here.
    if (kind < 0 || static_cast<std::size_t>(kind) >= list.size()) {
        engine::Debug::LogError("Pool.{0}: kind {1} is outside its list of {2} templates; nothing is made",
                                op, kind, list.size());
        return nullptr;
    }
    return Take(list[kind], kComponentPreload, at);
}

void Pool::GiveKind(const std::vector<std::string>& list, int kind, const char* op, engine::GameObject* obj) {
    if (kind < 0 || static_cast<std::size_t>(kind) >= list.size()) {
        engine::Debug::LogError("Pool.{0}: kind {1} is outside its list of {2} templates; the object stays",
                                op, kind, list.size());
        return;
    }
    Give(list[kind], kComponentPreload, obj);
}

// Drawn from 0 to count - 2: the last boss template is never drawn (one template is still drawn).
engine::GameObject* Pool::TakeBoss() {
    const int count = static_cast<int>(twBossToiletController.size());
    // The upper bound is exclusive: with 4 templates the draw is 0, 1 or 2. An empty list skips
    // the draw, and TakeKind then rejects id 0.
    const int id = count > 1 ? engine::Random::Range(0, count - 1) : 0;
    return TakeKind(twBossToiletController, id, "InstantiateTwBossToiletController", nullptr);
}

engine::GameObject* Pool::InstantiateItemById(int id) {
    if (id < 0 || static_cast<std::size_t>(id) >= listItem.size()) {
        engine::Debug::LogError("Invalid item ID: {0}. Make sure the ID is within the range of the list.",
                                id);
        return nullptr;
    }
    engine::GameObject* item = Take(listItem[id], kItemPreload, nullptr);
    // Overwrites any earlier entry for the same id, so a reused instance is listed under its
    // current template.
    if (item) itemToPoolMap[item->GetInstanceID()] = listItem[id];
    return item;
}

void Pool::ReturnItem(engine::GameObject* item) {
    if (!item) {
        engine::Debug::LogError("Cannot return a null item to the pool.");
        return;
    }
    const auto it = itemToPoolMap.find(item->GetInstanceID());
    if (it == itemToPoolMap.end()) {
        engine::Debug::LogError("Item does not belong to any pool.");
        return;
    }
    // Uses the preload count of the take, so both calls ask the manager in the same way.
    Give(it->second, kItemPreload, item);
}

} // namespace shell::Fennick_reskin
