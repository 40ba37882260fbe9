// Every scene of both games, just built: each message that it sends has a receiver.
#include "content/scenes/build_list.hpp"
#include "support/played_game.hpp"

#include <gmock/gmock.h>

namespace snooker::test {
namespace {

struct Listed {
    GameKind game;
    std::string scene;
};

std::vector<Listed> everyScene() {
    std::vector<Listed> all;
    for (const SceneEntry& entry : snookerScenes())
        all.push_back({GameKind::Snooker, std::string(entry.name)});
    for (const SceneEntry& entry : revolverScenes())
        all.push_back({GameKind::Revolver, std::string(entry.name)});
    return all;
}

// GoogleTest finds this by the type's namespace and uses it to print the parameter when a test
// fails.
void PrintTo(const Listed& listed, std::ostream* out) {
    *out << listed.scene;
}

struct EveryScene : testing::TestWithParam<Listed> {};

TEST_P(EveryScene, AnswersEachMessageThatItSendsOnceBuilt) {
    PlayedGame game(Options{
        .game = GetParam().game, .scene = GetParam().scene, .engine = {.size = {320, 180}}});
    game.frames(1);
    std::vector<std::string> unanswered;
    for (const Driver::LogLine& line : game.takeLog()) {
        // The log is the only evidence, so this text has to stay in step with the engine's
        // wording.
        if (line.text.find("where nothing answers it") != std::string::npos)
            unanswered.push_back(line.text);
    }
    EXPECT_THAT(unanswered, testing::IsEmpty());
}
INSTANTIATE_TEST_SUITE_P(
    Built, EveryScene, testing::ValuesIn(everyScene()), [](const auto& listed) {
        // GoogleTest takes only letters, digits and underscores in a name, and no name twice. The
        // prefix keeps apart scenes that both games have: MainMenu of the revolver game becomes
        // Revolver_MainMenu. The cast is needed because isalnum is undefined for negative values.
        std::string name = (listed.param.game == GameKind::Snooker ? "Snooker_" : "Revolver_") +
                           listed.param.scene;
        std::ranges::replace_if(
            name, [](char c) { return std::isalnum(static_cast<unsigned char>(c)) == 0; }, '_');
        return name;
    });

}  // namespace
}  // namespace snooker::test
