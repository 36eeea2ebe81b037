/*
 * Registers the game's driver ops in one pass: the service settings are handled here, and the rest
 * is handed to each subsystem's own function. Some of those fetch the level screen from the app as
 * they register and keep references to it, so the app must be assembled first and stay alive while
 * the driver runs.
 */
#include "app/SimOps.h"

#include "app/GameApp.h"
#include "platform/headless/SimDriver.h"
#include "platform/headless/UiOps.h"
#include "sim/ServicesConfig.h"

using nlohmann::json;

void AddGameOps(SimDriver& driver, GameApp& app) {
    // {"op":"services","set":{...}}: change how the stand-ins answer (saved to services.json).
    driver.AddOp("services", [](const json& request) {
        ServicesConfig& config = ServicesConfig::Shared();
        // Without "set" the op is a plain query that answers with the current settings.
        if (auto set = request.find("set"); set != request.end()) {
            std::string error;
            // A refused change throws before Save, so this op writes nothing to disk for it.
            if (!config.Apply(*set, error)) {
                throw DriverError(error);
            }
            config.Save();
        }
        return json{{"services", config.ToJson()}};
    });
    AddPlayerDataOps(driver);
    AddBoardOps(driver, app);
    AddLevelOps(driver, app);
    AddLifecycleOps(driver, app);
    AddWinPanelOps(driver, app);
    AddShellOps(driver, app);
    AddMapOps(driver, app);
    AddHintOps(driver, app);
    AddTutorialOps(driver, app);
    AddStartUpOps(driver, app.GetLoop());
    AddBibleOps(driver, app.GetLoop(), app.Manager());
    // Interface: touch, tap, and the "ui" and "sounds" keys of the snapshot.
    AddUiOps(driver, app.GetLoop());
}
