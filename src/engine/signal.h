#pragma once

#include <functional>
#include <vector>

namespace engine {

/// A list of listeners, called in the order in which they were added.
template <class... Arguments>
class Signal {
public:
    void add(std::function<void(Arguments...)> listener) { listeners_.push_back(std::move(listener)); }
    void clear() { listeners_.clear(); }

    void emit(Arguments... arguments) const {
        // A listener may change the list.
        const auto listeners = listeners_;
        for (const auto& listener : listeners) listener(arguments...);
    }

private:
    std::vector<std::function<void(Arguments...)>> listeners_;
};

}  // namespace engine
