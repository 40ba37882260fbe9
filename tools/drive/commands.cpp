/*
 * Turns a line of text into an action on the Driver and a JSON answer. runCommand splits the line,
 * looks its first word up in kCommands and calls the function found there with the driver and the
 * arguments. Functions with something to tell build their own JSON object, while those that return
 * nothing are wrapped by done. Bad arguments and impossible requests are reported by throwing, and
 * runCommand makes the exception the error answer.
 */
#include "drive/commands.hpp"

#include "drive/command_line.hpp"
#include "drive/driver.hpp"
#include "drive/table_view.hpp"
#include "engine/render/mesh_renderer.hpp"

#include <map>

namespace snooker {
namespace {

using Args = const CommandLine&;

// In seconds. It also bounds the frame count that Driver::wait casts to int.
constexpr float kLongestWait = 1e6F;

/// The meaning of the argument that must be one of some words.
template <class T>
T choose(Args args, std::size_t index, const std::map<std::string, T>& choices) {
    // The lookup is exact, so case matters. An unknown word throws, and callers choose before they
    // act.
    const auto found = choices.find(args.text(index));
    if (found != choices.end()) return found->second;
    throw std::runtime_error(fmt::format("{} does not know {}", args.command(), args.text(index)));
}

template <class... Types>
Json variantToJson(const std::variant<Types...>& value) {
    // An empty variant becomes null, and a float goes through toJson to keep its short form. Other
    // types rely on Json's own conversion.
    return std::visit(
        []<class T>(const T& held) -> Json {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return nullptr;
            } else if constexpr (std::is_same_v<T, float>) {
                return toJson(held);
            } else {
                return held;
            }
        },
        value);
}

/// An argument as an integer, a float or a text, by its JSON type.
template <class Variant>
Variant toVariant(Args args, std::size_t index) {
    const Json value = args.value(index);
    // Integers must be tested first, because is_number() holds for them too: 2 gives an int, 2.5
    // or 2.0 a float.
    if (value.is_number_integer()) return args.integer(index);
    if (value.is_number()) return args.number(index);
    if (value.is_boolean()) return value.get<bool>();
    // Takes the rest of the line, so a text can only be the last argument: after a key, John Smith
    // is stored as one text with a space.
    if (value.is_string()) return args.textFrom(index);
    throw std::runtime_error(fmt::format("{} is no number or text", args.text(index)));
}

Json wait(Driver& driver, Args args) {
    const float seconds = args.number(0);
    if (seconds < 0 || seconds > kLongestWait) throw std::runtime_error("the time is out of range");
    driver.wait(seconds);
    return {{"timeScale", toJson(gameClock().timeScale())}};
}

Json listScenes(Driver& driver, Args) {
    // Runs no frame, but has the first scene opened if it is not yet, so that there is a world to
    // list.
    driver.frames(0);
    Json all = Json::array();
    for (const SceneEntry& entry : world().sceneList()) all.push_back(entry.name);
    return {{"loaded", world().loadedScenes()}, {"all", all}};
}

Json get(Driver&, Args args) {
    // Does not open the first scene, so the store can be read before that scene is built. A key
    // without a value answers null rather than an error.
    const std::optional<StoredValue> value = store().value(args.text(0));
    return {{"value", value ? variantToJson(*value) : Json()}};
}

Json listWidgets(Driver& driver, Args) {
    Json list = Json::array();
    for (const ShownWidget& shown : driver.widgets()) {
        // Points into shown, so it must not outlive this turn of the loop. "handler" and "arg"
        // describe this first handler, while "handlers" names them all.
        const Handler* first = shown.handlers.empty() ? nullptr : &shown.handlers.front();
        const Rect& rect = shown.rect;
        Json names = Json::array();
        for (const Handler& handler : shown.handlers) names.push_back(handler.name);
        list.push_back({{"name", shown.name},
                        {"kind", shown.kind},
                        {"text", shown.text},
                        {"rect", {rect.x, rect.y, rect.width, rect.height}},
                        {"handler", first != nullptr ? Json(first->name) : Json()},
                        {"arg", first != nullptr ? variantToJson(first->argument) : Json()},
                        {"handlers", names},
                        {"usable", shown.usable}});
    }
    return {{"widgets", list}};
}

/// Whether it is a widget on the screen, or has a model that is drawn.
bool isVisible(const Object& object) {
    // For a widget this alone decides, and its models are not looked at. At opacity 0 it counts as
    // hidden even while running.
    if (const auto* widget = object.find<Widget>())
        return widget->isRunning() && widget->opacity > 0;
    const auto* visual = object.findInChildren<Visual>();
    return visual != nullptr && visual->isRunning();
}

Json describeObject(Driver& driver, Args args) {
    // The object may be inactive, since Driver::object falls back to those; "active" tells which
    // it is. Without a Body the velocity is answered as zero.
    const Object& object = driver.object(args.textFrom(0));
    const auto* body = object.find<Body>();
    return {{"position", toJson(object.position())},
            {"velocity", toJson(body != nullptr ? body->velocity() : kZero)},
            {"yaw", toJson(object.euler().y)},
            {"active", object.isActiveInHierarchy()},
            {"visible", isVisible(object)},
            {"tag", object.tag},
            {"layer", object.layer}};
}

Json describeTable(Driver& driver, Args) {
    // Indexed by the number of the phase, so the words must stay in the order of that enum and a
    // new phase needs a word here.
    constexpr const char* kPhases[] = {"opening", "in-hand", "aiming", "running", "over"};
    driver.frames(0);
    const TableState table = tableState();
    Json balls = Json::object();
    for (const auto& [name, position] : table.balls) balls[name] = toJson(position);
    Json pockets = Json::array();
    for (const Vec3 pocket : table.pockets) pockets.push_back(toJson(pocket));
    return {{"phase", kPhases[static_cast<int>(table.phase)]},
            {"side", table.side},
            {"scores", table.scores},
            {"ballOn", static_cast<int>(table.ballOn)},
            {"balls", balls},
            {"pockets", pockets}};
}

Json listLog(Driver& driver, Args) {
    constexpr const char* kLevels[] = {"info", "warning", "error"};
    Json lines = Json::array();
    // Taking the log empties it, so a line is answered once. The level indexes kLevels, which must
    // keep the enum's order.
    for (const auto& [level, text] : driver.takeLog()) {
        lines.push_back({{"level", kLevels[static_cast<int>(level)]}, {"text", text}});
    }
    return {{"lines", lines}};
}

Json listSounds(Driver& driver, Args) {
    Json sounds = Json::array();
    for (const auto& [clip, volume] : driver.takeSounds()) {
        sounds.push_back({{"clip", clip}, {"volume", toJson(volume)}});
    }
    return {{"sounds", sounds}};
}

void load(Driver& driver, Args args) {
    driver.load(args.textFrom(0));
}

void set(Driver&, Args args) {
    // The JSON type picks the stored type: 1 is stored as an int, 1.5 as a float, true as a bool
    // and "1" as a text. The driver is not used, so this can come before the first scene is built.
    store().setValue(args.text(0), toVariant<StoredValue>(args, 1));
}

void press(Driver& driver, Args args) {
    driver.press(args.text(0),
                 args.has(1) ? toVariant<Handler::Argument>(args, 1) : Handler::Argument{});
}

void slide(Driver& driver, Args args) {
    driver.slide(args.text(0), args.number(1));
}

void touch(Driver& driver, Args args) {
    using enum TouchEvent::Kind;
    const auto kind =
        choose<TouchEvent::Kind>(args, 0, {{"down", Down}, {"move", Move}, {"up", Up}});
    // Posting runs a frame, so a gesture sent as down, move and up takes at least three frames.
    driver.post(
        TouchEvent{kind, {args.number(1), args.number(2)}, args.has(3) ? args.integer(3) : 0});
}

void key(Driver& driver, Args args) {
    const bool down = choose<bool>(args, 0, {{"down", true}, {"up", false}});
    std::string name = args.textFrom(1);
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF, which a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    driver.post(KeyEvent{name, down});
}

void wheel(Driver& driver, Args args) {
    driver.post(WheelEvent{args.number(0)});
}

void type(Driver& driver, Args args) {
    driver.post(TextEvent{args.textFrom(0)});
}

void place(Driver& driver, Args args) {
    driver.place(args.text(0), {args.number(1), args.number(2), args.number(3)});
}

void aim(Driver& driver, Args args) {
    // Opens the game if need be, since aimCue does not go through the driver.
    driver.frames(0);
    aimCue(args.number(0));
}

void setNetwork(Driver&, Args args) {
    using enum Reachability;
    const auto reachability =
        choose<Reachability>(args, 0, {{"none", None}, {"mobile", Mobile}, {"wifi", LocalNetwork}});
    // Both arguments are read before anything is changed: a wrong word has thrown above, and a
    // wrong ping time throws here before the reachability is fixed.
    if (args.has(1)) network().fixPingTime(args.integer(1));
    network().fixReachability(reachability);
}

void setFocus(Driver& driver, Args args) {
    driver.engine().setPaused(choose<bool>(args, 0, {{"lost", true}, {"gained", false}}));
}

void restart(Driver& driver, Args args) {
    driver.restart(args.has(0) ? args.integer(0) : 0);
}

void screenshot(Driver& driver, Args args) {
    // Read before the picture is drawn, so a missing name fails without any drawing.
    const std::string file = args.textFrom(0);
    driver.picture().savePng(file);
}

/// A command that answers only that it was done.
template <void (*Action)(Driver&, Args)>
Json done(Driver& driver, Args args) {
    // Gives a void function the signature that kCommands holds. The empty object returned becomes
    // {"ok":true} in runCommand.
    Action(driver, args);
    return Json::object();
}

// A map keeps one entry per key, so a second entry of the same name would be dropped silently.
// Functions returning void must be entered through done.
const std::map<std::string_view, Json (*)(Driver&, Args)> kCommands = {
    {"aim", done<aim>},         {"table", describeTable},
    {"focus", done<setFocus>},  {"get", get},
    {"key", done<key>},         {"load", done<load>},
    {"log", listLog},           {"network", done<setNetwork>},
    {"object", describeObject}, {"place", done<place>},
    {"press", done<press>},     {"restart", done<restart>},
    {"scenes", listScenes},     {"screenshot", done<screenshot>},
    {"set", done<set>},         {"slide", done<slide>},
    {"sounds", listSounds},     {"touch", done<touch>},
    {"type", done<type>},       {"wait", wait},
    {"wheel", done<wheel>},     {"widgets", listWidgets},
};

}  // namespace

std::string runCommand(Driver& driver, std::string_view line) {
    Json answer;
    try {
        const CommandLine args(line);
        const auto found = kCommands.find(args.command());
        if (found == kCommands.end()) throw std::runtime_error("unknown command " + args.command());
        answer = found->second(driver, args);
        // Needs the answer to be an object, as an array would throw here. For a key without a
        // value, get ends as {"ok":true,"value":null}.
        answer["ok"] = true;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without indentation, and with line breaks in texts escaped, the answer stays on one line.
    // Invalid UTF-8 is replaced, because by default dump would throw, and this call is outside the
    // try.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace snooker
