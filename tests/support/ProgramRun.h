#pragma once
// Runs a program of the build (a command line for the shell) and keeps its exit code and what it wrote
// on standard output, and on standard error too unless `keepErrors` is false.

#include <string>

namespace support {

struct ProgramResult {
    int exitCode = -1;  // -1 when it could not be started or did not exit by itself
    std::string output;
};

ProgramResult RunProgram(const std::string& command, bool keepErrors = true);

}  // namespace support
