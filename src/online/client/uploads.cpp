#include "online/client/uploads.hpp"

#include "engine/core/world.hpp"
#include "engine/platform/network.hpp"
#include "engine/platform/settings.hpp"
#include "online/client/online_id.hpp"
#include "online/client/requests.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "shared/profile.hpp"

#include <algorithm>
#include <vector>

namespace snooker {

namespace url = leaderboard::url;

namespace {

constexpr double kPingPatienceSeconds = 2;
/// A faster reply comes from something that only poses as the internet.
constexpr int kFastestPingMilliseconds = 10;
constexpr int kSlowestPingMilliseconds = 400;

constexpr std::string_view kCarrier = "LeaderboardUploads";

std::string ownId() {
    return store().get(keys::ID);
}

/// Holds the uploads, on an object that no scene load removes.
struct UploadCarrier : Component {
    /// The latest registration, and the online id that it sent.
    std::optional<std::pair<std::string, WebRequest>> registration;
    /// Whether pending deletions are being sent; those added meanwhile are sent in the same turn.
    bool isDeleting = false;
};

UploadCarrier& carrier() {
    if (Object* found = findObject(kCarrier)) return found->get<UploadCarrier>();
    UploadCarrier* made = nullptr;
    world().build(kCarrier, [&made](Scene& scene) {
        Object& object = scene.add(std::string(kCarrier));
        object.keepAcrossLoads();
        made = &object.add<UploadCarrier>();
    });
    return *made;
}

/// Whether the entry named `id` is still the active profile's. A reply for another one says nothing
/// of the flags, which the profiles share.
bool isOwnEntry(const std::string& id) {
    return ownId() == id;
}

/// Sends the active profile's points to `url`, made for them, and notes them as sent once the
/// service has taken them. A failure leaves them for the next chance to send them.
Routine sendPoints(std::string (*url)(std::string_view id, int points),
                   std::optional<IntKey> succeeded = {}) {
    const int profile = activeProfile();
    const int points = store().get(keys::TotalPoints[profile]);
    const std::string id = ownId();
    const WebRequest request = web().get(url(id, points));
    co_await request.finished();
    if (request.succeeded()) store().set(keys::SCORE[profile], points);
    if (succeeded && isOwnEntry(id)) store().set(*succeeded, request.succeeded());
}

/// Sets `flag` to whether the request succeeds. Until the outcome is known it is clear, so that an
/// upload that is cut short by quitting is sent again.
Routine noteOutcome(std::string url, IntKey flag) {
    const std::string id = ownId();
    store().zero(flag);
    const WebRequest request = web().get(url);
    co_await request.finished();
    if (isOwnEntry(id)) store().set(flag, request.succeeded());
}

/// Between the ids of the pending deletions, in the order in which they were made. An older save
/// holds a single id, which reads as a list of one.
constexpr char kIdSeparator = '\n';

bool isAmong(const std::vector<std::string>& ids, const std::string& id) {
    return std::ranges::find(ids, id) != ids.end();
}

std::vector<std::string> pendingDeletions() {
    std::vector<std::string> ids;
    if (!isOn(keys::IsDeleted)) return ids;  // What is left there was taken already.
    const std::string lines = store().get(keys::PD_NotInConection);
    for (std::size_t start = 0; start < lines.size();) {
        const std::size_t end = std::min(lines.find(kIdSeparator, start), lines.size());
        if (end > start) ids.push_back(lines.substr(start, end - start));
        start = end + 1;
    }
    return ids;
}

void storePendingDeletions(const std::vector<std::string>& ids) {
    std::string joined;
    for (const std::string& id : ids) {
        if (!joined.empty()) joined += kIdSeparator;
        joined += id;
    }
    store().set(keys::PD_NotInConection, joined);
    store().set(keys::IsDeleted, !ids.empty());
}

/// Sends every pending deletion in turn, the oldest first, each once its forerunner has its reply,
/// and forgets each that the service takes. One that fails stays for the next chance, and the rest
/// are still sent.
Routine sendEachPendingDeletion() {
    UploadCarrier& holder = carrier();
    if (std::exchange(holder.isDeleting, true)) co_return;
    std::vector<std::string> sent;
    while (true) {
        const std::vector<std::string> pending = pendingDeletions();
        const auto next = std::ranges::find_if(
            pending, [&sent](const std::string& id) { return !isAmong(sent, id); });
        if (next == pending.end()) break;
        sent.push_back(*next);
        const WebRequest request = web().get(url::deletePlayer(*next));
        co_await request.finished();
        if (request.succeeded()) {
            std::vector<std::string> left = pendingDeletions();
            std::erase(left, sent.back());
            storePendingDeletions(left);
        }
    }
    holder.isDeleting = false;
}

Wait answeredOrOverdue(const Ping& ping) {
    const double deadline = gameClock().realTime() + kPingPatienceSeconds;
    return until([ping, deadline] { return ping.isDone() || gameClock().realTime() >= deadline; });
}

}  // namespace

Routine LeaderboardManager::PostScores(std::string name, int score, std::string country) {
    const std::string id = GetUniqueID();
    const WebRequest request = leaderboard::sendRegistration(name, score, country, id);
    carrier().registration.emplace(id, request);
    co_await request.finished();
    if (!isOwnEntry(id)) co_return;
    store().set(keys::INSERT_AGAIN, !request.succeeded());
    if (request.succeeded()) store().set(keys::Registered, 1);
}

Routine LeaderboardManager::updateScore() {
    co_await sendPoints(url::scoreUpdate);
}

Routine LeaderboardManager::updateLevel() {
    const int level = store().get(keys::CurrentLevel[activeProfile()]);
    co_await noteOutcome(url::levelUpdate(ownId(), level), keys::LevelUpdated);
}

Routine LeaderboardManager::updateBreak() {
    const WebRequest request = web().get(url::breakUpdate(ownId(), store().get(keys::HIGHSCORE)));
    co_await request.finished();
}

std::string LeaderboardManager::GetUniqueID() {
    return leaderboard::newProfileOnlineId(store().get(keys::ProfileName));
}

namespace leaderboard {

void startUpload(Routine upload) {
    carrier().startRoutine(std::move(upload));
}

bool isRegistering() {
    const auto& latest = carrier().registration;
    return latest && latest->first == ownId() && !latest->second.isDone();
}

Routine uploadMatchScore() {
    co_await sendPoints(url::scoreUpdate, keys::Registered);
}

Routine uploadBreak(int points) {
    store().set(keys::HIGHSCORE, points);
    co_await noteOutcome(url::breakUpdate(ownId(), points), keys::BreakUpdated);
    writeLog(LogLevel::Info, isOn(keys::BreakUpdated) ? "break updated" : "break not updated");
}

void uploadUnsentScore() {
    if (hasUnsentScore() && isOnline()) startUpload(sendPoints(url::secondaryScoreUpdate));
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
    // Pending until the service has said otherwise, however soon the game is left: the store keeps
    // it before the request leaves, at the next frame.
    std::vector<std::string> pending = pendingDeletions();
    if (!isAmong(pending, id)) pending.push_back(id);
    storePendingDeletions(pending);
    co_await sendEachPendingDeletion();
}

void sendPendingDeletions() {
    if (isOn(keys::IsDeleted)) startUpload(sendEachPendingDeletion());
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
