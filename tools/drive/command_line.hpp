// One line of the driver's input, split into a command and its arguments.
#pragma once

#include "engine/core/math.hpp"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace snooker {

using Json = nlohmann::json;

/// Each argument is a JSON value or a bare word. Asking for one that is missing, or of another
/// kind, throws std::runtime_error.
class CommandLine {
public:
    explicit CommandLine(std::string_view line);

    [[nodiscard]] const std::string& command() const { return words_.at(0); }
    [[nodiscard]] bool has(std::size_t index) const { return index + 1 < words_.size(); }

    [[nodiscard]] Json value(std::size_t index) const;
    /// A JSON string's text, or the word as it was written.
    [[nodiscard]] std::string text(std::size_t index) const;
    /// The arguments from `index` on as one text, so that a name with spaces needs no quotes.
    [[nodiscard]] std::string textFrom(std::size_t index) const;
    [[nodiscard]] float number(std::size_t index) const;
    [[nodiscard]] int integer(std::size_t index) const;

private:
    [[nodiscard]] const std::string& word(std::size_t index) const;

    std::vector<std::string> words_;
};

/// With the fewest digits that give the float again: 0.3, and not 0.30000001192092896.
Json toJson(float value);
Json toJson(engine::Vec3 v);

}  // namespace snooker
