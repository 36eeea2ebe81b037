#pragma once

class GameApp;
class GameManager;
class Loop;
class SimDriver;

// The driver ops and state keys of the game's subsystems.
void AddGameOps(SimDriver& driver, GameApp& app);

// Each subsystem's ops, in a file of its own (PlayerDataOps.cpp, BoardOps.cpp, ...).
void AddPlayerDataOps(SimDriver& driver);
void AddBoardOps(SimDriver& driver, GameApp& app);
void AddLevelOps(SimDriver& driver, GameApp& app);
void AddLifecycleOps(SimDriver& driver, GameApp& app);
void AddWinPanelOps(SimDriver& driver, GameApp& app);
void AddShellOps(SimDriver& driver, GameApp& app);
void AddMapOps(SimDriver& driver, GameApp& app);
void AddHintOps(SimDriver& driver, GameApp& app);
void AddTutorialOps(SimDriver& driver, GameApp& app);
// Opens level `level` on the level screen at once (unlocking it when it lies beyond the unlocked level).
void OpenLevel(GameApp& app, int level);
void AddStartUpOps(SimDriver& driver, Loop& loop);
void AddBibleOps(SimDriver& driver, Loop& loop, GameManager& manager);
