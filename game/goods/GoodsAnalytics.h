#pragma once
// The analytics events of purchases and placements. Nothing is reported while no analytics
// service is installed.
#include <string>

#include "platform/Platform.h"

namespace pawvilla {

inline void reportGoodsEvent(const std::string& name, const AnalyticsParams& params) {
    if (const auto& analytics = platform().analytics) analytics->logEvent(name, params);
}

}  // namespace pawvilla
