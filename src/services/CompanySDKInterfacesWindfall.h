#pragma once

#include <string>

// The bridge to the maker's cash-reward library. For now its start; the
// cash queries and screens build on it.
class CompanySDKInterfacesWindfall {
public:
    static constexpr const char* kNativeClass = "com.zorb.companysdk.windfallsdk.ZorbWindfallSDK";

    class Android {
    public:
        static void Init(const std::string& cid, const std::string& dataChannel, int idFor105, int userFrom,
                         const std::string& apiKey, const std::string& apiSecret, bool enableLog, bool testServer,
                         const std::string& apiKeyForUpload, const std::string& apiSecretForUpload);
    };

    static bool DidInit();
    // Whether the library can open its screens; for now, once it was started.
    static bool IsSDKReady();
    // Opens the library's slot screen for scene `sceneID`.
    static void ShowSlot(int sceneID);
    // Forgets Init (tests).
    static void ResetForTests();
};
