// The border between the engine and a component's code.
#pragma once

#include <exception>
#include <string>

namespace engine {

class Component;

void reportFailure(const Component& component, const std::exception& error);
/// Its class's name, for the log.
std::string typeName(const Component& component);

/// Runs a callback of `component`. What it throws is logged and goes no further.
template <class Call>
void guarded(const Component& component, Call&& call) {
    try {
        call();
    } catch (const std::exception& error) {
        reportFailure(component, error);
    }
}

}  // namespace engine
