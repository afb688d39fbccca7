/*
 * Holds one replaceable link object for each game mode, through which shared code calls into a
 * mode without depending on its classes. A slot starts with a default link whose methods do no
 * work: all but two log the call, and those with a result return a fixed neutral value. Register
 * puts a mode's own link into the slot, and the ModeLinks accessors return whatever the slot holds
 * at that moment. Callers need no null check on a link, but they must cope with null levels, false
 * and empty strings.
 */
#include "shell/manager/ModeLinks.h"

#include "engine/core/Log.h"

namespace shell {
namespace {

// An ordinary log line and not an error, as running without a mode is an accepted state.
// PassLevel, for example, gives "ColorRun.PassLevel: not called, the colour-run mode is not
// built".
void Missing(const char* call, const char* mode) {
    engine::Debug::Log("{0}: not called, the {1} mode is not built", call, mode);
}

// Each Link type gets its own static pointer, because every instantiation of the template is a
// separate function. The default link is made on first use, so the slot also works when a static
// initialiser in another source file is the first to reach it.
template <class Link> std::unique_ptr<Link>& Slot() {
    static std::unique_ptr<Link> link = std::make_unique<Link>();
    return link;
}

template <class Link> bool Put(std::unique_ptr<Link> link) {
    // The previous link is destroyed here, so the last registration wins. A null pointer is
    // ignored, which keeps the slot filled and lets the accessors dereference it without a test.
    if (link) Slot<Link>() = std::move(link);
    // The result is true even for a null link, so it does not tell whether the slot changed.
    // Having a value at all lets the call initialise a static variable.
    return true;
}

} // namespace

// Null means that there is no row. GameManager::GetRandomLevel passes it on to its caller without
// caching it.
std::shared_ptr<const ColorBlockLevelInfo> ColorRunLink::GetRandomLevel() {
    Missing("ColorRun.GetRandomLevel", "colour-run");
    return nullptr;
}
// The same contract for GameManager::GetRandomDropLevel, which has a cache of its own.
std::shared_ptr<const ColorDropInfo> ColorRunLink::GetRandomDropLevel() {
    Missing("ColorRun.GetRandomDropLevel", "colour-run");
    return nullptr;
}
// The argument is not used and does not appear in the log, so its name is only a comment; the
// other defaults with arguments ignore theirs too.
void ColorRunLink::RandomMapColorPanelSetInfo(BlockMode /*mode*/) {
    Missing("ColorRun.RandomMapColorPanelSetInfo", "colour-run");
}
// One link serves both colour-run variants, so the caller has to say which one it means.
void ColorRunLink::PassLevel(BlockMode /*variant*/) {
    Missing("ColorRun.PassLevel", "colour-run");
}
void ColorRunLink::RestartLevel(BlockMode /*variant*/) {
    Missing("ColorRun.RestartLevel", "colour-run");
}
void ColorRunLink::HideColorBlockRunPanel() {
    Missing("ColorRun.HideColorBlockRunPanel", "colour-run");
}
void ColorRunLink::PauseCountdown() {
    Missing("ColorRun.PauseCountdown", "colour-run");
}

// Commands such as this one return nothing, so without the mode the caller goes on as if the call
// had worked, and only the log shows that it did not.
void PrisonLink::NextCheckPoint() {
    Missing("Prison.NextCheckPoint", "prison course");
}
void PrisonLink::SetPositionPlayer() {
    Missing("Prison.SetPositionPlayer", "prison course");
}
void PrisonLink::ButtonControllerClose() {
    Missing("Prison.ButtonControllerClose", "prison course");
}
void PrisonLink::ButtonControllerShow() {
    Missing("Prison.ButtonControllerShow", "prison course");
}
void PrisonLink::ShowOpenBoxLaundryRoom(bool /*show*/) {
    Missing("Prison.ShowOpenBoxLaundryRoom", "prison course");
}
void PrisonLink::ChangeBullet(int /*count*/) {
    Missing("Prison.ChangeBullet", "prison course");
}

void PrisonLink::ShowPickLadderButton(bool /*show*/) {
    Missing("Prison.ShowPickLadderButton", "prison course");
}
// The callback is neither called nor stored. A caller that waits for its bool gets no answer from
// the default link, so it must not hold back other work until the callback comes.
void PrisonLink::DoOpenBox(engine::GameObject* /*box*/, std::function<void(bool)> /*callback*/) {
    Missing("Prison.DoOpenBox", "prison course");
}
// Without the mode the answer is false, so the caller's branch for false has to make sense with no
// prison course present.
bool PrisonLink::DieLose() {
    Missing("Prison.DieLose", "prison course");
    return false;
}
void PrisonLink::RepleaceRevive() {
    Missing("Prison.RepleaceRevive", "prison course");
}
// The position is left untouched when the result is false. Read it only after true, or give it a
// value before the call.
bool PrisonLink::FirstCheckPointPosition(engine::Vector3& /*position*/) {
    Missing("Prison.FirstCheckPointPosition", "prison course");
    return false;
}
void PrisonLink::ReleasePlayer() {
    Missing("Prison.ReleasePlayer", "prison course");
}

void HideAndSeekLink::ReloadScene() {
    Missing("HideAndSeek.ReloadScene", "hide and seek");
}
void HideAndSeekLink::ReturnAllToPool() {
    Missing("HideAndSeek.ReturnAllToPool", "hide and seek");
}
void HideAndSeekLink::ActiveFalseMap() {
    Missing("HideAndSeek.ActiveFalseMap", "hide and seek");
}
// The default link keeps no state: after SetHideAndSeekState with any other value this still
// returns SelectType.
HideAndSeekState HideAndSeekLink::GetHideAndSeekState() {
    Missing("HideAndSeek.GetHideAndSeekState", "hide and seek");
    return HideAndSeekState::SelectType;
}
void HideAndSeekLink::SetHideAndSeekState(HideAndSeekState /*state*/) {
    Missing("HideAndSeek.SetHideAndSeekState", "hide and seek");
}
void HideAndSeekLink::UnActiveModel() {
    Missing("HideAndSeek.UnActiveModel", "hide and seek");
}
void HideAndSeekLink::UnActiveHammer() {
    Missing("HideAndSeek.UnActiveHammer", "hide and seek");
}
void HideAndSeekLink::SetModelPlayerActive(bool /*active*/) {
    Missing("HideAndSeek.SetModelPlayerActive", "hide and seek");
}
void HideAndSeekLink::SetModelMorphActive(bool /*active*/) {
    Missing("HideAndSeek.SetModelMorphActive", "hide and seek");
}
// Fixed in the same way, so a type given to SetPlayerType cannot be read back here.
HASPlayerType HideAndSeekLink::GetPlayerType() {
    Missing("HideAndSeek.GetPlayerType", "hide and seek");
    return HASPlayerType::none;
}
void HideAndSeekLink::SetPlayerType(HASPlayerType /*type*/) {
    Missing("HideAndSeek.SetPlayerType", "hide and seek");
}
void HideAndSeekLink::HidderMoveUiSetInfo() {
    Missing("HideAndSeek.HidderMoveUiSetInfo", "hide and seek");
}
void HideAndSeekLink::HidderMoveUiHideInfo() {
    Missing("HideAndSeek.HidderMoveUiHideInfo", "hide and seek");
}
void HideAndSeekLink::SeekerMoveUiSetInfo() {
    Missing("HideAndSeek.SeekerMoveUiSetInfo", "hide and seek");
}
void HideAndSeekLink::SeekerMoveUiHideInfo() {
    Missing("HideAndSeek.SeekerMoveUiHideInfo", "hide and seek");
}
void HideAndSeekLink::UpdateText() {
    Missing("HideAndSeek.UpdateText", "hide and seek");
}

void HideAndSeekLink::ShowSeekerAttackFill() {
    Missing("HideAndSeek.ShowSeekerAttackFill", "hide and seek");
}
void HideAndSeekLink::ActiveHammer(bool /*active*/) {
    Missing("HideAndSeek.ActiveHammer", "hide and seek");
}
void HideAndSeekLink::SetHammerAttack(bool /*attacking*/) {
    Missing("HideAndSeek.SetHammerAttack", "hide and seek");
}
void HideAndSeekLink::SetHammerTrail(bool /*on*/) {
    Missing("HideAndSeek.SetHammerTrail", "hide and seek");
}
// The default does not read the bot pointer, so null passes here. That promises nothing about a
// registered link.
void HideAndSeekLink::UpdateHammer(engine::GameObject* /*bot*/, bool /*active*/) {
    Missing("HideAndSeek.UpdateHammer", "hide and seek");
}
void HideAndSeekLink::EndAttackBot(engine::GameObject* /*bot*/) {
    Missing("HideAndSeek.EndAttackBot", "hide and seek");
}
void HideAndSeekLink::SetBotTrails(engine::GameObject* /*bot*/, bool /*on*/) {
    Missing("HideAndSeek.SetBotTrails", "hide and seek");
}
void HideAndSeekLink::SetBotEffectHit(engine::GameObject* /*bot*/, bool /*on*/) {
    Missing("HideAndSeek.SetBotEffectHit", "hide and seek");
}

void ToiletWarLink::StopCountDown() {
    Missing("ToiletWar.StopCountDown", "toilet war");
}
void ToiletWarLink::PauseTween() {
    Missing("ToiletWar.PauseTween", "toilet war");
}
void ToiletWarLink::ResumeTween() {
    Missing("ToiletWar.ResumeTween", "toilet war");
}
void ToiletWarLink::StopAllBotAndBoss() {
    Missing("ToiletWar.StopAllBotAndBoss", "toilet war");
}
void ToiletWarLink::StartAllBotAndBoss() {
    Missing("ToiletWar.StartAllBotAndBoss", "toilet war");
}
void ToiletWarLink::ReCountDown() {
    Missing("ToiletWar.ReCountDown", "toilet war");
}
void ToiletWarLink::DestroyAllBot() {
    Missing("ToiletWar.DestroyAllBot", "toilet war");
}
void ToiletWarLink::Revive() {
    Missing("ToiletWar.Revive", "toilet war");
}
// Returns None whatever SetToiletWarState was given, so code that waits for another state would
// wait forever without the mode.
ToiletWarState ToiletWarLink::GetToiletWarState() {
    Missing("ToiletWar.GetToiletWarState", "toilet war");
    return ToiletWarState::None;
}
void ToiletWarLink::SetToiletWarState(ToiletWarState /*state*/) {
    Missing("ToiletWar.SetToiletWarState", "toilet war");
}
// An empty string means that there is no scene name, so test for it before loading a scene by the
// result.
std::string ToiletWarLink::NameCurrentScene() {
    Missing("ToiletWar.NameCurrentScene", "toilet war");
    return {};
}
// Empty like NameCurrentScene, so without the mode a comparison of the two finds them equal;
// equality alone does not show that the right scene is loaded.
std::string ToiletWarLink::GetSceneByLevel() {
    Missing("ToiletWar.GetSceneByLevel", "toilet war");
    return {};
}

// The log line calls this mode "craft haven", while the call in front of it starts with
// "RezuvHaven". Either text finds these lines in a log.
void RezuvHavenLink::IGRezuvHavenPanelSetInfo() {
    Missing("RezuvHaven.IGRezuvHavenPanelSetInfo", "craft haven");
}
void RezuvHavenLink::IGRezuvHavenPanelClose() {
    Missing("RezuvHaven.IGRezuvHavenPanelClose", "craft haven");
}
void RezuvHavenLink::OutCar() {
    Missing("RezuvHaven.OutCar", "craft haven");
}
void RezuvHavenLink::ReturnAllCarsToPool() {
    Missing("RezuvHaven.ReturnAllCarsToPool", "craft haven");
}
void RezuvHavenLink::UnSelect() {
    Missing("RezuvHaven.UnSelect", "craft haven");
}
void RezuvHavenLink::ExitMode() {
    Missing("RezuvHaven.ExitMode", "craft haven");
}
void RezuvHavenLink::PlayerWingSetInfo() {
    Missing("RezuvHaven.PlayerWingSetInfo", "craft haven");
}
void RezuvHavenLink::ActiveFalseAllWing() {
    Missing("RezuvHaven.ActiveFalseAllWing", "craft haven");
}
void RezuvHavenLink::ShowMoveAndSelect() {
    Missing("RezuvHaven.ShowMoveAndSelect", "craft haven");
}

void ChaseLink::ChaseModeMonsterPanelSetInfo() {
    Missing("Chase.ChaseModeMonsterPanelSetInfo", "chase");
}
void ChaseLink::ClearMapEntities() {
    Missing("Chase.ClearMapEntities", "chase");
}
void ChaseLink::HideChaseModePanel() {
    Missing("Chase.HideChaseModePanel", "chase");
}
// The number is ignored and false returned, which lets the caller see that no map was started.
bool ChaseLink::PlayMap(int) {
    Missing("Chase.PlayMap", "chase");
    return false;
}
void ChaseLink::SetNextGameMonster(MonsterType) {
    Missing("Chase.SetNextGameMonster", "chase");
}

// Asked every frame by the player's movement: quiet while the haven is not there.
bool RezuvHavenLink::IsUseWing() {
    return false;
}
// Silent like IsUseWing. It stays false even after SetHasBasketball(true), because the default
// stores nothing.
bool RezuvHavenLink::IsHasBasketball() {
    return false;
}
void RezuvHavenLink::SetHasBasketball(bool /*has*/) {
    Missing("RezuvHaven.SetHasBasketball", "craft haven");
}
void RezuvHavenLink::ShootBasketball() {
    Missing("RezuvHaven.ShootBasketball", "craft haven");
}

void BikeMasterLink::CancelUmbrellaFlight() {
    Missing("BikeMaster.CancelUmbrellaFlight", "bike course");
}
void BikeMasterLink::HideBikeMasterPanel() {
    Missing("BikeMaster.HideBikeMasterPanel", "bike course");
}

// Returns 0 whatever SetCountDie was given. A caller that reads the count, adds one and writes it
// back computes 1 every time, so a limit above 1 is not reached without the mode.
int SkarrowLink::GetCountDie() {
    Missing("Skarrow.GetCountDie", "Skarrow");
    return 0;
}
void SkarrowLink::SetCountDie(int /*count*/) {
    Missing("Skarrow.SetCountDie", "Skarrow");
}
void SkarrowLink::Restart() {
    Missing("Skarrow.Restart", "Skarrow");
}
void SkarrowLink::SetConfigPlayer() {
    Missing("Skarrow.SetConfigPlayer", "Skarrow");
}
void SkarrowLink::SetStage(int /*stage*/) {
    Missing("Skarrow.SetStage", "Skarrow");
}
void SkarrowLink::SetPositionPlayer() {
    Missing("Skarrow.SetPositionPlayer", "Skarrow");
}
void SkarrowLink::SkipToNextCheckpoint() {
    Missing("Skarrow.SkipToNextCheckpoint", "Skarrow");
}
void SkarrowLink::HideSkarrowPanel() {
    Missing("Skarrow.HideSkarrowPanel", "Skarrow");
}

void LavaLink::LMMapRandomSetInfo() {
    Missing("Lava.LMMapRandomSetInfo", "lava");
}
void LavaLink::Pause() {
    Missing("Lava.Pause", "lava");
}
void LavaLink::Resume() {
    Missing("Lava.Resume", "lava");
}
// The outcome is dropped, so a win and a loss leave the same log line.
void LavaLink::EndGame(bool /*isWin*/) {
    Missing("Lava.EndGame", "lava");
}
void LavaLink::LavaStop() {
    Missing("Lava.LavaStop", "lava");
}
void LavaLink::DestroyAllEnemy() {
    Missing("Lava.DestroyAllEnemy", "lava");
}
void LavaLink::HidePanel() {
    Missing("Lava.HidePanel", "lava");
}

// The reference is good until the next Register for this mode, which destroys the object behind
// it. Fetch the link anew for each call instead of keeping it; the other accessors work the same
// way.
ColorRunLink& ModeLinks::ColorRun() {
    return *Slot<ColorRunLink>();
}
PrisonLink& ModeLinks::Prison() {
    return *Slot<PrisonLink>();
}
HideAndSeekLink& ModeLinks::HideAndSeek() {
    return *Slot<HideAndSeekLink>();
}
ToiletWarLink& ModeLinks::ToiletWar() {
    return *Slot<ToiletWarLink>();
}
RezuvHavenLink& ModeLinks::RezuvHaven() {
    return *Slot<RezuvHavenLink>();
}
BikeMasterLink& ModeLinks::BikeMaster() {
    return *Slot<BikeMasterLink>();
}
SkarrowLink& ModeLinks::Skarrow() {
    return *Slot<SkarrowLink>();
}
LavaLink& ModeLinks::Lava() {
    return *Slot<LavaLink>();
}
ChaseLink& ModeLinks::Chase() {
    return *Slot<ChaseLink>();
}

// The parameter type selects both the overload and the slot, and the slot takes ownership. A
// pointer to a derived link converts by itself, but a class derived from two link types would make
// the call ambiguous.
bool ModeLinks::Register(std::unique_ptr<ColorRunLink> link) {
    return Put(std::move(link));
}
bool ModeLinks::Register(std::unique_ptr<PrisonLink> link) {
    return Put(std::move(link));
}
bool ModeLinks::Register(std::unique_ptr<HideAndSeekLink> link) {
    return Put(std::move(link));
}
bool ModeLinks::Register(std::unique_ptr<ToiletWarLink> link) {
    return Put(std::move(link));
}
bool ModeLinks::Register(std::unique_ptr<RezuvHavenLink> link) {
    return Put(std::move(link));
}
bool ModeLinks::Register(std::unique_ptr<BikeMasterLink> link) {
    return Put(std::move(link));
}
bool ModeLinks::Register(std::unique_ptr<SkarrowLink> link) {
    return Put(std::move(link));
}
bool ModeLinks::Register(std::unique_ptr<LavaLink> link) {
    return Put(std::move(link));
}
// Fills only the chase slot; registering one mode leaves the links of the others as they are.
bool ModeLinks::Register(std::unique_ptr<ChaseLink> link) {
    return Put(std::move(link));
}

} // namespace shell
