/*
 * Turns a level's XML into ball positions and puts the balls there. BallPlace() waits for the game
 * to start, GetLevel() has readLegendLayout() parse the text, and AssignPositions() moves the
 * balls. A layout ends before the first entry that cannot be read, so its length tells which ball
 * is broken; a place without a value is a ball off the table.
 */
#include "modes/legend_layout.hpp"

#include "shared/legends.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <map>

namespace snooker {
namespace {

constexpr float kPlacingDelay = 0.2F;
constexpr float kOnTableHeight = 2;
constexpr float kOffTableHeight = -20;
constexpr std::string_view kOffTable = "AB";

/// A level's texts, under "name" and "1pos" to "22pos".
using Entries = std::map<std::string, std::string_view>;

std::string keyOf(int ball) {
    return fmt::format("{}pos", ball);
}

/// Empty for an element that is no entry.
std::string keyOf(pugi::xml_node element) {
    const std::string_view tag = element.name();
    if (tag == "name") return "name";
    for (int ball = 1; tag == "object" && ball <= kLayoutBallCount; ++ball) {
        if (keyOf(ball) == element.attribute("name").value()) return keyOf(ball);
    }
    return {};
}

/// Nothing if any level has an entry twice.
std::vector<Entries> levelsOf(const pugi::xml_document& document) {
    std::vector<Entries> levels;
    for (const pugi::xpath_node& level : document.select_nodes("//level")) {
        Entries& entries = levels.emplace_back();
        for (const pugi::xml_node element : level.node().children()) {
            const std::string key = keyOf(element);
            // The texts are views into the document, which must outlive the levels. One repeated
            // key empties the whole result, so no level can be read, not just the one that repeats
            // it.
            if (!key.empty() && !entries.emplace(key, element.child_value()).second) return {};
        }
    }
    return levels;
}

std::optional<float> decimal(std::string_view text) {
    while (text.starts_with(' ') || text.starts_with('+')) text.remove_prefix(1);
    while (text.ends_with(' ')) text.remove_suffix(1);
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars takes no leading space or plus, hence the trimming above, but it does take "inf"
    // and "nan". Text left over, as in "1.5x", also fails.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

/// Reads "x/z".
std::optional<Vec2> position(std::string_view text) {
    // The split is at the first slash, so "1/2/3" leaves "2/3" for z, which decimal() rejects.
    const std::size_t slash = text.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::optional<float> x = decimal(text.substr(0, slash));
    const std::optional<float> z = decimal(text.substr(slash + 1));
    if (!x || !z) return std::nullopt;
    return Vec2(*x, *z);
}

}  // namespace

LegendLayout readLegendLayout(std::string_view xml, int level) {
    constexpr unsigned kOptions = pugi::parse_default | pugi::parse_trim_pcdata;
    pugi::xml_document document;
    if (!document.load_buffer(xml.data(), xml.size(), kOptions)) return {};
    std::vector<Entries> levels = levelsOf(document);
    if (level < 1 || level > std::ssize(levels)) return {};

    LegendLayout layout;
    for (int ball = 1; ball <= kLayoutBallCount; ++ball) {
        // Levels count from 1. A missing key yields an empty text, which is neither a position nor
        // kOffTable and so ends the layout.
        const std::string_view text = levels[level - 1][keyOf(ball)];
        const std::optional<Vec2> place = position(text);
        if (!place && text != kOffTable) break;
        layout.push_back(place);
    }
    return layout;
}

void LevelManager::onStart() {
    if (isOn(keys::IsLegend)) startRoutine(BallPlace());
}

Routine LevelManager::BallPlace() {
    co_await seconds(kPlacingDelay);
    const LegendScenario* legend = runningLegend();
    if (legend == nullptr || !legend->isStagedFrame()) co_return;
    co_await until(hasGameStarted);
    GetLevel();
}

void LevelManager::GetLevel() {
    const int curLevel = store().get(keys::CurrentMatchLevel);
    const LegendLayout layout = readLegendLayout(GameAsset, curLevel);
    // If entry 5 is bad, the layout holds 4 places and the warning names ball 5. Those four are
    // still placed, and the other balls are not moved.
    if (std::ssize(layout) < kLayoutBallCount) {
        logWarning("The layout of legend {} is broken at ball {}", curLevel, layout.size() + 1);
    }
    AssignPositions(layout);
}

void LevelManager::AssignPositions(const LegendLayout& layout) {
    std::size_t index = 0;
    for (const std::optional<Vec2>& place : layout) {
        Object& ball = *Balls.at(index++);
        // The y of a place is the z of the table, so it goes after the height.
        ball.setPosition(place ? Vec3(place->x, kOnTableHeight, place->y)
                               : atHeight(ball.position(), kOffTableHeight));
    }
}

}  // namespace snooker
