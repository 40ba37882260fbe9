// Messages: calls by method name, addressed to an object and answered by its components. Each is
// declared once, with the type of its argument, in the catalogue of the part of the game that
// answers it; senders and the tables of receivers name only those declarations.
#pragma once

#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Component;

/// A message is known by its declaration; the log and the driver know it by its name.
struct MessageName {
    constexpr explicit MessageName(std::string_view messageName) : name(messageName) {}
    /// A copy would be another message of the same name.
    MessageName(const MessageName&) = delete;
    MessageName& operator=(const MessageName&) = delete;

    std::string_view name;
};

/// A message with one argument of type `Arg`, or none:
///     inline constexpr Message<int> lookAtCloseBall{"lookAtCloseBall"};
template <class Arg = void>
struct Message : MessageName {
    static_assert(std::is_same_v<Arg, std::remove_cvref_t<Arg>>, "an argument is a plain type");
    constexpr explicit Message(std::string_view messageName) : MessageName(messageName) {}
};

namespace detail {

void startRoutineOn(Component& component, Routine routine);

template <class Arg>
constexpr bool kByAddress = std::is_base_of_v<Referable, Arg>;

/// What a sender may pass for an argument of type `Arg`: that type itself, and for an object or a
/// component one that the receiver may change.
template <class Value, class Arg>
concept Passes = std::same_as<std::remove_cvref_t<Value>, Arg> &&
    (!kByAddress<Arg> ||
     (std::is_lvalue_reference_v<Value> && !std::is_const_v<std::remove_reference_t<Value>>));

template <class Value>
void* addressOf(Value& argument) {
    return const_cast<void*>(static_cast<const void*>(&argument));
}

template <class Arg>
decltype(auto) argumentAt(void* address) {
    if constexpr (kByAddress<Arg>) {
        return *static_cast<Arg*>(address);
    } else {
        return *static_cast<const Arg*>(address);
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

/// One row of a component's table: a message and the method that answers it, whose parameter is
/// the message's argument.
struct MessageHandler {
    template <class C, class Result>
    MessageHandler(const Message<void>& answered, Result (C::*method)())
        : message(&answered),
          call([method](Component& self, void*) { callMethod(static_cast<C&>(self), method); }) {}

    template <class Arg, class C, class Result, class Parameter>
    MessageHandler(const Message<Arg>& answered, Result (C::*method)(Parameter))
        : message(&answered), call([method](Component& self, void* argument) {
              callMethod(static_cast<C&>(self), method, detail::argumentAt<Arg>(argument));
          }) {
        static_assert(std::is_same_v<std::remove_cvref_t<Parameter>, Arg>,
                      "the method takes another argument than its message carries");
    }

    const MessageName* message;
    std::function<void(Component&, void*)> call;
};

using MessageTable = std::vector<MessageHandler>;

}  // namespace engine
