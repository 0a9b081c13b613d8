/*
 * Reads the text form of a .fnt file line by line into glyph, page and kerning tables and answers
 * layout queries from them. Get resolves the name, looks in the cache and otherwise hands the
 * file's text to Parse, which feeds each line to ParseLine and then checks that the essentials
 * arrived. ParseLine splits a line with SplitFields and converts its values with Number. One bad
 * line rejects the whole font, and only a font that parsed completely enters the cache.
 */
#include "platform/engine/BitmapFont.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine/Log.h"
#include "platform/engine/ResourcePath.h"
#include "platform/engine/Utf8.h"

namespace engine {
namespace {

// Limits far above any real font; a file beyond them is broken.
constexpr size_t kMaxGlyphs = 1 << 16;
// Also bounds the resize of the page list, which grows to the highest id named in the file.
constexpr int kMaxPages = 64;
constexpr double kMaxMetric = 1 << 15;

using Fields = std::map<std::string, std::string>;

// Splits `line` into its tag and key=value fields; values may be "quoted" with spaces inside.
bool SplitFields(const std::string& line, std::string& tag, Fields& fields) {
    // The index i is shared by all the scanning below, and each branch leaves it just past what it
    // consumed. For example, page id=0 file="my font.png" gives the tag "page" and the fields id
    // and file, the latter with its space kept.
    size_t i = 0;
    const auto skipSpaces = [&] {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
    };
    skipSpaces();
    const size_t tagStart = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
        ++i;
    }
    tag = line.substr(tagStart, i - tagStart);
    for (skipSpaces(); i < line.size(); skipSpaces()) {
        const size_t keyStart = i;
        while (i < line.size() && line[i] != '=' && line[i] != ' ' && line[i] != '\t') {
            ++i;
        }
        // A word without "=" makes the line malformed. A blank line never gets here: it yields an
        // empty tag and no fields, and succeeds.
        if (i >= line.size() || line[i] != '=') {
            return false;
        }
        const std::string key = line.substr(keyStart, i - keyStart);
        ++i;
        std::string value;
        if (i < line.size() && line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string::npos) {
                return false;
            }
            value = line.substr(i + 1, close - i - 1);
            i = close + 1;
        } else {
            const size_t valueStart = i;
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                ++i;
            }
            value = line.substr(valueStart, i - valueStart);
        }
        // When a key is repeated, its last value counts.
        fields[key] = value;
    }
    return true;
}

// Only absence is excused by required = false, and the value is then 0. A field that is present
// but malformed fails either way.
bool Number(const Fields& fields, const char* key, double& value, bool required = true) {
    const auto found = fields.find(key);
    if (found == fields.end()) {
        value = 0;
        return !required;
    }
    const char* begin = found->second.c_str();
    char* end = nullptr;
    // strtod reports overflow only through errno and never clears it, so an older error has to be
    // reset first.
    errno = 0;
    value = std::strtod(begin, &end);
    // The number must fill the whole field: "12px" stops before the end, an empty value consumes
    // nothing, and "inf" parses but is not finite.
    return end != begin && *end == '\0' && errno != ERANGE && std::isfinite(value) &&
           std::fabs(value) <= kMaxMetric;
}

// Holds a reference to each loaded font, and nothing here removes one, so cached fonts live until
// the program exits. The local static is built on first use.
std::map<std::string, RefPtr<BitmapFont>>& Cache() {
    static std::map<std::string, RefPtr<BitmapFont>> cache;
    return cache;
}

}  // namespace

