/*
 * Looks through a scene's components for messages that would reach an object where nothing answers
 * them. Target fields enter themselves in their sender as they are constructed, and the check
 * later asks each for its receivers and messages. World::build logs the lines it gets back.
 */
#include "engine/core/target.hpp"

#include "engine/core/guarded.hpp"
#include "engine/core/world.hpp"

#include <fmt/format.h>

namespace engine {

void detail::messageNotCarried() {}

detail::Addressed::Addressed(Component& sender, List list) : list_(list) {
    // The sender keeps this bare address, so the field must not move while the component can be
    // walked.
    sender.targets_.push_back(this);
}

std::vector<std::string> unansweredMessages(const Scene& scene) {
    std::vector<std::string> unanswered;
    std::vector<detail::Address> addresses;
    for (const auto& object : world().objects()) {
        if (&object->scene() != &scene) continue;
        for (const auto& component : object->components()) {
            addresses.clear();
            for (const detail::Addressed* target : component->targets_) {
                target->addresses(addresses);
            }
            for (const auto& [receiver, messages] : addresses) {
                for (const MessageName* message : messages) {
                    // A target that is set but refers to no object is passed over here; sending
                    // through it throws DeadReference.
                    if (receiver == nullptr || receiver->answers(*message)) continue;
                    unanswered.push_back(fmt::format(
                        "{} on \"{}\" sends \"{}\" to \"{}\", where nothing answers it",
                        typeName(*component), object->name, message->name, receiver->name));
                }
            }
        }
    }
    return unanswered;
}

}  // namespace engine
