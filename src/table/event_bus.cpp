#include "table/event_bus.hpp"

#include <algorithm>

namespace snooker {

void ListenerManager::AddEvent(std::string_view eventMethod) {
    _listenerList.push_back({std::string(eventMethod), {}});
}

void ListenerManager::RegisterListener(Object& obj, std::string_view eventMethod) {
    if (MyListener* entry = entryOf(eventMethod)) entry->_listenerObject.emplace_back(obj);
}

void ListenerManager::UnRegisterListener(Object& obj, std::string_view eventMethod) {
    MyListener* entry = entryOf(eventMethod);
    if (entry == nullptr) return;
    auto& listeners = entry->_listenerObject;
    const auto found = std::ranges::find(listeners, &obj, &Ref<Object>::get);
    if (found != listeners.end()) listeners.erase(found);
}

void ListenerManager::RaiseEvent(std::string_view eventMethod) {
    const MyListener* entry = entryOf(eventMethod);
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
