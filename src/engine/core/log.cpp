/*
 * Hands each line to the living tails, then to one sink: the redirect if there is one, otherwise
 * standard error. A single mutex guards the redirect, the list of tails and their lines. It is not
 * recursive, so a sink must not log, nor create or destroy a redirect or tail, while it is being
 * called.
 */
#include "engine/core/log.hpp"

#include "engine/core/log_tail.hpp"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <mutex>
#include <utility>

namespace engine {
namespace {

// A server's threads log too.
std::mutex mutex;
LogRedirect::Sink redirect;
std::vector<LogTail*> tails;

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
    for (LogTail* tail : tails) tail->take(text);
    if (redirect) {
        redirect(level, text);
    } else {
        // Passed as plain text, not as a format, so braces in it are harmless.
        standardError().log(toSpdlog(level), text);
    }
}

LogRedirect::LogRedirect(Sink sink) {
    const std::scoped_lock lock(mutex);
    // Each redirect keeps the sink it replaced and puts it back, so nested ones must end in
    // reverse order.
    previous_ = std::exchange(redirect, std::move(sink));
}

LogRedirect::~LogRedirect() {
    const std::scoped_lock lock(mutex);
    redirect = std::move(previous_);
}

LogTail::LogTail(std::size_t mostLines) : mostLines_(mostLines) {
    const std::scoped_lock lock(mutex);
    tails.push_back(this);
}

LogTail::~LogTail() {
    const std::scoped_lock lock(mutex);
    std::erase(tails, this);
}

std::vector<LogTail::Line> LogTail::lines() const {
    const std::scoped_lock lock(mutex);
    // Copied under the lock, so the caller can read it while others log.
    return lines_;
}

void LogTail::take(std::string_view text) {
    // A repeat keeps its old place: with room for 2, the lines A, B, A, C leave B and C.
    if (const auto known = std::ranges::find(lines_, text, &Line::text); known != lines_.end()) {
        ++known->count;
        return;
    }
    lines_.push_back({std::string(text)});
    if (lines_.size() > mostLines_) lines_.erase(lines_.begin());
}

}  // namespace engine
