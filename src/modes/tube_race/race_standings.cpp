#include "modes/tube_race/race_standings.h"

#include "engine/core/object.h"
#include "engine/gui/label.h"
#include "engine/gui/projection.h"
#include "engine/gui/rect_transform.h"
#include "engine/render/camera.h"
#include "modes/tube_race/finish.h"
#include "modes/tube_race/finish_line.h"
#include "modes/tube_race/path_follower.h"
#include "ui/widgets/progressor.h"

namespace bonko::TubeRace {
namespace {

/// Above the rider's head.
constexpr float kTagHeight = 2.6f;

}

void RaceManager::OnCreate()
{
    counters.assign(vehicles.size(), {});
    board.clear();
    for (DistanceCounter& counter : counters)
        board.push_back(&counter);
}

void RaceManager::OnUpdate()
{
    for (size_t i = 0; i < vehicles.size(); ++i)
        if (vehicles[i])
            counters[i].distance = vehicles[i]->motion.distanceTravelled;
    if (canSort)
        BubbleSort(board);
}

void RaceManager::OnLateUpdate()
{
    const Ref<Camera> camera = Camera::Main();
    for (size_t i = 0; i < tags.size() && i < vehicles.size(); ++i) {
        if (!tags[i] || !vehicles[i])
            continue;
        Label& tag = *tags[i];
        tag.SetText(counters[i].text);
        const Object& body = vehicles[i]->Car ? *vehicles[i]->Car : vehicles[i]->object();
        const Vec3 head = body.position() + kUp * kTagHeight;
        // Nothing behind the lens.
        const bool ahead = camera && glm::dot(head - camera->object().position(), camera->object().forward()) > 1;
        tag.object().SetActive(ahead);
        if (!ahead)
            continue;
        const RectTransform* parent =
            tag.object().parent() ? tag.object().parent()->Get<RectTransform>().get() : nullptr;
        if (parent)
            tag.rectTransform().SetAnchoredPosition(parent->ScreenToLocal(WorldToScreen(camera, head)));
    }
}

void UiManager::OnUpdate()
{
    if (!raceManager || !playerPath)
        return;
    if (playerPos && !raceManager->vehicles.empty())
        playerPos->SetText(raceManager->counterOf(0).text);
    if (fillBar && finish && playerPath->racePath) {
        // The line stands still: one search along the path is enough.
        if (finishDistance < 0)
            finishDistance = playerPath->racePath->ClosestDistance(finish->object().position());
        fillBar->SetValue(ProgressFill(playerPath->motion.distanceTravelled, finishDistance));
    }
}

}
