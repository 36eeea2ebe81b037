#pragma once

#include <string>
#include <variant>
#include <vector>

// The maker's native SDK, which lives outside the app (statistics, A/B test,
// buy SDK, utilities, subscription, cash rewards). Every bridge operation
// opens a named native class and calls one static method on it with its
// arguments in a fixed order; a few methods answer a value.
//
// Arguments carry the name the bridge gives them, so a stand-in can record
// them readably; the native side sees only their order.
using NativeValue = std::variant<std::monostate, bool, int, std::string, std::vector<int>>;

struct NativeArgument {
    std::string name;
    NativeValue value;
};

class MakerNativeSdk {
public:
    virtual ~MakerNativeSdk() = default;

    // Calls `method` of `nativeClass`; the answer is empty for methods that return nothing.
    virtual NativeValue CallStatic(const std::string& nativeClass, const std::string& method,
                                   const std::vector<NativeArgument>& arguments) = 0;

    // The SDK the bridges call; one that answers nothing when none was installed.
    static MakerNativeSdk& Shared();
    static void SetShared(MakerNativeSdk* sdk);
};
