/*
 * Opens the leaderboard screen, switches its tabs and keeps its page and country controls in step.
 * When online, onCreate registers the profile if needed and starts WaitForLoadData, which sends
 * what is missing and then starts the readers of the lists. Uploads go through startUpload and
 * outlive the screen, while the readers run on this component. The tab methods share isStart,
 * which tells whether a tab has been shown yet.
 */
#include "online/leaderboard/leaderboard_screen.hpp"

#include "engine/platform/network.hpp"
#include "frontend/flags.hpp"
#include "online/client/uploads.hpp"
#include "shared/leaderboard_protocol.hpp"
#include "shared/profile.hpp"

namespace snooker {

using leaderboard::kRowsPerPage;

namespace {

/// Between the steps of the opening, so that the lists already show what was just sent.
constexpr float kStepGapSeconds = 1;
constexpr float kNoticeSeconds = 1;

}  // namespace

void ScoreManager::onCreate() {
    profile = activeProfile();
    showCountry(store().get(keys::CurrentCountry));
    const bool online = isOnline();
    LoadingText->setActive(online);
    noInternet->setActive(!online);
    if (!online) return;

    // Registered stays off until the reply arrives, so the flag alone would let a reopened screen
    // register again while the first request is under way.
    if (!isOn(keys::Registered) && !leaderboard::isRegistering()) {
        leaderboard::startUpload(LeaderboardManager::PostScores(
            store().get(keys::ProfileName), store().get(keys::TotalPoints[profile]),
            std::to_string(store().get(keys::CurrentCountry))));
    }
    startRoutine(WaitForLoadData());
    leaderboard::sendPendingDeletions();
    IndiBtn->interactable = true;
}

// The readers are started without being awaited, so a slow reply does not hold up the next one.
// Counted from the start, uploads and playerData begin after 1 second, the individual list after
// 2, the national after 3, and the international list and the breaks after 4.
Routine ScoreManager::WaitForLoadData() {
    co_await seconds(kStepGapSeconds);
    sendMissingUploads();
    startRoutine(playerData());
    co_await seconds(kStepGapSeconds);
    startRoutine(IndividualData());
    co_await seconds(kStepGapSeconds);
    startRoutine(NationalData());
    co_await seconds(kStepGapSeconds);
    startRoutine(InternationalData());
    if (isStart) onIndividual();  // A tab that the player has chosen meanwhile stays.
    startRoutine(BreakData());
}

void ScoreManager::sendMissingUploads() {
    // With 100 points noted as sent and 120 earned, the score is sent; with 120 and 120 it is not.
    // The popup closes after its second whether or not the reply has come.
    if (leaderboard::hasUnsentScore()) {
        leaderboard::startUpload(LeaderboardManager::updateScore());
        ScoreUpdatePopup->setActive(true);
        after(kNoticeSeconds, [this] { ScoreUpdatePopup->setActive(false); });
    }
    if (!isOn(keys::LevelUpdated)) leaderboard::startUpload(LeaderboardManager::updateLevel());
    if (!isOn(keys::BreakUpdated)) leaderboard::startUpload(LeaderboardManager::updateBreak());
}

// The first tab shown skips the click and leaves PagePanel as it is, because this call may come
// from WaitForLoadData and not from a press.
void ScoreManager::onIndividual() {
    if (isStart) return showTab(Individual);
    chooseTab(Individual);
}

void ScoreManager::chooseTab(Tab tab) {
    click();
    showTab(tab);
    PagePanel->setActive(tab == Individual);
}

void ScoreManager::showTab(Tab tab) {
    NoData->setActive(false);
    CountryPanel->setActive(false);
    for (int each = 0; each < TabCount; ++each) {
        // A part listed under two tabs ends in the state that the later list gives it.
        for (const Ref<Object>& part : HideObject[each]) part->setActive(each == tab);
    }
    RankFont->setEnabled(tab == Individual);
    // Without the player's own row, as offline or before registering, the panel would be a bar.
    MyRankPanel->setActive(tab == Individual && !MY_RANK->children().empty());
    isNational = tab == National;
    selectedCountry->object().setActive(isNational);
    // Cleared for every tab, so that WaitForLoadData does not replace a choice the player has
    // already made.
    isStart = false;
}

void ScoreManager::turnPage(Routine reader) {
    click();
    INDIVIDUAL_ROOT->destroyChildren();
    startRoutine(std::move(reader));
    // The page is worked out from curRank, which must hold the new position by now.
    showPageControls();
}

void ScoreManager::showPageControls() {
    // The division drops the remainder: at 20 rows a page, a curRank of 0 to 19 would be page 1,
    // and 40 page 3.
    const int page = curRank / kRowsPerPage + 1;
    const bool hasPrevious = page > 1;
    // While TotalPages is 0, page 1 still offers a next page, but later pages do not. On page 1 of
    // 1 there is neither neighbour, and the page number is left blank too.
    const bool hasNext = page < TotalPages || (page == 1 && TotalPages == 0);
    PrevBtn->setActive(hasPrevious);
    NextBtn->setActive(hasNext);
    PrevPage->text = hasPrevious ? std::to_string(page - 1) : "";
    CurrentPage->text = hasPrevious || hasNext ? std::to_string(page) : "";
    NextPage->text = hasNext ? std::to_string(page + 1) : "";
}

void ScoreManager::onSelectCountryClick() {
    CountryPanel->setActive(true);
    selectedCountry->object().setActive(false);
}

void ScoreManager::SelectedCountry(int index) {
    // Comes before NationalData is started, so that SELECTEDCOUNTRY already holds the new choice.
    showCountry(index);
    CountryPanel->setActive(false);
    selectedCountry->object().setActive(true);
    NATIONAL_ROOT->destroyChildren();
    startRoutine(NationalData());
}

void ScoreManager::showCountry(int number) {
    store().set(keys::SELECTEDCOUNTRY, number);
    // A number that is no country is still stored, but the flag and name shown stay as they were.
    if (!isCountry(number)) return;
    selectedCountry->texture = flagOf(number);
    selectedCountryName->text = country(number).name;
}

// The score shown is the one noted as sent, so it can be lower than TotalPoints until an upload
// succeeds.
void ScoreManager::informationUpdate() {
    userInformation->text = fmt::format("Welcome : {}\nScore : {}\nRank : {}\nCountry : {}",
                                        store().get(keys::NAME), store().get(keys::SCORE[profile]),
                                        store().get(keys::RankText), store().get(keys::COUNTRY));
}

void ScoreManager::dismissAlert() {
    noInternet->setActive(false);
    switchBack();
}

}  // namespace snooker
