// Collects the log's errors and warnings for a test that expects some.
#pragma once

#include "engine/core/log.hpp"

#include <string>
#include <vector>

namespace engine::test {

struct LogCapture {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    LogRedirect redirect{[this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
        if (level == LogLevel::Warning) warnings.emplace_back(text);
    }};
};

}  // namespace engine::test
