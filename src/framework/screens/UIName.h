/*
 * Holds screen names as compile-time text, so that code can name a screen through an identifier
 * instead of a loose string. The struct has no state and no methods, and its members are read
 * without making an object. In each entry the identifier and the text are spelled alike. The
 * compiler checks the identifier only, so a typing error inside the quotes still builds and shows
 * up only when the text is used.
 */
#pragma once

namespace tessaline {

/// The screens' names. Each is also the name of the screen's template under "Prefabs/UI/".
struct UIName {
    // A static constexpr member is implicitly inline, so this header can be included in many
    // sources without a separate definition elsewhere.
    static constexpr char UILoading[] = "UILoading";
    static constexpr char UILogin[] = "UILogin";
    static constexpr char UIMain[] = "UIMain";
    static constexpr char UIHome[] = "UIHome";
    static constexpr char UIGame[] = "UIGame";
    static constexpr char UISetting[] = "UISetting";
    static constexpr char UITips[] = "UITips";
    static constexpr char UIShop[] = "UIShop";
    static constexpr char UIRank[] = "UIRank";
    static constexpr char UINickNameTip[] = "UINickNameTip";
    static constexpr char UISuccessfulGot[] = "UISuccessfulGot";
    static constexpr char UIPause[] = "UIPause";
    static constexpr char UIPanelTips[] = "UIPanelTips";
    static constexpr char UIAreYouSure[] = "UIAreYouSure";
    // The W is a capital here, unlike in the class UINoNetwork. The text has to match the
    // template's name, not the class's.
    static constexpr char UINoNetWork[] = "UINoNetWork";
    static constexpr char UIChangeName[] = "UIChangeName";
    static constexpr char UIDailyReward[] = "UIDailyReward";
    static constexpr char UIUpdate[] = "UIUpdate";
    static constexpr char UIRate[] = "UIRate";
    static constexpr char UISwitchAccountTip[] = "UISwitchAccountTip";
    // The underscore is part of the name.
    static constexpr char UISetting_Language[] = "UISetting_Language";
    static constexpr char UIReceiveReward[] = "UIReceiveReward";
    static constexpr char UICongratulations[] = "UICongratulations";
    static constexpr char UIPassStageGifts[] = "UIPassStageGifts";
    static constexpr char UILevel[] = "UILevel";
    static constexpr char UILevelPass[] = "UILevelPass";
    static constexpr char UIStageList[] = "UIStageList";
    static constexpr char UILevelTips[] = "UILevelTips";
    // The type is an array that counts the closing zero: five letters make sizeof 6. Comparing two
    // such arrays with == compares addresses, so wrap one in std::string_view to compare the text.
    static constexpr char UIVip[] = "UIVip";
    static constexpr char UIGender[] = "UIGender";
    static constexpr char UIInterstitialAdsTip[] = "UIInterstitialAdsTip";
    static constexpr char UISelectMode[] = "UISelectMode";
    static constexpr char UIUnlockMode[] = "UIUnlockMode";
    static constexpr char UIUnlockStageTips[] = "UIUnlockStageTips";
    static constexpr char UIFeedback[] = "UIFeedback";
    static constexpr char UILevelSelectTips[] = "UILevelSelectTips";
    static constexpr char UINoAdsTips[] = "UINoAdsTips";
    static constexpr char UISpecialStageList[] = "UISpecialStageList";
    // The capital K belongs to the name. Changing it means renaming the template as well.
    static constexpr char UISKip[] = "UISKip";
    static constexpr char UIToken[] = "UIToken";
    static constexpr char UIViewTips[] = "UIViewTips";
    static constexpr char UIUnlockModeByAd[] = "UIUnlockModeByAd";
    static constexpr char UIUnlockedModeTIps[] = "UIUnlockedModeTIps";
    static constexpr char UIUnlockSpecialLevel[] = "UIUnlockSpecialLevel";
    static constexpr char UILevelFailure[] = "UILevelFailure";
    static constexpr char UILastLevelTips[] = "UILastLevelTips";
    static constexpr char UIGameOver[] = "UIGameOver";
    static constexpr char UIAchievement[] = "UIAchievement";
    static constexpr char UIContinueGame[] = "UIContinueGame";
    static constexpr char UISelectLevel[] = "UISelectLevel";
    static constexpr char UITreasureBox[] = "UITreasureBox";
    static constexpr char UIOpenBox[] = "UIOpenBox";
    static constexpr char UIGetProp[] = "UIGetProp";
    static constexpr char UILevelUp[] = "UILevelUp";
    static constexpr char UIItem[] = "UIItem";
    static constexpr char UIGetNum[] = "UIGetNum";
    static constexpr char UIAgain[] = "UIAgain";
};

}  // namespace tessaline
