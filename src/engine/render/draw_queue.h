#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/triangle_batch.h"

#include <deque>

namespace bonko {

/// A draw list in the order of drawing, with whatever can share a draw call joined. Borrows from the list.
class DrawQueue {
public:
    /// A mesh, or else a batch.
    struct Blended {
        const DrawList::MeshItem* mesh = nullptr;
        DrawList::BatchItem batch;
    };

    explicit DrawQueue(const DrawList& list);
    DrawQueue(const DrawQueue&) = delete;
    DrawQueue& operator=(const DrawQueue&) = delete;

    /// Near to far by the far sides of their boxes, so that what is hidden is seldom shaded. Copies of one rigid mesh
    /// and material are one item.
    const std::vector<DrawList::MeshItem>& solids() const { return solidItems; }
    /// The solids, in the same order, parted into those that stand still and the others.
    const std::vector<DrawList::MeshItem>& stillSolids() const { return stillItems; }
    const std::vector<DrawList::MeshItem>& movingSolids() const { return movingItems; }
    /// The solids that have a highlight around them, and those highlights.
    const std::vector<DrawList::MeshItem>& highlighted() const { return highlightedItems; }
    /// By order, then far to near. Small neighbouring batches of one texture are one item.
    const std::vector<Blended>& blended() const { return blendedItems; }

private:
    void QueueSolids(const DrawList& list);
    void QueueBlended(const DrawList& list);
    void JoinToLast(const DrawList::BatchItem& next);

    std::vector<DrawList::MeshItem> solidItems;
    std::vector<DrawList::MeshItem> stillItems;
    std::vector<DrawList::MeshItem> movingItems;
    std::vector<DrawList::MeshItem> highlightedItems;
    std::vector<Blended> blendedItems;
    std::deque<std::vector<Mat4>> copies;
    std::deque<TriangleBatch> joined;
};

}
