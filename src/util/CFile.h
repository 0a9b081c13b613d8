#pragma once
// A line-by-line reader of a text file from the application's resources. Open reads the whole file
// and splits it into lines ('\r' dropped, '\n' ends a line, the last line needs no newline); each read
// takes the next line.

#include <deque>
#include <string>

class CFile {
public:
    // Appends the lines of resource `name`; always 1 (a missing or empty file adds nothing).
    int Open(const std::string& name);
    // 0 when no line is left; otherwise moves the next line into `out` and returns 1.
    int Readline(std::string& out);
    // The next line as a number, or 0 when no line is left.
    int ReadInt();
    float ReadFloat();
    // The next line, or "" when no line is left.
    std::string ReadString();
    void Close() {}

private:
    std::deque<std::string> lines_;
};
