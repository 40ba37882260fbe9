/*
 * Turns an exception from a component's callback into an error line naming its class and object.
 */
#include "engine/core/guarded.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace engine {

std::string typeName(const Component& component) {
    const char* mangled = typeid(component).name();
    // The demangler's buffer comes from malloc, so free() must release it; on failure it is null
    // and the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    return type ? type.get() : mangled;
}

void reportFailure(const Component& component, const std::exception& error) {
    logError("{} on \"{}\": {}", typeName(component), component.object().name, error.what());
}

}  // namespace engine
