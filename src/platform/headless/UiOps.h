#pragma once

class SimDriver;
class Loop;

// The driver's interface ops: "touch" and "tap", and the "ui" and "sounds"
// keys of the snapshot. Creates the loop's interface runtime, which lives as
// long as the driver.
void AddUiOps(SimDriver& driver, Loop& loop);
