// The three profile slots and their names.
#pragma once

#include "shared/game.hpp"
#include "shared/profile.hpp"

#include <string>
#include <vector>

namespace snooker {

/// The name in one slot, which is lost unless it is saved. An empty name marks a free slot.
struct CharacterProfile {
    explicit CharacterProfile(int index) : Index(index) {}

    int Index;  ///< The slot, 0 to 2.
    std::string ProfileName;

    void Reload();
    void Save() const;
};

class ProfileManager : public Component {
public:
    static constexpr int PROFILE_COUNT = kProfileCount;
    /// The one that was created last.
    static inline RunStatic<Ref<ProfileManager>> Instance{nullptr};

    void LoadProfiles();
    void SaveProfiles();
    /// Brings back the stored names; it removes nothing.
    void DeleteProfiles();
    CharacterProfile& GetProfile(int index);

    void onCreate() override;

private:
    std::vector<CharacterProfile> mProfileList;
};

}  // namespace snooker
