#include "frontend/profile_menu.hpp"

#include "engine/platform/input.hpp"
#include "engine/platform/network.hpp"
#include "frontend/flags.hpp"
#include "frontend/profile_manager.hpp"
#include "frontend/stored_defaults.hpp"
#include "online/client/uploads.hpp"
#include "shared/wallet.hpp"

namespace snooker {
namespace {

constexpr float kAdSeconds = 1;

bool hasActiveProfile() {
    return activeProfile() >= 1 && activeProfile() <= kProfileCount;
}

}  // namespace

void ProfileMenuUIController::onEnable() {
    after(kAdSeconds, [this] { ShowAd(); });
    if (!isOn(keys::IsFirstProfile)) {
        mStartInput->text = GetUniqueName();
        ChangeView(View::FirstVisit);
        return;
    }
    if (!hasActiveProfile()) store().zero(keys::CurrentCountry);
    ChangeView(View::Slots);
    NoInternet->setActive(hasActiveProfile() && !isOnline());
}

void ProfileMenuUIController::onStart() {
    input().multiTouch = false;
    store().set(keys::CueTexSelection, 1);
}

void ProfileMenuUIController::ShowAd() {
    if (!isOn(keys::isFromPause)) return;
    Ads->send("ShowInter");
    store().zero(keys::isFromPause);
}

void ProfileMenuUIController::ChangeView(View view) {
    static constexpr std::array kTitles{"New member", "Profiles", "New profile",
                                        "Choose your flag"};
    mCurrentView = view;
    ProfileTitle->text = kTitles.at(static_cast<std::size_t>(view));
    const bool showsStatistics = view == View::Slots && hasActiveProfile();
    StartPanel->setActive(view == View::FirstVisit);
    slotsPanel->setActive(view == View::Slots);
    SelectProfilePanel->setActive(showsStatistics);
    ProfileBackPanel->setActive(showsStatistics);
    noProfilePanel->setActive(view == View::Slots && !showsStatistics);
    CreateProfilePanel->setActive(view == View::NameEntry);
    NameEntryBackPanel->setActive(view == View::NameEntry);
    CountryPanel->setActive(view == View::Country);
    CountryBackPanel->setActive(view == View::Country);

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
    Rank->text = std::to_string(store().get(keys::MyRank));
    Coins->text = std::to_string(Wallet().coins());
    CoinsBar->setValue(static_cast<float>(Wallet().coins()));
    CountryImg->texture = flagOf(store().get(keys::CurrentCountry));
}

void ProfileMenuUIController::select(int slot) {
    store().set(keys::CurrentCountry, store().get(keys::Country[slot]));
    store().set(keys::ProfileName, ProfileManager::Instance->GetProfile(slot).ProfileName);
    store().set(keys::CurrentProfile, slot + 1);
    store().set(keys::ID, store().get(keys::ID[slot + 1]));
    SaveProfile();
    ChangeView(View::Slots);
    leaveTo(scenes::MainMenu);
}

void ProfileMenuUIController::askToDelete(int slot) {
    click();
    _selectedIndex = slot;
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
    store().set(keys::CurrentProfile, profile);
    store().set(keys::ID, store().get(keys::ID[profile]));
    startRoutine(leaderboard::deleteEntry());
    ResetValues();
    store().zero(keys::IsNextClicked[profile], keys::Registered, keys::MatchesWon,
                 keys::MatchesLost, keys::CurrentCountry, keys::CurrentProfile, keys::MyRank);
    DeleteProfile();
    ProfileManager::Instance->GetProfile(_selectedIndex).ProfileName.clear();
    SaveProfile();
    DeletePanel->setActive(false);
    ChangeView(View::Slots);
}

void ProfileMenuUIController::OnBackClick() {
    leaveTo(scenes::MainMenu, SaveProfile);
}

void ProfileMenuUIController::visit(std::string_view scene) {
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
