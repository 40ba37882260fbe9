/*
 * Answers each line of standard input with one on standard output until the input ends.
 */
#include "drive/commands.hpp"
#include "drive/driver.hpp"

#include <iostream>

namespace snooker {
namespace {

void drive(Options options) {
    Driver driver(std::move(options));
    for (std::string line; std::getline(std::cin, line);) {
        // std::endl flushes, so a waiting reader gets its answer at once.
        std::cout << runCommand(driver, line) << std::endl;
    }
    driver.close();
}

}  // namespace
}  // namespace snooker

int main(int argc, char** argv) {
    return snooker::runProgram(snooker::Program::Driver, argc, argv, snooker::drive);
}
