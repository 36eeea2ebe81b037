#pragma once

// The one gateway to the platform's purchase service. For now it tells
// whether the service has finished starting; purchases and restoring build on it.
class IAPManager {
public:
    // No purchase library starts yet, so purchases are never ready.
    static constexpr bool Initialized() { return false; }
};
