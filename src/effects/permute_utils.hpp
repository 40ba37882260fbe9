// Ordered choices from a list, as lazy sequences.
#pragma once

#include <functional>
#include <vector>

namespace snooker::SurfaceFX {

/// Hands its elements to a visitor one by one, working each out only then. It can be walked again.
template <class T>
class Sequence {
public:
    using Visitor = std::function<void(const T&)>;

    explicit Sequence(std::function<void(const Visitor&)> walk) : walk_(std::move(walk)) {}
    static Sequence of(std::vector<T> elements) {
        return Sequence([elements = std::move(elements)](const Visitor& visit) {
            for (const T& element : elements) visit(element);
        });
    }

    void forEach(const Visitor& visit) const { walk_(visit); }
    [[nodiscard]] std::vector<T> toVector() const {
        std::vector<T> elements;
        forEach([&elements](const T& element) { elements.push_back(element); });
        return elements;
    }

private:
    std::function<void(const Visitor&)> walk_;
};

namespace PermuteUtils {

template <class T>
Sequence<T> Concat(Sequence<T> a, Sequence<T> b) {
    return Sequence<T>([a, b](const auto& visit) {
        a.forEach(visit);
        b.forEach(visit);
    });
}

template <class T>
Sequence<T> AllExcept(Sequence<T> input, int indexToSkip) {
    return Sequence<T>([input, indexToSkip](const auto& visit) {
        int index = 0;
        input.forEach([&](const T& element) {
            if (index++ != indexToSkip) visit(element);
        });
    });
}

/// Every ordered choice of `count` elements from distinct positions.
template <class T>
Sequence<Sequence<T>> Permute(Sequence<T> list, int count) {
    using Choices = Sequence<Sequence<T>>;
    if (count < 0) return Choices::of({});
    if (count == 0) return Choices::of(std::vector(1, Sequence<T>::of({})));
    return Choices([list, count](const typename Choices::Visitor& visit) {
        int index = 0;
        list.forEach([&](const T& first) {
            Permute(AllExcept(list, index++), count - 1).forEach([&](const Sequence<T>& rest) {
                visit(Concat(Sequence<T>::of({first}), rest));
            });
        });
    });
}

}  // namespace PermuteUtils
}  // namespace snooker::SurfaceFX
