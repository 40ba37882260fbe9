// The rows of the leaderboard's four lists. `uid` is the row's number or rank.
#pragma once

#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "shared/game.hpp"

#include <string>

namespace snooker {

/// A row with a flag. Country 0 shows the first flag, and a number past the last shows none.
class FlaggedRow : public Component {
public:
    Ref<Text> uID;
    Ref<Image> countryID;

protected:
    void showPlace(const std::string& uid, const std::string& country);
};

class SetScore_IND : public FlaggedRow {
public:
    Ref<Text> uName;
    Ref<Text> uScore;

    void userData(const std::string& uid, const std::string& name, const std::string& score,
                  const std::string& country);
    void markAsOwn();
};

class SetScore_NAT : public Component {
public:
    Ref<Text> uID;
    Ref<Text> uName;
    Ref<Text> uScore;
    Ref<Text> uLevel;

    void userData(const std::string& uid, const std::string& name, const std::string& score,
                  const std::string& level);
};

class SetScore_INT : public FlaggedRow {
public:
    Ref<Text> countryName;
    Ref<Text> uPlayers;
    Ref<Text> uPoints;

    void userData(const std::string& uid, const std::string& country, const std::string& players,
                  const std::string& points);
};

class SetScore_BRK : public FlaggedRow {
public:
    Ref<Text> uPlayers;
    Ref<Text> uScore;

    void userData(const std::string& uid, const std::string& country, const std::string& name,
                  const std::string& points);
};

}  // namespace snooker
