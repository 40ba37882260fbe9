/*
 * Turns the command line into an Options value, hands it to the program's own function and turns
 * the outcome into an exit code. One set of declarations serves both programs, with a few options
 * that depend on which is running. Parsing writes straight into the Options through references and
 * callbacks, so that object has to outlive the parse. Failures travel as exceptions and end in
 * runProgram, which prints them and picks the code.
 */
#include "app/options.hpp"

#include "content/scenes/build_list.hpp"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace snooker {
namespace {

constexpr int kFailed = 1;
constexpr int kBadUsage = 2;
constexpr int kLeastSide = 64;
constexpr int kLargestSide = 8192;
/// A thousand years, in seconds: stored dates keep their four digits.
constexpr std::int64_t kFarthestClock = std::int64_t{1000} * 365 * 24 * 60 * 60;

PixelSize parseSize(const std::string& text) {
    PixelSize size;
    char rest = 0;
    const auto fits = [](int side) { return side >= kLeastSide && side <= kLargestSide; };
    // The trailing %c catches leftovers: "1280x720" converts two fields and passes, while
    // "1280x720p" converts three and is refused. At most five characters are read for a side, so
    // no number can overflow an int before the range test.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &size.width, &size.height, &rest) != 2 ||
        !fits(size.width) || !fits(size.height)) {
        throw CLI::ValidationError(
            "--size", fmt::format("expected WxH, each from {} to {}", kLeastSide, kLargestSide));
    }
    return size;
}

std::string describeScenes() {
    std::string text = "Development scenes, for --scene:";
    for (const SceneEntry& entry : snookerScenes()) {
        // A scene without a summary is left out of the list, though --scene still accepts it.
        if (!entry.summary.empty())
            text += fmt::format("\n  {:<26}  {}", entry.name, entry.summary);
    }
    return text;
}

void declareOptions(CLI::App& parser, Program program, Options& options) {
    const auto setGame = [&options](const std::string& name) {
        options.game = name == "revolver" ? GameKind::Revolver : GameKind::Snooker;
    };
    const auto setSize = [&options](const std::string& text) {
        options.engine.size = parseSize(text);
    };
    parser.add_option_function<std::string>("--game", setGame, "Which game to play")
        ->check(CLI::IsMember({"snooker", "revolver"}));
    parser.add_option("--scene", options.scene, "Open this scene first")->type_name("NAME");
    parser.add_option("--data-dir", options.engine.dataFolder, "Keep the saved game here")
        ->type_name("DIR");
    parser.add_option("--services", options.engine.servicesFile, "Addresses and ad units, as JSON")
        ->type_name("FILE");
    parser.add_option_function<std::string>("--size", setSize, "The picture's size (1280x720)")
        ->type_name("WxH");

    if (program == Program::Game) {
        parser.add_flag("--fullscreen", options.fullScreen, "Start in full screen (F11 switches)");
    } else {
        parser.add_option("--seed", options.engine.seed, "The seed of all chance")->type_name("N");
        parser.add_option("--clock", options.engine.clockOffset, "Set the calendar this far ahead")
            ->type_name("SECONDS")
            ->check(CLI::Range(-kFarthestClock, kFarthestClock).description(""));
    }
    // Passed as a function, so the list is built when the help text is, not on each launch.
    parser.footer(describeScenes);
}

}  // namespace

int runProgram(Program program, int argc, const char* const* argv,
               const std::function<void(Options)>& run) {
    const bool isGame = program == Program::Game;
    CLI::App parser(isGame ? "Snooker, by touch or mouse."
                           : "The game without a window, driven by commands on standard input.",
                    isGame ? "snooker" : "snooker-drive");
    Options options;
    declareOptions(parser, program, options);
    try {
        parser.parse(argc, argv);
        run(std::move(options));
        return 0;
    } catch (const CLI::Success& help) {
        // Success derives from ParseError, so this handler must come first, or --help would end as
        // bad usage with code 2.
        return parser.exit(help);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", parser.get_name(), error.what());
        return kBadUsage;
    } catch (const std::exception& error) {
        // Also takes what `run` throws, such as the error for an unknown scene name.
        fmt::print(stderr, "{}: {}\n", parser.get_name(), error.what());
        return kFailed;
    }
}

}  // namespace snooker
