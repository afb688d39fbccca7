/*
 * Holds the template names of the spawnable objects and offers typed calls to take and give back
 * instances. A take picks a name, by member or by list position, spawns through a private helper
 * and converts the result to the type the caller asked for. Its give-back repeats the same choice
 * of name and preload count, so the two must be changed together. The object keeps names and a
 * record of spawned furniture, while the pools belong to the framework's manager. Apart from the
 * player and camera defaults the names start empty, so load the asset before the first take.
 */
#pragma once
#include "shell/datas/AssetReader.h"
#include "shell/datas/EffectType.h"
#include "shell/datas/MonsterType.h"
#include "shell/manager/BlockType.h"
#include "shell/manager/PlayerType.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace shell::Fennick_reskin {

// The fixed underlying type makes this declaration enough to pass a kind by value and cast it to
// int, so the header does not need the enumerators.
enum class BoosterType : std::uint8_t;

// The shared template asset (assets/shell/pool.json): the template of every object the modes spawn
// repeatedly, and of the shared player and camera rig (made once, not pooled). Each spawnable template
// has a take and a give-back over the framework's pools; kinds index their lists by enumeration value.
//
// A take returns the instance, or its component T (`pool.InstantiateBlock<Block>(type, at)`). A kind
// outside its list, or a slot whose name is no template, gives none.
class Pool {
public:
    static constexpr const char* kFile = "pool.json";
    // The preload counts are handed to the manager on takes and give-backs alike. If you change
    // which one an operation uses, change it in both halves of the pair.
    static constexpr int kObjectPreload = 5;    // a new pool of a scene-object template
    static constexpr int kComponentPreload = 0; // a new pool of a component template
    static constexpr int kItemPreload = 1;      // a new pool of a furniture template

    // These two defaults hold just in a Pool built directly; FromAsset assigns both from the
    // asset.
    std::string player = "Player";
    std::string followPlayer = "FollowPlayer";
    std::string _bullet;
    std::string fireBall;
    std::string carBotState;
    std::string _block; // no operation uses it
    std::string botSeekerState;
    std::string botHidderState;
    std::string objectCanUse;
    std::string lavaModeEnemy;
    std::string skarrowAiEnemy;
    std::string allyParkourRunner;
    std::string fxPaperFireworks;
    std::string Smoke;
    std::string Bike;
    std::string vfxExplosion;
    std::vector<std::string> blocks;         // by BlockType
    std::vector<std::string> botColorBlocks; // by PlayerType
    std::string twBotOnlineController;
    std::string tungTungBotController;
    std::vector<std::string> monsters; // by MonsterType
    std::string twEffctPow;
    // No enumeration orders this list, so loading does not check its length. The position is the
    // id that the give-back expects.
    std::vector<std::string> twBossToiletController;
    std::string twEffctHit, twEffctHit2, twEffctHit3;
    std::string twHealBox;
    std::vector<std::string> listItem; // furniture by Interior value
    // Spawned furniture (by instance id) to its template. Entries stay after the give-back.
    std::unordered_map<int, std::string> itemToPoolMap;
    std::vector<std::string> boosters; // by BoosterType
    // The effect calls use the first entry alone. Further entries are loaded and their names
    // checked, but no call here spawns them.
    std::vector<std::string> effects;
    std::string missleTemplate;
    std::string twFireBall;

    // Reads the asset; a name that is no registered template is an error naming the field, and that slot
    // stays empty.
    static Pool FromAsset(const AssetReader::Node& root);
    // Each call returns a separate Pool whose furniture record starts empty, so an item must go
    // back through the Pool object that made it.
    static Pool Load() { return FromAsset(AssetReader::Open(kFile).root()); }

