#include "platform/engine/TextLayout.h"

#include "platform/engine/Utf8.h"

namespace engine {
namespace {

using Measure = std::function<float(const std::string&)>;

struct Builder {
    const std::vector<char32_t>& cps;
    const Measure& measure;
    std::vector<LayoutLine>& lines;

    void Emit(size_t begin, size_t end) {
        LayoutLine line;
        line.text = EncodeUtf8(cps, begin, end);
        line.firstLetter = begin;
        line.letterCount = end - begin;
        line.width = measure(line.text);
        lines.push_back(std::move(line));
    }

    float Width(size_t begin, size_t end) const { return measure(EncodeUtf8(cps, begin, end)); }

    // The largest end in (begin, limit] whose run fits `maxWidth`; at least begin + 1.
    size_t FitAnywhere(size_t begin, size_t limit, float maxWidth) const {
        size_t end = begin + 1;
        while (end < limit && Width(begin, end + 1) <= maxWidth) {
            ++end;
        }
        return end;
    }

    void BreakAnywhere(size_t begin, size_t end, float maxWidth) {
        while (begin < end) {
            const size_t stop = FitAnywhere(begin, end, maxWidth);
            Emit(begin, stop);
            begin = stop;
        }
    }

    void BreakAtSpaces(size_t begin, size_t end, float maxWidth) {
        size_t lineStart = begin;
        size_t lineEnd = begin;  // end of the last word that fits on the current line
        size_t pos = begin;
        while (pos < end) {
            size_t wordEnd = pos;
            while (wordEnd < end && cps[wordEnd] != ' ') {
                ++wordEnd;
            }
            if (lineEnd > lineStart && Width(lineStart, wordEnd) > maxWidth) {
                Emit(lineStart, lineEnd);
                lineStart = pos;
            }
            if (Width(lineStart, wordEnd) > maxWidth) {
                // A word wider than the line: it is broken inside, its tail starts the next line.
                while (Width(lineStart, wordEnd) > maxWidth) {
                    const size_t stop = FitAnywhere(lineStart, wordEnd, maxWidth);
                    if (stop >= wordEnd) {
                        break;
                    }
                    Emit(lineStart, stop);
                    lineStart = stop;
                }
            }
            lineEnd = wordEnd;
            pos = wordEnd;
            while (pos < end && cps[pos] == ' ') {
                ++pos;
            }
            if (pos < end && lineEnd == lineStart) {
                lineStart = pos;
                lineEnd = pos;
            }
        }
        Emit(lineStart, lineEnd > lineStart ? lineEnd : lineStart);
    }
};

}  // namespace

std::vector<LayoutLine> LayoutText(const std::string& text, float maxWidth, LineBreak mode,
                                   const Measure& measure) {
    const std::vector<char32_t> cps = DecodeUtf8(text);
    std::vector<LayoutLine> lines;
    if (cps.empty()) {
        return lines;
    }
    Builder builder{cps, measure, lines};
    size_t paragraph = 0;
    while (paragraph <= cps.size()) {
        size_t end = paragraph;
        while (end < cps.size() && cps[end] != '\n') {
            ++end;
        }
        if (mode == LineBreak::None || maxWidth <= 0 || end == paragraph) {
            builder.Emit(paragraph, end);
        } else if (mode == LineBreak::Anywhere) {
            builder.BreakAnywhere(paragraph, end, maxWidth);
        } else {
            builder.BreakAtSpaces(paragraph, end, maxWidth);
        }
        paragraph = end + 1;
    }
    return lines;
}

}  // namespace engine
