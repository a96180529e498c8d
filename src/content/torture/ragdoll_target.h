#pragma once

namespace bonko {
class Object;
inline namespace Thudley {
class RagdollCharacter;
}
}

namespace bonko::playground {

/// Makes `root` Bonko on springy joints, facing the camera, with his aim points, voices and faces.
RagdollCharacter& BuildRagdollTarget(Object& root);

}
