/*
 * Shifts its object along x by speed times the frame's time, so the pace does not depend on the
 * frame rate.
 */
#include "scenery/BackgroundPartController.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

void BackgroundPartController::Update() { transform->Translate({speed * GetTime().deltaTime, 0.f, 0.f}); }
