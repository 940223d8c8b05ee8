#pragma once
// The bursts a won challenge plays round the block.
#include <glm/vec3.hpp>

class TimerChallenge;

namespace scenes {

// Places the bursts about `blockCentre` and hands them to the challenge; they wait for a win.
void BuildChallengeWinEffects(TimerChallenge& challenge, glm::vec3 blockCentre);

}  // namespace scenes
