#include "sim/ServicesConfig.h"

#include "platform/Files.h"
#include "platform/JsonFields.h"
#include "platform/Log.h"
#include "platform/Loop.h"
#include "platform/Resources.h"

#include <cmath>

using nlohmann::json;

namespace {
constexpr double kMaxDelaySeconds = 3600.0;

// Overwrites only the members the node names, so the values passed in act as defaults. A bad delay
// can fail after the outcome has been stored, so callers pass a local copy and drop it on false.
bool ParseBehaviour(const json& node, ServiceBehaviour& behaviour, std::string& error) {
    if (!node.is_object()) {
        error = "a behaviour must be an object";
        return false;
    }
    if (auto outcome = node.find("outcome"); outcome != node.end()) {
        auto parsed = outcome->is_string() ? ParseServiceOutcome(outcome->get<std::string>()) : std::nullopt;
        if (!parsed) {
            error = "outcome must be success, failure, cancel or notReady";
            return false;
        }
        behaviour.outcome = *parsed;
    }
    if (auto delay = node.find("delay"); delay != node.end()) {
        const auto seconds = JsonFields::Number(*delay);
        // Both ends are allowed: 0 and 3600 pass, 3600.5 and -1 do not.
        if (!seconds || *seconds < 0 || *seconds > kMaxDelaySeconds) {
            error = "delay must be a number of seconds from 0 to 3600";
            return false;
        }
        behaviour.delaySeconds = *seconds;
    }
    return true;
}

json BehaviourJson(const ServiceBehaviour& behaviour) {
    return json{{"outcome", ServiceOutcomeName(behaviour.outcome)}, {"delay", behaviour.delaySeconds}};
}
} // namespace

const char* ServiceOutcomeName(ServiceOutcome outcome) {
    switch (outcome) {
    case ServiceOutcome::Success:
        return "success";
    case ServiceOutcome::Failure:
        return "failure";
    case ServiceOutcome::Cancel:
        return "cancel";
    case ServiceOutcome::NotReady:
        return "notReady";
    }
    // Reached only by a value outside the four enumerators, such as one made by a cast.
    return "success";
}

// Compares with ServiceOutcomeName, so reading and writing share one spelling, and case matters:
// "notready" gives nullopt. A new outcome must join this list as well as the switch above.
std::optional<ServiceOutcome> ParseServiceOutcome(const std::string& name) {
    for (ServiceOutcome outcome :
         {ServiceOutcome::Success, ServiceOutcome::Failure, ServiceOutcome::Cancel, ServiceOutcome::NotReady}) {
        if (name == ServiceOutcomeName(outcome)) {
            return outcome;
        }
    }
    return std::nullopt;
}

ServicesConfig& ServicesConfig::Shared() {
    static ServicesConfig config;
    return config;
}

void ServicesConfig::Load(const std::filesystem::path& file) {
    // Kept even when the file is missing or ignored, so a later Save has a target.
    file_ = file;
    // Cleared before reading, so a missing file leaves the defaults and not the settings of an
    // earlier Load.
    services_.clear();
    auto text = Files::ReadText(file);
    if (!text) {
        return;
    }
    auto document = Json::Parse(*text, file.string());
    std::string error;
    if (!document || !Apply(*document, error)) {
        Log::Line("ServicesConfig", file.string() + " ignored: " + (document ? error : "not JSON"));
        services_.clear();
    }
}

bool ServicesConfig::Apply(const json& document, std::string& error) {
    if (!document.is_object()) {
        error = "the services document must be an object";
        return false;
    }
    // Check everything before changing anything.
    std::map<std::string, ServiceEntry> merged = services_;
    for (const auto& [service, node] : document.items()) {
        // Creates an entry for a new service; for a known one, members the document omits keep
        // their values. With "ads" at failure and 1.0, {"ads": {"delay": 2}} gives failure and
        // 2.0.
        ServiceEntry& entry = merged[service];
        ServiceBehaviour behaviour = entry.behaviour.value_or(ServiceBehaviour{});
        if (!ParseBehaviour(node, behaviour, error)) {
            error = service + ": " + error;
            return false;
        }
        // A node with only operations gives the service no behaviour of its own, so ToJson does
        // not write defaults that nobody set.
        if (node.contains("outcome") || node.contains("delay")) {
            entry.behaviour = behaviour;
        }
        if (auto operations = node.find("operations"); operations != node.end()) {
            if (!operations->is_object()) {
                error = service + ": operations must be an object";
                return false;
            }
            for (const auto& [operation, operationNode] : operations->items()) {
                // Starts from the service's behaviour as just merged, not from the operation's
                // earlier one: under a service with delay 1.0, an operation that names only
                // "failure" gets failure after 1.0. The complete result is stored, so later
                // changes to the service do not reach this operation.
                ServiceBehaviour own = entry.behaviour.value_or(ServiceBehaviour{});
                if (!ParseBehaviour(operationNode, own, error)) {
                    error = service + "." + operation + ": " + error;
                    return false;
                }
                entry.operations[operation] = own;
            }
        }
    }
    services_ = std::move(merged);
    return true;
}

bool ServicesConfig::Save() const {
    // Without a Load there is no path to write to.
    if (file_.empty()) {
        return false;
    }
    return Files::WriteAtomically(file_, ToJson().dump(2));
}

void ServicesConfig::Clear() {
    services_.clear();
}

void ServicesConfig::Set(const std::string& service, ServiceBehaviour behaviour) {
    services_[service].behaviour = behaviour;
}

void ServicesConfig::Set(const std::string& service, const std::string& operation, ServiceBehaviour behaviour) {
    services_[service].operations[operation] = behaviour;
}

ServiceBehaviour ServicesConfig::Get(const std::string& service, const std::string& operation,
                                     ServiceBehaviour fallback) const {
    auto found = services_.find(service);
    if (found == services_.end()) {
        return fallback;
    }
    if (!operation.empty()) {
        auto own = found->second.operations.find(operation);
        if (own != found->second.operations.end()) {
            return own->second;
        }
    }
    return found->second.behaviour.value_or(fallback);
}

// Writes outcome and delay in full for each stored behaviour, so applying the result to an empty
// configuration restores it, provided the delays set in code lie in the range ParseBehaviour
// accepts.
json ServicesConfig::ToJson() const {
    json document = json::object();
    for (const auto& [service, entry] : services_) {
        json node = entry.behaviour ? BehaviourJson(*entry.behaviour) : json::object();
        if (!entry.operations.empty()) {
            json operations = json::object();
            for (const auto& [operation, behaviour] : entry.operations) {
                operations[operation] = BehaviourJson(behaviour);
            }
            node["operations"] = operations;
        }
        document[service] = node;
    }
    return document;
}

void ServiceStandIn::Answer(const std::string& operation, std::function<void(ServiceOutcome)> deliver,
                            ServiceBehaviour fallback) {
    const ServiceBehaviour behaviour = ServicesConfig::Shared().Get(serviceName_, operation, fallback);
    std::erase_if(answers_, [](const LoopTimer& answer) { return !answer.Pending(); });
    answers_.push_back(Loop::Current().After(
        behaviour.delaySeconds, [deliver = std::move(deliver), outcome = behaviour.outcome] { deliver(outcome); }));
}
