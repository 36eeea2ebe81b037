#pragma once

// The maker SDK's start-up: it decides once per install whether the player is
// new and reports it to the statistics service.
class CompanySDK {
public:
    static CompanySDK& Instance();

    bool IsNewUser = true;
    bool IsOldUserWithoutCompanySDK = false;
    static constexpr const char* Channel = "200";

    void Init(bool isOldUserWithoutCompanySDK);
    // The new-user report.
    void Upload19Statistics();
};
