// Rows of a pure rule's arguments, each with the answer that the rule must give.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <tuple>

namespace snooker::test {

template <class Out, class... In>
struct Row {
    std::tuple<In...> in;
    Out out;
};

/// Checks `rule` against each row, and names the row that fails.
template <class Rule, class Out, class... In, std::size_t N>
void expectRows(Rule rule, const Row<Out, In...> (&rows)[N]) {
    for (std::size_t i = 0; i < N; ++i) {
        EXPECT_EQ(std::apply(rule, rows[i].in), rows[i].out) << "row " << i;
    }
}

}  // namespace snooker::test
