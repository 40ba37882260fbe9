// References to objects and components that know when their target is gone.
#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <stdexcept>

namespace engine {

/// Thrown by the use of an empty or dead Ref. The engine logs it and ends the running callback.
class DeadReference : public std::runtime_error {
public:
    DeadReference() : std::runtime_error("used an object that is missing or destroyed") {}
};

/// Base of all that a Ref can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() { markDead(); }
    void markDead() { *alive_ = false; }

private:
    template <class>
    friend class Ref;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

/// Refers to an object or component without owning it. A plain pointer or reference is safe until
/// the end of the frame; whatever is kept longer, or across a routine's wait, is a Ref.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target != nullptr) alive_ = static_cast<const Referable*>(target)->alive_;
    }
    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : Ref(static_cast<T*>(other.get())) {}

    /// The target, or null when there is none any more.
    [[nodiscard]] T* get() const { return alive_ && *alive_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (get() == nullptr) throw DeadReference();
        return target_;
    }

    bool operator==(const Ref& other) const { return get() == other.get(); }

private:
    T* target_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

}  // namespace engine
