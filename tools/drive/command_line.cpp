/*
 * Splits a line into words and reads them back as JSON values, texts or numbers. The constructor
 * keeps the words as written, quotes included; value() parses one on request, and the typed
 * readers build on it and throw if the kind is wrong.
 */
#include "drive/command_line.hpp"

#include <fmt/core.h>

namespace snooker {
namespace {

constexpr std::string_view kSpaces = " \t\r";

/// The length of the word that `text` starts with; a quoted one runs to its closing quote.
std::size_t wordLength(std::string_view text) {
    // The text must not be empty; the constructor strips leading spaces first. Without a later
    // space the search gives npos, which min turns into the whole length.
    if (text.front() != '"') return std::min(text.find_first_of(kSpaces), text.size());
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '"') return i + 1;
        // Skips the escaped character, so that \" does not end the word: "a\"b" has length 6.
        if (text[i] == '\\') ++i;
    }
    throw std::runtime_error("a quote is not closed");
}

}  // namespace

CommandLine::CommandLine(std::string_view line) {
    for (std::size_t start = 0; (start = line.find_first_not_of(kSpaces)) != line.npos;) {
        line.remove_prefix(start);
        line.remove_prefix(words_.emplace_back(line.substr(0, wordLength(line))).size());
    }
    if (words_.empty()) throw std::runtime_error("the line is empty");
}

const std::string& CommandLine::word(std::size_t index) const {
    if (!has(index)) throw std::runtime_error(command() + " needs more arguments");
    return words_[index + 1];
}

Json CommandLine::value(std::size_t index) const {
    Json parsed = Json::parse(word(index), nullptr, false);
    // What is not valid JSON becomes a JSON string, so red and "red" give the same value.
    return parsed.is_discarded() ? Json(word(index)) : parsed;
}

std::string CommandLine::text(std::size_t index) const {
    const Json parsed = value(index);
    return parsed.is_string() ? parsed.get<std::string>() : word(index);
}

std::string CommandLine::textFrom(std::size_t index) const {
    std::string joined = text(index);
    while (has(++index)) joined += ' ' + text(index);
    return joined;
}

float CommandLine::number(std::size_t index) const {
    const Json parsed = value(index);
    if (!parsed.is_number() || std::abs(parsed.get<double>()) > std::numeric_limits<float>::max()) {
        throw std::runtime_error(fmt::format("{} is not a number", word(index)));
    }
    return parsed.get<float>();
}

int CommandLine::integer(std::size_t index) const {
    const Json parsed = value(index);
    // get<int> changes a value that does not fit, so 3000000000 no longer equals its double and is
    // refused. 2.0 is refused too, being a JSON float.
    if (!parsed.is_number_integer() || parsed.get<double>() != parsed.get<int>()) {
        throw std::runtime_error(fmt::format("{} is not a 32-bit integer", word(index)));
    }
    return parsed.get<int>();
}

Json toJson(float value) {
    return std::strtod(fmt::format("{}", value).c_str(), nullptr);
}

Json toJson(engine::Vec3 v) {
    return {toJson(v.x), toJson(v.y), toJson(v.z)};
}

}  // namespace snooker
