/*
 * Turns the wheel by speed times frame time, whatever the frame rate: -720 over 0.02 seconds is
 * -14.4 degrees.
 */
#include "player/WheelController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void WheelController::Update() { transform->Rotate({0.f, 0.f, spinSpeed * GetTime().deltaTime}); }
