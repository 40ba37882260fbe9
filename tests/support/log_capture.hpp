// Collects the log's errors for a test that expects some.
#pragma once

#include "engine/core/log.hpp"

#include <string>
#include <vector>

namespace engine::test {

struct LogCapture {
    std::vector<std::string> errors;
    LogRedirect redirect{[this](LogLevel level, std::string_view text) {
        if (level == LogLevel::Error) errors.emplace_back(text);
    }};
};

}  // namespace engine::test
