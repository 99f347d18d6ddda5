/*
 * Hands the arguments and standard streams to lab::run, whose result becomes the exit code.
 */
#include <iostream>

#include "lab/commands/Commands.h"

int main(int argc, char** argv) {
    return lab::run({argv + 1, argv + argc}, {std::cin, std::cout, std::cerr});
}
