#pragma once

#include "platform/GameClock.h"
#include "platform/Loop.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

// What an op throws to answer {"ok":false,"error":...}.
struct DriverError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The headless driver's line protocol: one JSON object per line in, exactly
// one JSON line out, {"ok":true,...} or {"ok":false,"error":"..."}. Subsystems
// add their ops and their keys of the "state" snapshot.
class SimDriver {
public:
    // An op gets the request and returns fields to add to the answer (an object or null).
    using Op = std::function<nlohmann::json(const nlohmann::json& request)>;
    using StateKey = std::function<nlohmann::json()>;

    static constexpr std::size_t kMaxLineBytes = 1 << 20;
    static constexpr std::int64_t kMaxFramesPerAdvance = 1'000'000;

    SimDriver(Loop& loop, std::shared_ptr<ManualClockSource> clock);
    // Stops moving the clock with the loop: a loop may outlive its driver (the window's script).
    ~SimDriver();
    SimDriver(const SimDriver&) = delete;
    SimDriver& operator=(const SimDriver&) = delete;

    void AddOp(std::string name, Op op);
    void AddStateKey(std::string key, StateKey provider);

    // Handles one line and returns the answer line (without newline).
    std::string HandleLine(std::string_view line);
    // Reads lines until end of input or "quit"; returns the exit code.
    int Run(std::istream& in, std::ostream& out);
    bool QuitRequested() const { return quit_; }

    // Helpers for ops that read their fields.
    static double NumberField(const nlohmann::json& request, const char* name);
    static std::string TextField(const nlohmann::json& request, const char* name);

    // The snapshot the "state" op answers.
    nlohmann::json State();
    // Active node paths in scene order.
    nlohmann::json ActiveNodePaths();

private:
    nlohmann::json Advance(const nlohmann::json& request);
    nlohmann::json SetClock(const nlohmann::json& request);

    Loop& loop_;
    std::shared_ptr<ManualClockSource> clock_;
    Connection frameSubscription_;
    std::map<std::string, Op> ops_;
    std::map<std::string, StateKey> stateKeys_;
    bool quit_ = false;
};
