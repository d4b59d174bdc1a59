#pragma once
// tapforge --dump-sounds DIR: every sound of the game as a WAV file under its name (hurt.wav,
// coins.wav, ...), 16-bit mono at 44100 samples a second, for listening to and checking.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tf {

// The samples as the bytes of a WAV file: 16-bit PCM, one channel.
std::string EncodeWav(const std::vector<std::int16_t>& samples, int rate);

// Writes the files and says which on standard output; the exit status (2 when one could not be
// written, with the reason on standard error).
int DumpSounds(const std::string& directory);

}  // namespace tf
