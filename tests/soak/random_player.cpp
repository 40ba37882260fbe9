/*
 * Plays by drawing one habit at each act() from a weighted table, after the peer has had its turn,
 * and then lets a random number of frames pass. Habits look up the widgets that are usable at that
 * moment, note what they are about to do, and send taps, drags or events to the game. Between
 * acts, findsWayOn() checks that the player is not stuck. The counts and the trail belong to the
 * player and not to the game, so they run on through restarts.
 */
#include "soak/random_player.hpp"

#include "content/art/table_layout.hpp"
#include "engine/render/camera.hpp"
#include "rules/match_flow.hpp"
#include "shared/keys.hpp"
#include "support/scripted_player.hpp"
#include "table/cue_ball.hpp"

#include <fmt/format.h>

namespace snooker::test {
namespace {

// Counts notes, not acts: one act may leave none, or several.
constexpr std::size_t kTrailLength = 25;
/// Longer than the computer's longest visit to the table.
constexpr int kPatienceSeconds = 600;
/// Random taps before it reads what the table asks.
constexpr int kTapsBeforeReading = 60;
constexpr int kDay = 24 * 60 * 60;

/// The buttons that lead to a game and through it; by chance alone few games would begin or end.
constexpr std::string_view kOnward[] = {"OnProfileSubmit",     "SelectedCountry",
                                        "FlagSelect",          "OnSelectProfile1Click",
                                        "OnQuickPlayClick",    "OnAgainstAIClick",
                                        "OnHotseatClick",      "OnSeasonClick",
                                        "OnTournamentClick",   "OnProTournamentClick",
                                        "OnLegendClick",       "SelectLevel",
                                        "OnWifiClick",         "onCreateClick",
                                        "onJoinClick",         "OnGameClick",
                                        "OnStartClick",        "OnYesClick",
                                        "OnSinglePlayerPress", "OnNextClick",
                                        "OnNextPress",         "OnPlayClick",
                                        "OnPlayPress",         "OnStartGame",
                                        "OnResumePress",       "OnCueBallShoot",
                                        "OnContinueClick",     "PlaySelected",
                                        "ModeSelected",        "GunSelected",
                                        "HandSelected",        "OnclickBullet",
                                        "BulletInsert",        "Shuffle",
                                        "OnTriggerGun"};

// A button goes by its first handler alone, and by its own name if it has none. The entries of
// kOnward are compared with this.
std::string nameOf(const ShownWidget& button) {
    return button.handlers.empty() ? button.name : button.handlers.front().name;
}

/// Whether a table waits for this device's player, and no other device has a say in it.
bool isAtOwnTable() {
    return *GameDefination::Instance && gameClock().timeScale() > 0 &&
           tablePhase() != TablePhase::Over && localNetwork().role() == LocalLink::Role::None;
}

}  // namespace

// The shares have to add up to 1000. With less, some draws would pick no habit; with more, the
// last ones in the table would lose part of their share.
void RandomPlayer::act() {
    static constexpr std::pair<int, void (RandomPlayer::*)()> kHabits[] = {
        {290, &RandomPlayer::pressButton},    {160, &RandomPlayer::pressOnward},
        {50, &RandomPlayer::pressTwoButtons}, {50, &RandomPlayer::tapAnywhere},
        {90, &RandomPlayer::dragAnywhere},    {10, &RandomPlayer::pinch},
        {50, &RandomPlayer::slide},           {30, &RandomPlayer::type},
        {15, &RandomPlayer::pressKey},        {15, &RandomPlayer::turnWheel},
        {50, &RandomPlayer::playShot},        {40, &RandomPlayer::playFrame},
        {115, &RandomPlayer::linger},         {1, &RandomPlayer::look},
        {10, &RandomPlayer::lookAway},        {10, &RandomPlayer::changeNetwork},
        {4, &RandomPlayer::moveClock},        {6, &RandomPlayer::earnCoins},
        {4, &RandomPlayer::restart},
    };
    game_.frames(0);
    peer_.act();
    // Counted at each act, so a scene that lasts ten acts counts ten, and scenes loaded together
    // all count.
    for (const auto& scene : world().loadedScenes()) ++visits_[std::string(scene)];
    int draw = random_.integer(0, 999);
    for (const auto& [perThousand, habit] : kHabits) {
        // Takes shares off the draw until it falls below 0. A draw of 470 goes to 180, 20 and then
        // -30, which picks pressTwoButtons.
        if ((draw -= perThousand) >= 0) continue;
        (this->*habit)();
        break;
    }
    // Often the next action comes before the screen has settled.
    game_.frames(random_.integer(0, 1) == 0 ? random_.integer(0, 5) : random_.integer(20, 40));
    // A press or a key may have led the game to quit; the next act needs one that runs.
    if (world().isQuitRequested()) restart();
}

// Looks before each wait, so a button that is already there costs nothing, and one that comes with
// the last wait still counts. This is no mere query: its taps and drags play on in the game.
bool RandomPlayer::findsWayOn() {
    for (int waited = 0; usable("button").empty(); ++waited) {
        if (waited == kPatienceSeconds) return false;
        // The trial match shows no button until its cue ball has been dragged in the D, a spot that
        // taps at random may miss for longer than any patience.
        const bool holdsCueBall = isAtOwnTable() && (tablePhase() == TablePhase::Opening ||
                                                     tablePhase() == TablePhase::InHand);
        // The phase is read anew each round, so the taps at random resume once the cue ball is no
        // longer in hand.
        if (waited >= kTapsBeforeReading && holdsCueBall) {
            putCueBallInDee();
        } else {
            // Not noted, or a long wait would push the acts that led to it out of the trail.
            game_.tap(anywhere());
        }
        game_.wait(1);
    }
    return true;
}

// Each call draws another spot, so a drag that did not help is not simply repeated. Both ends are
// projected through the same camera, as a drag takes points of the screen.
void RandomPlayer::putCueBallInDee() {
    note("drag the cue ball into the D");
    const CueBall& cueBall = findCueBall();
    const Vec3 wanted =
        layout::kDeeCenter + Vec3{-random_.real(0.5F, 3), 0, random_.real(-2.5F, 2.5F)};
    game_.drag(cueBall.camtop->worldToScreen(cueBall.object().position()),
               cueBall.camtop->worldToScreen(wanted));
}

// Reads like "frames played out:2, in GamePlay:40, OnYesClick:3", with scenes and handlers each in
// the order of their names.
std::string RandomPlayer::tally() const {
    std::string text = fmt::format("frames played out:{}", framesPlayedOut_);
    for (const auto& [scene, count] : visits_) text += fmt::format(", in {}:{}", scene, count);
    for (const auto& [handler, count] : presses_) text += fmt::format(", {}:{}", handler, count);
    return text;
}

std::string RandomPlayer::trail() const {
    return fmt::format("{}", fmt::join(trail_, "\n"));
}

std::vector<ShownWidget> RandomPlayer::usable(std::string_view kind) {
    std::vector<ShownWidget> found = game_.widgets();
    std::erase_if(found, [kind](const ShownWidget& w) { return !w.usable || w.kind != kind; });
    return found;
}

Vec2 RandomPlayer::anywhere() {
    return {random_.real(0, screen().width()), random_.real(0, screen().height())};
}

// Called before the action itself, so that when something fails the trail already holds its cause,
// with the frame and scenes in which it began.
void RandomPlayer::note(std::string action) {
    trail_.push_back(fmt::format("frame {} in {}: {}", gameClock().frame(),
                                 fmt::join(world().loadedScenes(), "+"), action));
    if (trail_.size() > kTrailLength) trail_.pop_front();
}

void RandomPlayer::pressOneOf(const std::vector<ShownWidget>& buttons) {
    if (buttons.empty()) return;
    // By handler, so that long lists do not take all the presses.
    std::map<std::string, std::vector<const ShownWidget*>> byHandler;
    for (const ShownWidget& button : buttons) {
        // These pointers lead into the caller's list, which has to outlive the choice below.
        byHandler[nameOf(button)].push_back(&button);
        // Adds a 0 for a new name and leaves an existing count alone.
        presses_.try_emplace(nameOf(button));
    }
    // With 30 buttons on one handler and a single one on another, each handler has a chance of
    // 1/2, and each of the 30 a chance of 1/60.
    const auto& [handler, bound] = random_.pick(byHandler);
    const ShownWidget& chosen = *random_.pick(bound);
    ++presses_[handler];
    note("press " + handler);
    // When reach() finds no point nothing is tapped, though the press has been counted and noted.
    const auto point = chosen.widget != nullptr ? reach(*chosen.widget) : chosen.rect.center();
    if (point) game_.tap(*point);
}

void RandomPlayer::pressButton() {
    pressOneOf(usable("button"));
}

void RandomPlayer::pressOnward() {
    const std::vector<ShownWidget> fields = usable("input");
    // An empty first field turns this act into typing; once it holds text, the buttons get their
    // turn.
    if (!fields.empty() && fields.front().text.empty()) return type();
    std::vector<ShownWidget> buttons = usable("button");
    std::erase_if(buttons, [](const ShownWidget& button) {
        return std::ranges::count(kOnward, nameOf(button)) == 0;
    });
    pressOneOf(buttons);
}

void RandomPlayer::pressTwoButtons() {
    pressButton();
    // Looks the buttons up again, so the second is chosen from what is shown after the first tap.
    pressButton();
}

void RandomPlayer::tapAnywhere() {
    note("tap");
    game_.tap(anywhere());
}

void RandomPlayer::dragAnywhere() {
    note("drag");
    const Vec2 from = anywhere();
    const Vec2 to = anywhere();
    game_.drag(from, to, random_.integer(1, 20));
}

void RandomPlayer::pinch() {
    note("two fingers");
    using enum TouchEvent::Kind;
    // Both fingers finish one kind of event before the next begins, and both end with Up, so that
    // none stays down for later acts.
    for (const auto kind : {Down, Move, Move, Up}) {
        for (const int finger : {0, 1}) game_.post(TouchEvent{kind, anywhere(), finger});
    }
}

void RandomPlayer::slide() {
    const std::vector<ShownWidget> sliders = usable("slider");
    if (sliders.empty()) return;
    const std::string& name = random_.pick(sliders).name;
    note("slide " + name);
    // About one value in twelve lies below 0, and as many above 1.
    game_.slide(name, random_.real(-0.1F, 1.1F));
}

void RandomPlayer::type() {
    static const std::string kTexts[] = {"Ann",       "Zoë 名前 🎱", "<color=red>x",
                                         "a|b&c=%00", "\xFF\xC3",   "' OR 1=1 --",
                                         "127.0.0.1", " ",          std::string(300, 'W')};
    const std::vector<ShownWidget> fields = usable("input");
    // The tap comes first to choose the field. With no field in sight the text is sent all the
    // same.
    if (!fields.empty()) game_.tap(random_.pick(fields).rect.center());
    const std::string& text = random_.pick(kTexts);
    // Only the text of 300 letters is cut by this.
    note("type " + text.substr(0, 20));
    game_.post(TextEvent{text});
}

void RandomPlayer::pressKey() {
    static const std::string kKeys[] = {"escape", "return", "backspace", "space", "left", "a"};
    const std::string& key = random_.pick(kKeys);
    note("key " + key);
    for (const bool down : {true, false}) game_.post(KeyEvent{key, down});
}

void RandomPlayer::turnWheel() {
    note("wheel");
    game_.post(WheelEvent{random_.real(-10, 10)});
}

void RandomPlayer::playShot() {
    if (!isAtOwnTable() || tablePhase() != TablePhase::Aiming) return;
    note("play a shot");
    try {
        ScriptedPlayer(game_).playShot();
    } catch (const std::runtime_error& obstacle) {
        // An obstacle is a line in the trail and no failure of the test.
        note(obstacle.what());  // Such as a panel over the controls.
    }
}

void RandomPlayer::playFrame() {
    if (!isAtOwnTable()) return;
    note("play the frame out");
    try {
        if (ScriptedPlayer(game_).playFrame().isFinished) ++framesPlayedOut_;
    } catch (const std::runtime_error& obstacle) {
        return note(obstacle.what());
    }
    // Reached only if playFrame() did not throw. The failure does not stop the run here; the test
    // looks for it after each act.
    EXPECT_FALSE(isAtOwnTable() && tablePhase() == TablePhase::Running) << "a shot has no end";
}

void RandomPlayer::look() {
    note("draw a picture");
    game_.picture();
}

void RandomPlayer::linger() {
    // Now and then for longer than a turn lasts; never for long at the wall clock's pace.
    const bool dozes = random_.integer(0, 30) == 0;
    // One time in 31 the upper bound is 70 seconds of frames instead of 5.
    const int frames = random_.integer(30, dozes ? 70 * kFramesPerSecond : 5 * kFramesPerSecond);
    note(fmt::format("wait {} frames", frames));
    // The first 30 frames always run; after them a wait for the network ends the lingering early,
    // so fewer may pass than were noted.
    for (int i = 0; i < frames && (i < 30 || !game_.engine().isAwaitingNetwork()); ++i) {
        game_.frames();
    }
}

void RandomPlayer::lookAway() {
    note("lose the focus");
    game_.engine().setPaused(true);
    game_.frames(random_.integer(1, 60));
    // Has to be undone within the same habit, or the following acts would meet a paused engine.
    game_.engine().setPaused(false);
}

void RandomPlayer::changeNetwork() {
    const int state = random_.integer(0, 2);
    note(fmt::format("network {}", state));
    // Nothing here sets it back, so later acts play under it until this habit is drawn again.
    network().fixReachability(static_cast<Reachability>(state));
}

void RandomPlayer::moveClock() {
    // From a day back to three days ahead, so time may also run backwards.
    const int seconds = random_.integer(-kDay, 3 * kDay);
    note(fmt::format("move the clock by {} s", seconds));
    game_.moveClock(seconds);
}

/// Stands for the many matches that it would take to afford the shops.
void RandomPlayer::earnCoins() {
    note("earn coins");
    store().add(keys::TotalCoins[random_.integer(1, 3)], random_.integer(1, 3000));
}

// Serves both as a habit and as the way back after the game has quit.
void RandomPlayer::restart() {
    const int seconds = random_.integer(-kDay, 3 * kDay);
    note(fmt::format("restart {} s later", seconds));
    game_.restart(seconds);
}

}  // namespace snooker::test
