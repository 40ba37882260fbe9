/*
 * Puts the strings of a reply into the row's texts unchanged. The three kinds of row with a flag
 * share showPlace, and only the flag and the country's name need the country as a number.
 */
#include "online/leaderboard/score_rows.hpp"

#include "frontend/flags.hpp"
#include "shared/text.hpp"

namespace snooker {

namespace {

constexpr Color kOwnRow{1, 0.9215686F, 0.0156863F};

// Text that is not a whole number counts as 0, and anything below 1 becomes 1, so "0" and "abc"
// both give 1 while "12" stays 12. There is no upper limit here.
int shownCountry(const std::string& country) {
    return std::max(1, wholeNumber(country).value_or(0));
}

}  // namespace

void FlaggedRow::showPlace(const std::string& uid, const std::string& country) {
    uID->text = uid;
    countryID->texture = flagOf(shownCountry(country));
    // Keeps the country as it was sent, so "0" remains "0" although the first flag is shown.
    countryID->object().name = country;
}

void SetScore_IND::userData(const std::string& uid, const std::string& name,
                            const std::string& score, const std::string& country) {
    showPlace(uid, country);
    uName->text = name;
    uScore->text = score;
}

void SetScore_IND::markAsOwn() {
    for (const Ref<Text>& text : {uID, uName, uScore}) text->style.color = kOwnRow;
}

void SetScore_NAT::userData(const std::string& uid, const std::string& name,
                            const std::string& score, const std::string& level) {
    uID->text = uid;
    uName->text = name;
    uScore->text = score;
    uLevel->text = level;
}

void SetScore_INT::userData(const std::string& uid, const std::string& country,
                            const std::string& players, const std::string& points) {
    showPlace(uid, country);
    // The parameter hides the function of the same name, hence the qualifier.
    countryName->text = snooker::country(shownCountry(country)).name;
    uPlayers->text = players;
    uPoints->text = points;
}

void SetScore_BRK::userData(const std::string& uid, const std::string& country,
                            const std::string& name, const std::string& points) {
    showPlace(uid, country);
    uPlayers->text = name;
    uScore->text = points;
}

}  // namespace snooker
