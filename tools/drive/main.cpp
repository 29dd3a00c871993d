/*
 * Answers commands from standard input, one line for each, until the input ends or the application
 * quits.
 */
#include <csignal>
#include <iostream>

#include "app/DataFolderClaim.h"
#include "drive/Driver.h"
#include "engine/platform/Application.h"

namespace tessaline {
namespace {

void Drive(const Options& options) {
    // Declared before the driver, so it is released after it.
    const DataFolderClaim claim(options);
    Driver driver(options);
    driver.Start(options.scene);
    // Testing for the quit first avoids waiting for another line. std::endl flushes, so a caller
    // on a pipe gets its answer at once.
    for (std::string line; !Application::IsQuitting() && std::getline(std::cin, line);)
        std::cout << driver.Execute(line) << std::endl;
}

}  // namespace
}  // namespace tessaline

int main(int argc, char** argv) {
    // A write to a closed pipe then fails instead of killing the process.
    std::signal(SIGPIPE, SIG_IGN);
    return tessaline::RunWithOptions(argc, argv,
                                     "Plays Tessaline without a window. Reads one command a line and answers in JSON:\n"
                                     "wait SECONDS, down X Y, move X Y, up, type TEXT, online on|off, focus, tree, "
                                     "shot FILE.",
                                     tessaline::Drive);
}
