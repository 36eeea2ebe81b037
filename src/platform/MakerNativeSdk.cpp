/*
 * Keeps one program-wide SDK pointer and answers with a do-nothing object, whose calls return an
 * empty value, while that pointer is null.
 */
#include "platform/MakerNativeSdk.h"

namespace {
class AbsentNativeSdk final : public MakerNativeSdk {
public:
    NativeValue CallStatic(const std::string&, const std::string&, const std::vector<NativeArgument>&) override {
        return {};
    }
};

// Not owned: an installed SDK must outlive its use here or be replaced first.
MakerNativeSdk* installed = nullptr;
} // namespace

MakerNativeSdk& MakerNativeSdk::Shared() {
    static AbsentNativeSdk absent;
    return installed != nullptr ? *installed : absent;
}

void MakerNativeSdk::SetShared(MakerNativeSdk* sdk) {
    installed = sdk;
}
