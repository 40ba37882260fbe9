/*
 * Runs a leaderboard server inside the game's process. The constructor stores a secret and
 * registers address() as the source of the address setting; address() reads that secret back when
 * it makes the server. A damaged database is moved away and the start tried once more, while other
 * failures end in the log and an empty address.
 */
#include "leaderboard_service/local_leaderboard.hpp"

#include "engine/core/log.hpp"
#include "engine/platform/database.hpp"
#include "engine/platform/network.hpp"
#include "engine/platform/settings.hpp"
#include "leaderboard_service/server.hpp"
#include "shared/leaderboard_protocol.hpp"

#include <random>

namespace snooker::leaderboard {

using namespace engine;

namespace {

constexpr int kThreads = 2;

/// Not from rng(), whose numbers a known seed gives away.
std::string randomSecret() {
    constexpr std::size_t kLength = 14;
    std::random_device entropy;
    // From '!' to '~' is printable ASCII without the space.
    std::uniform_int_distribution<int> printable('!', '~');
    std::string secret(kLength, ' ');
    for (char& character : secret) character = static_cast<char>(printable(entropy));
    return secret;
}

std::unique_ptr<Server> start(const Server::Options& options) {
    try {
        return std::make_unique<Server>(options);
    } catch (const DatabaseError& error) {
        // Only damage is worth a fresh file; other database errors go on to address(), which logs
        // them.
        if (!error.isDamage) throw;
    }
    // The move happens while the log's arguments are evaluated, so this must stay ahead of the
    // second attempt.
    logWarning("The leaderboard was damaged and starts afresh. The old file is kept as {}",
               moveDatabaseAside(options.databaseFile));
    return std::make_unique<Server>(options);
}

}  // namespace

LocalLeaderboard::LocalLeaderboard(std::string dataFolder)
    : dataFolder_(std::move(dataFolder)), isInUse_(settings().text(setting::Address).empty()) {
    if (!isInUse_) return;
    // Set before the address can be asked for, because address() hands this secret to the server.
    settings().set(setting::Secret, randomSecret());
    settings().setOnDemand(setting::Address, [this] { return address(); });
    network().assumeConnected();
}

LocalLeaderboard::~LocalLeaderboard() {
    // The registered callback holds `this`, so the setting gets a plain value before the object
    // goes.
    if (isInUse_) settings().set(setting::Address, "");
}

std::string LocalLeaderboard::address() {
    try {
        // A failed start leaves this empty, so another call tries again.
        if (!server_) {
            server_ = start({.databaseFile = dataFolder_ + "/leaderboard.db",
                             .secret = settings().text(setting::Secret),
                             .threads = kThreads});
        }
        return server_->address();
    } catch (const std::exception& error) {
        logError("The leaderboard cannot start: {}", error.what());
        return {};
    }
}

}  // namespace snooker::leaderboard
