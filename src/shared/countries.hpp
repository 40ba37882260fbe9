// The countries that a player can choose. They are numbered from 1, and 0 is none.
#pragma once

#include <string_view>

namespace snooker {

inline constexpr int kCountryCount = 241;

struct Country {
    std::string_view code;  ///< ISO 3166, in lower case.
    std::string_view name;
};

constexpr bool isCountry(int number) {
    return number >= 1 && number <= kCountryCount;
}

/// Empty for a number outside the list.
Country country(int number);
/// 0 for an unknown code.
int countryNumber(std::string_view code);

}  // namespace snooker
