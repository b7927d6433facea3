#pragma once
#include <map>
#include <string>

namespace pawvilla {

using AnalyticsParams = std::map<std::string, std::string>;

// Named events with named parameters.
class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void logEvent(const std::string& name, const AnalyticsParams& params = {}) = 0;
    virtual void setCollectionEnabled(bool enabled) = 0;
    // The user the following events belong to (the signed-in or anonymous id).
    virtual void setUserId(const std::string& /*userId*/) {}
};

}  // namespace pawvilla
