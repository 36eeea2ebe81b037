#pragma once

#include <string>

// The codes the maker assigns to each edition for its native SDK. Filled once
// per run, on first use, for the language type of that moment (PlayerProgress::Running,
// English without one); a language type outside 0..4 leaves every number 0.
class CompanySDKCode {
public:
    // Statistics function ids of each protocol.
    static int IDForProtocol59();
    static int IDForProtocol101();
    static int IDForProtocol103();
    static int IDForProtocol105();
    // The buy SDK's function id.
    static int IDForProtocol45();
    // The A/B test service's second code.
    static int IDForProtocol19();

    // The operation codes of the ad reports (protocol 105).
    struct Protocol105Code {
        static constexpr const char* OperationCodeShow = "f000";
        static constexpr const char* OperationCodeClick = "a000";
        static constexpr const char* OperationCodeRequest = "ad_requst";
        static constexpr const char* OperationCodeRequestResult = "ad_requst_re";
    };

    // The maker's product id and data channel of the edition.
    static int Cid();
    static int DataChannel();
    // The cash-reward library's app key and secret: settings, never built in
    // (the environment's WORDGAME_WINDFALL_APP_KEY and WORDGAME_WINDFALL_APP_SECRET;
    // empty when unset).
    static std::string WindfallAppKey();
    static std::string WindfallAppSecret();
    // The buy SDK's product key and access key: settings too
    // (WORDGAME_BUYSDK_PRODUCT_KEY and WORDGAME_BUYSDK_ACCESS_KEY; empty when unset).
    static std::string ProductKey();
    static std::string AccessKey();
    // The support mail addresses, general and for the cash feature, as the build was
    // configured (WORDGAME_SUPPORT_MAIL, WORDGAME_CASH_SUPPORT_MAIL); outside a release
    // build the environment's settings of the same names come first.
    static std::string SupportAddress();
    static std::string CashSupportAddress();

    // Forgets the codes so the next use fills them for the current edition (tests).
    static void Reset();
};
