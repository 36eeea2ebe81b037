#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A process-wide notification: subscribers are called in the order they
// subscribed. Raising an event nobody listens to does nothing. A handler may
// unsubscribe itself or others while the event is being raised.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Subscription = std::uint64_t;

    Subscription Subscribe(Handler handler) {
        const Subscription id = ++lastId_;
        handlers_.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }

    void Unsubscribe(Subscription id) {
        std::erase_if(handlers_, [id](const Entry& entry) { return entry.id == id; });
    }

    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return !handlers_.empty(); }
    std::size_t SubscriberCount() const { return handlers_.size(); }

    void Raise(Args... args) const {
        // Copy first: handlers may change the list while we call them.
        const std::vector<Entry> snapshot = handlers_;
        for (const Entry& entry : snapshot) {
            if (IsSubscribed(entry.id)) {
                (*entry.handler)(args...);
            }
        }
    }

private:
    struct Entry {
        Subscription id;
        std::shared_ptr<Handler> handler;
    };

    bool IsSubscribed(Subscription id) const {
        for (const Entry& entry : handlers_) {
            if (entry.id == id) {
                return true;
            }
        }
        return false;
    }

    std::vector<Entry> handlers_;
    Subscription lastId_ = 0;
};
