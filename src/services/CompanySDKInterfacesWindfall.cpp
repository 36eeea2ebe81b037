/*
 * Forwards the start and the slot screen of the cash-reward library to its native class and
 * remembers whether the start was requested. That flag is what WindfallSDK consults before it
 * sends a user-info or launch request, so Init has to run before those can reach the library.
 */
#include "services/CompanySDKInterfacesWindfall.h"

#include "platform/MakerNativeSdk.h"

namespace {
bool didInit = false;
}

void CompanySDKInterfacesWindfall::Android::Init(const std::string& cid, const std::string& dataChannel, int idFor105,
                                                 int userFrom, const std::string& apiKey, const std::string& apiSecret,
                                                 bool enableLog, bool testServer, const std::string& apiKeyForUpload,
                                                 const std::string& apiSecretForUpload) {
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "init",
                                        {{"cid", cid},
                                         {"dataChannel", dataChannel},
                                         {"idFor105", idFor105},
                                         {"userFrom", userFrom},
                                         {"apiKey", apiKey},
                                         {"apiSecret", apiSecret},
                                         {"enableLog", enableLog},
                                         {"testServer", testServer},
                                         {"apiKeyForUpload", apiKeyForUpload},
                                         {"apiSecretForUpload", apiSecretForUpload}});
    // Set once the native call has returned, without reading its result. From here on IsSDKReady
    // is true and WindfallSDK stops failing its requests locally.
    didInit = true;
}

bool CompanySDKInterfacesWindfall::DidInit() {
    return didInit;
}

bool CompanySDKInterfacesWindfall::IsSDKReady() {
    return didInit;
}

void CompanySDKInterfacesWindfall::ResetForTests() {
    didInit = false;
}

void CompanySDKInterfacesWindfall::ShowSlot(int sceneID) {
    // Sent whether or not Init has run; a caller that depends on a started library has to ask
    // IsSDKReady first.
    MakerNativeSdk::Shared().CallStatic(kNativeClass, "showSlot", {{"sceneID", sceneID}});
}
