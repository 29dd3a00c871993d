/*
 * Gives the event names as character arrays, which turn into the std::string keys of EventManager.
 * The bus matches by text alone, so two constants with equal text would share their listeners. A
 * misspelt constant does not compile, while a misspelt literal would quietly become an event of
 * its own. The parameters of an event are not recorded here; sender and listener must agree on
 * them.
 */
#pragma once

namespace tessaline {

/// The names that the event bus knows.
struct EventName {
    static constexpr char OnPlayerDataChange[] = "OnPlayerDataChange";
    static constexpr char IsOrganic[] = "IsOrganic";
    static constexpr char PauseBGMusic[] = "PauseBGMusic";
    static constexpr char PlayBGMusic[] = "PlayBGMusic";
    static constexpr char OnIsConnectInternet[] = "OnIsConnectInternet";
    static constexpr char CloseMainBG[] = "CloseMainBG";
    static constexpr char OnClickUIMainBtnStart[] = "OnClickUIMainBtnStart";
    static constexpr char SetNickNameSuccess[] = "SetNickNameSuccess";
    static constexpr char MovieFinish[] = "MovieFinish";
    static constexpr char OnCloseUI[] = "OnCloseUI";
    static constexpr char ReceiveMail[] = "ReceiveMail";
    static constexpr char OnLanguageChange[] = "OnLanguageChange";
    static constexpr char GetMonthlyCard[] = "GetMonthlyCard";
    static constexpr char StopTipAni[] = "StopTipAni";
    static constexpr char ShowAddBrainTips[] = "ShowAddBrainTips";
    static constexpr char InitLevelState[] = "InitLevelState";
    static constexpr char OnEnterLevel[] = "OnEnterLevel";
    static constexpr char ChangeUIGame[] = "ChangeUIGame";
    static constexpr char UIGameCombo[] = "UIGameCombo";
    static constexpr char UIGameChangePanelScale[] = "UIGameChangePanelScale";
    static constexpr char UIGameDoubleExp[] = "UIGameDoubleExp";
    // The text differs from the identifier: a listener added under the literal
    // "OpenContinueGamePanel" would not hear an event sent with this constant.
    static constexpr char OpenContinueGamePanel[] = "ContinueGamePanel";
    static constexpr char UIGameVexil[] = "UIGameVexil";
    static constexpr char UIGameMeshroom[] = "UIGameMeshroom";
    static constexpr char UIGameChangeLevelIcon[] = "UIGameChangeLevelIcon";
    static constexpr char UIGameSetDeathIconParent[] = "UIGameSetDeathIconParent";
};

}  // namespace tessaline
