#pragma once

#include <string>
#include <vector>

// Bridges to the maker's native SDK. Each operation calls one static method
// of a native class with its arguments in the order listed; all of them are
// fire-and-forget except the queries, whose answers are used as returned.
class CompanySDKInterfaces {
public:
    // The maker's statistics service. Uploads do not wait for Init.
    class Statistics {
    public:
        static constexpr const char* kNativeClass = "com.zorb.companysdk.statistic.ZorbStatisticsManager";

        static bool DidInit();
        static void Init(const std::string& appid);
        static void EnableLog(bool enable);
        static void Upload19Statistics(bool isNewUser, const std::string& channel);
        static void Upload59Statistics(int funID, const std::string& statisticsObject, const std::string& operationCode,
                                       int result, const std::string& entrance, const std::string& position,
                                       const std::string& assObj, const std::string& remarks,
                                       const std::string& orderType, const std::string& tab);
        // The same with several objects, joined by "#".
        static void Upload59Statistics(int funID, const std::vector<std::string>& statisticsObject,
                                       const std::string& operationCode, int result, const std::string& entrance,
                                       const std::string& position, const std::string& assObj,
                                       const std::string& remarks, const std::string& orderType,
                                       const std::string& tab);
        static void Upload101Statistics(int funID, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& entrance,
                                        const std::string& tabId, bool success = true);
        static void Upload103Statistics(int funID, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& entrance,
                                        const std::string& tabId);
        static void Upload105Statistics(int funID, const std::string& operationCode,
                                        const std::string& statisticsObject, const std::string& entrance,
                                        const std::string& tabId, const std::string& relatedObject,
                                        const std::string& adid);
        // Only the iOS service needs it; nothing happens here.
        static void SetProtocol105IdForiOS(int protocol105Id);

        // Forgets Init (tests).
        static void ResetForTests();
    };

    // The buy SDK: its start, and the two queries that the player data store needs.
    class BuySDK {
    public:
        static constexpr const char* kNativeClass = "com.zorb.companysdk.buysdk.ZorbBuySDKManager";

        // Starts the SDK with the edition's function id, product id (decimal), product key and access key.
        static void Init(int funId, const std::string& cid, const std::string& productKey, const std::string& accessKey,
                         bool isOldUserWithoutBuySDK);

        // The acquisition channel; "" when the SDK does not answer.
        static std::string GetChannel();
        // The player's user type; 0 when the SDK does not answer.
        static int GetUserType();
        // Debug switches of non-release builds.
        static void SetDebugMode();
        static void SetAFDebugLog(bool enable);
    };

    // The A/B test service: the remote configuration's values. A fetch is answered later by a
    // status text ("1" when the values arrived) delivered to the named method of the named object.
    class ABTest {
    public:
        static constexpr const char* kNativeClass = "com.zorb.companysdk.abtest.ZorbABTestManager";
        static void Init(int cid, int cid2);
        static void Fetch(const std::string& callbackObject, const std::string& callbackMethod,
                          const std::vector<int>& sids, int userType, const std::string& channel);
        // False and "" when the service does not answer.
        static bool ContainsKey(const std::string& key);
        static std::string GetStringCfgValue(const std::string& key);
        // The log switch (non-release builds).
        static void EnableLog(bool enable);
    };

    // The subscription library's log switch (non-release builds).
    class Subscription {
    public:
        static constexpr const char* kNativeClass = "com.zorb.companysdk.subs.ZorbSubsManager";
        static void EnableLog(bool enable);
    };
};
