/*
 * Adds points and handles what follows from them: the record, the labels, progress events, pop-ups
 * and the save. ScoreChange runs all of this, also for zero points. AddInFlight instead works on
 * the copy being saved, and adds the points of merges that have not been shown yet.
 */
#include <fmt/core.h>

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "framework/data/DataMgr.h"
#include "framework/screens/UIManager.h"
#include "framework/screens/UIName.h"
#include "game/board/BoardSounds.h"
#include "game/board/ItemManager.h"
#include "game/board/UIGame.h"
#include "sdk/VorlanApp.h"

namespace tessaline {
namespace {

constexpr std::int64_t kPointsPerLevelEvent = 50;
constexpr int kOrganicThreshold = 80, kAttributedThreshold = 50;

void ReportProgress(PlayerData& player) {
    if (player.life_score == 0) VorlanSDK::VorlanApp::LevelEnter("1", true);
    // With passNum at 3 the next event is due at 150 points. One call reports at most one level,
    // so a large gain is caught up over later calls. The 64-bit constant keeps the product from
    // overflowing an int.
    if (player.life_score < player.passNum * kPointsPerLevelEvent) return;
    VorlanSDK::VorlanApp::LevelPass(std::to_string(player.passNum));
    ++player.passNum;
}

}  // namespace

void UIGame::ScoreChange(int n) {
    PlayerData& player = *DataMgr::playerData;
    for (int* score : {&player.Bureauscore, &player.life_score, &player.item_Score}) *score = SaturatingAdd(*score, n);

    if (player.Bureauscore > player.maxScore) {
        player.maxScore = player.Bureauscore;
        // Once a round, and not in the very first, where every point is a record.
        if (!player.is_record && player.IsPlayGame) {
            player.is_record = player.RateReset = true;
            BreakRecordAn();
        }
    }
    curScore->SetText(fmt::format("Current:{}", player.Bureauscore));
    bestScore->SetText(fmt::format("Best:{}", player.maxScore));
    life_score_tex->SetText(std::to_string(player.life_score));

    ReportProgress(player);
    // Comes before the save because it may change RateReset and item_Score.
    OpenThresholdPopUp();
    DataMgr::SavaPlayerData();
}

void UIGame::AddInFlight(PlayerData& saved) const {
    if (cascade_.IsAtRest()) return;  // The model is whole then, and it may hold a round just cleared.
    ItemManager::Instance()->WriteLayout(saved);
    // Only `saved` gets these points; the live scores receive them when Show reaches the events.
    // With 100 points and 12 still to come, the file says 112.
    const int points = cascade_.Settle().points;
    for (int* score : {&saved.Bureauscore, &saved.life_score, &saved.item_Score})
        *score = SaturatingAdd(*score, points);
    // Raised here too, as the points to come may make a new record.
    saved.maxScore = std::max(saved.maxScore, saved.Bureauscore);
}

void UIGame::OpenThresholdPopUp() {
    PlayerData& player = *DataMgr::playerData;
    const int threshold = DataMgr::IsOrganic() ? kOrganicThreshold : kAttributedThreshold;
    // The rating goes first. An item offer due at the same time stays due, since item_Score is
    // untouched, and opens at a later score change.
    if (!player.isAppReviewed && !player.RateReset && player.life_score >= threshold) {
        player.RateReset = true;
        UIManager::Instance()->OpenUI(UIName::UIRate, true);
    } else if (player.item_Score >= threshold) {
        // Points beyond the threshold count towards the next offer: 85 at a threshold of 80 leaves
        // 5.
        player.item_Score -= threshold;
        UIManager::Instance()->OpenUI(UIName::UIItem, true);
    }
}

void UIGame::BreakRecordAn() {
    Play(kRecordSound);
    eff->PlayRandomEff();

    SceneObject& badge = record_tex->Object();
    badge.SetActive(true);
    Sequence show(badge);
    show.Append(Fade(*record_tex, 1, 0.4f));
    // The middle turn covers 20 degrees and gets twice the time, which keeps the speed even. Three
    // swings of 0.8 s and two fades make 3.2 s.
    for (int swing = 0; swing < 3; ++swing)
        show.Append(Rotate(badge, 10, 0.2f)).Append(Rotate(badge, -10, 0.4f)).Append(Rotate(badge, 0, 0.2f));
    show.Append(Fade(*record_tex, 0, 0.4f));
}

}  // namespace tessaline
