#pragma once
// Whether a press belongs to the level being played or to the shell's interface. Taps on the
// HUD (pause, hint, skip), a shell panel or the consent form (the persistent scene's canvases)
// are meant for the shell, not the level under them; a press on the level's own canvas is the
// level's (the interface levels are played on one). Levels that read the pointer themselves
// each frame take new presses through PointerPressedOnLevel(); the world's collider hooks
// (OnMouseDown) already skip every press the UI takes.

namespace game {

// True when the player touches the level this frame: a finger is down whose press did not land
// on the shell's interface, or the primary button went down off it. The "has started playing"
// test of the hands.
bool PlayerTouchesLevel();

// True on the frame the pointer goes down, unless it went down on the shell's interface (whatever
// other fingers do): the press that may start a pick, a drive, a walk or a turn. Releases and
// drags already under way are the level's to read as before.
bool PointerPressedOnLevel();

}  // namespace game
