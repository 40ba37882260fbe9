// The table scene's named events. Raising one sends its name as a message to each listener.
#pragma once

#include "shared/game.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace snooker {

/// A named event of the table's bus. Raising one sends it as a message to each listener.
struct Event : Message<> {
    using Message::Message;
};

namespace events {
inline constexpr Event OnCueBallAim{"OnCueBallAim"};  ///< A shot has ended.
/// A shot is committed by the cue ball, or struck by the computer.
inline constexpr Event OnCueBallShoot{"OnCueBallShoot"};
/// The strike of a committed shot, at the next physics step: the same event, raised once more. Its
/// listeners hear it as they hear the first, but for the shot controls, which take it for a late
/// second run.
inline constexpr Event OnCueBallShootAgain{"OnCueBallShoot"};
inline constexpr Event OnCueBallReset{"OnCueBallReset"};  ///< The ball is in hand.
inline constexpr Event OnStartGame{"OnStartGame"};
inline constexpr Event OnEndGame{"OnEndGame"};
inline constexpr Event OnCueBallRestart{"OnCueBallRestart"};
inline constexpr Event OnCueBallRestartFinished{"OnCueBallRestartFinished"};
/// The cue ball is back on the table after a pot. Nothing answers it.
inline constexpr Event OnCueBallPocket{"OnCueBallPocket"};
inline constexpr Event OnCueReset{"OnCueReset"};
inline constexpr Event OnCueDrag{"OnCueDrag"};
inline constexpr Event OnFirstTouch{"OnFirstTouch"};
}  // namespace events

/// Events are found by name: one that was never declared is ignored, one declared twice is its
/// first declaration, and two events of one name have one list of listeners.
class ListenerManager : public Component {
public:
    void AddEvent(const Event& eventMethod);
    void RegisterListener(Object& obj, const Event& eventMethod);
    /// Takes back one registration.
    void UnRegisterListener(Object& obj, const Event& eventMethod);
    /// Returns when every active listener has heard, in the order of their registration.
    void RaiseEvent(const Event& eventMethod);

private:
    struct MyListener {
        std::string EventMethod;
        std::vector<Ref<Object>> _listenerObject;
    };

    MyListener* entryOf(std::string_view eventMethod);

    std::vector<MyListener> _listenerList;
};

}  // namespace snooker
