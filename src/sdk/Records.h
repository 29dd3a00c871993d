#pragma once

#include "engine/scene/Fields.h"

namespace tessaline::VorlanSDK {

/// A store payment, for VorlanApp::Pay.
struct Order {
    std::string productId;
    /// The game's own number for it: see VorlanApp::GenerateOrderNo.
    std::string devOrderCode;
    std::string serverName;
    std::string user;
    std::string devParams;

    void Describe(Fields& fields);
};

/// One cash-out tier.
struct CashOutData {
    std::string country;
    std::string abbr;
    double amount = 0;
    int gold = 0;
    int days = 0;
    int watch = 0;

    void Describe(Fields& fields);
};

/// The player, as the SDK's web services are told.
struct UserData {
    std::string country;
    std::string continent;
    std::string nickname;
    std::string uid;
    int icon = 0;
    int iconk = 0;
    std::string channel;
};

/// Lets FromJson read a bare array, once that is wrapped as the member "list".
template <class T>
struct Response {
    std::vector<T> list;

    void Describe(Fields& fields) { fields("list", list); }
};

struct ActionLog {
    std::string actionType;
    std::int64_t time = 0;
    std::string action;
    std::string data;

    void Describe(Fields& fields);
};

}  // namespace tessaline::VorlanSDK
