#pragma once

#include "platform/Loop.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What one cash event paid: its kind and the amount as the library shows it.
struct WindfallReward {
    int RewardType = 0;
    std::string RewardContent;
};

// The game's side of the cash-reward library: it opens the cash detail
// screen, refreshes the user's data and launches cash events, keeping what
// the library last reported. Requests go to the library only while it is
// ready; otherwise they fail at once (on the next frame). The library's
// answers arrive as calls of the On... operations.
class WindfallSDK {
public:
    static void OpenDetail(const std::function<void()>& onWindfallExit);
    // Process-wide, as the cash library is: it answers by named static callbacks, and these
    // hold what it last answered.
    // Screens opened so far, by name ("openDetail").
    static inline std::vector<std::string> openedScreens;

    static void UpdateUserInfo(std::function<void(bool)> onFinish);
    static void LaunchEvent(int sequence, std::function<void(bool, const WindfallReward&)> onFinish);
    // The library's answers: "1" a good user-info answer; "0" a failed launch,
    // else "x,type,content".
    static void OnUpdateUserInfoFinish(const std::string& result);
    static void OnLaunchEventFinish(const std::string& result);
    // A launch answer read: nothing for a failure ("0") or an answer not of the form "x,type,content".
    static std::optional<WindfallReward> ParseLaunchAnswer(const std::string& result);

    // Cached figures (the balance, the local currency value, the country).
    static double GetCash() { return cash; }
    static double GetLocalCurrency() { return localCurrency; }
    static std::string GetCountry() { return updateCountry; }
    static inline double cash = 0.0;
    static inline double localCurrency = 1.0;
    static inline int updateCashSuccess = -1;
    static inline std::string updateCurrencySuccess = "-1";
    static inline std::string updateCountry = "-1";

private:
    static void FailLater(std::function<void()> answer);

    static inline std::function<void(bool)> pendingUserInfo_;
    static inline std::function<void(bool, const WindfallReward&)> pendingLaunch_;
    // Refusals answered on the next frame, held like the pending callbacks; they end with the loop.
    static inline std::vector<LoopTimer> pendingFailures_;
};
