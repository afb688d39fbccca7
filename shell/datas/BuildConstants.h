/*
 * Gives code compile-time names for the strings and numbers by which tags, layers, scenes and axes
 * are looked up. Tags and axes are plain strings, while layers and scenes are numbers with a table
 * beside them that leads back to the name. The same fact often stands in two or three places, such
 * as a layer's index, its mask and its row in LayerNames, and nothing here checks that they agree,
 * so they have to be changed together. All of it is inline constexpr, so every source file that
 * includes it shares one definition and no start-up order matters.
 */
#pragma once
#include <array>
#include <string_view>

// Constants mirroring the build settings: tags, sorting layers, layers with their masks, scene build
// indices and input axes.
namespace shell::BuildConstants {

namespace Tags {
// The views point at string literals, which live as long as the program, so a tag can be stored or
// passed on without copying its text.
inline constexpr std::string_view Untagged = "Untagged";
inline constexpr std::string_view Respawn = "Respawn";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view EditorOnly = "EditorOnly";
inline constexpr std::string_view MainCamera = "MainCamera";
inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view GameController = "GameController";
inline constexpr std::string_view Ladder = "Ladder";
inline constexpr std::string_view TrapTele = "TrapTele";
inline constexpr std::string_view Ground = "Ground";
inline constexpr std::string_view Bot = "Bot";
// Some tags begin with another tag's whole text: ObjBreakPickAxe with ObjBreak, TrapTele with
// Trap, GroundDie with Ground, HammerPlayer with Hammer. Compare the full string, since a prefix
// test for "Trap" would also accept "TrapTele".
inline constexpr std::string_view ObjBreakPickAxe = "ObjBreakPickAxe";
inline constexpr std::string_view ObjBreak = "ObjBreak";
inline constexpr std::string_view Trap = "Trap";
inline constexpr std::string_view Bullet = "Bullet";
inline constexpr std::string_view Action = "Action";
inline constexpr std::string_view Weapon = "Weapon";
inline constexpr std::string_view Boss = "Boss";
inline constexpr std::string_view Lava = "Lava";
inline constexpr std::string_view Kill = "Kill";
inline constexpr std::string_view Checkpoint = "Checkpoint";
inline constexpr std::string_view Gate = "Gate";
inline constexpr std::string_view Destination = "Destination";
inline constexpr std::string_view GroundDie = "GroundDie";
inline constexpr std::string_view Block = "Block";
inline constexpr std::string_view FixedBlock = "FixedBlock";
inline constexpr std::string_view Hammer = "Hammer";
inline constexpr std::string_view Basketball = "Basketball";
inline constexpr std::string_view ObjTransform = "ObjTransform";
inline constexpr std::string_view Missile = "Missile";
inline constexpr std::string_view HammerPlayer = "HammerPlayer";
inline constexpr std::string_view Door = "Door";
inline constexpr std::string_view VirtualCameraTarget = "VirtualCameraTarget";
inline constexpr std::string_view Selectable = "Selectable";
inline constexpr std::string_view Monster = "Monster";
inline constexpr std::string_view PushAble = "PushAble";
// Lower case, unlike the other tags; string comparison respects case, so "Death" does not match
// it.
inline constexpr std::string_view death = "death";
// Lists the tags above in their order of declaration. The size is written by hand: a new tag needs
// its constant, its entry here and a larger count. An entry beyond the 37 does not compile, but a
// count raised without an entry does, and leaves an empty view at the end.
inline constexpr std::array<std::string_view, 37> All{Untagged,       Respawn,      Finish,
                                                      EditorOnly,     MainCamera,   Player,
                                                      GameController, Ladder,       TrapTele,
                                                      Ground,         Bot,          ObjBreakPickAxe,
                                                      ObjBreak,       Trap,         Bullet,
                                                      Action,         Weapon,       Boss,
                                                      Lava,           Kill,         Checkpoint,
                                                      Gate,           Destination,  GroundDie,
                                                      Block,          FixedBlock,   Hammer,
                                                      Basketball,     ObjTransform, Missile,
                                                      HammerPlayer,   Door,         VirtualCameraTarget,
                                                      Selectable,     Monster,      PushAble,
                                                      death};
} // namespace Tags

namespace SortingLayers {
// Sorting layers are numbered apart from the object layers below; both have a Default of 0, so the
// namespace tells them apart.
inline constexpr int Default = 0;
} // namespace SortingLayers

namespace Layers {
// These are layer indices, running from 0 to 22 without a gap. Use them where a single layer is
// named, and the Mask constants where a set of layers is wanted.
inline constexpr int Default = 0;
inline constexpr int TransparentFX = 1;
inline constexpr int Ignore_Raycast = 2;
inline constexpr int Ground = 3;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Ladder = 6;
inline constexpr int Player = 7;
inline constexpr int Bot = 8;
inline constexpr int Stair = 9;
inline constexpr int Other = 10;
inline constexpr int BotDamgeable = 11;
inline constexpr int Boss = 12;
inline constexpr int BlockPickAxe = 13;
inline constexpr int BotToilet = 14;
inline constexpr int HealBox = 15;
inline constexpr int cantBuild = 16;
inline constexpr int Ally = 17;
inline constexpr int ObjUse = 18;
inline constexpr int ObjMorph = 19;
inline constexpr int BotHidder = 20;
inline constexpr int Hammer = 21;
inline constexpr int BoxCheck = 22;
// Each mask has just the bit of its layer's index set: Ground is 3, so GroundMask is 1 << 3 = 8.
// Masks combine with |, so GroundMask | LadderMask is 8 + 64 = 72. An index passed as a mask still
// compiles but selects other layers: 3 has bits 0 and 1 set, which means Default and
// TransparentFX. The shifts repeat the index as a literal, so renumbering a layer means editing
// both.
inline constexpr int DefaultMask = 1 << 0;
inline constexpr int TransparentFXMask = 1 << 1;
inline constexpr int Ignore_RaycastMask = 1 << 2;
inline constexpr int GroundMask = 1 << 3;
inline constexpr int WaterMask = 1 << 4;
inline constexpr int UIMask = 1 << 5;
inline constexpr int LadderMask = 1 << 6;
inline constexpr int PlayerMask = 1 << 7;
inline constexpr int BotMask = 1 << 8;
inline constexpr int StairMask = 1 << 9;
inline constexpr int OtherMask = 1 << 10;
inline constexpr int BotDamgeableMask = 1 << 11;
inline constexpr int BossMask = 1 << 12;
inline constexpr int BlockPickAxeMask = 1 << 13;
inline constexpr int BotToiletMask = 1 << 14;
inline constexpr int HealBoxMask = 1 << 15;
inline constexpr int cantBuildMask = 1 << 16;
inline constexpr int AllyMask = 1 << 17;
inline constexpr int ObjUseMask = 1 << 18;
inline constexpr int ObjMorphMask = 1 << 19;
inline constexpr int BotHidderMask = 1 << 20;
inline constexpr int HammerMask = 1 << 21;
inline constexpr int BoxCheckMask = 1 << 22;
} // namespace Layers

// The name each numbered layer carries in the engine's layer table.
struct LayerName {
    // The index, not the mask.
    int layer;
    // May differ from the constant's identifier: layer 2 is Ignore_Raycast in code but "Ignore
    // Raycast" here.
    std::string_view name;
};
// Rows stand in index order without gaps, so row i describes layer i and LayerNames[7] is Player.
// A row inserted out of order would break that direct lookup, though a search by the layer field
// would still work.
inline constexpr std::array<LayerName, 23> LayerNames{
    {{0, "Default"},    {1, "TransparentFX"}, {2, "Ignore Raycast"}, {3, "Ground"},        {4, "Water"},
     {5, "UI"},         {6, "Ladder"},        {7, "Player"},         {8, "Bot"},           {9, "Stair"},
     {10, "Other"},     {11, "BotDamgeable"}, {12, "Boss"},          {13, "BlockPickAxe"}, {14, "BotToilet"},
     {15, "HealBox"},   {16, "cantBuild"},    {17, "Ally"},          {18, "ObjUse"},       {19, "ObjMorph"},
     {20, "BotHidder"}, {21, "Hammer"},       {22, "BoxCheck"}}};

namespace Scenes {
// Each number is also the scene's position in SceneNames below, so a scene inserted in the middle
// shifts every later constant and must go into the same place in the table.
inline constexpr int loading = 0;
inline constexpr int home = 1;
inline constexpr int Skarrow = 2;
inline constexpr int RezuvPrison = 3;
inline constexpr int Color_Drop = 4;
inline constexpr int Color_Run = 5;
// Numbered maps sit in consecutive runs: lava map n is at 5 + n, so map 8 is 13. The toilet-war
// levels follow the same pattern from 13 + n, and the TTH maps from 20 + n.
inline constexpr int LM_Map_1 = 6;
inline constexpr int LM_Map_2 = 7;
inline constexpr int LM_Map_3 = 8;
inline constexpr int LM_Map_4 = 9;
inline constexpr int LM_Map_5 = 10;
inline constexpr int LM_Map_6 = 11;
inline constexpr int LM_Map_7 = 12;
inline constexpr int LM_Map_8 = 13;
inline constexpr int ToiletWarLV1 = 14;
inline constexpr int ToiletWarLV2 = 15;
inline constexpr int ToiletWarLV3 = 16;
inline constexpr int ToiletWarLV4 = 17;
inline constexpr int RezuvHaven = 18;
inline constexpr int HideAndSeek = 19;
inline constexpr int BikeMaster = 20;
inline constexpr int TTH_Map1 = 21;
inline constexpr int TTH_Map2 = 22;
inline constexpr int TTH_Map3 = 23;
inline constexpr int TTH_Map4 = 24;
inline constexpr int TTH_Map5 = 25;
// Mode scenes loaded by name: the prefix and then the map number.
inline constexpr std::string_view kLavaMapPrefix = "LM_Map_";
// Has no trailing underscore, unlike the lava prefix: map 2 is "TTH_Map2" here but "LM_Map_2"
// there.
inline constexpr std::string_view kChaseMapPrefix = "TTH_Map";
} // namespace Scenes

// The scene table in build order: index i is named SceneNames[i].
inline constexpr std::array<std::string_view, 26> SceneNames{
    "loading",      "home",         "Skarrow",      "RezuvPrison",  "Color_Drop", "Color_Run",   "LM_Map_1",
    "LM_Map_2",     "LM_Map_3",     "LM_Map_4",     "LM_Map_5",     "LM_Map_6",   "LM_Map_7",    "LM_Map_8",
    "ToiletWarLV1", "ToiletWarLV2", "ToiletWarLV3", "ToiletWarLV4", "RezuvHaven", "HideAndSeek", "BikeMaster",
    "TTH_Map1",     "TTH_Map2",     "TTH_Map3",     "TTH_Map4",     "TTH_Map5"};

namespace Axes {
inline constexpr std::string_view Horizontal = "Horizontal";
inline constexpr std::string_view Vertical = "Vertical";
inline constexpr std::string_view Fire1 = "Fire1";
inline constexpr std::string_view Fire2 = "Fire2";
inline constexpr std::string_view Fire3 = "Fire3";
inline constexpr std::string_view Jump = "Jump";
// The identifier has an underscore where the axis name has a space, so look the axis up by the
// constant's value and not by its spelling in code.
inline constexpr std::string_view Mouse_X = "Mouse X";
inline constexpr std::string_view Mouse_Y = "Mouse Y";
inline constexpr std::string_view Mouse_ScrollWheel = "Mouse ScrollWheel";
inline constexpr std::string_view Submit = "Submit";
inline constexpr std::string_view Cancel = "Cancel";
inline constexpr std::string_view Enable_Debug_Button_1 = "Enable Debug Button 1";
inline constexpr std::string_view Enable_Debug_Button_2 = "Enable Debug Button 2";
inline constexpr std::string_view Debug_Reset = "Debug Reset";
inline constexpr std::string_view Debug_Next = "Debug Next";
inline constexpr std::string_view Debug_Previous = "Debug Previous";
inline constexpr std::string_view Debug_Validate = "Debug Validate";
inline constexpr std::string_view Debug_Persistent = "Debug Persistent";
inline constexpr std::string_view Debug_Multiplier = "Debug Multiplier";
inline constexpr std::string_view Debug_Horizontal = "Debug Horizontal";
inline constexpr std::string_view Debug_Vertical = "Debug Vertical";
} // namespace Axes

} // namespace shell::BuildConstants
