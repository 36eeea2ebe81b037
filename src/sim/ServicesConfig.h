#pragma once

#include "platform/Loop.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// How a local stand-in answers: the outcome a real service could give and
// how long it takes to arrive.
enum class ServiceOutcome { Success, Failure, Cancel, NotReady };

struct ServiceBehaviour {
    ServiceOutcome outcome = ServiceOutcome::Success;
    double delaySeconds = 0.5;
};

const char* ServiceOutcomeName(ServiceOutcome outcome);
std::optional<ServiceOutcome> ParseServiceOutcome(const std::string& name);

// The services file ("services.json" in the private folder) tells each
// stand-in how to answer, per service and optionally per operation:
//   {"purchase": {"outcome": "success", "delay": 1.0,
//                 "operations": {"restore": {"outcome": "failure"}}},
//    "ads": {"outcome": "notReady"}}
// Tests and the headless driver change it at run time; changes are saved.
class ServicesConfig {
public:
    static ServicesConfig& Shared();

    // Reads the file; a missing file means every service succeeds after the
    // default delay, a malformed one is logged and ignored.
    void Load(const std::filesystem::path& file);
    // Merges a document of the file's form; false and `error` when it is not of that form.
    bool Apply(const nlohmann::json& document, std::string& error);
    bool Save() const;
    void Clear();

    void Set(const std::string& service, ServiceBehaviour behaviour);
    void Set(const std::string& service, const std::string& operation, ServiceBehaviour behaviour);
    // The operation's own behaviour, else the service's, else `fallback` (success after 0.5 s).
    ServiceBehaviour Get(const std::string& service, const std::string& operation = "",
                         ServiceBehaviour fallback = {}) const;
    nlohmann::json ToJson() const;

private:
    struct ServiceEntry {
        std::optional<ServiceBehaviour> behaviour;
        std::map<std::string, ServiceBehaviour> operations;
    };
    std::filesystem::path file_;
    std::map<std::string, ServiceEntry> services_;
};

// Base of every stand-in: answers arrive later on the main loop, as a real
// SDK's callbacks would.
class ServiceStandIn {
public:
    explicit ServiceStandIn(std::string serviceName) : serviceName_(std::move(serviceName)) {}
    virtual ~ServiceStandIn() = default;
    const std::string& ServiceName() const { return serviceName_; }

protected:
    // Calls `deliver` with the configured outcome after the configured delay.
    // The answers end with the stand-in.
    void Answer(const std::string& operation, std::function<void(ServiceOutcome)> deliver,
                ServiceBehaviour fallback = {});

private:
    std::string serviceName_;
    std::vector<LoopTimer> answers_;
};
