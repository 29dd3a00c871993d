/*
 * Keeps the address of the chosen game server and the paths that are requested from it. The
 * address is one string shared by the whole program and set at run time, while the paths are
 * compile-time constants. Each path is a page plus an act, which picks the operation on that page.
 * Neither host nor leading slash is included, so whatever precedes a path has to bring them.
 */
#pragma once

#include <string>
#include <string_view>

namespace tessaline {

/// The chosen game server, and the paths on it.
struct ServerConfig {
    /// Empty until the first server login.
    static inline std::string cur_serverurl;

    static constexpr std::string_view serloginurl = "server.html?act=login";
    // The number at the end is part of the act's name: FindRoute in Backend compares the whole
    // act, so "save" would find no route where "save4" does.
    static constexpr std::string_view savedataurl = "data.html?act=save4";
    static constexpr std::string_view loaddataurl = "data.html?act=load3";
    static constexpr std::string_view setnickname = "nickname.html?act=setnickname";
    static constexpr std::string_view uploadpm = "zl.html?act=uploadpm2";
    static constexpr std::string_view getpm = "zl.html?act=getpm2";
    static constexpr std::string_view getpmhist = "zl.html?act=getpmhist2";
    static constexpr std::string_view getmatch = "zl.html?act=getmatch";

    // Endpoints that this game has no operation for.
    static constexpr std::string_view setzaoyuzhankill = "zl.html?act=uploadzaoyu";
    static constexpr std::string_view getzaoyupaiming = "zl.html?act=getzaoyupaiming";
    static constexpr std::string_view getbosshurt = "zl.html?act=getbosshurt";
    static constexpr std::string_view getbosspaiming = "zl.html?act=getbosspaiming";
    static constexpr std::string_view zhaohuanghboss = "zl.html?act=zhaohuanghboss";
    static constexpr std::string_view getghboss = "zl.html?act=getghboss";
    static constexpr std::string_view uploadghboss = "zl.html?act=uploadghboss";
    static constexpr std::string_view getghbosspaiming = "zl.html?act=getghbosspaiming";
    static constexpr std::string_view getghbosspaiminglist = "zl.html?act=getghbosspaiminglist";
    // The server sees only the quoted text, so its spelling must stay even if the constant is
    // renamed.
    static constexpr std::string_view uploadrecahrge = "zl.html?act=uploadrecahrge2";
    static constexpr std::string_view getrecahrgepaiming = "zl.html?act=getrecahrgepaiming";
    static constexpr std::string_view getzlpaiming = "zl.html?act=getzlpaiming";
    static constexpr std::string_view getzcdatabyzhanli = "zl.html?act=getzcdatabyzhanli";
    static constexpr std::string_view uploadzhanchang = "zl.html?act=uploadzhanchang";
    static constexpr std::string_view getzhanchangpaiming = "zl.html?act=getzhanchangpaiming";
};

}  // namespace tessaline
