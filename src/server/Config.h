/*
 * Composes the web addresses in two layers: host functions read the settings, and the endpoints
 * append a path and the start of a query to one of them. Moving a host therefore moves all the
 * endpoints built on it.
 */
#pragma once

#include <string>

namespace tessaline::VorlanFW {

/// The framework's addresses, built from the settings at every call.
struct Config {
    static std::string Key();
    // A constant, so no setting changes it.
    static inline const std::string Chatroom = "ws://chat.vorlan.localhost:9948/?";

    // Hosts, each ending in a slash

    static std::string onlineUrl();  ///< The API host.
    static std::string mainUrl();    ///< The member host, which keeps the accounts.
    static std::string serverUrl();  ///< The game server "s1".
    // The bare site without a host prefix; staticUrl builds on it.
    static std::string orderUrl();
    static std::string staticUrl();  ///< The folder of this package's downloads.

    // Endpoints, each ready for a signed query

    static std::string sdkUrl();
    // Goes to SdkHost, whereas savelevel, loadlevel and getlevel go to the API host.
    static std::string gamelevelurl();

    // The host already ends in a slash, so the path must start without one.
    static std::string regurl() { return mainUrl() + "user.html?act=reg"; }
    static std::string loginurl() { return mainUrl() + "user.html?act=login"; }
    static std::string serlisturl() { return mainUrl() + "servers.html?act=serlist2"; }
    static std::string gameexcelurl() { return mainUrl() + "servers.html?act=gameexcel"; }
    static std::string huodongurl() { return mainUrl() + "servers.html?act=huodongv3"; }

    static std::string getorderurl() { return orderUrl() + "order.html?act=query"; }
    static std::string addorder() { return orderUrl() + "order.html?act=add"; }

    // Ends at the question mark with no "act", unlike the other endpoints here, so the first field
    // added follows it directly.
    static std::string getdate() { return onlineUrl() + "api/date.php?"; }
    static std::string getlevelconfig() { return onlineUrl() + "api/kvap.php?act=levelconfig"; }
    static std::string getversion() { return onlineUrl() + "api/kvap.php?act=verlist"; }
    static std::string log() { return onlineUrl() + "api/kvap.php?act=log"; }
    static std::string uploadlog() { return onlineUrl() + "api/kvap.php?act=uploadlog"; }
    static std::string uploadsjpm() { return onlineUrl() + "api/gh.php?act=uploadsjpm"; }
    static std::string getsjpm() { return onlineUrl() + "api/gh.php?act=getsjpm"; }
    static std::string getsjpmhist() { return onlineUrl() + "api/gh.php?act=getsjpmhist"; }
    static std::string card_use() { return onlineUrl() + "api/wupt_card.php?act=use3"; }
    static std::string mail() { return onlineUrl() + "api/mail.php?act=check"; }
    static std::string gonggao() { return onlineUrl() + "api/mail.php?act=gonggao"; }
    static std::string feedback() { return onlineUrl() + "api/feedback.php?act=feedback"; }
    static std::string savelevel() { return onlineUrl() + "api/level.php?act=savelevel"; }
    static std::string loadlevel() { return onlineUrl() + "api/level.php?act=loadlevel"; }
    static std::string getlevel() { return onlineUrl() + "api/level.php?act=getlevel"; }
};

}  // namespace tessaline::VorlanFW
