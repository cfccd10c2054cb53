// The balance bot: plays every authored level headless from its start coins with fixed seeds.
// Before each level it buys the cheapest hero on every empty tower, builds a tower while the
// gold covers a tower and a hero, and buys the cheapest upgrade while it can; then it starts the
// level and watches. Prints one row per level and seed: win or loss, game time, towers and
// their health left, the peak of enemies alive.
//
//     build/bench/balance_bot [--seeds N] [--level L]
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "game/Battle/BattleGame.h"

int main(int argc, char** argv) {
    int seeds = 3, only = -1;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (!std::strcmp(argv[i], "--seeds")) seeds = std::atoi(argv[i + 1]);
        else if (!std::strcmp(argv[i], "--level")) only = std::atoi(argv[i + 1]) - 1;
    }
    std::printf("level | seed | result | time s | towers | health left / full | peak enemies\n");
    int failures = 0;
    for (int index = 0; index < 20; ++index) {
        if (only >= 0 && index != only) continue;
        for (int seed = 1; seed <= seeds; ++seed) {
            battle::Game game("bot", static_cast<uint32_t>(seed * 1000 + index));
            if (!game.Ready()) {
                std::printf("the game did not start\n");
                return 1;
            }
            if (!game.Level()->HasThisLevel(index)) continue;
            game.PrepareLevel(index);
            game.SpendLikeABot();
            int towers = static_cast<int>(game.Towers().size());
            battle::Result r = game.Play();
            if (!r.won) ++failures;
            std::printf("%5d | %4d | %-6s | %6.0f | %d of %d | %5d / %5d | %d\n", index + 1, seed,
                        !r.ended ? "none" : r.won ? "win" : "loss", r.gameSeconds, r.towersLeft, towers, r.healthLeft,
                        r.healthFull, r.peakEnemies);
            std::fflush(stdout);
        }
    }
    return 0;
}
