#pragma once

namespace bonko::playground {

/// Registers the two popups that offer coins for an ad.
void RegisterRewardPopups();

}
