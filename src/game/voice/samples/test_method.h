#pragma once

#include <vector>

#include "base/math.h"
#include "engine/core/component.h"
#include "game/voice/sample_ring.h"

namespace bonko::TestLinhTinh {

/// A bench for remembering a skeleton's pose and putting it back.
class TestMethod : public Component {
public:
    /// One bone's local pose.
    struct BoneData {
        Ref<Object> bone;
        Vec3 pos;
        Quat rot;
        Vec3 scale;
    };

    Ref<Object> root;
    std::vector<BoneData> listBoneData;

    /// Remembers `root` and all below it, parents first.
    void RecordBoneData();
    /// Writes the remembered poses back.
    void BackupBoneData();

    static constexpr auto WrapSamplePosition = VoiceParodySystem::WrapSamplePosition;
};

}
