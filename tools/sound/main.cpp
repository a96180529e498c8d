// Prints the length and levels of sound recipes, and writes them out to listen to.

#include <chrono>
#include <cmath>

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "engine/audio/wav.h"
#include "engine/core/resources.h"

namespace bonko {
namespace {

void Describe(const std::string& path, const AudioClip& clip, double milliseconds)
{
    float peak = 0;
    double energy = 0;
    for (const float sample : clip.samples()) {
        peak = std::max(peak, std::abs(sample));
        energy += sample * sample;
    }
    // Amplitude takes a factor of 20 and energy, already squared, one of 10, so both are on one
    // scale: a peak of 0.5 is -6.0 dB, full scale is 0 and silence prints as minus infinity.
    fmt::print("{:40} {:6.2f} s  peak {:5.1f} dB  mean {:5.1f} dB  made in {:.1f} ms\n", path, clip.length(),
               20 * std::log10(peak), 10 * std::log10(energy / clip.sampleCount()), milliseconds);
}

bool Write(const Path& file, const AudioClip& clip)
{
    std::error_code ignored; // It shows as a file that cannot be written.
    std::filesystem::create_directories(file.parent_path(), ignored);
    WavWriter writer(file, clip.frequency(), clip.channels());
    writer.Append(clip.samples());
    if (!writer.Finish())
        Log::Error("Cannot write {}", file.string());
    return writer.good();
}

int Run(const std::string& prefix, const Path& outFolder)
{
    // Log lines go to stderr and leave stdout to the measurements.
    const LogSink terminal([](LogLevel, std::string_view line) { fmt::print(stderr, "{}\n", line); });
    std::vector<std::string> paths = Resources::Paths<AudioClip>();
    // A plain text match, not one by folder: "sounds/ui" would also keep "sounds/uibeep".
    std::erase_if(paths, [&](const std::string& path) { return !path.starts_with(prefix); });
    if (paths.empty())
        Log::Error("No sound starts with {}", prefix);

    // A prefix that matches nothing fails the run.
    bool passed = !paths.empty();
    for (const std::string& path : paths) {
        const auto start = std::chrono::steady_clock::now();
        const auto clip = Resources::Load<AudioClip>(path);
        // Taken before `Describe` and `Write`, so the time covers the load alone.
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        if (clip)
            Describe(path, *clip, took.count());
        // `&=` evaluates its right side even after a failure, so one bad sound does not keep the
        // others from being written. The resource path becomes folders: "sounds/ui/tap" lands in
        // sounds/ui/tap.wav under the output folder.
        passed &= clip && (outFolder.empty() || Write(outFolder / (path + ".wav"), *clip));
    }
    return passed ? 0 : 1;
}

}
}

int main(int argc, char** argv)
{
    std::string prefix = "sounds/";
    std::string outFolder;
    CLI::App app("Synthesises the game's sounds and prints their levels", "bonko-sound");
    app.add_option("prefix", prefix, "Only the sounds whose path starts with this, such as sounds/ui");
    app.add_option("--out", outFolder, "Writes each as a WAV file under this folder");
    // Returns from `main` here on a bad argument or `--help`.
    CLI11_PARSE(app, argc, argv);
    return bonko::Run(prefix, outFolder);
}
