#pragma once

// The one gateway to the platform's purchase service. For now it tells
// whether the service has finished starting; purchases and restoring build on it.
class IAPManager {
public:
    static bool Initialized() { return initialized_; }
    static void SetInitialized(bool initialized) { initialized_ = initialized; }

private:
    static inline bool initialized_ = false;
};
