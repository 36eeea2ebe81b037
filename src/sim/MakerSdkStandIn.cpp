#include "sim/MakerSdkStandIn.h"

#include "platform/Device.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/MailLink.h"
#include "sim/EventLog.h"

namespace {
// An index past the end or an argument of another type gives an empty string, so a short list
// leaves gaps in the mail instead of failing.
std::string TextArgument(const std::vector<NativeArgument>& arguments, std::size_t index) {
    const auto* text = index < arguments.size() ? std::get_if<std::string>(&arguments[index].value) : nullptr;
    return text != nullptr ? *text : std::string();
}

// The support mail as the native side writes it: the player's texts first, then
// what the studio needs to help (progress, app version, device), through the
// platform's mail link.
void SendSupportMail(const std::vector<NativeArgument>& arguments) {
    const std::string address = TextArgument(arguments, 0);
    // The mail's order differs from the argument order: 3 and 4 open the body, and 2 follows after
    // a blank line.
    const std::string body = TextArgument(arguments, 3) + "\n" + TextArgument(arguments, 4) + "\n\n" +
                             TextArgument(arguments, 2) + "\nVersion=" + Device::AppVersion() +
                             "\nDevice=" + Device::Model() + "\n";
    if (const auto link = MailLink::Compose(address, TextArgument(arguments, 1), body)) {
        Device::OpenURL(*link);
    } else {
        Log::Line("ZorbUtil", "the support address is not one plain mail address; no mail is written");
    }
}

// std::visit picks the overload for the type the value holds: monostate becomes JSON null and a
// vector of ints an array. A new alternative of NativeValue needs its own overload, or it fails to
// compile or converts silently to one of these.
nlohmann::ordered_json ToJson(const NativeValue& value) {
    struct Visitor {
        nlohmann::ordered_json operator()(std::monostate) const { return nullptr; }
        nlohmann::ordered_json operator()(bool flag) const { return flag; }
        nlohmann::ordered_json operator()(int number) const { return number; }
        nlohmann::ordered_json operator()(const std::string& text) const { return text; }
        nlohmann::ordered_json operator()(const std::vector<int>& numbers) const { return numbers; }
    };
    return std::visit(Visitor{}, value);
}
} // namespace

NativeValue MakerSdkStandIn::CallStatic(const std::string& nativeClass, const std::string& method,
                                        const std::vector<NativeArgument>& arguments) {
    if (nativeClass == "com.zorb.companysdk.statistic.ZorbStatisticsManager") {
        // Switching the service's own log on or off is not an upload.
        if (method.rfind("upload", 0) == 0) {
            nlohmann::ordered_json event;
            event["kind"] = "statistics";
            event["protocol"] = method;
            for (const NativeArgument& argument : arguments) {
                event[argument.name] = ToJson(argument.value);
            }
            EventLog::Shared().Append(std::move(event));
        }
        return {};
    }
    if (nativeClass == "com.zorb.companysdk.buysdk.ZorbBuySDKManager") {
        if (method == "getChannel") {
            return channel;
        }
        if (method == "getUserType") {
            return userType;
        }
        return {};
    }
    if (nativeClass == "com.zorb.companysdk.subs.ZorbSubsManager" && method == "didSubValid") {
        for (const NativeArgument& argument : arguments) {
            if (const auto* id = std::get_if<std::string>(&argument.value)) {
                return validSubscriptions.count(*id) != 0;
            }
        }
        return false;
    }
    if (nativeClass == "com.zorb.companysdk.abtest.ZorbABTestManager") {
        if (method == "fectch") {
            // The answer is a status text for the named method of the named top object.
            const std::string object = TextArgument(arguments, 0);
            const std::string callback = TextArgument(arguments, 1);
            Answer(kFetchOperation,
                   [object, callback](ServiceOutcome outcome) {
                       if (outcome == ServiceOutcome::NotReady || !Loop::HasCurrent()) {
                           return; // the service cannot be reached: no answer ever comes
                       }
                       Node* receiver = Loop::Current().Root().FindChild(object);
                       const std::string status = outcome == ServiceOutcome::Success ? "1" : "0";
                       if (receiver == nullptr || !receiver->SendMessage(callback, std::any(status))) {
                           Log::Line("ZorbABTestManager", "nobody takes " + object + "." + callback);
                       }
                   },
                   {ServiceOutcome::Success, kAbTestDelay});
        } else if (method == "containsKey") {
            return remoteValues.count(TextArgument(arguments, 0)) != 0;
        } else if (method == "getStringCfgValue") {
            const auto found = remoteValues.find(TextArgument(arguments, 0));
            return found != remoteValues.end() ? found->second : std::string();
        }
        return {};
    }
    if (nativeClass == "com.zorb.util.Util") {
        if (method == "getScreenWidth") {
            return Device::ScreenWidth();
        }
        if (method == "getScreenHeight") {
            return Device::ScreenHeight();
        }
        if (method == "sendEmailWithCustomCommonInfo") {
            SendSupportMail(arguments);
        }
    }
    return {};
}
