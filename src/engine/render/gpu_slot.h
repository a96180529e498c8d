#pragma once

#include <memory>

namespace bonko {

/// Ties the renderer's copy of a mesh or texture to the life of the original, which so never touches the graphics
/// card itself. A copied or overwritten original counts as a new one.
class GpuSlot {
public:
    GpuSlot() = default;
    GpuSlot(const GpuSlot&) {}
    GpuSlot& operator=(const GpuSlot&)
    {
        life = std::make_shared<char>();
        return *this;
    }

    /// Expires with the original. Its address is not used again while a weak pointer to it is held.
    const std::shared_ptr<const void>& token() const { return life; }

private:
    std::shared_ptr<const void> life = std::make_shared<char>();
};

}
