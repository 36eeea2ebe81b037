#pragma once

#include "platform/Loop.h"
#include "platform/Node.h"

#include <mutex>
#include <string>

// The one process-wide instance of a manager component. On first access it
// looks for an existing component of type T in the scene; if there is none it
// creates a scene object named after the type and adds a T to it. Later
// accesses return the stored instance. T names itself with a static
// `kTypeName`. A destroyed instance is looked up (or made) anew.
template <typename T> class SingletonTemplate : public Component {
public:
    static T& Instance() {
        static std::mutex lock;
        std::lock_guard<std::mutex> guard(lock);
        if (instance_ == nullptr || instance_->IsDestroyed()) {
            instance_ = Loop::Current().Root().GetComponentInChildren<T>(true);
            if (instance_ == nullptr) {
                Node* node = Node::Create(T::kTypeName);
                instance_ = node->AddComponent<T>();
            }
        }
        return *instance_;
    }
    static bool HasInstance() { return instance_ != nullptr && !instance_->IsDestroyed(); }

protected:
    void OnDestroy() override {
        if (instance_ == this) {
            instance_ = nullptr;
        }
    }

private:
    static inline T* instance_ = nullptr;
};
