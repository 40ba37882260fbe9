// Where a scene object stands, and its place in the hierarchy.
#pragma once

#include "engine/core/math.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class Object;

/// The spatial half of Object. Names without "local" are in world space. A value that is not
/// finite is refused with an error in the log.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    [[nodiscard]] Object* parent() const { return parent_; }
    [[nodiscard]] const std::vector<Object*>& children() const { return children_; }

    [[nodiscard]] Vec3 localPosition() const { return local_.position; }
    [[nodiscard]] Quat localRotation() const { return local_.rotation; }
    [[nodiscard]] Vec3 localEuler() const { return toEuler(local_.rotation); }
    [[nodiscard]] Vec3 localScale() const { return local_.scale; }
    void setLocalPosition(Vec3 position);
    void setLocalRotation(Quat rotation);
    void setLocalEuler(Vec3 degrees) { setLocalRotation(fromEuler(degrees)); }
    void setLocalScale(Vec3 scale);
    void setLocalScale(float scale) { setLocalScale(Vec3(scale)); }

    [[nodiscard]] Vec3 position() const { return pose().position; }
    [[nodiscard]] Quat rotation() const { return pose().rotation; }
    [[nodiscard]] Vec3 euler() const { return toEuler(rotation()); }
    /// The product of the local scales down to here; a turned child is never sheared.
    [[nodiscard]] Vec3 scale() const { return pose().scale; }
    void setPosition(Vec3 position);
    void setRotation(Quat rotation);
    void setEuler(Vec3 degrees) { setRotation(fromEuler(degrees)); }

    [[nodiscard]] Vec3 right() const { return rotation() * kRight; }
    [[nodiscard]] Vec3 up() const { return rotation() * kUp; }
    [[nodiscard]] Vec3 forward() const { return rotation() * kForward; }

    /// Moves along its own axes.
    void translate(Vec3 offset) { setPosition(position() + rotation() * offset); }
    /// Turns about its own axes.
    void rotate(Vec3 degrees) { setLocalRotation(local_.rotation * fromEuler(degrees)); }
    /// Turns its forward axis to a point, unless it stands on that point.
    void lookAt(Vec3 point, Vec3 upward = kUp);

    [[nodiscard]] Vec3 toWorld(Vec3 localPoint) const;
    [[nodiscard]] Vec3 toLocal(Vec3 worldPoint) const;
    [[nodiscard]] Mat4 matrix() const;

    /// Changes whenever this object or one above it moves, for those who cache what depends on it.
    [[nodiscard]] std::uint32_t poseVersion() const { return poseVersion_; }

protected:
    Transform() = default;
    ~Transform() = default;

    void setWorldPose(Vec3 position, Quat rotation, Vec3 scale);
    void invalidatePose();

    Object* parent_ = nullptr;
    std::vector<Object*> children_;

private:
    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
        Vec3 scale{1, 1, 1};
    };

    const Pose& pose() const {
        if (parent_ == nullptr) return local_;
        if (worldIsStale_) updateWorldPose();
        return world_;
    }
    void updateWorldPose() const;
    bool accepts(bool finite, const char* what) const;

    Pose local_;
    mutable Pose world_;
    mutable bool worldIsStale_ = true;
    std::uint32_t poseVersion_ = 1;
};

}  // namespace engine
