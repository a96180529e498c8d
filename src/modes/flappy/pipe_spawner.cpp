/*
 * Fits the general cell strip to pipes: it supplies the pipe prefab as the cell template and turns
 * found cells into their Pipe components.
 */
#include "modes/flappy/pipe_spawner.h"

#include "engine/core/object.h"

namespace bonko::inline GameModeSystem::inline FlappyBirdSystem {
namespace {

Ref<Pipe> PipeOf(Ref<Object> cell)
{
    return cell ? cell->Get<Pipe>() : nullptr;
}

}

void PipeSpawner::OnCreate()
{
    // Set before the base set-up runs, so that the template is in place by then.
    cellTemplate = pipeTemplate;
    CellLooper::OnCreate();
}

Ref<Pipe> PipeSpawner::GetPipeNearestSmallerPos(Vec3 pos) const
{
    return PipeOf(GetCellNearestSmallerPos(pos));
}

Ref<Pipe> PipeSpawner::GetPipeNearestGreaterPos(Vec3 pos) const
{
    return PipeOf(GetCellNearestGreaterPos(pos));
}

std::pair<Ref<Pipe>, Ref<Pipe>> PipeSpawner::GetTwoNewestPipes() const
{
    const auto& cells = ListCell();
    const auto from = [&](size_t back) {
        // The size check keeps the unsigned subtraction from wrapping on a short list.
        return cells.size() > back ? PipeOf(cells[cells.size() - 1 - back]) : nullptr;
    };
    // The last cell but one comes first, the last one second.
    return {from(1), from(0)};
}

}
