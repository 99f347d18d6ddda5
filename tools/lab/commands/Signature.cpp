/*
 * Takes no arguments and prints the search signature on one line.
 */
#include "lab/core/Signature.h"

#include <ostream>

#include "lab/commands/Commands.h"

void lab::signature(Arguments& arguments, Streams streams) {
    arguments.finish();
    streams.out << searchSignature() << '\n';
}
