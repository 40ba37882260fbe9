/*
 * Draws the form anew in each GUI pass until the Registered flag is set, and from then on a single
 * button in its place. Continue checks both fields and starts PostScores, whose reply ends up in
 * the log line above the form. Success leads through waitForLoading, which sets the flag and loads
 * the menu's loading scene.
 */
#include "online/leaderboard/registration_form.hpp"

#include "engine/ui/gui.hpp"
#include "online/client/online_id.hpp"
#include "online/client/uploads.hpp"
#include "shared/keys.hpp"
#include "shared/scenes.hpp"
#include "shared/text.hpp"

namespace snooker {

namespace {

constexpr Vec2 kScale{3, 2};
constexpr float kLeaveSeconds = 0.1F;
constexpr std::size_t kLongestReplyShown = 80;

}  // namespace

void Registration::onStart() {
    store().set(keys::Registered, 0);
}

void Registration::onGui() {
    gui::setScale(kScale);
    if (isOn(keys::Registered)) {
        if (gui::button("Show LeaderBoard With New Score")) startRoutine(waitForLoading());
        return;
    }
    gui::label(log);
    gui::label("");
    gui::label("Enter Your Name");
    // The field hands back the edited text, which must be stored, or typing would be lost at the
    // next pass.
    txtName = gui::textField(*txtName);
    gui::label("Enter Your Country Name");
    txtCountry = gui::textField(txtCountry);
    if (gui::button("Continue")) submit();
}

void Registration::submit() {
    if ((*txtName).empty() || txtCountry.empty()) {
        log = "Please fieldup the  following Information!!";
        return;
    }
    store().set(keys::SCORE, randomScore);
    startRoutine(PostScores(*txtName, randomScore, txtCountry));
}

// Takes its strings by value, because the form can be edited while the request is still on its
// way.
Routine Registration::PostScores(std::string name, int score, std::string country) {
    const WebRequest request = leaderboard::sendRegistration(name, score, country, GetUniqueID());
    co_await request.finished();
    if (request.succeeded()) {
        log = fmt::format("Successfully registered..{}",
                          firstCharacters(request.text(), kLongestReplyShown));
        startRoutine(waitForLoading());
    } else {
        log = "connection Error!!";
        leaderboard::logFailedRegistration(request);
    }
}

std::string Registration::GetUniqueID() {
    return leaderboard::newOnlineId(*txtName);
}

Routine Registration::waitForLoading() {
    co_await seconds(kLeaveSeconds);
    store().set(keys::Registered, 1);
    loadScene(scenes::index::MenuLoading);
}

}  // namespace snooker
