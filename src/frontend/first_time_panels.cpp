/*
 * Chooses panels by flags in the store, which are set as soon as they have been found unset.
 */
#include "frontend/first_time_panels.hpp"

#include "shared/keys.hpp"
#include "shared/pages.hpp"

namespace snooker {

void UIManager::onStart() {
    // Read before the flag is set below, since both panels depend on the old value.
    const bool isFirst = !isOn(keys::IsFirstTime);
    if (isFirst) store().set(keys::IsFirstTime, 1);
    MainMenu->setActive(!isFirst);
    ProfileMenu->setActive(isFirst);
}

void FirstLoad::OnShareClick() {
    openPage(pages::Social);
    FbshareMsg->setActive(false);
}

void FirstLoad::onCreate() {
    if (isOn(keys::IsStarShown)) {
        MainMenu->setActive(true);
    } else {
        StarMenu->setActive(true);
        store().set(keys::IsStarShown, 1);
    }
}

}  // namespace snooker
