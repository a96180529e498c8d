/*
 * Starts the home with the character dead and no ad to be had, and checks that the revive button
 * still brings him back as a devil.
 */
#include <gtest/gtest.h>

#include "base/file.h"
#include "playtest/driver.h"

namespace bonko {
namespace {

TEST(RevivalTest, WithNoAdToBeHadHeComesBackADevilAndTheHomeWithHim)
{
    for (const std::string_view ads : {R"("fill": false)", R"("display": false)"}) {
        SCOPED_TRACE(ads);
        // Declared before the driver, so the folder with the settings file outlives the game that
        // uses it.
        TemporaryFolder folder;
        const Path settings = folder.path() / "settings.json";
        // The braces resolve to, for example, {"ads": {"fill": false}}.
        WriteFileAtomically(settings, fmt::format(R"({{"ads": {{{}}}}})", ads));
        playtest::Driver game{{.launch = {.settingsFile = settings, .scene = "Talking Mode"}}};
        game.Play(R"(
allow "ads load failed"
allow "ads show failed"
set bonko/isDie bool true
restart
until tappable buttonRevive within 5
tap buttonRevive
until log OnBonkoRevertDieCompleted within 10
expect save bonko/isDie == false
expect save bonko/isDevil == true
until tappable buttonSetting within 1
expect not visible buttonRevive
)");
    }
}

}
}
