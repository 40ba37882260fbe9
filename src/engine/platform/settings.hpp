// The addresses, secrets and identifiers of outside services. The asset services.json lists them.
#pragma once

#include "engine/core/service.hpp"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Settings : public Service<Settings> {
public:
    /// The asset's values, overridden by those of `overrideFile` if one is named. Throws, with one
    /// line for the player, if that cannot be read or is malformed.
    explicit Settings(const std::string& overrideFile = {});

    /// The setting at a path such as "leaderboard.address"; empty when it is not set.
    [[nodiscard]] std::string text(std::string_view path) const;
    void set(std::string_view path, std::string value);
    /// For a value that is costly to come by: `source` is asked whenever the setting is read.
    void setOnDemand(std::string_view path, std::function<std::string()> source);

private:
    std::map<std::string, std::function<std::string()>, std::less<>> values_;
};

inline Settings& settings() {
    return Settings::current();
}

}  // namespace engine
