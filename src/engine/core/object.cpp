/*
 * Keeps the object tree, works out which objects are active, and carries calls to their
 * components. The world holds the objects; parents and children know each other by plain pointers.
 * A change of flag or parent ends in refreshActivity, which brings the cached activeInHierarchy_
 * of the whole subtree up to date before it refreshes a component. Messages run from deliver
 * through notify, which guards each call.
 */
#include "engine/core/object.hpp"

#include "engine/core/guarded.hpp"
#include "engine/core/log.hpp"
#include "engine/core/world.hpp"

#include <algorithm>

namespace engine {
namespace {

template <class Predicate>
Object* findActive(Predicate matches) {
    for (const auto& object : world().objects()) {
        if (object->isActiveInHierarchy() && matches(*object)) return object.get();
    }
    return nullptr;
}

}  // namespace

void Object::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshActivity();
}

Object& Object::addChild(std::string childName, Vec3 childPosition) {
    Object& child = world().makeObject(std::move(childName), *scene_);
    child.setParent(this, Keep::LocalPose);
    child.setLocalPosition(childPosition);
    return child;
}

// Goes depth first, so a deeper match can win over a direct child. With children A and X, where A
// has an X of its own, the X under A is returned.
Object* Object::findChild(std::string_view childName) const {
    for (Object* child : children_) {
        if (child->name == childName) return child;
        if (Object* below = child->findChild(childName)) return below;
    }
    return nullptr;
}

void Object::setParent(Object* newParent, Keep keep) {
    // The walk starts at the new parent itself, so an object is also refused as its own parent. It
    // comes before any change, so a refused call leaves the tree as it was.
    for (const Object* above = newParent; above != nullptr; above = above->parent_) {
        if (above == this) throw std::logic_error("an object cannot be put under itself");
    }
    // Read while the old parent is still in place; after the switch these would be worked out from
    // the new one.
    const Vec3 oldPosition = position();
    const Quat oldRotation = rotation();
    const Vec3 oldScale = scale();

    // Taken out before it is added again, so a move to the same parent makes it the last child and
    // leaves no second entry.
    if (parent_ != nullptr) std::erase(parent_->children_, this);
    parent_ = newParent;
    if (parent_ != nullptr) {
        parent_->children_.push_back(this);
        moveToScene(*parent_->scene_);
    }

    invalidatePose();
    if (keep == Keep::WorldPose) setWorldPose(oldPosition, oldRotation, oldScale);
    refreshActivity();
}

void Object::moveToScene(Scene& scene) {
    scene_ = &scene;
    for (Object* child : children_) child->moveToScene(scene);
}

void Object::notify(const std::function<void(Component&)>& call) {
    // By index: a handler may add a component.
    for (std::size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
        // Refers to the component, not to its slot in the list, and so stays valid when a
        // handler's addition makes the list grow.
        Component& component = *components_[i];
        guarded(component, [&] { call(component); });
    }
}

void Object::destroy() {
    doomed_ = true;
    world().anyDoomed_ = true;
}

void Object::destroyChildren() {
    for (Object* child : children()) child->destroy();
}

void Object::attach(std::unique_ptr<Component> component) {
    // The owner is set and the component listed before the world admits it, so from then on it can
    // reach its object and be found there.
    component->object_ = this;
    components_.push_back(std::move(component));
    world().admit(*components_.back());
}

// Messages are compared by address, so another of the same name does not match. The search goes on
// after a match: two rows for one message both run. `answered` is set before the call, so a
// handler that throws still counts as a receiver.
void Object::deliver(const MessageName& message, void* argument) {
    bool answered = false;
    notify([&](Component& component) {
        for (const MessageHandler& handler : component.messages()) {
            if (handler.message != &message) continue;
            answered = true;
            handler.call(component, argument);
        }
    });
    if (!answered) logError("the message \"{}\" to \"{}\" has no receiver", message.name, name);
}

bool Object::answers(const MessageName& message) const {
    return std::ranges::any_of(components_, [&message](const auto& component) {
        return std::ranges::any_of(component->messages(), [&message](const MessageHandler& row) {
            return row.message == &message;
        });
    });
}

void Object::refreshActivity() {
    ++world().structureVersion_;
    std::vector<Component*> affected;
    // All flags of the subtree are settled first; a component refreshed early then sees no parent
    // or child with an outdated state.
    collectActivityChanges(affected);
    std::ranges::sort(affected, {}, &Component::order);
    for (Component* component : affected) {
        if (!component->object().activeInHierarchy_) component->stopRoutines();
        component->refresh();
    }
}

void Object::collectActivityChanges(std::vector<Component*>& affected) {
    const bool active = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    // Children depend on this flag alone, so if it stays the same nothing below can change. When a
    // parent is switched on, a child whose own flag is off stays at false, and its branch is
    // skipped.
    if (activeInHierarchy_ == active) return;
    activeInHierarchy_ = active;
    for (const auto& component : components_) affected.push_back(component.get());
    for (Object* child : children_) child->collectActivityChanges(affected);
}

Object& instantiate(const Template& fill, Object& parent) {
    Object& object = parent.addChild("Instance");
    world().assemble([&] { fill(object); });
    return object;
}

Object* findObject(std::string_view name) {
    return findActive([name](const Object& object) { return object.name == name; });
}

Object* findWithTag(std::string_view tag) {
    return findActive([tag](const Object& object) { return object.tag == tag; });
}

std::vector<Ref<Object>> findAllWithTag(std::string_view tag) {
    std::vector<Ref<Object>> found;
    for (const auto& object : world().objects()) {
        if (object->isActiveInHierarchy() && object->tag == tag) found.emplace_back(*object);
    }
    return found;
}

}  // namespace engine
