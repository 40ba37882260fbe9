// The references that a component sends messages through. Each names in its type the messages
// that it carries, so that sending another does not compile, and so that once a scene's builder has
// run the scene can see that each target answers what is sent to it.
#pragma once

#include "engine/core/object.hpp"

#include <array>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Scene;

namespace detail {

/// Called only where a message is not carried, so that the constant evaluation fails there.
void messageNotCarried();

/// Whether `carried` is a message with an argument of type `Arg` and that name. Names are compared,
/// not addresses, since a build with the address sanitizer cannot compare those as it compiles.
template <class Arg, const auto& carried>
consteval bool isCarried(std::string_view name) {
    return std::derived_from<std::remove_cvref_t<decltype(carried)>, Message<Arg>> &&
           carried.name == name;
}

/// A message that is one of `Carried`, with an argument of type `Arg`, checked as it is written.
template <class Arg, const auto&... Carried>
struct CarriedMessage {
    template <class Declared>
    requires std::derived_from<Declared, Message<Arg>>
    consteval CarriedMessage(const Declared& declared)  // NOLINT(google-explicit-constructor)
        : message(declared) {
        if (!(isCarried<Arg, Carried>(declared.name) || ...)) messageNotCarried();
    }

    const Message<Arg>& message;
};

/// A target as the scene's check sees it: the object, if it is known yet, and what it is sent.
struct Address {
    const Object* object;
    std::span<const MessageName* const> messages;
};

/// A field of a sender that the scene's check walks.
class Addressed {
public:
    void addresses(std::vector<Address>& into) const { list_(*this, into); }

protected:
    using List = void (*)(const Addressed& self, std::vector<Address>& into);

    Addressed(Component& sender, List list);
    /// A copy is no field of the sender, and is not walked.
    Addressed(const Addressed& other) : list_(other.list_) {}
    Addressed& operator=(const Addressed& /*other*/) { return *this; }
    ~Addressed() = default;

private:
    List list_;
};

template <class T>
Object* objectOf(const Ref<T>& target) {
    if constexpr (std::is_same_v<T, Object>) {
        return target.get();
    } else {
        return target ? &target->object() : nullptr;
    }
}

}  // namespace detail

/// A reference whose target's object may be sent the messages `Carried`.
template <class T, const auto&... Carried>
class Carrier : public Ref<T> {
public:
    using Ref<T>::Ref;
    Carrier(const Ref<T>& target) : Ref<T>(target) {}  // NOLINT(google-explicit-constructor)

    void send(detail::CarriedMessage<void, Carried...> carried) const {
        receiver().send(carried.message);
    }
    template <class Value>
    void send(detail::CarriedMessage<std::remove_cvref_t<Value>, Carried...> carried,
              Value&& argument) const {
        receiver().send(carried.message, std::forward<Value>(argument));
    }

protected:
    static constexpr std::array<const MessageName*, sizeof...(Carried)> kCarried{&Carried...};

private:
    [[nodiscard]] Object& receiver() const {
        Object* object = detail::objectOf<T>(*this);
        if (object == nullptr) throw DeadReference();
        return *object;
    }
};

/// A field of a component that it sends messages through, set by the scene's builder or later:
///     Target<Object, ad_messages::ShowVideo> VideoAd{this};
template <class T, const auto&... Carried>
class Target : public Carrier<T, Carried...>, public detail::Addressed {
public:
    explicit Target(Component* sender) : Addressed(*sender, &Target::list) {}
    Target(const Target&) = default;
    Target& operator=(const Target& other) {
        if (this == &other) return *this;
        Ref<T>::operator=(other);
        objectOf_ = other.objectOf_;
        return *this;
    }
    Target& operator=(const Ref<T>& target) {
        Ref<T>::operator=(target);
        objectOf_ = &detail::objectOf<T>;
        return *this;
    }
    ~Target() = default;

private:
    static void list(const Addressed& self, std::vector<detail::Address>& into) {
        const auto& target = static_cast<const Target&>(self);
        if (target.objectOf_ != nullptr)
            into.push_back({target.objectOf_(target), Target::kCarried});
    }

    /// Taken where the target is set, since its class may be incomplete where the field is.
    Object* (*objectOf_)(const Ref<T>&) = nullptr;
};

/// A list of targets, as one field.
template <class T, const auto&... Carried>
class Targets : public detail::Addressed {
public:
    using Element = Carrier<T, Carried...>;

    explicit Targets(Component* sender) : Addressed(*sender, &Targets::list) {}
    Targets(const Targets&) = default;
    Targets& operator=(const Targets& other) {
        all_ = other.all_;
        return *this;
    }
    Targets& operator=(const std::vector<Ref<T>>& targets) {
        all_.assign(targets.begin(), targets.end());
        return *this;
    }
    ~Targets() = default;

    [[nodiscard]] auto begin() const { return all_.begin(); }
    [[nodiscard]] auto end() const { return all_.end(); }
    [[nodiscard]] std::size_t size() const { return all_.size(); }
    [[nodiscard]] bool empty() const { return all_.empty(); }
    [[nodiscard]] const Element& at(std::size_t index) const { return all_.at(index); }
    void push_back(const Ref<T>& target) { all_.emplace_back(target); }
    void assign(std::size_t count, const Ref<T>& target) { all_.assign(count, Element(target)); }

private:
    static void list(const Addressed& self, std::vector<detail::Address>& into) {
        for (const Element& target : static_cast<const Targets&>(self).all_) {
            into.push_back({detail::objectOf<T>(target), kCarried});
        }
    }

    static constexpr auto kCarried =
        std::array<const MessageName*, sizeof...(Carried)>{&Carried...};

    std::vector<Element> all_;
};

/// Each message that a component of the scene sends to an object known by now, and that no
/// component of that object answers, told as an error would tell it.
std::vector<std::string> unansweredMessages(const Scene& scene);

}  // namespace engine
