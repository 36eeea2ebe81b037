#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace event_detail {
// What a connection needs of its event, whatever the event's arguments.
class HandlerTable {
public:
    virtual ~HandlerTable() = default;
    virtual void Remove(std::uint64_t id) = 0;
};
} // namespace event_detail

// The owning handle of one subscription: the handler is called until the
// handle is destroyed, reset or disconnected, so a subscriber that keeps its
// handles as members can never be called once it is gone. Movable, not
// copyable; an event that is gone first leaves the handle with nothing to end.
class [[nodiscard]] Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<event_detail::HandlerTable> table, std::uint64_t id) : table_(std::move(table)), id_(id) {}
    Connection(Connection&& other) noexcept : table_(std::move(other.table_)), id_(std::exchange(other.id_, 0)) {}
    Connection& operator=(Connection&& other) noexcept {
        if (this != &other) {
            Disconnect();
            table_ = std::move(other.table_);
            id_ = std::exchange(other.id_, 0);
        }
        return *this;
    }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection() { Disconnect(); }

    void Disconnect() {
        if (const auto table = table_.lock(); table && id_ != 0) {
            table->Remove(id_);
        }
        table_.reset();
        id_ = 0;
    }
    // Whether this handle still holds a subscription of an event that exists.
    bool Connected() const { return id_ != 0 && !table_.expired(); }

private:
    std::weak_ptr<event_detail::HandlerTable> table_;
    std::uint64_t id_ = 0;
};

// A notification: subscribers are called in the order they subscribed.
// Raising an event nobody listens to does nothing. Subscribe hands back the
// subscription's Connection; the subscriber keeps it as long as it wants to
// hear the event (a member, or Component::Own). A handler may end its own or
// other subscriptions, or destroy the event's owner, while it is being raised.
template <typename... Args> class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() : table_(std::make_shared<Table>()) {}
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    Connection Subscribe(Handler handler) {
        const std::uint64_t id = ++table_->lastId;
        table_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return Connection(table_, id);
    }

    // Ends every subscription (their handles then hold nothing).
    void Clear() { table_->entries.clear(); }
    bool HasSubscribers() const { return !table_->entries.empty(); }
    std::size_t SubscriberCount() const { return table_->entries.size(); }

    void Raise(Args... args) const {
        // Copies first: handlers may change the list, or destroy this event, while we call them.
        const std::shared_ptr<Table> table = table_;
        const std::vector<Entry> snapshot = table->entries;
        for (const Entry& entry : snapshot) {
            if (table->Has(entry.id)) {
                (*entry.handler)(args...);
            }
        }
    }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct Table final : event_detail::HandlerTable {
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;

        void Remove(std::uint64_t id) override {
            std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
        }
        bool Has(std::uint64_t id) const {
            for (const Entry& entry : entries) {
                if (entry.id == id) {
                    return true;
                }
            }
            return false;
        }
    };

    std::shared_ptr<Table> table_;
};
