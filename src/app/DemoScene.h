#pragma once

class Loop;

// The interface demo (--demo in both front ends): texts in every edition's
// letters, a button that reacts and plays a sound, a toggle, a flow layout,
// a scroll area, a tween, a fill bar and a panel that opens and closes.
void BuildDemoScene(Loop& loop);
