// The maker SDK's start: the new-user decision and its report, and the buy
// SDK's start with the edition's codes.
#include "services/CompanySDK.h"
#include "platform/MakerNativeSdk.h"
#include "platform/Node.h"
#include "platform/SettingsStore.h"
#include "services/CompanySDKCode.h"
#include "services/CompanySDKInterfaces.h"
#include "services/PlayerProgress.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {
// Keeps every native call, as the native side receives it.
class RecordingSdk final : public MakerNativeSdk {
public:
    struct Call {
        std::string nativeClass;
        std::string method;
        std::vector<NativeArgument> arguments;
    };
    NativeValue CallStatic(const std::string& nativeClass, const std::string& method,
                           const std::vector<NativeArgument>& arguments) override {
        // Keeps copies, since the references are only sure to last for the call. The empty value
        // returned below means callers get no result from the native side.
        calls.push_back({nativeClass, method, arguments});
        return {};
    }
    std::vector<Call> Named(const std::string& method) const {
        std::vector<Call> found;
        for (const Call& call : calls) {
            if (call.method == method) {
                found.push_back(call);
            }
        }
        return found;
    }
    std::vector<Call> calls;
};

class CompanySDKTest : public ::testing::Test {
protected:
    // The clock starts at a fixed time, so the tests can compare stored times exactly.
    static constexpr std::int64_t kStartMillis = 1767225600000; // 2026-01-01 00:00:00 UTC

    void SetUp() override {
        game.clock->SetDeviceUtcMillis(kStartMillis);
        GameClock::Anchor();
        // Game time moves the clock, as in the driver.
        clockFollows = game.loop->frameStart.Subscribe([this] { game.clock->Advance(game.loop->DeltaTime()); });
        MakerNativeSdk::SetShared(&sdk);
        store = std::make_unique<SettingsStore>(folder / "settings.db");
        SettingsStore::SetShared(store.get());
        companySdk = Node::Create(CompanySDK::kTypeName)->AddComponent<CompanySDK>();
    }
    void TearDown() override {
        // The shared pointers refer to members of this fixture and have to be cleared before those
        // are destroyed. The codes are reset so that the next test doesn't meet the ones of this
        // test's edition.
        SettingsStore::SetShared(nullptr);
        MakerNativeSdk::SetShared(nullptr);
        CompanySDKCode::Reset();
    }
    // The isNewUser flag of every new-user report so far.
    std::vector<bool> Reports() const {
        std::vector<bool> flags;
        for (const RecordingSdk::Call& call : sdk.Named("upload19Statistics")) {
            // The flag is the report's first argument. at() and std::get throw if it is missing or
            // not a bool, so a changed signature fails the test rather than being misread.
            flags.push_back(std::get<bool>(call.arguments.at(0).value));
        }
        return flags;
    }

    Connection clockFollows;
    testing_support::TempFolder folder;
    testing_support::VirtualGame game;
    RecordingSdk sdk;
    // Declared after folder and therefore destroyed before it, so the store is gone by the time
    // the folder holding its file goes.
    std::unique_ptr<SettingsStore> store;
    CompanySDK* companySdk = nullptr;
};
} // namespace

TEST_F(CompanySDKTest, OnlyAnInstallsFirstStartIsNewAndEachStartReportsIt) {
    companySdk->Init(false);
    EXPECT_TRUE(companySdk->IsNewUser);
    // The default passed is 1, so reading 0 proves that Init() wrote the key.
    EXPECT_EQ(store->GetInt(CompanySDK::IsNewUserKey, 1), 0);
    EXPECT_EQ(store->GetInt(CompanySDK::LastUpload19TimeKey), kStartMillis / 1000);
    companySdk->Init(false);
    EXPECT_FALSE(companySdk->IsNewUser) << "second start";
    EXPECT_EQ(Reports(), (std::vector<bool>{true, false}));
    // Named() returns a temporary list, so the call is copied out of it; a reference to its front
    // would dangle after this line.
    const auto report = sdk.Named("upload19Statistics").front();
    EXPECT_EQ(std::get<std::string>(report.arguments.at(1).value), "200");

    // A player who had the game before the SDK came is never new.
    store->DeleteKey(CompanySDK::IsNewUserKey);
    // With the key deleted the store looks like a first start again, so only the argument true can
    // make the player not new.
    companySdk->Init(true);
    EXPECT_FALSE(companySdk->IsNewUser);
}

