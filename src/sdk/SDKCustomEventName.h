/*
 * Holds the texts of the analytics events as constants shared by the whole program. The text on
 * the right is what names the event, and several differ from their constant, so a search in
 * recorded events has to use the text. Three of the texts are templates with placeholders; the
 * others are complete as they stand.
 */
#pragma once

#include <string>

namespace tessaline {

/// The names of the custom analytics events. A sender fills in %b, %c and %l in its own copy.
struct SDKCustomEventName {
    // Being inline, each constant is one object however many sources include this header. Being
    // const, a template cannot be filled in place, which would spoil it for the next sender.
    static inline const std::string LoginTimes = "LoginTimes";
    static inline const std::string LoginTime = "LoginTime";
    static inline const std::string GoBackGround = "GoBackGround";
    // With %b as A and %c as 7 this becomes A-level7-Enter. LevelPassUseTime has the same layout
    // with the ending Pass.
    static inline const std::string StageEnter = "%b-level%c-Enter";
    // No placeholder here, although the text ends in "level": the event's name alone does not tell
    // which level is meant.
    static inline const std::string StagePass = "Pass-level";
    static inline const std::string StageUseTips = "Tips-level";
    static inline const std::string StageUseSkip = "Skip-level";
    // This text shares nothing with its constant's name, while that of MianAdGetBrainCoinSuccess,
    // next to it, repeats the name exactly.
    static inline const std::string MianAdGetBrainCoinClick = "Tokens-level";
    static inline const std::string MianAdGetBrainCoinSuccess = "MianAdGetBrainCoinSuccess";
    static inline const std::string TipsAdClick = "TipsAdClick";
    static inline const std::string TipAdSuccess = "TipAdSuccess";
    static inline const std::string MainTipsAdClick = "MainTipsAdClick";
    static inline const std::string MainTipsSuccess = "MainTipsSuccess";
    static inline const std::string SkipAdClick = "SkipAdClick";
    static inline const std::string SkipAdSuccess = "SkipAdSuccess";
    static inline const std::string PassAdClick = "PassAdClick";
    static inline const std::string PassAdSuccess = "PassAdSuccess";
    static inline const std::string StageInterstitialReady = "Interstitial-ready";
    static inline const std::string StageInterstitialAd = "Interstitial-level";
    static inline const std::string OpenShopBuyBrainCoin = "Opentopup";
    // The constant's name gives no hint of the text: this is the dislike and StagePassBelaud the
    // like.
    static inline const std::string StagePassStepOn = "Dislike-level";
    static inline const std::string StagePassBelaud = "Like-level";
    static inline const std::string BuyVip = "BuyVip";
    static inline const std::string LevelPassUseTime = "%b-level%c-Pass";
    static inline const std::string FaultsLevel = "Faults-level";
    // The one template with %l: a value of 5 gives rate_L5.
    static inline const std::string Rate = "rate_L%l";
    static inline const std::string Gender = "Gender";
    static inline const std::string Language = "Language";
    static inline const std::string AutoLanguage = "AutoLanguage";
    static inline const std::string RSPADRewRecover = "F_AD-Rew_RSP-Recover";
    static inline const std::string RSPBonus = "F_RSP-Bonus";
    static inline const std::string OpenGame = "OpenGame";
    static inline const std::string ShowOpenAd = "ShowOpenAd";
    static inline const std::string TipsAddBrainAdClick = "TipsAddBrainAdClick";
    static inline const std::string TipsAddBrainAdSuccess = "TipsAddBrainAdSuccess";
    static inline const std::string GrandPrizeBegin = "GrandPrizeBegin";
    static inline const std::string GrandPrizeComplete = "GrandPrizeComplete";
    static inline const std::string NoMoneyInt = "NoMoneyInt";
    static inline const std::string SpecialPassAd = "SpecialPassAd";
    static inline const std::string SpecialEnterAd = "SpecialEnterAd";
    static inline const std::string UnlockModeAd = "UnlockModeAd";
    static inline const std::string UnlockStageAd = "UnlockStageAd";
    static inline const std::string FGameStart = "F_GameStart";
    static inline const std::string FailurePlayAdClick = "FailurePlayAdClick";
    static inline const std::string FailurePlayAdSuccess = "FailurePlayAdSuccess";
    static inline const std::string SelectLevelAdClick = "SelectLevelAdClick";
    static inline const std::string SelectLevelAdSuccess = "SelectLevelAdSuccess";
    static inline const std::string PropAdClick = "PropAdClick";
    static inline const std::string PropAdSuccess = "PropAdSuccess";
    static inline const std::string PropIntAdClick = "PropIntAdClick";
    static inline const std::string PropIntAdSuccess = "PropIntAdSuccess";
};

}  // namespace tessaline