    // --- kinds in lists, placed at a position
    template <class T = engine::GameObject>
    T* InstantiateMonster(MonsterType type, const engine::Vector3& at) {
        // Passing the address of the position selects the placed spawn in Take; the calls without
        // a position pass null instead.
        return As<T>(TakeKind(monsters, Index(type), "InstantiateMonster", &at));
    }
    // The pool is chosen from the type alone and never from the object, so pass the type that obj
    // was taken with. The same holds for the other give-backs by kind.
    void DestroyMonster(MonsterType type, engine::GameObject* obj) {
        GiveKind(monsters, Index(type), "DestroyMonster", obj);
    }
    template <class T = engine::GameObject>
    T* InstantiateBooster(BoosterType type, const engine::Vector3& at) {
        return As<T>(TakeKind(boosters, Index(type), "InstantiateBooster", &at));
    }
    // Value 0, the none kind, is a valid position like the others, so the booster list needs a
    // slot for it, even an empty one.
    void DestroyBooster(BoosterType type, engine::GameObject* obj) {
        GiveKind(boosters, Index(type), "DestroyBooster", obj);
    }
    template <class T = engine::GameObject> T* InstantiateBlock(BlockType type, const engine::Vector3& at) {
        // An empty slot gives null just as a kind outside the list does, so check the result
        // before using it.
        return As<T>(TakeKind(blocks, Index(type), "InstantiateBlock", &at));
    }
    void DestroyBlock(BlockType type, engine::GameObject* obj) {
        GiveKind(blocks, Index(type), "DestroyBlock", obj);
    }
    template <class T = engine::GameObject>
    T* InstantiateBotColorBlock(PlayerType type, const engine::Vector3& at) {
        // Player3 has the value 2 and so takes the third template. Reordering the asset list
        // changes which bot each value makes.
        return As<T>(TakeKind(botColorBlocks, Index(type), "InstantiateBotColorBlock", &at));
    }
    void DestroyBotColorBlock(PlayerType type, engine::GameObject* obj) {
        GiveKind(botColorBlocks, Index(type), "DestroyBotColorBlock", obj);
    }
    // Every kind is made from effects[0].
    template <class T = engine::GameObject> T* InstantiateEffect(EffectType, const engine::Vector3& at) {
        return As<T>(TakeKind(effects, 0, "InstantiateEffect", &at));
    }
    // The kind is ignored as it is in the take, so an effect returns to the right pool whichever
    // type is named.
    void DestroyEffect(EffectType, engine::GameObject* obj) { GiveKind(effects, 0, "DestroyEffect", obj); }

