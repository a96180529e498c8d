#pragma once

namespace bonko {

class Object;

void BuildFoodShopPopup(Object& root);
void BuildMiniGamePopup(Object& root);
void BuildSettingsPopup(Object& root);
void BuildMissionsPopup(Object& root);

/// Registers those four with the window manager's names.
void RegisterHomePopups();

}
