// The landing panel: the leaderboard's best player and best country, over the main menu until a
// tap. It stands at every opening of the menu, with the leaderboard as it is then.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "online/client/lists.hpp"
#include "shared/game.hpp"

namespace snooker {

class LoadMain : public Component {
public:
    Ref<Object> MainMenu;
    Ref<Text> FirstRankPlayerName;
    Ref<Text> FirstRankPlayerScore;
    Ref<Image> IndividualCountryImage;
    Ref<Text> TotalPlayerCount;
    Ref<Image> nationalCountryImage;
    Ref<Object> NoInternet;
    Ref<Object> FaceBookbutton;  ///< Has an Animator with the clip "FbButtonAnimated".
    Clip BtnClick;

    void onStart() override;

private:
    void onFrame() override;
    void leave();

    Routine showBestPlayer();
    Routine showBestCountry();
    /// The rows of a request that succeeded. After a failure there are none, and `texts` say so.
    leaderboard::Rows rowsOf(const leaderboard::ListRequest& request, std::string_view key,
                             const std::vector<Ref<Text>>& texts);
};

}  // namespace snooker
