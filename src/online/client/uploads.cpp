#include "online/client/uploads.hpp"

#include "engine/platform/network.hpp"
#include "engine/platform/settings.hpp"
#include "online/client/online_id.hpp"
#include "online/client/requests.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "shared/profile.hpp"

namespace snooker {

namespace url = leaderboard::url;

namespace {

constexpr double kPingPatienceSeconds = 2;
/// A faster reply comes from something that only poses as the internet.
constexpr int kFastestPingMilliseconds = 10;
constexpr int kSlowestPingMilliseconds = 400;

std::string ownId() {
    return store().get(keys::ID);
}

/// The active profile's points, which from now on count as sent.
int takePoints() {
    const int points = store().get(keys::TotalPoints[activeProfile()]);
    store().set(keys::SCORE[activeProfile()], points);
    return points;
}

/// Sets `flag` to whether the request succeeds.
Routine noteOutcome(WebRequest request, IntKey flag) {
    co_await request.finished();
    store().set(flag, request.succeeded());
}

Wait answeredOrOverdue(const Ping& ping) {
    const double deadline = gameClock().realTime() + kPingPatienceSeconds;
    return until([ping, deadline] { return ping.isDone() || gameClock().realTime() >= deadline; });
}

}  // namespace

Routine LeaderboardManager::PostScores(std::string name, int score, std::string country) {
    const WebRequest request = leaderboard::sendRegistration(name, score, country, GetUniqueID());
    co_await request.finished();
    store().set(keys::INSERT_AGAIN, !request.succeeded());
    if (request.succeeded()) store().set(keys::Registered, 1);
}

Routine LeaderboardManager::updateScore() {
    const WebRequest request = web().get(url::scoreUpdate(ownId(), takePoints()));
    co_await request.finished();
}

Routine LeaderboardManager::updateLevel() {
    const int level = store().get(keys::CurrentLevel[activeProfile()]);
    co_await noteOutcome(web().get(url::levelUpdate(ownId(), level)), keys::LevelUpdated);
}

Routine LeaderboardManager::updateBreak() {
    const WebRequest request = web().get(url::breakUpdate(ownId(), store().get(keys::HIGHSCORE)));
    co_await request.finished();
}

std::string LeaderboardManager::GetUniqueID() {
    return leaderboard::newOnlineId(store().get(keys::ProfileName));
}

namespace leaderboard {

Routine uploadMatchScore() {
    co_await noteOutcome(web().get(url::scoreUpdate(ownId(), takePoints())), keys::Registered);
}

Routine uploadBreak(int points) {
    store().set(keys::HIGHSCORE, points);
    co_await noteOutcome(web().get(url::breakUpdate(ownId(), points)), keys::BreakUpdated);
    writeLog(LogLevel::Info, isOn(keys::BreakUpdated) ? "break updated" : "break not updated");
}

void uploadUnsentScore() {
    if (hasUnsentScore() && isOnline()) web().get(url::secondaryScoreUpdate(ownId(), takePoints()));
}

bool hasUnsentScore() {
    const int profile = activeProfile();
    return store().get(keys::SCORE[profile]) < store().get(keys::TotalPoints[profile]);
}

void forgetEntry() {
    store().set(keys::ID, "");
    store().set(keys::ID[activeProfile()], "");
    store().zero(keys::SCORE[activeProfile()], keys::MyRank);
}

Routine TestConnection() {
    const Ping ping = network().ping(settings().text(setting::PingAddress));
    co_await answeredOrOverdue(ping);
    const int milliseconds = ping.milliseconds().value_or(0);
    if (milliseconds < kFastestPingMilliseconds || milliseconds > kSlowestPingMilliseconds)
        co_return;

    const std::string name = store().get(keys::ProfileName);
    const std::string country = std::to_string(store().get(keys::CurrentCountry));
    const WebRequest request =
        sendRegistration(name, 0, country, LeaderboardManager::GetUniqueID());
    co_await request.finished();
    if (request.succeeded()) {
        logInfo(" Successfully registered..");
        store().set(keys::Registered, 1);
    } else {
        logFailedRegistration(request);
    }
}

Routine DeleteScore() {
    const std::string id = ownId();  // By the reply, ID may belong to another profile.
    if (id.empty()) co_return;
    const WebRequest request = web().get(url::deletePlayer(id));
    co_await request.finished();
    store().set(keys::IsDeleted, !request.succeeded());
    if (!request.succeeded()) store().set(keys::PD_NotInConection, id);
}

void repeatPendingDelete() {
    if (isOn(keys::IsDeleted)) web().get(url::deletePlayer(store().get(keys::PD_NotInConection)));
}

WebRequest sendRegistration(const std::string& name, int score, const std::string& country,
                            const std::string& id) {
    store().set(keys::COUNTRY, country);
    store().set(keys::NAME, name);
    return web().get(url::addScore(name, score, country, id));
}

void logFailedRegistration(const WebRequest& request) {
    logInfo("There was an error posting the high score: {}", request.error());
}

}  // namespace leaderboard

}  // namespace snooker