// Each line is handled on its own, so the file's lines may come in any order. The fields gathered
// before a failure stay set.
bool BitmapFont::ParseLine(const std::string& line, const std::string& folder, std::string& error) {
    std::string tag;
    Fields f;
    if (!SplitFields(line, tag, f)) {
        error = "malformed fields in line \"" + line.substr(0, 60) + "\"";
        return false;
    }
    double a = 0, b = 0, c = 0, d = 0, e = 0, g = 0, h = 0, k = 0;
    if (tag == "info") {
        if (!Number(f, "size", a, false)) {
            error = "bad info size";
            return false;
        }
        // BMFont can write a negative size to mark how the font was measured; only the magnitude
        // matters here, so -32 gives 32.
        fontSize_ = static_cast<float>(std::fabs(a));
    } else if (tag == "common") {
        if (!Number(f, "lineHeight", a) || a <= 0 || !Number(f, "base", b, false)) {
            error = "common line without a positive lineHeight";
            return false;
        }
        lineHeight_ = static_cast<float>(a);
        base_ = static_cast<float>(b);
        haveCommon_ = true;
    } else if (tag == "page") {
        // The range is checked while the id is still a double, because converting a negative one
        // to size_t is undefined.
        if (!Number(f, "id", a) || a < 0 || a >= kMaxPages || f.count("file") == 0 || f["file"].empty()) {
            error = "page line without a valid id and file";
            return false;
        }
        const size_t id = static_cast<size_t>(a);
        // Pages may be listed out of order. An id that is skipped keeps an empty path, so page ids
        // remain valid indices.
        if (pages_.size() <= id) {
            pages_.resize(id + 1);
        }
        pages_[id] = ResolveResourcePath(folder + f["file"]);
    } else if (tag == "char") {
        if (!Number(f, "id", a) || a < 0 || a > 0x10ffff || !Number(f, "x", b) || !Number(f, "y", c) ||
            !Number(f, "width", d) || !Number(f, "height", e) || !Number(f, "xadvance", k) ||
            !Number(f, "xoffset", g, false) || !Number(f, "yoffset", h, false) || b < 0 || c < 0 || d < 0 ||
            e < 0) {
            error = "malformed char line \"" + line.substr(0, 60) + "\"";
            return false;
        }
        if (glyphs_.size() >= kMaxGlyphs) {
            error = "too many glyphs";
            return false;
        }
        // A page number that is not one (or beyond the metric range) leaves the glyph without a page:
        // it still advances the text, and the renderer draws nothing for it.
        double page = 0;
        // A char line with no page field passes with 0 and so uses the first page.
        if (!Number(f, "page", page, false)) {
            page = -1;
        }
        BitmapGlyph glyph;
        glyph.rect =
            Rect(static_cast<float>(b), static_cast<float>(c), static_cast<float>(d), static_cast<float>(e));
        glyph.xOffset = static_cast<float>(g);
        glyph.yOffset = static_cast<float>(h);
        glyph.xAdvance = static_cast<float>(k);
        glyph.page = static_cast<int>(page);
        // A later line with the same id replaces the earlier glyph.
        glyphs_[static_cast<char32_t>(a)] = glyph;
    } else if (tag == "kerning") {
        if (!Number(f, "first", a) || !Number(f, "second", b) || !Number(f, "amount", c) || a < 0 || b < 0) {
            error = "malformed kerning line";
            return false;
        }
        // The order of the pair matters: kerning for "AV" says nothing about "VA".
        kerning_[{static_cast<char32_t>(a), static_cast<char32_t>(b)}] = static_cast<float>(c);
    }
    // Other lines ("chars count=", "kernings count=", blank lines) carry nothing the layout needs.
    return true;
}

// Adds to whatever out already holds, so callers pass a fresh font and discard it when this
// returns false.
bool BitmapFont::Parse(const std::string& text, const std::string& folder, BitmapFont& out,
                       std::string& error) {
    if (text.compare(0, 3, "BMF") == 0) {
        error = "binary .fnt files are not supported (text format expected)";
        return false;
    }
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        if (!out.ParseLine(line, folder, error)) {
            return false;
        }
    }
    // These checks wait until the end because the required lines may appear anywhere in the text.
    if (!out.haveCommon_) {
        error = "no common line (line height)";
        return false;
    }
    if (out.glyphs_.empty()) {
        error = "no glyphs";
        return false;
    }
    return true;
}

RefPtr<BitmapFont> BitmapFont::Get(const std::string& file) {
    const std::string path = ResolveResourcePath(file);
    const auto found = Cache().find(path);
    if (found != Cache().end()) {
        // The key is the resolved path, so different names that resolve to the same path share one
        // font.
        return found->second;
    }
    std::ifstream stream(path, std::ios::binary);
    if (!stream) {
        Log("BitmapFont::Get - cannot open %s", path.c_str());
        return nullptr;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    // The folder is taken from the name as given, not from the resolved path, because ParseLine
    // resolves each page name itself. "fonts/a.fnt" gives "fonts/", and a name without a slash
    // gives an empty folder.
    const size_t slash = file.find_last_of('/');
    const std::string folder = slash == std::string::npos ? std::string() : file.substr(0, slash + 1);
    RefPtr<BitmapFont> font = Make<BitmapFont>();
    std::string error;
    if (!Parse(text.str(), folder, *font, error)) {
        Log("BitmapFont::Get - %s: %s", path.c_str(), error.c_str());
        // Failures are not cached, so the next Get for this file reads it and logs again.
        return nullptr;
    }
    Cache()[path] = font;
    return font;
}

// The pointer refers into the font's own table; the caller must keep the font alive while using
// it.
const BitmapGlyph* BitmapFont::FindGlyph(char32_t codePoint) const {
    const auto found = glyphs_.find(codePoint);
    return found == glyphs_.end() ? nullptr : &found->second;
}

float BitmapFont::GetKerning(char32_t first, char32_t second) const {
    if (kerning_.empty()) {
        return 0;
    }
    const auto found = kerning_.find({first, second});
    return found == kerning_.end() ? 0 : found->second;
}

float BitmapFont::MeasureWidth(const std::string& text, float scale) const {
    const std::vector<char32_t> codePoints = DecodeUtf8(text);
    float width = 0;
    for (size_t i = 0; i < codePoints.size(); ++i) {
        if (const BitmapGlyph* glyph = FindGlyph(codePoints[i])) {
            width += glyph->xAdvance;
        }
        // Kerning applies between neighbours only, so the last character has none. Advances 10 and
        // 12 with kerning -2 at scale 0.5 measure 10.
        if (i + 1 < codePoints.size()) {
            width += GetKerning(codePoints[i], codePoints[i + 1]);
        }
    }
    return width * scale;
}

}  // namespace engine
