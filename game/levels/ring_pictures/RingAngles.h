#pragma once
// The angle rules of the ring pictures. A reading is a ring's angle about the screen axis as the
// transform reads it back (Mathf::EulerReadback: -0.0057 to 359.9943 degrees, so a ring a hair
// short of a full turn reads as a tiny negative angle).
namespace game {

// Where a released ring settles: the multiple of `step` nearest to `reading`, halves to the even
// multiple (15 on a grid of 30 settles at 0, 45 at 60).
float SnapTarget(float reading, float step);

// Whether a ring settling at `target` stands upright (within 0.1 of a whole turn), so it locks.
bool SnapsUpright(float target);

// Whether a reading counts as upright for the picture: within 1 degree (inclusive) of 0, on the
// reading's own side (359.5 does not count).
bool IsRingUpright(float reading);

}  // namespace game
