/*
 * Prints the points of each record unseparated on one line, which stays empty if there are none.
 */
#include <ostream>

#include "lab/commands/Commands.h"
#include "lab/core/Records.h"

void lab::marks(Arguments& arguments, Streams streams) {
    arguments.finish();
    forEachRecord(streams.in, [&](const kivoBoard& board) {
        for (KIVO::POS pos : board.getBlackXList()) streams.out << hexOf(pos);
        streams.out << std::endl;
    });
}
