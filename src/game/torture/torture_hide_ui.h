#pragma once

/// What the developer menu's two hide switches do in the playground. Elsewhere they do nothing.
namespace bonko::inline Thudley {

void Update_HideAllUI_TortureMode();
/// Spares the weapon bar.
void Update_HidePartUI_TortureMode();

}
