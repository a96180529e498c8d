#pragma once

namespace bonko::playground {

/// Registers each weapon of `assets/torture/weapons.json` under "Database/Weapon/".
void RegisterWeapons();

}
