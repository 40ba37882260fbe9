// The leaderboard overlay: four lists on four tabs. As it opens, it also sends whatever earlier
// screens could not, in uploads that outlive it.
#pragma once

#include "engine/ui/control.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_view.hpp"
#include "engine/ui/text.hpp"
#include "frontend/menu_overlay.hpp"
#include "online/client/lists.hpp"

#include <array>
#include <vector>

namespace snooker {

class ScoreManager : public MenuOverlay {
public:
    enum Tab { Individual, National, International, Breaks, TabCount };

    /// What shows only on each tab.
    std::array<std::vector<Ref<Object>>, TabCount> HideObject;
    Ref<Button> IndiBtn, NationalBtn, InterBtn, BreakBtn;

    // The lists: what makes a row, what holds the rows, and what scrolls them.
    Template IND_User, NAT_User, INT_User, BRK_User;
    Ref<Object> MY_RANK, INDIVIDUAL_ROOT, NATIONAL_ROOT, INTERNATIONAL_ROOT, BREAK_ROOT;
    Ref<ScrollView> scrollRect_Ind, scrollRect_Nat, scrollRect_Int, scrollRect_Brk;

    Ref<Object> MyRankPanel;
    Ref<Text> RankFont;
    Ref<Object> PagePanel, PrevBtn, NextBtn;
    Ref<Text> CurrentPage, PrevPage, NextPage;

    Ref<Object> CountryPanel;
    Ref<Image> selectedCountry;
    Ref<Text> selectedCountryName;
    Ref<Object> NoData;
    Ref<Object> noBreaks;  ///< In the best breaks' place while the board holds none.

    Ref<Object> noInternet, noInternetNat, noInternetInt;
    Ref<Object> LoadingText;
    Ref<Object> ScoreUpdatePopup;
    Ref<Text> userInformation;

    void onIndividual();
    void onNational() { chooseTab(National); }
    void onInternational() { chooseTab(International); }
    void onBreak() { chooseTab(Breaks); }

    void OnNextClick() { turnPage(NextData()); }
    void OnPrevClick() { turnPage(PreviousData()); }
    void onSelectCountryClick();
    void SelectedCountry(int index);
    void informationUpdate();

    void onBackClick() { leaveBack(); }
    void dismissAlert();

    void onCreate() override;

private:
    Routine WaitForLoadData();
    void sendMissingUploads();

    void chooseTab(Tab tab);
    void showTab(Tab tab);
    void showCountry(int number);
    void turnPage(Routine reader);
    void showPageControls();

    // The readers, in leaderboard_screen_lists.cpp.
    Routine playerData();
    Routine IndividualData();
    Routine NextData();
    Routine PreviousData();
    Routine readPageAfter(int places);
    Routine NationalData();
    Routine InternationalData();
    Routine BreakData();
    Routine rankingData();

    /// False, with the failure shown, if the request has failed.
    bool acceptOpeningReply(const leaderboard::ListRequest& request);
    void showOwnRank(int rank, int playerCount);
    void showPage(const leaderboard::Rows& rows);
    void addPlayerRow(Object& list, const leaderboard::Row& row, const std::string& place);

    int profile = 0;
    bool isNational = false;
    bool isStart = true;  ///< No tab has been chosen yet.
    int curRank = 0;      ///< The places before the page that is shown.
    int TotalPages = 0;   ///< 0 while unknown.
};

}  // namespace snooker
