/*
 * Replays the script file named by the only argument; exit code 2 on wrong usage or an unreadable
 * file.
 */
#include "replay/replay.hpp"

#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: vek-replay SCRIPT\n";
        return 2;
    }
    // Binary mode keeps any carriage returns in the lines; the runner strips one from each line's
    // end.
    std::ifstream script(argv[1], std::ios::binary);
    if (!script) {
        std::cerr << "vek-replay: cannot read " << argv[1] << "\n";
        return 2;
    }
    return vek::replay::runScript(script, std::cout, std::cerr);
}
