#pragma once

#include <string_view>

namespace bonko {

class Animator;
class MeshRenderer;
class Object;

inline namespace CharacterSystem {
class BonkoExplosionModelFree;
class ExplodedModel;
}

inline constexpr int kLoosePiecesLayer = 7;
inline constexpr std::string_view kBonkoModel = "models/bonko";
/// Bonko cut more coarsely, for scenes that show him small.
inline constexpr std::string_view kFarBonkoModel = "models/bonko/far";

// Call these while `root` is being built.

/// Makes `root` Bonko himself, blinking, and with a devil's features whenever material 0 is tinted red.
/// He stands on y = 0, faces +z and is 1.8 tall without his tufts. Another `model` that refers to his (turned, or
/// upright) keeps his part names.
MeshRenderer& AttachBonko(Object& root, std::string_view model = kBonkoModel);

/// As `AttachBonko`, for a scene in which he is a devil exactly when the saved game says so.
MeshRenderer& AttachSavedBonko(Object& root, std::string_view model = kBonkoModel);

/// Makes `root` a cheap felt doll on the same bones, for crowds. Each `outfit` from 0 up has other colours, none of
/// them Bonko's, until they repeat.
MeshRenderer& AttachDoll(Object& root, int outfit);

/// Gives either of them the states "idle", "fidget", "walk", "run", "cheer", "fall_back", "fall_forward", "ride" and
/// "flail", or those of another controller, and a shadow on the ground at y = 0.
Animator& AnimateDoll(Object& root, std::string_view controllerPath = "animations/doll");

/// Makes `root` Bonko in loose pieces, standing together until they are thrown. They bounce off everything but
/// each other, on `kLoosePiecesLayer`.
BonkoExplosionModelFree& AttachLoosePieces(Object& root);

/// Makes `root` just the pieces, with no way to move, and lets `model` tint them.
void AttachPieces(Object& root, ExplodedModel& model);

}
