/*
 * Reads 16-bit PCM WAV files into clips and writes them piece by piece. `ReadWav` loads the whole
 * file and finds its chunks by name, whatever their order. `WavWriter` leaves room for the header,
 * appends samples, and fills the header in at `Finish`, when the data size is known.
 */
#include "engine/audio/wav.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <stdexcept>

namespace bonko {
namespace {

constexpr float kFullScale = 32767;
constexpr uint32_t kPcm = 1;
constexpr uint32_t kBitsPerSample = 16;
constexpr uint32_t kBytesPerSample = 2;
constexpr uint32_t kFormatSize = 16;
constexpr size_t kChunkHeaderSize = 8;
constexpr size_t kFirstChunk = 12;

uint32_t GetLittleEndian(std::string_view bytes, size_t at, size_t size)
{
    uint32_t value = 0;
    for (size_t i = 0; i < size; ++i)
        value |= uint32_t{static_cast<uint8_t>(bytes[at + i])} << (8 * i);
    return value;
}

void PutLittleEndian(std::string& bytes, uint32_t value, size_t size)
{
    for (size_t i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> (8 * i));
}

/// The body of the chunk called `id`, cut at the file's end (streamed files overstate it); empty when there is none.
std::string_view FindChunk(std::string_view bytes, std::string_view id)
{
    for (size_t at = kFirstChunk; at + kChunkHeaderSize <= bytes.size();) {
        const size_t size = GetLittleEndian(bytes, at + 4, 4);
        if (bytes.substr(at, 4) == id)
            return bytes.substr(at + kChunkHeaderSize, size);
        // Chunks start at even offsets, so one of 5 bytes takes 8 + 5 + 1 = 14.
        at += kChunkHeaderSize + size + size % 2;
    }
    return {};
}

}

AudioClip ReadWav(const std::filesystem::path& file)
{
    std::ifstream stream(file, std::ios::binary);
    if (!stream || !is_regular_file(file))
        throw std::runtime_error(file.string() + ": cannot be read");
    const std::string bytes(std::istreambuf_iterator<char>(stream), {});

    const std::string_view format = FindChunk(bytes, "fmt ");
    // The size test comes before the reads at offsets 0 and 14, which would otherwise run past a
    // short or missing chunk.
    if (!bytes.starts_with("RIFF") || format.size() < kFormatSize || GetLittleEndian(format, 0, 2) != kPcm ||
        GetLittleEndian(format, 14, 2) != kBitsPerSample)
        throw std::runtime_error(file.string() + ": not a 16-bit PCM WAV file");

    const std::string_view data = FindChunk(bytes, "data");
    std::vector<float> samples(data.size() / kBytesPerSample);
    // Going through `int16_t` brings the sign back: 0xFFFF becomes -1 and not 65535. The lowest
    // value, -32768, ends up slightly below -1.0.
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<int16_t>(GetLittleEndian(data, i * kBytesPerSample, kBytesPerSample)) / kFullScale;
    return {file.stem().string(), std::move(samples), static_cast<int>(GetLittleEndian(format, 4, 4)),
            static_cast<int>(GetLittleEndian(format, 2, 2))};
}

WavWriter::WavWriter(const std::filesystem::path& file, int frequency, int channels)
    : stream(file, std::ios::binary), rate(static_cast<uint32_t>(frequency)),
      channelCount(static_cast<uint32_t>(channels))
{
    stream << std::string(kHeaderSize, '\0');
}

WavWriter::~WavWriter()
{
    // A writer dropped without `Finish` still gets its header; after an earlier `Finish` this does
    // nothing.
    Finish();
}

void WavWriter::Append(std::span<const float> samples)
{
    std::string bytes;
    bytes.reserve(samples.size() * kBytesPerSample);
    for (const float sample : samples) {
        // NaN would pass through the clamp, and turning it into an integer is undefined.
        const float level = std::isnan(sample) ? 0 : std::clamp(sample, -1.f, 1.f);
        PutLittleEndian(bytes, static_cast<uint16_t>(static_cast<int16_t>(level * kFullScale)), kBytesPerSample);
    }
    stream << bytes;
    dataSize += static_cast<uint32_t>(bytes.size());
}

bool WavWriter::Finish()
{
    if (!stream.is_open())
        return good();

    std::string header = "RIFF";
    // The RIFF size counts all that follows this field: the whole file less its first 8 bytes.
    PutLittleEndian(header, kHeaderSize - kChunkHeaderSize + dataSize, 4);
    header += "WAVEfmt ";
    PutLittleEndian(header, kFormatSize, 4);
    PutLittleEndian(header, kPcm, 2);
    PutLittleEndian(header, channelCount, 2);
    PutLittleEndian(header, rate, 4);
    PutLittleEndian(header, rate * channelCount * kBytesPerSample, 4);
    PutLittleEndian(header, channelCount * kBytesPerSample, 2);
    PutLittleEndian(header, kBitsPerSample, 2);
    header += "data";
    PutLittleEndian(header, dataSize, 4);

    // The header goes over the zeros written by the constructor, so it must be exactly
    // `kHeaderSize` long or it would overwrite samples.
    stream.seekp(0);
    stream << header;
    stream.close();
    return good();
}

}
