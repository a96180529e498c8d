#include "modes/tube_race/race_standings.h"

#include <algorithm>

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
/// How far apart two tags' middles must be across and up the canvas, in its units, for their text not to touch.
constexpr Vec2 kTagRoom{120, 56};

bool Overlaps(Vec2 a, Vec2 b)
{
    const Vec2 apart = glm::abs(a - b);
    return apart.x < kTagRoom.x && apart.y < kTagRoom.y;
}

/// Whether the whole of a tag's text would lie within the canvas's `area` with the tag at `at`: a rider at the edge of
/// the picture has no tag rather than one cut in half.
bool ShowsWhole(Label& tag, const Rect& area, Vec2 at)
{
    const Rect& rect = tag.rectTransform().rect();
    const float half = tag.PreferredSize(kHorizontal).value_or(rect.width()) / 2;
    const Vec2 centre = at + rect.center();
    return centre.x - half >= area.min.x && centre.x + half <= area.max.x && at.y + rect.min.y >= area.min.y &&
           at.y + rect.max.y <= area.max.y;
}

}

void RaceManager::OnCreate()
{
    counters.assign(vehicles.size(), {});
    allDistance.clear();
    for (DistanceCounter& counter : counters)
        allDistance.push_back(&counter);
}

void RaceManager::OnUpdate()
{
    for (size_t i = 0; i < vehicles.size(); ++i)
        if (vehicles[i])
            counters[i].distance = vehicles[i]->motion.distanceTravelled;
    if (canSort)
        BubbleSort(allDistance);
}

void RaceManager::OnLateUpdate()
{
    const Ref<Camera> camera = Camera::Main();
    if (!camera)
        return;
    const Vec3 eye = camera->object().position();
    // Nearest first: a tag that would lie on a nearer one's stays hidden.
    std::vector<size_t> order;
    for (size_t i = 0; i < tags.size() && i < vehicles.size(); ++i)
        if (tags[i] && vehicles[i])
            order.push_back(i);
    const auto headOf = [&](size_t i) {
        const Object& body = vehicles[i]->Car ? *vehicles[i]->Car : vehicles[i]->object();
        return body.position() + kUp * kTagHeight;
    };
    std::ranges::sort(order, {}, [&](size_t i) { return glm::distance(headOf(i), eye); });
    std::vector<Vec2> shown;
    for (const size_t i : order) {
        Label& tag = *tags[i];
        tag.SetText(counters[i].text);
        const Vec3 head = headOf(i);
        const Object* parent = tag.object().parent();
        const Ref<RectTransform> rect = parent ? parent->Get<RectTransform>() : Ref<RectTransform>();
        if (!rect)
            continue;
        const Vec2 at = rect->ScreenToLocal(WorldToScreen(camera, head));
        // Nothing behind the lens.
        bool visible = glm::dot(head - eye, camera->object().forward()) > 1 && ShowsWhole(tag, rect->rect(), at);
        for (const Vec2 other : shown)
            visible = visible && !Overlaps(at, other);
        tag.object().SetActive(visible);
        if (!visible)
            continue;
        shown.push_back(at);
        tag.rectTransform().SetAnchoredPosition(at);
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
