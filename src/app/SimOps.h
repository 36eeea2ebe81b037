#pragma once

class GameApp;
class SimDriver;

// The driver ops and state keys of the game's subsystems.
void AddGameOps(SimDriver& driver, GameApp& app);
