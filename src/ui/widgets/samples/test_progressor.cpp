/*
 * Logs a progressor's new value as general number text whenever its value event is raised.
 */
#include "ui/widgets/samples/test_progressor.h"

#include "base/number_text.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem::Example {

void TestProgressor::OnCreate()
{
    progressor->onValueChanged.Add(this, [](float changed) { Log::Info("OnValueChanged: {}", GeneralText(changed)); });
}

}
