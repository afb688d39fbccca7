#pragma once
#include <array>

namespace ColorBlockRun {

// The pool's template names (assets/shell/pool.json): blocks by BlockType, bots by PlayerType.
inline constexpr std::array<const char*, 5> kBlockTemplates{"BlockCircle", "BlockSquare", "BlockSphere",
                                                            "BlockHexagon", "BlockDouble"};
inline constexpr std::array<const char*, 5> kBotTemplates{
    "BotColorBlock1", "BotColorBlock2", "BotColorBlock3", "BotColorBlock4", "BotColorBlock5"};

// Registers them with the engine (done once when the program starts).
void RegisterColorRunTemplates();

} // namespace ColorBlockRun
