// Quick play: the six ways to play, and what each costs.
#pragma once

#include "engine/ui/text.hpp"
#include "frontend/match_setup.hpp"
#include "frontend/menu_overlay.hpp"

namespace snooker {

/// Its popup only checks the balance; the table selection takes the fee.
class QuickPlayUIController : public MenuOverlay {
public:
    Ref<Object> Popup;
    Ref<Text> MsgText;
    Ref<Object> OkBtn;
    Ref<Object> ContinueBtn;
    Ref<Object> YesBtn;
    Ref<Object> LengendBonus;

    void OnAgainstAIClick();
    void OnHotseatClick();
    void OnWifiClick();
    void OnTournamentClick();
    void OnProTournamentClick();
    void OnLegendClick();

    void OnYesClick();
    void OnOkClick();
    void OnBackClick() { leaveTo(scenes::MainMenu); }
    void OnCloseClick() { LengendBonus->setActive(false); }

    void onCreate() override;

private:
    enum class Answer { None, Yes, Continue };

    void choose(const MatchMode& mode);
    void offer(std::string_view terms, int fee);
    void offerTournament(std::string_view terms);
    void showPopup(std::string_view message, Answer answer);
};

}  // namespace snooker
