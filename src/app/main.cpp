#include <csignal>
#include <cstdio>

#include "app/main_loop.h"

int main(int argc, char** argv) {
    // A file that outgrows its limit is a failed save, not the end of the game.
    std::signal(SIGXFSZ, SIG_IGN);
    try {
        if (const auto flags = app::ParseFlags(argc, argv)) {
            app::MainLoop loop(*flags);
            while (loop.Step()) {
            }
        }
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "runchase: %s\n", error.what());
        return 1;
    }
}
