// The game runs every frame on a phone's battery: once the main scene has settled, a frame
// allocates nothing, whether the game runs on its own or the hero keeps killing monsters.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "TestSupport.h"
#include "state/Player.h"

namespace {

std::atomic<long> allocations{0};

}  // namespace

// Counting every allocation of the test binary; the sanitizers still see them through malloc.
void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tf {
namespace {

class FrameAllocationTest : public test::GameTest {
protected:
    long AllocationsOver(int frames, float dt) {
        const long before = allocations.load();
        for (int i = 0; i < frames; ++i) Frame(dt);
        return allocations.load() - before;
    }
};

TEST_F(FrameAllocationTest, ASettledSceneAllocatesNothing) {
    Open();
    AllocationsOver(120, 1.0f / 60.0f);
    EXPECT_EQ(AllocationsOver(600, 1.0f / 60.0f), 0) << "on its own";

    // The worn sword's automatic hits kill a monster every few frames: new pictures, rewards,
    // levels, coins and backgrounds, all in elements that already exist.
    Player& player = Get<Player>("Player");
    player.swordEquiped = true;
    player.sword = 1e6;
    AllocationsOver(600, 0.6f);
    const double level = player.level;
    EXPECT_EQ(AllocationsOver(600, 0.6f), 0) << "while killing";
    EXPECT_GT(player.level, level + 10);
}

}  // namespace
}  // namespace tf
