/*
 * Reads the command line into `ViewOptions`, then registers the content, draws the sheet and saves
 * it as a PNG. Success is judged by the log: once the sink is in place, a line at error level goes
 * to stderr and turns the exit code to 1.
 */
#include "base/log.h"
#include "content/catalogue.h"
#include "engine/core/application.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "view/contact_sheet.h"

#include <CLI/CLI.hpp>

using namespace bonko;

namespace {

using Triple = std::array<float, 3>;

// The parser keeps references into `options` and fills them when it parses, after this function
// has returned, so the object must stay where it is until then.
void AddOptions(CLI::App& parser, ViewOptions& options)
{
    parser
        .add_option("subject", options.subject, "A model, a folder of models, an effect, a prefab, a window or a scene")
        ->required();
    parser.add_option("output", options.output, "The PNG file to write")->required();
    // The delimiter splits "540x960" into a pair, and the range applies to both numbers.
    parser
        .add_option_function<std::pair<int, int>>(
            "--size", [&](auto size) { options.size = IVec2(size.first, size.second); }, "Of one picture, as WxH")
        ->delimiter('x')
        ->check(CLI::Range(64, 4096));
    parser.add_option("--yaw", options.yaws, "Degrees around it; 0 is its front")->delimiter(',');
    parser.add_option("--pitch", options.pitch, "Degrees above it");
    // Framing takes the tangent of half this angle, which has no finite value at 180 degrees.
    parser.add_option("--fov", options.fieldOfView, "The vertical field of view")->check(CLI::Range(1, 170));
    parser.add_option("--focus", options.focus, "A named part to fill the picture with");
    parser
        .add_option_function<Triple>(
            "--eye", [&](Triple p) { options.eye = Vec3(p[0], p[1], p[2]); }, "One picture from x,y,z")
        ->delimiter(',');
    parser
        .add_option_function<Triple>(
            "--target", [&](Triple p) { options.target = Vec3(p[0], p[1], p[2]); }, "What --eye looks at")
        ->delimiter(',');
    parser.add_option("--recolor", options.recolor, "Colour swaps, as name,colour")->delimiter(',');
    parser.add_option("--show", options.show, "Named parts to show")->delimiter(',');
    parser.add_option("--hide", options.hide, "Named parts to hide")->delimiter(',');
    parser.add_option("--clip", options.clip, "A clip for a model to play, shown as a strip");
    // At least two, because a strip divides its time by the number of pictures less one.
    parser.add_option("--frames", options.frames, "The pictures in a strip")->check(CLI::Range(2, 60));
    parser.add_option("--seconds", options.seconds, "How long an effect, a prefab or a scene runs");
    // Takes effect during parsing, so the folder is in place before the subject is looked up.
    parser.add_option_function<std::string>("--assets", Resources::AddFolder, "A folder to lay over the assets")
        ->check(CLI::ExistingDirectory);
}

}

int main(int argc, char** argv)
{
    ViewOptions options;
    CLI::App parser("Draws a model, a prefab, a window or a scene into a contact sheet.", "bonko-view");
    AddOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);

    bool failed = false;
    // In place before content is registered, so errors from that count as well.
    const LogSink errors([&](LogLevel level, std::string_view line) {
        if (level >= LogLevel::Error) {
            fmt::print(stderr, "bonko-view: {}\n", line);
            failed = true;
        }
    });
    // Whatever the subject saves must not reach the player's own data.
    const TemporaryFolder dataFolder;
    // Has to come before anything that might save. The folder is a local of `main`, so it outlasts
    // `Shutdown` below.
    Device::SetDataFolder(dataFolder.path());
    Guarded([&] {
        RegisterContent();
        // If drawing throws, saving is not reached and no picture is written.
        SavePng(MakeContactSheet(options), options.output);
    });
    Application::Shutdown();
    return failed ? 1 : 0;
}
