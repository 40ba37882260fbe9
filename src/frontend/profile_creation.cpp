/*
 * Takes a player from an empty slot to a named profile with a flag. On the first visit one press
 * fills slot 0 and starts a trial match; later the way leads from the slots to the name, the flag
 * and finishCreating(). Meanwhile the shared keys already belong to the new profile, and former_
 * holds the old values for going back. The slot's name stays in memory until SaveProfile() writes
 * it.
 */
#include "frontend/profile_menu.hpp"

#include "engine/core/random.hpp"
#include "engine/platform/network.hpp"
#include "engine/ui/utf8.hpp"
#include "engine/ui/widget.hpp"
#include "frontend/flags.hpp"
#include "frontend/match_setup.hpp"
#include "frontend/profile_manager.hpp"
#include "frontend/stored_defaults.hpp"
#include "online/client/uploads.hpp"

namespace snooker {
namespace {

constexpr int kTrialAimAssists = 1000;
constexpr float kChosenFlagScale = 1.1F;
constexpr float kFinishSeconds = 0.1F;

bool holdsName(const InputField& field) {
    return characterCount(field.text) >= ProfileMenuUIController::kShortestName;
}

void storeTrialMatch() {
    storeMatchMode({});
    storeDefaultMatchOptions(kShortRack, false);
    store().set(keys::IsTrialMatch, 1);
    store().zero(keys::CURRENT_DIFFICULTY);
    // Goes to profile 1, the one that OnPlayClick() creates just before this runs.
    store().set(keys::AimAssistValue[1], kTrialAimAssists);
    drawOpponentName();
}

}  // namespace

// Pads the number to six digits, so 42 gives P000042.
std::string ProfileMenuUIController::GetUniqueName() {
    return fmt::format("P{:06}", rng().integer(0, 999'999));
}

void ProfileMenuUIController::onFrame() {
    PlayBtn->interactable = mCurrentView == PROFILE_FIRST_VISIT && holdsName(*mStartInput);
    NameEntryNextBtn->interactable = holdsName(*mProfileInput) && isOn(keys::CurrentCountry);
    flagGrid.update();
}

void ProfileMenuUIController::OnPlayClick() {
    if (!isOn(keys::CurrentCountry)) store().set(keys::CurrentCountry, 1);
    // Slot 0 is profile 1: countries are stored by slot, from 0, while CurrentProfile and the
    // registrations count from 1, with 0 for no profile.
    store().set(keys::Country[0], store().get(keys::CurrentCountry));
    store().set(keys::IsFirstProfile, 1);
    store().set(keys::CurrentProfile, 1);
    store().set(keys::ProfileName, mStartInput->text);
    ProfileManager::Instance->GetProfile(0).ProfileName = mStartInput->text;
    SaveProfile();
    leaveToMatch(storeTrialMatch);
}

void ProfileMenuUIController::SelectedCountry(int index) {
    store().set(keys::CurrentCountry, index);
    CountryList->setActive(false);
    showCountry();
}

void ProfileMenuUIController::showCountry() {
    const int number = store().get(keys::CurrentCountry);
    for (const DropDown* picker : {&startDropDown, &dropDown}) {
        picker->CountryObj->texture = flagOf(number);
        picker->name->text = isCountry(number) ? country(number).name : "Choose a country";
    }
}

// Creates in the first slot without a name, so with slot 0 taken and slot 1 free it starts profile
// 2. With no free slot nothing happens. In the other views it serves as the way back.
void ProfileMenuUIController::ToggleView() {
    if (mCurrentView != PROFILE_SELECT) return OnNameEntryBackClick();
    for (int slot = 0; slot < kProfileCount; ++slot) {
        if (ProfileManager::Instance->GetProfile(slot).ProfileName.empty())
            return beginCreating(slot);
    }
}

void ProfileMenuUIController::beginCreating(int slot) {
    click();
    // Has to be taken before the keys below are overwritten, since abandonCreation() and
    // finishCreating() read the old values from here.
    former_ = {activeProfile(), store().get(keys::ProfileName), store().get(keys::CurrentCountry),
               store().get(keys::Registered)};
    _selectedIndex = slot;
    // Kept where a later run finds it, should this one end before the new profile is done.
    store().set(keys::IsMakingProfile, 1);
    store().set(keys::FormerProfile, former_->profile);
    if (former_->profile > 0) store().set(keys::Registered[former_->profile], former_->registered);
    store().zero(keys::Registered, keys::CurrentCountry);
    store().set(keys::CurrentProfile, slot + 1);
    NoInternet->setActive(false);
    ChangeView(PROFILE_CREATE);
}

void ProfileMenuUIController::abandonCreation() {
    if (!former_) return;
    store().zero(keys::IsMakingProfile);
    store().set(keys::CurrentProfile, former_->profile);
    store().set(keys::ProfileName, former_->name);
    store().set(keys::CurrentCountry, former_->country);
    store().set(keys::Registered, former_->registered);
    former_.reset();
    // Reads the stored names back, which drops a name that was submitted but not saved.
    DeleteProfile();
}

void ProfileMenuUIController::OnProfileSubmit() {
    click();
    const int listed = store().get(keys::CurrentCountry);
    // The country from the list only guides the scrolling below. It is cleared because the
    // profile's flag is chosen in the next view, by FlagSelect().
    store().zero(keys::CurrentCountry);
    if (!holdsName(*mProfileInput)) return;
    ProfileManager::Instance->GetProfile(_selectedIndex).ProfileName = mProfileInput->text;
    store().set(keys::ProfileName, mProfileInput->text);
    ChangeView(PROFILE_COUNTRY);
    markFlag(0);
    if (isCountry(listed)) {
        // Brings the flag of the country that was just picked to the middle.
        const Object& flag = *flagGrid.grid->children().at(static_cast<std::size_t>(listed - 1));
        flagView->setOffset(0);
        flagView->setOffset(flag.position().x - flagView->object().position().x);
    }
}

void ProfileMenuUIController::FlagSelect(int index) {
    click();
    store().set(keys::Country[_selectedIndex], index);
    store().set(keys::CurrentCountry, index);
    markFlag(index);
}

// Flags count from 1 in the order of the grid's children, so 3 marks the third. 0 matches none:
// the flags return to plain size, the mark is hidden and Next is disabled.
void ProfileMenuUIController::markFlag(int index) {
    int number = 0;
    for (Object* flag : flagGrid.grid->children()) {
        const bool isChosen = ++number == index;
        flag->setLocalScale(isChosen ? kChosenFlagScale : 1);
        if (isChosen) flagMark->setParent(flag, Object::Keep::LocalPose);
    }
    flagMark->setActive(isCountry(index));
    NextBtn->interactable = isCountry(index);
}

void ProfileMenuUIController::OnCountryBackClick() {
    click();
    // Only the unsaved name is dropped. former_ is kept, so the creation goes on in the name view.
    DeleteProfile();
    ChangeView(PROFILE_CREATE);
}

void ProfileMenuUIController::OnNameEntryBackClick() {
    click();
    abandonCreation();
    mProfileInput->text.clear();
    ChangeView(PROFILE_SELECT);
}

void ProfileMenuUIController::OnNextClick() {
    // Turns a second press away, so finishCreating() runs once.
    if (!beginLeaving()) return;
    click();
    NextBtn->interactable = false;
    startRoutine(finishCreating());
}

Routine ProfileMenuUIController::finishCreating() {
    co_await seconds(kFinishSeconds);
    if (former_) {
        store().set(keys::Registered, former_->registered);  // So that the former keeps his.
        switchProfileRecords(former_->profile, activeProfile());
    }
    former_.reset();
    store().zero(keys::IsMakingProfile);
    // Whatever a deleted profile of this slot left, the new one has no entry yet.
    store().zero(keys::Registered, keys::Registered[activeProfile()]);
    leaderboard::forgetEntry();
    store().set(keys::IsNextClicked[activeProfile()], 1);
    click();
    // Only now is the slot's name stored, which makes the slot count as taken in later runs.
    SaveProfile();
    if (isOnline() && !isOn(keys::Registered)) co_await leaderboard::TestConnection();
    co_await seconds(kFinishSeconds);
    // leaveTo() would do nothing more than click here, since OnNextClick() has already begun the
    // leaving.
    switchTo(scenes::MainMenu);
}

}  // namespace snooker
