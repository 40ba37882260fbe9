#include "engine/core/log.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <mutex>
#include <utility>

namespace engine {
namespace {

// A server's threads log too.
std::mutex mutex;
LogRedirect::Sink redirect;

spdlog::logger& standardError() {
    static spdlog::logger logger = [] {
        spdlog::logger made("snooker", std::make_shared<spdlog::sinks::stderr_sink_st>());
        made.set_pattern("%T %l: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum toSpdlog(LogLevel level) {
    if (level == LogLevel::Error) return spdlog::level::err;
    return level == LogLevel::Warning ? spdlog::level::warn : spdlog::level::info;
}

}  // namespace

void writeLog(LogLevel level, std::string_view text) {
    const std::scoped_lock lock(mutex);
    if (redirect) {
        redirect(level, text);
    } else {
        standardError().log(toSpdlog(level), text);
    }
}

LogRedirect::LogRedirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    previous_ = std::exchange(redirect, std::move(sink));
}

LogRedirect::~LogRedirect() {
    const std::scoped_lock lock(mutex);
    redirect = std::move(previous_);
}

}  // namespace engine
