// Named animations of an object's position, rotation, scale and opacity.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// How the way to a keyframe is travelled. Overshoot goes a little past it and comes back.
enum class Ease { Smooth, Linear, In, Out, Overshoot };

struct Keyframe {
    float time = 0;     ///< Seconds.
    Vec3 move = kZero;  ///< From where the object would stand without the animator.
    Vec3 turn = kZero;  ///< Likewise, in Euler degrees; a widget turns about z.
    float scale = 1;
    float opacity = 1;  ///< Of the object's Widget, if it has one.
    Ease ease = Ease::Smooth;
};

/// Keyframes in the order of their time. A clip that does not loop holds its last one.
struct AnimationClip {
    std::vector<Keyframe> keys;
    bool loops = false;
};

/// Plays one clip at a time on its own object, which may be a widget or not. Disabled, it stands
/// still.
class Animator : public Component {
public:
    /// The clip that starts whenever the animator is enabled, if any.
    std::string entryClip;
    /// Goes on at time scale 0.
    bool realTime = false;

    Animator& add(std::string name, AnimationClip clip);

    /// From its start. An unknown name is an error in the log.
    void play(std::string_view name);
    /// Blends into the clip from the present pose, unless that clip is playing already.
    void crossFade(std::string_view name, float duration);
    /// Back to the pose without any clip.
    void stop();
    [[nodiscard]] bool isPlaying() const { return clip_ != nullptr; }
    /// The name of the clip that plays or has played to its end; empty after stop().
    [[nodiscard]] const std::string& state() const { return state_; }

    void onEnable() override;

private:
    void onFrame() override;
    void start(std::string_view name, float fadeSeconds);
    void show();
    void apply(const Keyframe& pose);

    std::map<std::string, AnimationClip, std::less<>> clips_;
    const AnimationClip* clip_ = nullptr;
    std::string state_;
    float time_ = 0;
    float fadeSeconds_ = 0;
    Keyframe fadeFrom_;
    Keyframe pose_;
};

}  // namespace engine
