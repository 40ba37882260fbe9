// A component: one behaviour of a scene object, called by the engine.
#pragma once

#include "engine/core/message.hpp"
#include "engine/core/ref.hpp"
#include "engine/core/routine.hpp"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Collider;
class Object;
class Scene;
struct Contact;

namespace detail {
class Addressed;
}  // namespace detail

/// Components are called in the order in which they were added to the world. Override what you
/// need. An exception that leaves a callback is logged and ends only that callback.
class Component : public Referable {
public:
    virtual ~Component() = default;

    [[nodiscard]] Object& object() const { return *object_; }

    /// Its own switch. A disabled component misses its start, frames, steps and GUI, but still
    /// hears messages, contacts and triggers, and its routines go on.
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    /// Enabled, on an object that is active in the hierarchy.
    [[nodiscard]] bool isRunning() const { return running_; }
    /// Its place in the order of calls.
    [[nodiscard]] std::uint64_t order() const { return order_; }

    /// Removes it from its object at the end of the frame.
    void destroy();

    /// Runs a routine at once up to its first wait. It ends with this component, or when the
    /// object is deactivated; on an inactive object it does not start.
    RoutineId startRoutine(Routine routine);
    /// Runs `action` after `delay` game seconds, as a routine of this component.
    RoutineId after(float delay, std::function<void()> action);
    void stopRoutine(RoutineId id);
    void stopRoutines();

    /// The messages it answers:
    ///     static const MessageTable table{{table_messages::CalmDown, &Ball::CalmDown}};
    ///     return table;
    [[nodiscard]] virtual const MessageTable& messages() const;

    /// Once, when its object first becomes active: after the scene's builder has set its fields.
    virtual void onCreate() {}
    virtual void onEnable() {}
    /// Once, before its first step or frame.
    virtual void onStart() {}
    virtual void onDisable() {}
    /// Only if it was created. The objects that go with it are still alive.
    virtual void onDestroy() {}

    /// The window lost (true) or regained (false) the player's attention.
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    /// Its object began to touch a solid collider. Velocities are those after the impact.
    virtual void onContact(const Contact& /*contact*/) {}
    /// Its object and another overlap, and one of the two is a trigger. Both objects hear.
    virtual void onTriggerEnter(Collider& /*other*/) {}
    virtual void onTriggerStay(Collider& /*other*/) {}
    virtual void onTriggerExit(Collider& /*other*/) {}

protected:
    Component() = default;

private:
    friend class Object;
    friend class World;
    friend class detail::Addressed;
    friend std::vector<std::string> unansweredMessages(const Scene& scene);

    /// The callbacks that recur. One that is not overridden takes the component off its list.
    enum Phase : std::uint8_t { Step, Frame, LateFrame, Gui, PhaseCount };

    /// Before each physics step.
    virtual void onStep() { leave(Step); }
    virtual void onFrame() { leave(Frame); }
    /// After every component's frame and the routines that were due.
    virtual void onLateFrame() { leave(LateFrame); }
    /// The immediate-mode GUI pass, once a frame.
    virtual void onGui() { leave(Gui); }

    void leave(Phase phase) { phases_ &= ~(1U << phase); }
    [[nodiscard]] bool takesPartIn(Phase phase) const { return (phases_ & (1U << phase)) != 0; }
    /// Makes the create, enable and disable calls that its object's state asks for.
    void refresh();
    /// Makes its last calls.
    void retire();

    Object* object_ = nullptr;
    /// The fields that it sends messages through.
    std::vector<const detail::Addressed*> targets_;
    std::uint64_t order_ = 0;
    unsigned phases_ = ~0U;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool doomed_ = false;
    bool retired_ = false;
};

}  // namespace engine
