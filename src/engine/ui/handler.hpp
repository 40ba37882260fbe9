// Bindings from a control to the methods of components.
#pragma once

#include "engine/core/component.hpp"

#include <functional>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

/// `HANDLER(shop, OnBuyClick)` or `HANDLER(shop, OnItemClick, 3)`. The method may be a routine.
#define HANDLER(component, Method, ...) \
    ::engine::bindMethod(               \
        #Method, component,             \
        &std::remove_cvref_t<decltype(component)>::Method __VA_OPT__(, ) __VA_ARGS__)

namespace engine {

/// One call on a component, with a name and an argument by which tools can find it.
struct Handler {
    using Argument = std::variant<std::monostate, bool, int, float, std::string>;

    std::string name;
    Ref<Component> target;
    std::function<void()> call;  ///< Made only while the target lives.
    Argument argument = {};
};

/// What a control does: its handlers, called in order.
class Handlers {
public:
    Handlers() = default;
    Handlers(Handler only) : list_{std::move(only)} {}
    Handlers(std::initializer_list<Handler> several) : list_(several) {}

    void add(Handler handler) { list_.push_back(std::move(handler)); }
    [[nodiscard]] const std::vector<Handler>& list() const { return list_; }
    /// A handler that fails is logged, and the others still run.
    void operator()() const;

private:
    std::vector<Handler> list_;
};

template <class C, class Method>
Handler bindMethod(std::string name, C& component, Method method) {
    return {std::move(name), component, [&component, method] { callMethod(component, method); }};
}

template <class C, class Method, class T>
Handler bindMethod(std::string name, C& component, Method method, T argument) {
    using Shown = std::conditional_t<std::is_enum_v<T>, int, T>;
    return {std::move(name), component,
            [&component, method, argument] { callMethod(component, method, argument); },
            static_cast<Shown>(argument)};
}

}  // namespace engine
