#pragma once
// Breaks text into lines for labels.

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct LayoutLine {
    std::string text;
    size_t firstLetter = 0;  // index of the line's first character (code point) in the whole text
    size_t letterCount = 0;
    float width = 0;
};

enum class LineBreak {
    None,      // only at '\n'
    AtSpaces,  // at spaces; a word longer than the width is broken inside
    Anywhere,  // between any two characters
};

// Lines of `text` no wider than `maxWidth` (by `measure`, which gives the width of a UTF-8 run). Every
// line holds at least one character, so a width narrower than one character still ends. Spaces where a
// line breaks are dropped.
std::vector<LayoutLine> LayoutText(const std::string& text, float maxWidth, LineBreak mode,
                                   const std::function<float(const std::string&)>& measure);

}  // namespace engine
