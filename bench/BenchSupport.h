#pragma once
// What the benchmarks share: the main scene in a data directory of its own, settled past its
// first frames.
#include <filesystem>

#include "engine/Engine.h"

namespace tf {
class Player;
}

namespace bench {

class Game {
public:
    // `prepare` (if any) sets up the player right after the scene is built, before its first frame.
    explicit Game(void (*prepare)(tf::Player&) = nullptr);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    tf::Player& player() const;

    std::filesystem::path dir;
    tf::Engine engine;
};

}  // namespace bench