TEST_F(CompanySDKTest, TheReportGoesOutAgainWithinAMinuteOfItsEightHourMark) {
    companySdk->Init(false);
    ASSERT_EQ(Reports().size(), 1u);
    // As if the last report had gone out 40 seconds short of eight hours ago.
    const int now = static_cast<int>(GameClock::UtcSeconds());
    // Leaves 40 seconds until the next report is due. The look at 16 seconds comes 24 too early,
    // the one at 76 seconds is 36 past the mark and sends, and that moment becomes the new stored
    // time.
    store->SetInt(CompanySDK::LastUpload19TimeKey, now - static_cast<int>(CompanySDK::kReportAgainSeconds) + 40);
    game.Seconds(CompanySDK::kLoopStartSeconds + 1.0);
    EXPECT_EQ(Reports().size(), 1u) << "the first look, at 16 seconds, is still inside the eight hours";
    game.Seconds(CompanySDK::kLoopStepSeconds);
    EXPECT_EQ(Reports().size(), 2u) << "the next look, a minute on, is past them";
    EXPECT_EQ(store->GetInt(CompanySDK::LastUpload19TimeKey), kStartMillis / 1000 + 16 + 60);
    game.Seconds(CompanySDK::kLoopStepSeconds * 10);
    EXPECT_EQ(Reports().size(), 2u) << "then not again for eight hours";
    // Init again (a second level controller, a test) keeps one loop.
    companySdk->Init(false);
    game.Seconds(CompanySDK::kLoopStepSeconds * 2);
    // The third report is the one Init() sends at once; the two looks that follow add none.
    EXPECT_EQ(Reports().size(), 3u);
}

TEST_F(CompanySDKTest, TheBuySdkStartsWithTheEditionsCodesAndTheKeysFromTheSettings) {
    // The settings are read from the environment when the keys are asked for, so they have to be
    // set before the Init() call below.
    setenv("WORDGAME_BUYSDK_PRODUCT_KEY", "P0DUCTKEY000000000000000", 1);
    setenv("WORDGAME_BUYSDK_ACCESS_KEY", "ACCESSKEY00000000000000000000000", 1);
    struct German : PlayerProgress {
        int getLanguageType() const override { return 1; }
        int CurrentLevel() const override { return 1; }
        int UnlockLevel() const override { return 1; }
        bool IsOldCashUser() const override { return false; }
    } german;
    PlayerProgress::SetRunning(&german);
    // Reset after the German progress is in place, so that the codes are worked out for this
    // edition and not kept from an earlier one.
    CompanySDKCode::Reset();
    CompanySDKInterfaces::BuySDK::Init(CompanySDKCode::IDForProtocol45(), std::to_string(CompanySDKCode::Cid()),
                                       CompanySDKCode::ProductKey(), CompanySDKCode::AccessKey(), false);
    unsetenv("WORDGAME_BUYSDK_PRODUCT_KEY");
    unsetenv("WORDGAME_BUYSDK_ACCESS_KEY");
    // german is a local object, so the shared pointer to it is cleared before the checks: a failed
    // ASSERT returns at once and would otherwise leave it dangling.
    PlayerProgress::SetRunning(nullptr, &german);
    ASSERT_EQ(sdk.calls.size(), 1u);
    const RecordingSdk::Call& call = sdk.calls.front();
    EXPECT_EQ(call.nativeClass, "com.zorb.companysdk.buysdk.ZorbBuySDKManager");
    EXPECT_EQ(call.method, "init");
    ASSERT_EQ(call.arguments.size(), 5u);
    EXPECT_EQ(std::get<int>(call.arguments[0].value), CompanySDKCode::IDForProtocol45());
    // Both sides of the comparison above come from the same function and would also agree on zero,
    // so a real code is asked for separately.
    EXPECT_NE(CompanySDKCode::IDForProtocol45(), 0);
    EXPECT_EQ(std::get<std::string>(call.arguments[1].value), std::to_string(CompanySDKCode::Cid()));
    EXPECT_EQ(std::get<std::string>(call.arguments[2].value), "P0DUCTKEY000000000000000");
    EXPECT_EQ(std::get<std::string>(call.arguments[3].value), "ACCESSKEY00000000000000000000000");
    EXPECT_EQ(std::get<bool>(call.arguments[4].value), false);
    // Without the settings the keys are empty: nothing is built in.
    EXPECT_EQ(CompanySDKCode::ProductKey(), "");
    EXPECT_EQ(CompanySDKCode::AccessKey(), "");
}
