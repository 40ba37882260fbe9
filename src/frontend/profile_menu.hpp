// The profile menu: the first visit with its trial match, the three profiles, and their statistics.
#pragma once

#include "engine/ui/input_field.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/slider.hpp"
#include "frontend/menu_overlay.hpp"
#include "frontend/scroll_hints.hpp"
#include "shared/ad_messages.hpp"

#include <optional>
#include <vector>

namespace snooker {

/// Needs a ProfileManager. Its source is split: profile_menu.cpp has the views, choosing and
/// deleting, and profile_creation.cpp the first visit and new profiles.
class ProfileMenuUIController : public MenuOverlay {
public:
    static constexpr int kShortestName = 3;  ///< Characters.
    static constexpr int kLongestName = 16;

    /// The button that opens the list of countries, and shows the one that was picked.
    struct DropDown {
        Ref<Image> CountryObj;
        Ref<Text> name;
    };

    // The panels of the views, each with its title and its Back button.
    Ref<Object> StartPanel;
    Ref<Object> slotsPanel;
    Ref<Object> SelectProfilePanel;  ///< The statistics, beside the slots.
    Ref<Object> noProfilePanel;      ///< In their place while no profile is active.
    Ref<Object> CreateProfilePanel;
    Ref<Object> CountryPanel;
    Ref<Object> ProfileBackPanel;
    Ref<Object> NameEntryBackPanel;
    Ref<Object> CountryBackPanel;
    Ref<Text> ProfileTitle;
    Ref<Object> DeletePanel;
    Ref<Text> deleteQuestion;  ///< The title of `DeletePanel`, which names the profile.
    Ref<Object> CountryList;
    Ref<Object> NoInternet;

    // One entry for each slot.
    std::vector<Ref<Text>> SelectProfileButtonLabels;
    std::vector<Ref<Image>> slotFlags;
    std::vector<Ref<Object>> activeMarks;
    std::vector<Ref<Object>> EmptyButtons;
    std::vector<Ref<Object>> ProfileButtons;
    std::vector<Ref<Object>> DeleteButtons;

    Ref<InputField> mStartInput;
    Ref<InputField> mProfileInput;
    DropDown startDropDown;
    DropDown dropDown;
    Ref<Button> PlayBtn;
    Ref<Button> NameEntryNextBtn;
    Ref<Button> NextBtn;
    ScrollHints flagGrid;  ///< Its children are the flags, in the order of the countries.
    Ref<ScrollView> flagView;
    Ref<Object> flagMark;  ///< Moves onto the chosen flag.

    Ref<Text> PlayerName;
    Ref<Text> MatchesWon;
    Ref<Text> MatchesLost;
    Ref<Text> Rank;
    Ref<Text> Coins;
    Ref<Slider> CoinsBar;
    Ref<Image> CountryImg;

    Target<Object, ad_messages::ShowInter> Ads{this};

    /// "P" and six digits.
    static std::string GetUniqueName();

    /// Ends the first visit and starts the trial match.
    void OnPlayClick();
    void onSelectCountryClick() { CountryList->setActive(true); }
    void OnCountryListCloseClick() { CountryList->setActive(false); }
    void SelectedCountry(int index);

    void OnCreateProfile1Click() { beginCreating(0); }
    void OnCreateProfile2Click() { beginCreating(1); }
    void OnCreateProfile3Click() { beginCreating(2); }
    void OnProfileSubmit();
    void FlagSelect(int index);
    void OnNextClick();
    void OnCountryBackClick();
    void OnNameEntryBackClick();
    /// From the slots to a new profile in the first free one, or back.
    void ToggleView();

    void OnSelectProfile1Click() { select(0); }
    void OnSelectProfile2Click() { select(1); }
    void OnSelectProfile3Click() { select(2); }
    void OnDeleteProfile1Click() { askToDelete(0); }
    void OnDeleteProfile2Click() { askToDelete(1); }
    void OnDeleteProfile3Click() { askToDelete(2); }
    void OnYesClick();
    void OnNoClick();

    void OnBackClick();
    void OnLeaderboardClick() { visit(scenes::LeaderBoard); }
    void OnMissionClick() { visit(scenes::MissionsMenu); }
    void InternetClick() { NoInternet->setActive(false); }

    void reloadProfileLabels();
    static void SaveProfile();
    static void DeleteProfile();
    /// Resets the active profile's coins, items and progress.
    static void ResetValues();

    void onEnable() override;
    void onStart() override;
    void onQuit() override { abandonCreation(); }

private:
    enum PROFILE_VIEW {
        PROFILE_CREATE,  ///< A new profile's name.
        PROFILE_SELECT,  ///< The slots.
        PROFILE_COUNTRY,
        PROFILE_FIRST_VISIT,
    };

    /// The keys that say who is playing, as they stood before a new profile was begun.
    struct Identity {
        int profile;
        std::string name;
        int country;
        int registered;
    };

    void onFrame() override;
    void ChangeView(PROFILE_VIEW view);
    void showStatistics();
    void showCountry();
    void markFlag(int index);
    void ShowAd();
    void visit(std::string_view scene);

    void select(int slot);
    void askToDelete(int slot);
    void beginCreating(int slot);
    void abandonCreation();
    Routine finishCreating();

    PROFILE_VIEW mCurrentView = PROFILE_SELECT;
    int _selectedIndex = 0;  ///< The slot that is being filled or emptied.
    std::optional<Identity> former_;
};

}  // namespace snooker
