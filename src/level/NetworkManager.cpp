/*
 * Stores the platform's answer at Start; later connection changes are not picked up here.
 */
#include "level/NetworkManager.h"

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"

void NetworkManager::Start() { isNetworkAvailable = GetEngine().platform.IsInternetReachable(); }
