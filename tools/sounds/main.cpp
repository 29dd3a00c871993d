// Synthesises the game's music and effects into a folder.

#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "Clips.h"
#include "OggEncoder.h"

namespace tessaline::sounds {
namespace {

// Holds the function and not its result, so a clip is composed only when its turn to be written
// comes.
struct Clip {
    const char* file;
    Track (*compose)();
};

constexpr Clip kClips[] = {
    {"BGM.ogg", Music},
    {"ui点击.ogg", Click},
    {"UniversalBtnClick.ogg", SoftClick},
    {"land.ogg", Land},
    {"消除.ogg", Merge},
    {"新纪录.ogg", NewRecord},
    {"win.ogg", RoundOver},
    {"OperationFailed.ogg", Refusal},
    {"火箭飞行.ogg", RocketFlight},
    {"火箭爆炸.ogg", RocketBurst},
};

void WriteClips(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    for (auto [file, compose] : kClips) {
        // Encoding comes before the file is opened, so a failure here does not truncate an
        // existing one.
        const std::string bytes = EncodeOgg(compose());
        std::ofstream out(folder / file, std::ios::binary);
        // The flush brings a write error out here, where it can be reported; a failed open is
        // caught here too.
        if (!(out << bytes << std::flush)) throw std::runtime_error("cannot write " + (folder / file).string());
    }
}

}  // namespace
}  // namespace tessaline::sounds

int main(int argc, char** argv) {
    // Refusing a leading dash keeps "--help" from becoming a folder. Misuse exits with 2, a failed
    // run with 1.
    if (argc != 2 || argv[1][0] == '-') {
        std::cerr << "usage: tessaline-sounds FOLDER\n";
        return 2;
    }
    try {
        tessaline::sounds::WriteClips(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "tessaline-sounds: " << error.what() << '\n';
        return 1;
    }
}
