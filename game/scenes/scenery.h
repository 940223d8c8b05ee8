#pragma once
// What stands around the block: the grass the character stands on, ending at a cliff edge the
// block hangs past, the valley far below with its river and trees, a ridge across it and
// mountains in the haze behind. None of it is solid: split pieces fall through to below the
// play area.
namespace scenes {

void BuildScenery();

}  // namespace scenes
