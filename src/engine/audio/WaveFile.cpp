/*
 * Writes a header followed by raw samples. The sizes are known only at the end, so the constructor
 * writes a header for no data, and the destructor goes back and replaces it with one of the same
 * length.
 */
#include "engine/audio/WaveFile.h"

#include <array>
#include <bit>
#include <stdexcept>

namespace qh {
namespace {

static_assert(std::endian::native == std::endian::little, "The header and the samples are written as they lie");

using Tag = std::array<char, 4>;

// Written to the file as it lies in memory, so order and sizes are fixed. Each member falls on its
// natural alignment, which leaves no padding in the 44 bytes.
struct Header {
    Tag riff{'R', 'I', 'F', 'F'};
    std::uint32_t bytesThatFollow = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t formatBytes = 16;
    std::uint16_t encoding = 1;  ///< Plain samples.
    std::uint16_t channels = WaveFile::kChannels;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = WaveFile::kChannels * sizeof(std::int16_t);
    std::uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataBytes = 0;
};

}  // namespace

WaveFile::WaveFile(const std::string& path, int samplesPerSecond)
    : file(std::fopen(path.c_str(), "wb"), std::fclose), sampleRate(samplesPerSecond) {
    if (!file) {
        throw std::runtime_error("Cannot write " + path);
    }
    WriteHeader();
}

WaveFile::~WaveFile() {
    std::rewind(file.get());
    WriteHeader();
}

void WaveFile::Append(std::span<const std::int16_t> samples) {
    // Counts what was really written, so the final header matches the file.
    dataBytes += std::fwrite(samples.data(), 1, samples.size_bytes(), file.get());
}

void WaveFile::WriteHeader() const {
    Header header{.sampleRate = sampleRate, .dataBytes = dataBytes};
    // Leaves out the first 8 bytes: 1000 bytes of samples give 1036.
    header.bytesThatFollow = sizeof(Header) - offsetof(Header, wave) + dataBytes;
    header.bytesPerSecond = sampleRate * header.bytesPerFrame;
    std::fwrite(&header, sizeof(header), 1, file.get());
}

}  // namespace qh
