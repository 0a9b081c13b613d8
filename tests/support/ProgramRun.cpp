/*
 * Hands a command to the shell through popen, gathers its output until the end and takes the exit
 * code from closing the pipe.
 */
#include "support/ProgramRun.h"

#include <sys/wait.h>

#include <cstdio>

namespace support {

ProgramResult RunProgram(const std::string& command, bool keepErrors) {
    ProgramResult result;
    FILE* pipe = popen((command + (keepErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
    if (pipe == nullptr) {
        return result;
    }
    char buffer[4096];
    while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
        result.output += buffer;
    }
    // Closing before the end of output could stop a command that is still writing.
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace support
