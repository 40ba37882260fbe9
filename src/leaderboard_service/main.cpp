// snooker-leaderboard: one leaderboard for several players.
#include "engine/platform/files.hpp"
#include "leaderboard_service/server.hpp"
#include "shared/text.hpp"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>

namespace {

using snooker::leaderboard::Server;

constexpr const char* kSecretVariable = "SNOOKER_LEADERBOARD_SECRET";

/// Never an option's own value, which every user of the machine could read.
std::string readSecret(const std::string& file) {
    const char* variable = std::getenv(kSecretVariable);
    std::string secret = variable != nullptr ? variable : "";
    if (!file.empty()) {
        // A given file wins over the variable, and one that cannot be read is an error even when
        // the variable is set.
        const std::optional<std::string> text = engine::readFile(file);
        if (!text) throw std::runtime_error("cannot read " + file);
        // Stops at the first line end of either kind, so an editor's final newline is not part of
        // the secret. Without a line end, find_first_of() gives npos and the whole text is taken.
        // A blank first line leaves the secret empty, which is refused below.
        secret = text->substr(0, text->find_first_of("\r\n"));
    }
    if (secret.empty()) {
        throw std::runtime_error(
            fmt::format("no secret: set {} or give --secret-file", kSecretVariable));
    }
    return secret;
}

void takeAddress(std::string_view address, Server::Options& options) {
    constexpr int kHighestPort = 65535;
    // The last colon parts host from port, since an IPv6 host has colons of its own: "[::1]:8147"
    // gives "[::1]" and 8147, and the brackets are then dropped to leave "::1". Without a colon,
    // npos + 1 wraps to 0, so substr() stays in range and the test below refuses the address.
    const std::size_t colon = address.rfind(':');
    options.port = snooker::wholeNumber(address.substr(colon + 1)).value_or(-1);
    options.host = address.substr(0, colon);
    std::erase_if(options.host, [](char c) { return c == '[' || c == ']'; });
    if (colon == std::string_view::npos || options.host.empty() || options.port < 0 ||
        options.port > kHighestPort) {
        throw std::runtime_error(fmt::format("--listen wants HOST:PORT, not \"{}\"", address));
    }
}

/// Each waiting client holds a file, and the usual first limit of 1,024 is soon reached.
void allowAllTheFilesThatTheSystemAllows() {
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur == files.rlim_max) return;
    // A process may raise its own soft limit as far as the hard one without privileges. If that
    // fails, the service runs on with the old limit.
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
}

void serveUntilStopped(const Server::Options& options) {
    // Blocked before the server's threads exist, so that only this one hears them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    allowAllTheFilesThatTheSystemAllows();
    const Server server(options);
    // The server already listens here. Its address carries the port really bound, which matters
    // when port 0 was asked for.
    fmt::print("Serving the leaderboard at {}\n", server.address());
    // Output to a pipe or file is buffered, and the wait below would hold the line back from
    // whoever reads it.
    std::fflush(stdout);
    int received = 0;
    // Takes the blocked signal instead of letting it end the process, so the function returns and
    // the server's destructor stops and joins its threads.
    sigwait(&stopSignals, &received);
}

int run(int argc, char** argv) {
    Server::Options options;
    // Called on the server's own threads, while the main one waits for a signal.
    options.onFailure = [](std::string_view reason) {
        fmt::print(stderr, "A request failed: {}\n", reason);
    };
    std::string address = "127.0.0.1:8147";
    std::string secretFile;

    CLI::App app("Serves the snooker game's leaderboard.", "snooker-leaderboard");
    app.add_option("--db", options.databaseFile, "The database, which is made if need be")
        ->type_name("FILE")
        ->required();
    app.add_option("--listen", address, "Where to listen; port 0 picks a free one")
        ->type_name("HOST:PORT")
        ->capture_default_str();
    app.add_option(
           "--secret-file", secretFile,
           fmt::format("A file whose first line is the secret; otherwise ${}", kSecretVariable))
        ->type_name("FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& help) {
        // Prints the help and returns success. Other parse errors are not caught here and reach
        // main() as exceptions.
        return app.exit(help);
    }
    // Only after parsing do `address` and `secretFile` hold the user's values; without --listen
    // the default goes through the same checks.
    takeAddress(address, options);
    options.secret = readSecret(secretFile);
    serveUntilStopped(options);
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "snooker-leaderboard: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
