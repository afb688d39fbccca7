/*
 * Listens for ScoreEvent between OnEnable and OnDisable and redraws the text after each basket.
 */
#include "modes/Rezuv_Haven/Basketball/Scoreboard.h"

#include "modes/Rezuv_Haven/Basketball/ScoreEvent.h"

#include "shell/manager/GameManager.h"

#include "framework/core/EventManager.h"

#include "engine/ui/Text.h"

#include <string>

namespace Rezuv_Haven {

void Scoreboard::OnEnable() {
    framework::EventManager::Instance().AddListener(this, &Scoreboard::OnScore);
}

void Scoreboard::OnDisable() {
    framework::EventManager::Instance().RemoveListener(this, &Scoreboard::OnScore);
}

void Scoreboard::Start() {
    Show();
}

void Scoreboard::OnScore(ScoreEvent&) {
    // Tests the count before this basket: 0 becomes 1, 1 becomes 2, and at 2 the third basket pays
    // and resets, so the text goes 1, 2, 0.
    if (score > 1) {
        score = 0;
        if (const auto manager = shell::GameManager::Instance()) manager->AddGoldFX_Haven(kGold);
    } else {
        score += 1;
    }
    Show();
}

void Scoreboard::Show() {
    if (scoreText) scoreText->SetText(std::to_string(score));
}

} // namespace Rezuv_Haven
