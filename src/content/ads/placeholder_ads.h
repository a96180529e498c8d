#pragma once

namespace bonko {

/// The cards, the banner, the MRec and the mediation debugger of the ad stand-ins.
void RegisterPlaceholderAds();

}
