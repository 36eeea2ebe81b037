#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

#include <cstdint>
#include <string_view>

// The maker SDK's start-up: it decides once per install whether the player is
// new and reports it to the statistics service, at every start and then at
// most every eight hours while the app runs. The app makes one, on its own
// object "CompanySDK", so its report loop is a routine of the loop.
class CompanySDK : public Component {
public:
    static constexpr const char* kTypeName = "CompanySDK";
    std::string_view TypeName() const override { return kTypeName; }

    static constexpr const char* IsNewUserKey = "CompanySDK.IsNewUser";
    static constexpr const char* LastUpload19TimeKey = "CompanySDK.LastUpload19Time";
    // The report loop's first look comes this long after Init, and then one a minute.
    static constexpr double kLoopStartSeconds = 16.0;
    static constexpr double kLoopStepSeconds = 60.0;
    // A report older than this (eight hours) is sent again.
    static constexpr std::int64_t kReportAgainSeconds = 28800;

    bool IsNewUser = true;
    bool IsOldUserWithoutCompanySDK = false;
    static constexpr const char* Channel = "200";

    void Init(bool isOldUserWithoutCompanySDK);
    // The new-user report.
    void Upload19Statistics();

private:
    Routine Upload19ProtocolLoop();
    RoutineId loop_ = 0;
};
