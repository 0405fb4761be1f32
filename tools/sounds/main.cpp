/*
 * Renders the sounds of a table in order and saves them as WAV files in the folder given as the
 * sole argument. An exception ends the run with its message and exit code 1, leaving the files
 * already written.
 */
#include <filesystem>
#include <iostream>

#include "sounds.h"

namespace {

// Order matters: noise comes from one generator that is never reseeded, so moving a row changes
// the noise in later sounds.
constexpr struct {
    const char* name;
    synth::Tape (*record)();
    double peak;  ///< of full scale; what plays together must leave room for the bat
} kSounds[] = {
    {"bat-knock", BatKnock, 0.8},
    {"bat-crack", BatCrack, 0.85},
    {"stumps", Stumps, 0.85},
    {"run-up", RunUp, 0.7},
    {"click", Click, 0.7},
    {"chime", Chime, 0.7},
    {"crowd-bed", CrowdBed, 0.6},
    {"crowd-cheer", CrowdCheer, 0.75},
    {"music-first-over", FirstOver, 0.85},
    {"music-floodlights", UnderFloodlights, 0.85},
    {"dj-horns", DjHorns, 0.4},
    {"dj-drums", DjDrums, 0.4},
    {"dj-rave", DjRave, 0.4},
};

}  // namespace

int main(int count, char** arguments) try {
    if (count != 2) throw std::invalid_argument("Usage: make-sounds FOLDER");
    const std::filesystem::path folder = arguments[1];
    std::filesystem::create_directories(folder);
    for (const auto& sound : kSounds)
        sound.record().Save(folder / (sound.name + std::string(".wav")), sound.peak);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
