/*
 * Names the fields of each record once, so that one list serves both directions: CashOutData is
 * read by FromJson in the listeners and written by ToJson in VorlanApp::Cashout. The quoted names
 * are the JSON keys.
 */
#include "sdk/Records.h"

namespace tessaline::VorlanSDK {

void Order::Describe(Fields& fields) {
    fields("productId", productId);
    fields("devOrderCode", devOrderCode);
    fields("serverName", serverName);
    fields("user", user);
    fields("devParams", devParams);
}

void CashOutData::Describe(Fields& fields) {
    fields("country", country);
    fields("abbr", abbr);
    fields("amount", amount);
    fields("gold", gold);
    fields("days", days);
    fields("watch", watch);
}

void ActionLog::Describe(Fields& fields) {
    fields("actionType", actionType);
    fields("time", time);
    fields("action", action);
    fields("data", data);
}

}  // namespace tessaline::VorlanSDK
