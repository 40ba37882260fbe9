// The table scene's named events. Raising one sends its name as a message to each listener.
#pragma once

#include "shared/game.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace snooker {

namespace events {
inline constexpr std::string_view OnCueBallAim = "OnCueBallAim";  ///< A shot has ended.
inline constexpr std::string_view OnCueBallShoot = "OnCueBallShoot";
inline constexpr std::string_view OnCueBallReset = "OnCueBallReset";  ///< The ball is in hand.
inline constexpr std::string_view OnStartGame = "OnStartGame";
inline constexpr std::string_view OnEndGame = "OnEndGame";
inline constexpr std::string_view OnCueBallRestart = "OnCueBallRestart";
inline constexpr std::string_view OnCueBallRestartFinished = "OnCueBallRestartFinished";
inline constexpr std::string_view OnCueBallPocket = "OnCueBallPocket";
inline constexpr std::string_view OnCueReset = "OnCueReset";
inline constexpr std::string_view OnCueDrag = "OnCueDrag";
inline constexpr std::string_view OnFirstTouch = "OnFirstTouch";
}  // namespace events

/// An event that was never declared is ignored. One declared twice is its first declaration.
class ListenerManager : public Component {
public:
    void AddEvent(std::string_view eventMethod);
    void RegisterListener(Object& obj, std::string_view eventMethod);
    /// Takes back one registration.
    void UnRegisterListener(Object& obj, std::string_view eventMethod);
    /// Returns when every active listener has heard, in the order of their registration.
    void RaiseEvent(std::string_view eventMethod);

private:
    struct MyListener {
        std::string EventMethod;
        std::vector<Ref<Object>> _listenerObject;
    };

    MyListener* entryOf(std::string_view eventMethod);

    std::vector<MyListener> _listenerList;
};

}  // namespace snooker
