/*
 * Shows one view of the profile menu at a time and handles choosing, deleting and leaving.
 * ChangeView() sets the panels and fills them from the store and the ProfileManager, so keys and
 * names have to be written before it is called. A choice or a deletion hands over the active
 * profile's records before it changes CurrentProfile. _selectedIndex carries the slot from the
 * question of a deletion to its answer.
 */
#include "frontend/profile_menu.hpp"

#include "engine/platform/input.hpp"
#include "engine/platform/network.hpp"
#include "frontend/flags.hpp"
#include "frontend/profile_manager.hpp"
#include "frontend/stored_defaults.hpp"
#include "online/client/uploads.hpp"
#include "shared/ad_messages.hpp"
#include "shared/wallet.hpp"

namespace snooker {
namespace {

constexpr float kAdSeconds = 1;

// Profiles count from 1 to 3. A deletion zeroes CurrentProfile, and then none is active.
bool hasActiveProfile() {
    return activeProfile() >= 1 && activeProfile() <= kProfileCount;
}

}  // namespace

void ProfileMenuUIController::onEnable() {
    after(kAdSeconds, [this] { ShowAd(); });
    if (!isOn(keys::IsFirstProfile)) {
        mStartInput->text = GetUniqueName();
        ChangeView(PROFILE_FIRST_VISIT);
        return;
    }
    // Otherwise the country of an earlier profile would show in the pickers.
    if (!hasActiveProfile()) store().zero(keys::CurrentCountry);
    ChangeView(PROFILE_SELECT);
    NoInternet->setActive(hasActiveProfile() && !isOnline());
}

void ProfileMenuUIController::onStart() {
    input().multiTouch = false;
    store().set(keys::CueTexSelection, 1);
}

void ProfileMenuUIController::ShowAd() {
    if (!isOn(keys::isFromPause)) return;
    Ads.send(ad_messages::ShowInter);
    // Cleared with the request, so one setting of the key brings one interstitial at most.
    store().zero(keys::isFromPause);
}

void ProfileMenuUIController::ChangeView(PROFILE_VIEW view) {
    // Indexed by the view, so the titles have to keep the order of PROFILE_VIEW.
    static constexpr std::array kTitles{"New profile", "Profiles", "Choose your flag",
                                        "New member"};
    mCurrentView = view;
    ProfileTitle->text = kTitles.at(view);
    const bool showsStatistics = view == PROFILE_SELECT && hasActiveProfile();
    StartPanel->setActive(view == PROFILE_FIRST_VISIT);
    slotsPanel->setActive(view == PROFILE_SELECT);
    SelectProfilePanel->setActive(showsStatistics);
    ProfileBackPanel->setActive(showsStatistics);
    noProfilePanel->setActive(view == PROFILE_SELECT && !showsStatistics);
    CreateProfilePanel->setActive(view == PROFILE_CREATE);
    NameEntryBackPanel->setActive(view == PROFILE_CREATE);
    CountryPanel->setActive(view == PROFILE_COUNTRY);
    CountryBackPanel->setActive(view == PROFILE_COUNTRY);

    reloadProfileLabels();
    showCountry();
    if (showsStatistics) showStatistics();
}

void ProfileMenuUIController::reloadProfileLabels() {
    for (int slot = 0; slot < kProfileCount; ++slot) {
        const auto i = static_cast<std::size_t>(slot);
        const std::string& name = ProfileManager::Instance->GetProfile(slot).ProfileName;
        SelectProfileButtonLabels[i]->text = name;
        slotFlags[i]->texture = flagOf(store().get(keys::Country[slot]));
        activeMarks[i]->setActive(slot + 1 == activeProfile());
        EmptyButtons[i]->setActive(name.empty());
        ProfileButtons[i]->setActive(!name.empty());
        DeleteButtons[i]->setActive(!name.empty());
    }
}

void ProfileMenuUIController::showStatistics() {
    PlayerName->text = store().get(keys::ProfileName);
    MatchesWon->text = std::to_string(store().get(keys::MatchesWon));
    MatchesLost->text = std::to_string(store().get(keys::MatchesLost));
    const int rank = store().get(keys::MyRank);
    // 0 stands for an unknown rank, as after a change of profile, and shows as a dash.
    Rank->text = rank > 0 ? std::to_string(rank) : "–";
    Coins->text = std::to_string(Wallet().coins());
    CoinsBar->setValue(static_cast<float>(Wallet().coins()));
    CountryImg->texture = flagOf(store().get(keys::CurrentCountry));
}

void ProfileMenuUIController::select(int slot) {
    // The slot's own country, name and ID are copied into the shared keys, which describe the
    // active profile.
    store().set(keys::CurrentCountry, store().get(keys::Country[slot]));
    store().set(keys::ProfileName, ProfileManager::Instance->GetProfile(slot).ProfileName);
    // The profiles share these, so what they say of another one does not hold for this one. Its
    // rank comes back at the next reading of the leaderboard.
    if (slot + 1 != activeProfile()) {
        store().zero(keys::MyRank);
        // Needs the old number, so it has to come before CurrentProfile changes: going from slot 0
        // to slot 2 it gets 1 and 3.
        switchProfileRecords(activeProfile(), slot + 1);
    }
    store().set(keys::CurrentProfile, slot + 1);
    store().set(keys::ID, store().get(keys::ID[slot + 1]));
    SaveProfile();
    // Shows the new choice during the wait of leaveTo().
    ChangeView(PROFILE_SELECT);
    leaveTo(scenes::MainMenu);
}

void ProfileMenuUIController::askToDelete(int slot) {
    click();
    _selectedIndex = slot;
    deleteQuestion->text =
        fmt::format("Delete {}?", ProfileManager::Instance->GetProfile(slot).ProfileName);
    NoInternet->setActive(false);
    DeletePanel->setActive(true);
}

void ProfileMenuUIController::OnNoClick() {
    click();
    DeletePanel->setActive(false);
}

void ProfileMenuUIController::OnYesClick() {
    click();
    const int profile = _selectedIndex + 1;
    // Whichever profile was playing keeps its counts, to have them back when it is chosen again.
    switchProfileRecords(activeProfile(), profile);
    // Makes the profile to delete the active one, because ResetValues() works on activeProfile().
    store().set(keys::CurrentProfile, profile);
    store().set(keys::ID, store().get(keys::ID[profile]));
    leaderboard::startUpload(leaderboard::DeleteScore());
    ResetValues();
    // Comes after ResetValues(), which still needs the profile's number. From here on no profile
    // is active, even if another one was before the deletion.
    store().zero(keys::IsNextClicked[profile], keys::Registered, keys::MatchesWon,
                 keys::MatchesLost, keys::CurrentCountry, keys::CurrentProfile, keys::MyRank);
    // Reloads before the name is cleared. The other way round, the stored name would come back and
    // be saved again.
    DeleteProfile();
    ProfileManager::Instance->GetProfile(_selectedIndex).ProfileName.clear();
    SaveProfile();
    DeletePanel->setActive(false);
    ChangeView(PROFILE_SELECT);
}

void ProfileMenuUIController::OnBackClick() {
    // The names are saved after the wait, just before the main menu replaces this one.
    leaveTo(scenes::MainMenu, SaveProfile);
}

void ProfileMenuUIController::visit(std::string_view scene) {
    // Read and cleared by switchBack(), which then returns to this menu instead of the main menu.
    store().set(keys::isFromProfile, 1);
    leaveTo(scene);
}

void ProfileMenuUIController::SaveProfile() {
    ProfileManager::Instance->SaveProfiles();
}
void ProfileMenuUIController::DeleteProfile() {
    ProfileManager::Instance->DeleteProfiles();
}
void ProfileMenuUIController::ResetValues() {
    resetProfile(activeProfile());
}

}  // namespace snooker
