/*
 * Gathers the registration of the interface's templates into one call that hands each group to its
 * own function.
 */
#include "content/ui/ui_content.h"

#include "content/ui/blank_windows.h"
#include "content/ui/kit_gallery.h"
#include "content/ui/toasts.h"
#include "content/ui/transition_screen.h"

namespace bonko {

void RegisterUiContent()
{
    RegisterTransitionScreen();
    RegisterToasts();
    RegisterBlankWindows();
    RegisterSamplePopup();
}

}
