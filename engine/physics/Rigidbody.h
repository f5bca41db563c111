#pragma once
// Rigidbody: makes the 3D colliders on its object and below it a body for trigger reports (two
// colliders report a trigger overlap only when at least one of them belongs to a body). The 3D
// layer does not simulate motion: a Rigidbody moves only with its transform.
#include "engine/scene/Behaviour.h"

namespace engine {

class Rigidbody : public Behaviour {};

}  // namespace engine