    // --- single templates placed at a position
    template <class T = engine::GameObject> T* InstantiateMissile(const engine::Vector3& at) {
        // With no list there is no range check: an unset template gives null without an error line
        // from this class.
        return As<T>(Take(missleTemplate, kComponentPreload, &at));
    }
    void DestroyMissile(engine::GameObject* obj) { Give(missleTemplate, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateTwFireBall(const engine::Vector3& at) {
        // This fireball has its own template, apart from the one behind InstantiateFireBall, and
        // is placed at once. Give each back through its own call.
        return As<T>(Take(twFireBall, kComponentPreload, &at));
    }
    void DestroyTwFireBall(engine::GameObject* obj) { Give(twFireBall, kComponentPreload, obj); }

    // --- single templates in their own pose
    template <class T = engine::GameObject> T* InstantiateCarBotState() {
        // The instance is not placed here, so a caller that wants it at a certain spot has to move
        // it after the take.
        return As<T>(Take(carBotState, kComponentPreload, nullptr));
    }
    void DestroyCarBotState(engine::GameObject* obj) { Give(carBotState, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateBotSeekerState() {
        return As<T>(Take(botSeekerState, kComponentPreload, nullptr));
    }
    void DestroyBotSeekerState(engine::GameObject* obj) { Give(botSeekerState, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateBotHidderState() {
        return As<T>(Take(botHidderState, kComponentPreload, nullptr));
    }
    void DestroyBotHidderState(engine::GameObject* obj) { Give(botHidderState, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateBasketball() {
        // The ball comes from the objectCanUse field; no template field bears the basketball's
        // name.
        return As<T>(Take(objectCanUse, kComponentPreload, nullptr));
    }
    void DestroyBasketball(engine::GameObject* obj) { Give(objectCanUse, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateBullet() {
        return As<T>(Take(_bullet, kComponentPreload, nullptr));
    }
    void DestroyBullet(engine::GameObject* obj) { Give(_bullet, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateFireBall() {
        // Takes no position, unlike InstantiateTwFireBall, so the caller places the ball itself.
        return As<T>(Take(fireBall, kComponentPreload, nullptr));
    }
    void DestroyFireBall(engine::GameObject* obj) { Give(fireBall, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateEnemy() {
        // The general name hides a narrow use: the template is lavaModeEnemy, and the Skarrow
        // enemy has its own pair of calls.
        return As<T>(Take(lavaModeEnemy, kComponentPreload, nullptr));
    }
    void DestroyEnemy(engine::GameObject* obj) { Give(lavaModeEnemy, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateSkarrowAiEnemy() {
        return As<T>(Take(skarrowAiEnemy, kComponentPreload, nullptr));
    }
    void DestroySkarrowAiEnemy(engine::GameObject* obj) { Give(skarrowAiEnemy, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateAllyParkourRunner() {
        return As<T>(Take(allyParkourRunner, kComponentPreload, nullptr));
    }
    void DestroyAllyParkourRunner(engine::GameObject* obj) {
        Give(allyParkourRunner, kComponentPreload, obj);
    }
    template <class T = engine::GameObject> T* InstantiateTwBotOnlineController() {
        return As<T>(Take(twBotOnlineController, kComponentPreload, nullptr));
    }
    void DestroyTwBotOnlineController(engine::GameObject* obj) {
        Give(twBotOnlineController, kComponentPreload, obj);
    }
    template <class T = engine::GameObject> T* InstantiateTTBotController() {
        // TT stands for the tungTungBotController field here; the Tw calls above use a different
        // bot template.
        return As<T>(Take(tungTungBotController, kComponentPreload, nullptr));
    }
    void DestroyTTBotController(engine::GameObject* obj) {
        Give(tungTungBotController, kComponentPreload, obj);
    }
    template <class T = engine::GameObject> T* InstantiateTwHealBox() {
        return As<T>(Take(twHealBox, kComponentPreload, nullptr));
    }
    void DestroyTwHealBox(engine::GameObject* obj) { Give(twHealBox, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateTwEffctPow() {
        return As<T>(Take(twEffctPow, kComponentPreload, nullptr));
    }
    void DestroyTwEffctPow(engine::GameObject* obj) { Give(twEffctPow, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateTwEffctHit() {
        return As<T>(Take(twEffctHit, kComponentPreload, nullptr));
    }
    void DestroyTwEffctHit(engine::GameObject* obj) { Give(twEffctHit, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateTwEffctHit2() {
        return As<T>(Take(twEffctHit2, kComponentPreload, nullptr));
    }
    // Spelled Effect where the take says Effct, as is the third hit effect's give-back. Search for
    // both spellings when tracing uses.
    void DestroyTwEffectHit2(engine::GameObject* obj) { Give(twEffctHit2, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateTwEffctHit3() {
        return As<T>(Take(twEffctHit3, kComponentPreload, nullptr));
    }
    void DestroyTwEffectHit3(engine::GameObject* obj) { Give(twEffctHit3, kComponentPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateFxPaperFireworks() {
        // From here on the single templates use the scene-object preload of 5 instead of 0, so a
        // new pool is asked for with instances ready before the first spawn.
        return As<T>(Take(fxPaperFireworks, kObjectPreload, nullptr));
    }
    void DestroyFxPaperFireworks(engine::GameObject* obj) { Give(fxPaperFireworks, kObjectPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateFxSMoke() {
        // The take is spelled SMoke and the give-back Smoke; both work on the same field.
        return As<T>(Take(Smoke, kObjectPreload, nullptr));
    }
    void DestroyFxSmoke(engine::GameObject* obj) { Give(Smoke, kObjectPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateVfxExplosion() {
        return As<T>(Take(vfxExplosion, kObjectPreload, nullptr));
    }
    void DestroyVfxExplosion(engine::GameObject* obj) { Give(vfxExplosion, kObjectPreload, obj); }
    template <class T = engine::GameObject> T* InstantiateBike() {
        // Shares the preload of the visual effects above, so its give-back must name
        // kObjectPreload as well.
        return As<T>(Take(Bike, kObjectPreload, nullptr));
    }
    void DestroyBike(engine::GameObject* obj) { Give(Bike, kObjectPreload, obj); }

    // A boss drawn from all templates but the last; none for an empty list.
    template <class T = engine::GameObject> T* InstantiateTwBossToiletController() {
        // An empty list is logged by TakeKind and comes back as null.
        return As<T>(TakeBoss());
    }
    // Here id is a position in the boss list. One outside it is logged and obj is left as it is.
    void DestroyTwBossToiletController(engine::GameObject* obj, int id) {
        GiveKind(twBossToiletController, id, "DestroyTwBossToiletController", obj);
    }

    // Furniture by Interior value, remembered so that ReturnItem finds its pool.
    engine::GameObject* InstantiateItemById(int id);
    // Needs no kind from the caller. Null, or an object with no entry in this Pool's record, is
    // refused with an error line.
    void ReturnItem(engine::GameObject* item);

private:
    // Does no range check; TakeKind and GiveKind compare the result with the length of the list.
    template <class E> static int Index(E kind) { return static_cast<int>(kind); }
    // Converts after the spawn, so T must be a component that the template's instance carries. A
    // null instance stays null, which lets a failed take pass straight through.
    template <class T> static T* As(engine::GameObject* go) {
        // Decided at compile time, so asking for the GameObject itself never instantiates a
        // component lookup for that type.
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return go;
        else
            return go ? go->GetComponent<T>() : nullptr;
    }
    // Static because it needs nothing but the name and count: two Pool objects holding the same
    // name ask the manager for the same pool.
    static engine::GameObject* Take(const std::string& templ, int preload, const engine::Vector3* at);
    static void Give(const std::string& templ, int preload, engine::GameObject* obj);
    // Here op is the name of the public operation, used for the error line alone, so keep it in
    // step when renaming a method.
    static engine::GameObject* TakeKind(const std::vector<std::string>& list, int kind, const char* op,
                                        const engine::Vector3* at);
    static void GiveKind(const std::vector<std::string>& list, int kind, const char* op,
                         engine::GameObject* obj);
    // Kept out of the template so that the random draw is written once in the source file,
    // whatever type the caller asks for.
    engine::GameObject* TakeBoss();
};

} // namespace shell::Fennick_reskin
