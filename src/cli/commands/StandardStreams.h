// Standard input and output for the commands that use C++ streams on them.
// The command includes no <iostream>: its static initialiser would build
// the eight standard streams and their locales at start in every command,
// a plain call included. These are made when a command first asks.
#pragma once

#include <ostream>
#include <string>

namespace cli {

// Standard output as a stream that writes through stdio's stdout, so that
// it stays in order with printf. Flushed when the stream is.
std::ostream& standard_output();

// All that is left on standard input.
std::string read_standard_input();

} // namespace cli
