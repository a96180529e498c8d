/*
 * Copies the local pose of each bone under `root` into a list and writes it back on request.
 */
#include "game/voice/samples/test_method.h"

#include "engine/core/object.h"

namespace bonko::TestLinhTinh {

void TestMethod::RecordBoneData()
{
    // A second recording replaces the first instead of adding to it.
    listBoneData.clear();
    root->ForEachInTree([this](Object& bone) {
        listBoneData.push_back({bone, bone.localPosition(), bone.localRotation(), bone.localScale()});
    });
}

void TestMethod::BackupBoneData()
{
    for (const BoneData& data : listBoneData) {
        data.bone->SetLocalPose({data.pos, data.rot});
        data.bone->SetLocalScale(data.scale);
    }
}

}
