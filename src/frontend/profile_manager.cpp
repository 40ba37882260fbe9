/*
 * Holds the slots' names in memory and moves them to and from the store on request. Edits made
 * through GetProfile() last only if SaveProfiles() follows, and DeleteProfiles() undoes them.
 */
#include "frontend/profile_manager.hpp"

namespace snooker {

void CharacterProfile::Reload() {
    ProfileName = store().get(keys::ProfileName[Index]);
}
void CharacterProfile::Save() const {
    store().set(keys::ProfileName[Index], ProfileName);
}

void ProfileManager::LoadProfiles() {
    // References that GetProfile() gave out before end here.
    mProfileList.clear();
    for (int index = 0; index < PROFILE_COUNT; ++index) mProfileList.emplace_back(index).Reload();
}

void ProfileManager::SaveProfiles() {
    for (const CharacterProfile& profile : mProfileList) profile.Save();
}

void ProfileManager::DeleteProfiles() {
    for (CharacterProfile& profile : mProfileList) profile.Reload();
}

CharacterProfile& ProfileManager::GetProfile(int index) {
    if (mProfileList.empty()) LoadProfiles();
    // Throws for an index outside 0 to 2.
    return mProfileList.at(static_cast<std::size_t>(index));
}

void ProfileManager::onCreate() {
    Instance = this;
    LoadProfiles();
}

}  // namespace snooker
