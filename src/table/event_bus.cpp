#include "table/event_bus.hpp"

#include <algorithm>

namespace snooker {

void ListenerManager::AddEvent(const Event& eventMethod) {
    _listenerList.push_back({std::string(eventMethod.name), {}});
}

void ListenerManager::RegisterListener(Object& obj, const Event& eventMethod) {
    if (MyListener* entry = entryOf(eventMethod.name)) entry->_listenerObject.emplace_back(obj);
}

void ListenerManager::UnRegisterListener(Object& obj, const Event& eventMethod) {
    MyListener* entry = entryOf(eventMethod.name);
    if (entry == nullptr) return;
    auto& listeners = entry->_listenerObject;
    const auto found = std::ranges::find(listeners, &obj, &Ref<Object>::get);
    if (found != listeners.end()) listeners.erase(found);
}

void ListenerManager::RaiseEvent(const Event& eventMethod) {
    const MyListener* entry = entryOf(eventMethod.name);
    if (entry == nullptr) return;
    // A copy, since a handler may end the game and so take listeners off the list.
    const std::vector<Ref<Object>> listeners = entry->_listenerObject;
    // By its own flag. One under an inactive parent is still sent the event, but no component of
    // it answers: they may never have been created, and could start no routine.
    for (const Ref<Object>& listener : listeners) {
        if (listener && listener->isActive()) listener->send(eventMethod);
    }
}

ListenerManager::MyListener* ListenerManager::entryOf(std::string_view eventMethod) {
    const auto found = std::ranges::find(_listenerList, eventMethod, &MyListener::EventMethod);
    return found == _listenerList.end() ? nullptr : &*found;
}

}  // namespace snooker
