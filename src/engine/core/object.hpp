// A scene object: a named place in the hierarchy that carries components.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene;

class Object final : public Referable, public Transform {
public:
    ~Object() = default;

    std::string name;
    std::string tag;
    int layer = 0;  ///< 0..31, for casts, collisions and cameras.

    [[nodiscard]] Scene& scene() const { return *scene_; }

    /// Its own flag, whatever its parents' are.
    [[nodiscard]] bool isActive() const { return active_; }
    [[nodiscard]] bool isActiveInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    /// Makes a new object under this one.
    Object& addChild(std::string childName, Vec3 childPosition = kZero);
    /// The first object of that name below this one, at any depth, active or not.
    [[nodiscard]] Object* findChild(std::string_view childName) const;

    enum class Keep { WorldPose, LocalPose };
    /// Makes it the last child of `newParent`, or a root.
    void setParent(Object* newParent, Keep keep = Keep::WorldPose);

    /// Adds a component. In a scene builder or a Template it is created when the builder is done;
    /// elsewhere at once.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }

    /// Its first component of that type, or null.
    template <class T>
    [[nodiscard]] T* find() const {
        for (const auto& component : components_) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// Its first component of that type, which must exist.
    template <class T>
    [[nodiscard]] T& get() const {
        T* match = find<T>();
        if (match == nullptr) throw DeadReference();
        return *match;
    }

    /// The first component of that type here or below, active or not, or null.
    template <class T>
    [[nodiscard]] T* findInChildren() const {
        T* match = find<T>();
        for (auto it = children_.begin(); match == nullptr && it != children_.end(); ++it) {
            match = (*it)->findInChildren<T>();
        }
        return match;
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const {
        return components_;
    }
    /// Makes a guarded call on each of its components, unless the object is inactive.
    void notify(const std::function<void(Component&)>& call);

    /// Calls the handler of the message in each component that has one. If none has, or the
    /// object is inactive, that is an error in the log.
    void send(const Message<void>& message) { deliver(message, nullptr); }
    template <class Arg, detail::Passes<Arg> Value>
    void send(const Message<Arg>& message, Value&& argument) {
        deliver(message, detail::addressOf(argument));
    }
    /// Whether one of its components has a handler of the message.
    [[nodiscard]] bool answers(const MessageName& message) const;

    /// Removes it, with all below it, at the end of the frame.
    void destroy();
    void destroyChildren();
    /// Lets this root object live on when a scene is loaded whole.
    void keepAcrossLoads() { keptAcrossLoads_ = true; }

private:
    friend class World;

    Object(std::string objectName, Scene& scene) : name(std::move(objectName)), scene_(&scene) {}

    void attach(std::unique_ptr<Component> component);
    void deliver(const MessageName& message, void* argument);
    void moveToScene(Scene& scene);
    void refreshActivity();
    void collectActivityChanges(std::vector<Component*>& affected);

    Scene* scene_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool keptAcrossLoads_ = false;
    bool doomed_ = false;
};

/// Fills in a new object, as a scene builder does; components make objects from one at run time.
using Template = std::function<void(Object&)>;

/// A new child of `parent`, whose components are created once `fill` has set them up.
Object& instantiate(const Template& fill, Object& parent);

// These see active objects only, oldest first.
Object* findObject(std::string_view name);
Object* findWithTag(std::string_view tag);
std::vector<Ref<Object>> findAllWithTag(std::string_view tag);

}  // namespace engine
