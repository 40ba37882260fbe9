/*
 * Finds widgets on the screen and works them through touch events, as a finger would. press() and
 * slide() look for a usable widget in the list from widgets(), ask pointOn() where a touch reaches
 * it, and then tap or drag there. Everything ends in post(), which hands over one event and runs a
 * frame, so the order of calls is also the order of frames.
 */
#include "drive/driver.hpp"

#include "engine/ui/slider.hpp"

namespace snooker {
namespace {

using enum TouchEvent::Kind;

std::string asWord(const Handler::Argument& argument) {
    return std::visit(
        []<class T>(const T& held) -> std::string {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return {};
            } else {
                // A float of 2.0 is written as "2", the same as the integer.
                return fmt::format("{}", held);
            }
        },
        argument);
}

/// Arguments are equal if they read the same, so that 2, 2.0 and the text "2" are one.
bool matches(const Handler::Argument& bound, const Handler::Argument& wanted) {
    // An empty wanted argument matches anything. The reverse does not hold: an empty bound one
    // reads as "", and so differs from "2".
    return std::holds_alternative<std::monostate>(wanted) || asWord(bound) == asWord(wanted);
}

Vec2 pointOn(const ShownWidget& shown) {
    if (shown.widget == nullptr) return shown.rect.center();
    if (const auto point = reach(*shown.widget)) return *point;
    throw std::runtime_error(fmt::format("no touch reaches \"{}\"", shown.name));
}

}  // namespace

std::vector<ShownWidget> Driver::widgets() {
    frames(0);
    return shownWidgets();
}

bool Driver::shows(std::string_view text) {
    return std::ranges::any_of(widgets(), [text](const ShownWidget& shown) {
        return shown.text.find(text) != std::string::npos;
    });
}

std::optional<ShownWidget> Driver::findButton(std::string_view handler,
                                              const Handler::Argument& argument) {
    const auto isWanted = [&](const Handler& bound) {
        return bound.name == handler && matches(bound.argument, argument);
    };
    for (ShownWidget& shown : widgets()) {
        if (shown.usable && shown.kind == "button" &&
            std::ranges::any_of(shown.handlers, isWanted)) {
            // The list is a temporary of this loop, so the widget is moved out of it before it
            // goes.
            return std::move(shown);
        }
    }
    return std::nullopt;
}

bool Driver::canPress(std::string_view handler, const Handler::Argument& argument) {
    return findButton(handler, argument).has_value();
}

void Driver::press(std::string_view handler, const Handler::Argument& argument) {
    const std::optional<ShownWidget> button = findButton(handler, argument);
    if (!button) throw std::runtime_error(fmt::format("no usable button is bound to {}", handler));
    tap(pointOn(*button));
}

void Driver::slide(std::string_view name, float value) {
    for (const ShownWidget& shown : widgets()) {
        if (!shown.usable || shown.kind != "slider" || shown.name != name) continue;
        const Vec2 from = pointOn(shown);
        // With a count of 2 this is a touch at the start, a move halfway, a move to the value's
        // point and a release there.
        drag(from, shown.widget->object().get<Slider>().pointOf(value), 2);
        return;
    }
    throw std::runtime_error(fmt::format("there is no usable slider \"{}\"", name));
}

void Driver::post(InputEvent event) {
    input().post(std::move(event));
    frames();
}

void Driver::tap(Vec2 point) {
    post(TouchEvent{Down, point});
    // Holds the touch for one more frame, so a tap takes three frames in all.
    frames();
    post(TouchEvent{Up, point});
}

void Driver::drag(Vec2 from, Vec2 to, int frameCount) {
    post(TouchEvent{Down, from});
    // A count of 10 gives nine moves, at 0.1 to 0.9 of the way. The move after the loop lands
    // exactly on the end, and a count of 1 or less leaves just that one.
    for (int i = 1; i < frameCount; ++i) {
        const float share = static_cast<float>(i) / static_cast<float>(frameCount);
        post(TouchEvent{Move, lerp(from, to, share)});
    }
    post(TouchEvent{Move, to});
    post(TouchEvent{Up, to});
}

}  // namespace snooker
