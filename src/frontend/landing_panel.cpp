/*
 * Fills the panel from two requests that run side by side as routines, and gives way to the main
 * menu shortly after a tap. Both routines pass their finished request through rowsOf(), which
 * deals with a failure and then returns no rows, so they need no error path of their own.
 */
#include "frontend/landing_panel.hpp"

#include "engine/platform/input.hpp"
#include "engine/platform/network.hpp"
#include "engine/ui/animator.hpp"
#include "frontend/flags.hpp"
#include "online/client/requests.hpp"
#include "shared/sound.hpp"

namespace snooker {

using namespace leaderboard;

namespace {

constexpr float kLeaveSeconds = 0.2F;
constexpr float kNoticeSeconds = 3;

int countryOf(const Row& row) {
    // 0 is not a country, so a row without one gets no flag.
    return row.number("country").value_or(0);
}

}  // namespace

void LoadMain::onStart() {
    // Offline no request is started, and the notice stays until leave() hides it.
    if (!isOnline()) return NoInternet->setActive(true);
    startRoutine(showBestPlayer());
    startRoutine(showBestCountry());
}

void LoadMain::onFrame() {
    if (!input().pointer().began) return;
    playEffect(BtnClick);
    after(kLeaveSeconds, [this] { leave(); });
}

void LoadMain::leave() {
    NoInternet->setActive(false);
    MainMenu->setActive(true);
    if (!isOn(keys::IsFirstSharePopup)) FaceBookbutton->get<Animator>().play("FbButtonAnimated");
    object().setActive(false);
}

Routine LoadMain::showBestPlayer() {
    const ListRequest request(url::firstPage());
    co_await request.finished();
    const Rows rows = rowsOf(request, "scores", {FirstRankPlayerName, FirstRankPlayerScore});
    for (const Row& row : rows) {
        if (isOwn(row)) {
            const std::optional<int> rank = row.number("rank");
            if (!rank) co_return;
            store().set(keys::MyRank, *rank);
            logInfo("rank{}", *rank);
        }
        // Rows after the first matter only for the rank above. The address tells which row is
        // first, which works because the loop takes references.
        if (&row != &rows.front()) continue;
        FirstRankPlayerName->text = row.text("name");
        FirstRankPlayerScore->text = row.text("score");
        if (!isCountry(countryOf(row))) co_return;
        IndividualCountryImage->texture = flagOf(countryOf(row));
    }
}

Routine LoadMain::showBestCountry() {
    const ListRequest request(url::international());
    co_await request.finished();
    const Rows rows = rowsOf(request, "international", {TotalPlayerCount});
    if (rows.empty() || !isCountry(countryOf(rows.front()))) co_return;
    nationalCountryImage->texture = flagOf(countryOf(rows.front()));
    TotalPlayerCount->text = rows.front().text("players");
}

Rows LoadMain::rowsOf(const ListRequest& request, std::string_view key,
                      const std::vector<Ref<Text>>& texts) {
    NoInternet->setActive(!request.succeeded());
    // A reply without that list counts as an empty one, and the texts stay as they are.
    if (request.succeeded()) return request.rows(key).value_or(Rows());
    request.logFailure(LogLevel::Error);
    for (const Ref<Text>& text : texts) text->text = "Unavailable";
    after(kNoticeSeconds, [this] { NoInternet->setActive(false); });
    return {};
}

}  // namespace snooker
