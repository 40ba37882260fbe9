// Long tests run a short stretch unless the environment asks for more.
#pragma once

#include <cstdlib>

namespace snooker::test {

inline int soakSize(const char* variable, int usually) {
    const char* wanted = std::getenv(variable);
    return wanted != nullptr ? std::atoi(wanted) : usually;
}

}  // namespace snooker::test
