/*
 * Starts the snooker-drive program as a child process and talks to it over one socket pair that
 * serves as its standard input and output. Each command goes out as a line through ask(), which
 * returns the JSON line that comes back; the queries, presses and waits are all built on it. Game
 * time passes through "wait" commands, so waitUntil() counts the seconds it asks for, not those on
 * a clock.
 */
#include "support/drive_process.hpp"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <utility>

namespace snooker::test {

using Json = nlohmann::json;

DriveProcess::DriveProcess(std::vector<std::string> words, std::function<void()> meanwhile)
    : meanwhile_(std::move(meanwhile)) {
    // The program is looked up beside the running test binary, so the working directory does not
    // matter.
    words.insert(words.begin(),
                 std::filesystem::canonical("/proc/self/exe").replace_filename("snooker-drive"));
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::runtime_error("no socket pair");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // The two dup2 copies stay open across the exec; every descriptor above standard error is
    // closed in the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int error =
        posix_spawn(&process_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // With this end closed here, only the child holds it, so its death reaches ask() as a recv of
    // size 0.
    close(ends[1]);
    socket_ = ends[0];
    if (error != 0) throw std::runtime_error("cannot start " + words[0]);
}

void DriveProcess::kill() {
    if (process_ == 0) return;
    ::kill(process_, SIGKILL);
    // Zero marks the child as reaped, which makes the destructor's kill() do nothing after
    // finish() or an earlier kill().
    waitpid(std::exchange(process_, 0), nullptr, 0);
    close(socket_);
}

int DriveProcess::finish() {
    shutdown(socket_, SHUT_WR);
    int status = 0;
    waitpid(std::exchange(process_, 0), &status, 0);
    close(socket_);
    return status;
}

Json DriveProcess::ask(const std::string& command) {
    const std::string line = command + '\n';
    send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    std::string text;
    // An answer may arrive in several pieces; it is complete once the text ends in a newline.
    while (!text.ends_with('\n')) {
        char bytes[4096];
        const ssize_t size = recv(socket_, bytes, sizeof bytes, MSG_DONTWAIT);
        if (size == 0) throw std::runtime_error("the game died at " + command);
        if (size > 0) text.append(bytes, size);
        if (size < 0) meanwhile_();
    }
    Json answer = Json::parse(text);
    if (!answer["ok"]) throw std::runtime_error(command + ": " + text);
    return answer;
}

bool DriveProcess::shows(std::string_view text) {
    return std::ranges::any_of(ask("widgets")["widgets"], [text](const Json& widget) {
        return widget["text"].get<std::string>().find(text) != std::string::npos;
    });
}

bool DriveProcess::canPress(std::string_view handler) {
    return std::ranges::any_of(ask("widgets")["widgets"], [handler](const Json& widget) {
        return widget["handler"] == std::string(handler) && widget["usable"];
    });
}

void DriveProcess::waitForButton(const std::string& handler) {
    if (!waitUntil([&] { return canPress(handler); })) throw std::runtime_error("no " + handler);
    ask("wait 0.25");
}

void DriveProcess::pressWhenShown(const std::string& handler) {
    waitForButton(handler);
    ask("press " + handler);
}

bool DriveProcess::waitUntil(const std::function<bool()>& condition, double mostSeconds) {
    constexpr double kLookEvery = 0.1;
    // The condition is looked at before any waiting. With mostSeconds at 0.25 it is tried at 0,
    // 0.1, 0.2 and 0.3, and then given up.
    for (double t = 0; !condition(); t += kLookEvery) {
        if (t > mostSeconds) return false;
        ask(fmt::format("wait {}", kLookEvery));
    }
    return true;
}

}  // namespace snooker::test
