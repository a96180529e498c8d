#include "engine/render/draw_queue.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace bonko {
namespace {

/// Moving more vertices than this by hand costs more than the draw call that it saves.
constexpr std::size_t kLargestJoinedBatch = 512;

/// Sorts by the keys, keeping equals as they came.
template <class Key, class Item>
void SortByKey(std::vector<std::pair<Key, Item>>& items)
{
    std::ranges::stable_sort(items, {}, &std::pair<Key, Item>::first);
}

float DistanceAhead(Vec3 point, const DrawList& list)
{
    return glm::dot(point - list.eye(), list.forward());
}

/// How far ahead of the camera the far side of the item's box lies. Sorting solids by it rather than by their middles
/// puts the backdrop, which wraps round the rest and whose middle is often nearer than what stands before it, behind
/// the things that hide it, so that its hidden pixels are never shaded.
float FarSideAhead(const DrawList::MeshItem& item, const DrawList& list)
{
    return DistanceAhead(item.center, list) + glm::dot(item.extent, glm::abs(list.forward()));
}

/// Mirrored copies wind the other way, and a second coat must follow its own first one.
bool CanShareDraw(const DrawList::MeshItem& item)
{
    return !item.mesh->skinned() && !item.highlighted && item.material->vertexColors && item.bones.size() == 1 &&
           glm::determinant(glm::mat3(item.bones[0])) > 0;
}

bool CanJoin(const DrawList::BatchItem& a, const DrawList::BatchItem& b)
{
    const auto joinable = [](const TriangleBatch& batch) {
        return !batch.clip && batch.vertices.size() <= kLargestJoinedBatch;
    };
    return joinable(*a.batch) && joinable(*b.batch) && a.batch->texture == b.batch->texture &&
           a.placement.depthTest == b.placement.depthTest && a.placement.fog == b.placement.fog;
}

}

DrawQueue::DrawQueue(const DrawList& list)
{
    QueueSolids(list);
    QueueBlended(list);
}

void DrawQueue::QueueSolids(const DrawList& list)
{
    std::vector<std::pair<float, const DrawList::MeshItem*>> sorted;
    for (const DrawList::MeshItem& item : list.meshes()) {
        if (item.material->blend == Blend::Opaque)
            sorted.emplace_back(FarSideAhead(item, list), &item);
    }
    SortByKey(sorted);

    struct Group {
        std::size_t item = 0;
        std::vector<Mat4>* places = nullptr;
    };
    // Copies share a draw only with the same second coat laid on in it.
    std::map<std::tuple<const Mesh*, int, const Material*, const Material*, bool>, Group> groups;
    for (const auto& [distance, item] : sorted) {
        if (!CanShareDraw(*item)) {
            (item->highlighted ? highlightedItems : solidItems).push_back(*item);
            continue;
        }
        Group& group = groups[{item->mesh, item->submesh, item->material, item->coat, item->still}];
        if (!group.places || group.places->size() == kMaxBones) {
            group = {solidItems.size(), &copies.emplace_back()};
            solidItems.push_back(*item);
        }
        group.places->push_back(item->bones[0]);
        solidItems[group.item].bones = *group.places;
    }
    for (const DrawList::MeshItem& item : solidItems)
        (item.still ? stillItems : movingItems).push_back(item);
}

void DrawQueue::QueueBlended(const DrawList& list)
{
    std::vector<std::pair<std::pair<int, float>, Blended>> sorted;
    // Marks on the ground look the same in any order, and left unsorted their batches stay neighbours.
    const auto turn = [&](int order, Vec3 point) {
        return std::pair(order, order == kGroundOrder ? 0 : -DistanceAhead(point, list));
    };
    for (const DrawList::MeshItem& item : list.meshes()) {
        if (item.material->blend != Blend::Opaque)
            sorted.emplace_back(turn(item.material->order, item.center), Blended{.mesh = &item});
    }
    for (const DrawList::BatchItem& item : list.batches()) {
        const Vec3 point(item.placement.toWorld * Vec4(item.placement.sortPoint, 1));
        sorted.emplace_back(turn(item.placement.order, point), Blended{.batch = item});
    }
    SortByKey(sorted);

    const Blended* previous = nullptr;
    for (const auto& [key, next] : sorted) {
        if (previous && !previous->mesh && !next.mesh && CanJoin(previous->batch, next.batch))
            JoinToLast(next.batch);
        else
            blendedItems.push_back(next);
        previous = &next;
    }
}

void DrawQueue::JoinToLast(const DrawList::BatchItem& next)
{
    DrawList::BatchItem& last = blendedItems.back().batch;
    if (joined.empty() || last.batch != &joined.back()) {
        joined.push_back({.texture = last.batch->texture});
        joined.back().Append(*last.batch, std::exchange(last.placement.toWorld, Mat4(1)));
        last.batch = &joined.back();
    }
    joined.back().Append(*next.batch, next.placement.toWorld);
}

}
