#pragma once

#include "framework/pool/cell_looper.h"
#include "modes/flappy/pipe.h"

namespace bonko::inline GameModeSystem::inline FlappyBirdSystem {

/// Lays pipes at random heights ahead of a moving target, and recycles those behind it: an endless strip whose cells
/// are pipes, which are cleared to score again each time they are laid.
class PipeSpawner : public CellLooper {
public:
    Prefab<Pipe> pipeTemplate;

    float PipeDistance() const { return CellDistance(); }
    /// The nearest pipe whose world z is below, or above, the position's; none when there is no such pipe.
    Ref<Pipe> GetPipeNearestSmallerPos(Vec3 pos) const;
    Ref<Pipe> GetPipeNearestGreaterPos(Vec3 pos) const;
    /// The newest pipe and the one before it; none for those that are not there.
    std::pair<Ref<Pipe>, Ref<Pipe>> GetTwoNewestPipes() const;

private:
    void OnCreate() override;
    void OnSpawnCell(Object& cell) override { cell.Require<Pipe>().SetIsUsed(false); }
};

}
