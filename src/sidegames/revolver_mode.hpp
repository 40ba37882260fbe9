// What the two modes of the revolver game share: the gun, its cylinder, the shot and the charm.
#pragma once

#include "engine/audio/clip.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "sidegames/revolver_choices.hpp"

#include <array>
#include <vector>

namespace snooker {

class FlashLightOnOff;

class RevolverMode : public Component {
public:
    struct SpriteList {
        std::vector<Texture> GunRollerSpriteArray;
    };

    // One entry a gun.
    std::vector<Ref<Object>> gunImage;
    std::vector<Ref<Image>> GunRoolerImage;  ///< The cylinder, seen from the side.
    std::vector<SpriteList> GunRollerSprite;
    std::vector<Texture> DefaultCylinderSprite;

    Ref<Object> RollerObject;  ///< The open cylinder, with a loaded and an empty picture a chamber.
    std::array<Ref<Object>, revolver::kChambers> InsertedActiveBullet;
    std::array<Ref<Object>, revolver::kChambers> InsertedInActiveBullet;

    Ref<Object> FlashObject;
    Ref<Object> FlashBg;
    Ref<FlashLightOnOff> LightOnShoot;

    Ref<Text> BulletCountText;
    Ref<Object> LuckyCharm;
    Ref<Text> LuckyCharmCountText;
    Ref<Object> FreeSpinAndChammsgBox;
    Ref<Text> Alertmsg;
    Ref<Object> GamePause;

    std::vector<Texture> BgSprite;
    Clip shuffleSound;
    Clip FireSound;
    Clip BulletFill;
    Clip ChamberClose;

protected:
    static void play(const Clip& clip);
    static void animate(const Object& object, std::string_view clip);
    /// Greys a consumable's button when none is left.
    static void greyIfSpent(const Object& button, const IntKey& count);

    /// Shows the chosen gun, with its cylinder open.
    void takeGun();
    void openCylinder();
    void closeCylinder();
    void showChambers();

    /// Puts a random chamber under the hammer, and starts the roll.
    void spin();
    /// The roll's step of a frame. True in the frame in which the roll ends.
    bool RoundRooller();

    /// The chamber under the hammer; the cylinder moves on to the next.
    int advanceCylinder();
    void recoil(float degrees);
    /// Fires the bullet of that chamber. After this no pull counts.
    void fire(int chamber);
    /// The flash and its backdrop; `then` runs when the flash is over.
    void showFlash(float backdropSeconds, float flashSeconds, std::function<void()> then);

    void showAlert(std::string_view message);
    /// Takes a charm if there is one, and tells the player either way.
    bool spendLuckyCharm();
    void showLuckyCharms();

    int GunNumber = 1;
    std::array<bool, revolver::kChambers> bullTrue{};
    bool IsBulletInserted = false;  ///< The cylinder is open for loading.
    bool shuffle = false;           ///< The cylinder is rolling.
    bool issound = false;           ///< This roll has been heard.
    bool hasFired = false;

private:
    [[nodiscard]] Image& cylinder() const { return *GunRoolerImage.at(GunNumber - 1); }
    void offerChambers(bool offered);

    int BulClickcount = 0;
    float timeCounter = 0;
    RoutineId hidingCylinder_ = RoutineId::None;
};

}  // namespace snooker
