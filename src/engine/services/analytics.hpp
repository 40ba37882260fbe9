// The analytics client. Its hits go to the log and nowhere else.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/log.hpp"

#include <string_view>

namespace engine {

class AnalyticsTracker : public Component {
public:
    void logScreen(std::string_view name) const { logInfo("Analytics: screen view \"{}\"", name); }
    void logTiming(std::string_view label) const { logInfo("Analytics: timing \"{}\"", label); }
};

}  // namespace engine
