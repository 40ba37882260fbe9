// What libFuzzer calls in the program that scripts/fuzz.sh links. SNOOKER_TARGET names the target.
#include "fuzz/targets.hpp"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    static const std::string_view wanted = std::getenv("SNOOKER_TARGET");
    for (const snooker::fuzz::Target& target : snooker::fuzz::kTargets) {
        if (target.name == wanted) target.run({data, size});
    }
    return 0;
}
