/*
 * Synthesises each named sound at one fixed rate, wraps the samples in a WAV header in memory and
 * writes the result as a file. The first failure ends the run with status 2, and the files written
 * before it stay.
 */
#include "tools/DumpSounds.h"

#include <cstdio>

#include "art/Sounds.h"
#include "base/Files.h"

namespace tf {

namespace {

constexpr int kRate = 44100;

// Little-endian, as WAV files are.
void Put(std::string& out, std::uint32_t value, int bytes) {
    // The lowest byte goes first: 44100, which is 0xac44, becomes 44 ac 00 00 in four bytes.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xffu));
}

}  // namespace

std::string EncodeWav(const std::vector<std::int16_t>& samples, int rate) {
    const auto data = static_cast<std::uint32_t>(samples.size() * 2);
    const auto perSecond = static_cast<std::uint32_t>(rate);
    std::string out;
    out.reserve(44 + data);
    out += "RIFF";
    // The size leaves out the 8 bytes up to and including itself. Three samples make 6 bytes of
    // data, 42 here and a file of 50.
    Put(out, 36 + data, 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);  // the format chunk's size
    Put(out, 1, 2);   // PCM
    Put(out, 1, 2);   // one channel
    Put(out, perSecond, 4);
    Put(out, perSecond * 2, 4);  // bytes a second
    Put(out, 2, 2);              // bytes a sample
    Put(out, 16, 2);             // bits a sample
    out += "data";
    Put(out, data, 4);
    // Going through the unsigned type keeps the bit pattern of negative samples: -2 is written as
    // fe ff.
    for (const std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
    return out;
}

int DumpSounds(const std::string& directory) {
    if (!EnsureDirectory(directory)) {
        std::fprintf(stderr, "tapforge: cannot create the directory %s\n", directory.c_str());
        return 2;
    }
    for (const std::string_view name : SoundNames()) {
        const std::string path = directory + "/" + std::string(name) + ".wav";
        std::string error;
        if (!WriteFileAtomically(path, EncodeWav(SynthesiseSound(name, kRate), kRate), error)) {
            std::fprintf(stderr, "tapforge: cannot write %s: %s\n", path.c_str(), error.c_str());
            return 2;
        }
        // Printed only once the file is written, so the output lists finished files.
        std::printf("%s\n", path.c_str());
    }
    return 0;
}

}  // namespace tf
