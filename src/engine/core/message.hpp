// Messages: calls by method name, addressed to an object and answered by its components.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

namespace detail {

void startRoutineOn(Component& component, Routine routine);

/// How an argument travels: objects and components by address, any text as a string.
template <class T>
auto packArgument(T&& value) {
    if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<T>>) {
        return &value;
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(value);
    } else {
        return std::forward<T>(value);
    }
}

template <class Parameter>
decltype(auto) unpackArgument(const std::any& packed) {
    using Packed = decltype(packArgument(std::declval<std::remove_cvref_t<Parameter>&>()));
    if constexpr (std::is_base_of_v<Referable, std::remove_cvref_t<Parameter>>) {
        return *std::any_cast<Packed>(packed);
    } else {
        return std::any_cast<const Packed&>(packed);
    }
}

}  // namespace detail

/// Calls a method of a component, and starts it if it is a routine.
template <class C, class Method, class... Args>
void callMethod(C& component, Method method, Args&&... args) {
    if constexpr (std::is_same_v<std::invoke_result_t<Method, C&, Args...>, Routine>) {
        detail::startRoutineOn(component, (component.*method)(std::forward<Args>(args)...));
    } else {
        (component.*method)(std::forward<Args>(args)...);
    }
}

/// One row of a component's table: a name and the method, of at most one parameter, that answers.
struct MessageHandler {
    template <class C, class Result>
    MessageHandler(std::string_view messageName, Result (C::*method)())
        : name(messageName), call([method](Component& self, const std::any&) {
              callMethod(static_cast<C&>(self), method);
          }) {}

    template <class C, class Result, class Parameter>
    MessageHandler(std::string_view messageName, Result (C::*method)(Parameter))
        : name(messageName), call([method](Component& self, const std::any& argument) {
              callMethod(static_cast<C&>(self), method,
                         detail::unpackArgument<Parameter>(argument));
          }) {}

    std::string_view name;
    std::function<void(Component&, const std::any&)> call;
};

using MessageTable = std::vector<MessageHandler>;

}  // namespace engine
