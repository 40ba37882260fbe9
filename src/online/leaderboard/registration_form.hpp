// The old way to register with the leaderboard: a form in the immediate-mode GUI.
#pragma once

#include "shared/game.hpp"

#include <string>

namespace snooker {

class Registration : public Component {
public:
    static inline RunStatic<std::string> txtName;
    std::string txtCountry;  ///< Sent as it is typed.
    std::string log = "User registration";
    int randomScore = 0;

    Routine PostScores(std::string name, int score, std::string country);
    /// An id made from the typed name, which the requests name from now on. The profile keeps its
    /// own, which comes back when the profile is chosen again.
    static std::string GetUniqueID();

    void onStart() override;

private:
    void onGui() override;
    void submit();
    Routine waitForLoading();
};

}  // namespace snooker
