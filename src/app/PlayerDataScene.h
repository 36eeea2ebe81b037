#pragma once

class CurrentGameData;
class GameManager;

// Puts the player data store on the game's object "GameData" (with its
// language texts, cash-reward data and progress save) and runs its start-up,
// and installs the local stand-ins of the maker's SDK and the analytics SDK.
// The level controller takes the start-up over once it exists.
CurrentGameData& AssemblePlayerData(GameManager& manager, int languageType);
