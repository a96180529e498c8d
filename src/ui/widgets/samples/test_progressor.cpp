#include "ui/widgets/samples/test_progressor.h"

namespace bonko::inline Vorlan::inline UI::inline ProgressSystem::Example {

void TestProgressor::OnCreate()
{
    progressor->onValueChanged.Add(this, [](float changed) { Log::Info("OnValueChanged: {}", changed); });
}

}
