#pragma once
// The home scene's living props:
//
//   Miner        MinerController, its animator ("isWorking", the state "UpperPipe"); children Body,
//                Pick, Machine (whose "UpperPipe" shakes as the coin comes out; "SpawnPos" at its
//                spout) and Telescope (an animator of its own)
//   MachineCoin  tag "MachineCoin", MachineCoinController, a falling body; children Gold, Shadow
//   PigHome      PigHomeController, a kinematic trigger; children Art, legs, Gold (hidden)
//   StickgirlHome  StickgirlHomeController, strolling ("isRunning")
//   Ball         tag "Ball", BallController, a rolling body

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

class TimeManager;

namespace content {

// worldCanvas: the parent of the pig's "+5".
void BuildHomeProps(engine::Scene& scene, engine::Transform* root, engine::Transform* worldCanvas,
                    TimeManager& time);

}  // namespace content
