#include "engine/core/guarded.hpp"

#include "engine/core/log.hpp"
#include "engine/core/object.hpp"

#include <cxxabi.h>
#include <cstdlib>
#include <typeinfo>

namespace engine {

void reportFailure(const Component& component, const std::exception& error) {
    const char* mangled = typeid(component).name();
    const std::unique_ptr<char, decltype(&std::free)> type(
        abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr), &std::free);
    logError("{} on \"{}\": {}", type ? type.get() : mangled, component.object().name,
             error.what());
}

}  // namespace engine
