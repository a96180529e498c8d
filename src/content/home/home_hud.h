#pragma once

namespace bonko {

class TalkingMode;

/// Builds the controls that every room shows, as the child "UI" of the mode's object, and hands them to the mode.
void BuildHomeHud(TalkingMode& mode);

}
