/*
 * Provides free functions for showing amounts, handling UTF-8 and plain text, reading the clock,
 * drawing random numbers and doing small geometry. Formatted text runs through FormatArgs, which
 * hands anything too long to CutUtf8, and the amount functions add their digit grouping or unit
 * around that. The functions keep no state of their own, but Random and RandomFloat draw from the
 * C library's one lrand48 sequence, which Randomize restarts. Bad input mostly yields a plain
 * fallback such as an empty string, "0" or false instead of an exception.
 */
#include "util/Helpers.h"

#include <sys/stat.h>

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <regex>

#include "platform/engine/Log.h"
#include "util/CLine.h"

namespace e {
namespace {

// Number of bytes of the UTF-8 character whose lead byte is `lead`, or 0 for no valid lead byte.
int Utf8Length(unsigned char lead) {
    // The count of leading one bits in the lead byte gives the length. Continuation bytes
    // (10xxxxxx) match none of the masks and end up as 0. The bytes that follow are not looked at.
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        return 2;
    }
    if ((lead & 0xF0) == 0xE0) {
        return 3;
    }
    if ((lead & 0xF8) == 0xF0) {
        return 4;
    }
    return 0;
}

// Writes the decimal digits of `digits` (no sign) with "." between groups of three.
std::string GroupThousands(const std::string& digits) {
    std::string out;
    out.reserve(digits.size() + digits.size() / 3);
    // The first group takes the odd digits, or a full three when the count divides evenly, so no
    // dot comes first. For "1234567" it is 1 digit, giving "1.234.567".
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, first);
    for (size_t i = first; i < digits.size(); i += 3) {
        out.push_back('.');
        out.append(digits, i, 3);
    }
    return out;
}

// Two decimals cut, never rounded: a short amount never shows more than is held (9,999,900 is
// "9.99M", not "10.00M").
std::string ShortForm(double scaled, const char* unit) {
    // The small addend makes up for binary fractions: 1.15 * 100 comes out just below 115 and
    // would otherwise be cut to 1.14.
    const double cut = std::floor(scaled * 100 + 1e-6) / 100;
    // The second test drops decimals that would read ".00": 10.004 is cut to 10.00 and shown as
    // "10".
    const bool fraction = scaled - std::trunc(scaled) > 0.001 && cut != std::trunc(cut);
    return Format(fraction ? "%.2lf%s" : "%.0lf%s", fraction ? cut : std::trunc(scaled), unit);
}

}  // namespace

// ---- Amounts

std::string GetFrendlyNumber(double x) {
    // Negative amounts all take this branch, so they are written in full and never get a unit.
    if (x < 10000) {
        return std::fabs(x) > 1 ? Format("%.0lf", x) : "0";
    }
    if (x < 1000000) {
        return ShortForm(x / 1000, "K");
    }
    if (x < 1000000000) {
        return ShortForm(x / 1000000, "M");
    }
    return ShortForm(x / 1000000000, "B");
}

std::string SeparateNumberWithDot(double x) {
    // Gold balances can pass 2^31, so the integer part is written from the double itself: exact for
    // every whole amount a double holds, and the same text as a 32-bit conversion where that fits.
    if (!std::isfinite(x)) {
        // Infinity and NaN have no digits to group.
        return "0";
    }
    const double whole = std::trunc(x);
    std::string digits = Format("%.0f", std::fabs(whole));
    std::string grouped = GroupThousands(digits);
    // The sign is added after grouping, so it never counts as a digit. For -0.5 the whole part is
    // -0.0, which is not below zero, so the result is "0".
    return whole < 0 ? "-" + grouped : grouped;
}

std::string ToString(long long n) {
    // The magnitude in unsigned arithmetic, so the most negative value has one too.
    const unsigned long long magnitude =
        n < 0 ? 0ULL - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    std::string grouped = GroupThousands(std::to_string(magnitude));
    return n < 0 ? "-" + grouped : grouped;
}

// ---- Text

std::string CutUtf8(const std::string& text, size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    size_t end = maxBytes;
    // Step back over continuation bytes to the lead byte of the character that straddles the cut.
    size_t lead = end;
    // text[end] is the first byte left out. If it starts a character, the cut is already clean and
    // nothing moves. With "a" plus a two-byte character and a limit of 2, it is a continuation
    // byte, so lead steps back to 1 and only "a" is kept.
    while (lead > 0 && (static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80 && end - lead < 4) {
        --lead;
    }
    if ((static_cast<unsigned char>(text[lead]) & 0xC0) == 0x80) {
        return text.substr(0, end);  // not UTF-8 at all here: a plain byte cut
    }
    return text.substr(0, lead);
}

std::string Format(const char* text) {
    // The text is copied without being read as a format, so a '%' in it stays as it is.
    return text != nullptr ? CutUtf8(text, FORMAT_LIMIT) : std::string();
}

std::string FormatArgs(size_t maxBytes, const char* format, va_list args) {
    char buffer[FORMAT_LIMIT + 1];
    // One byte more than the text limit, for the terminating zero that vsnprintf writes.
    const size_t room = std::min(maxBytes, FORMAT_LIMIT) + 1;
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy, and each way out must
    // end that copy.
    va_copy(again, args);
    const int length = std::vsnprintf(buffer, room, format, args);
    if (length < 0) {
        va_end(again);
        return std::string();
    }
    // vsnprintf returns the length the whole text would have, so a value of room or more means it
    // was cut.
    if (static_cast<size_t>(length) < room) {
        va_end(again);
        return std::string(buffer, static_cast<size_t>(length));
    }
    // Truncated: format again in full so that the cut can see the character it falls into.
    std::string full(static_cast<size_t>(length) + 1, '\0');
    std::vsnprintf(&full[0], full.size(), format, again);
    va_end(again);
    full.resize(static_cast<size_t>(length));
    return CutUtf8(full, maxBytes);
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    // Empty text and text of spaces alone end here, so the search from the back always finds
    // something.
    if (first == std::string::npos) {
        return std::string();
    }
    const size_t last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string ToLowerCase(const std::string& text) {
    std::string out = text;
    for (char& ch : out) {
        // Only the ASCII letters are changed; bytes of multi-byte UTF-8 characters lie above this
        // range and pass through untouched.
        if (ch >= 'A' && ch <= 'Z') {
            ch = static_cast<char>(ch - 'A' + 'a');
        }
    }
    return out;
}

std::string ToUpperCase(const std::string& text) {
    std::string out = text;
    for (char& ch : out) {
        if (ch >= 'a' && ch <= 'z') {
            ch = static_cast<char>(ch - 'a' + 'A');
        }
    }
    return out;
}

bool StringStartWith(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && text.compare(0, prefix.size(), prefix) == 0;
}

bool StringEndWith(const std::string& text, const std::string& suffix) {
    // The size test must come first, because the unsigned subtraction would wrap for a suffix
    // longer than the text.
    return text.size() >= suffix.size() &&
           text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

std::string FindAndReplace(const std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) {
        return text;
    }
    std::string out = text;
    size_t pos = 0;
    while ((pos = out.find(from, pos)) != std::string::npos) {
        out.replace(pos, from.size(), to);
        // Skipping the inserted text keeps the loop finite when it contains the search text: "a"
        // to "aa" turns "aaa" into six letters.
        pos += to.size();
    }
    return out;
}

bool StringMatchPattern(const std::string& text, const std::string& pattern) {
    // std::regex reports a malformed pattern by throwing, and the pattern is compiled anew on each
    // call.
    try {
        return std::regex_search(text, std::regex(pattern, std::regex::ECMAScript));
    } catch (const std::regex_error& error) {
        engine::Log("e::StringMatchPattern - bad pattern: %s", error.what());
        return false;
    }
}

bool IsEmail(const std::string& text) {
    const size_t at = text.rfind('@');
    if (at == std::string::npos) {
        return false;
    }
    const size_t dot = text.find('.', at);
    return dot != std::string::npos && dot + 1 < text.size();
}

std::string GetPreview(const std::string& text, int n) {
    int characters = 0;
    size_t i = 0;
    while (i < text.size()) {
        const int length = Utf8Length(static_cast<unsigned char>(text[i]));
        if (length == 0) {
            return text;
        }
        // Cuts only at a space, so no word is split. With n = 5, "hello world again" has exactly 5
        // characters before its first space, which is not enough, so the result is "hello
        // world...".
        if (text[i] == ' ' && characters > n) {
            return text.substr(0, i) + "...";
        }
        ++characters;
        i += static_cast<size_t>(length);
    }
    return text;
}

int UTF8strlen(const std::string& text) {
    int characters = 0;
    size_t i = 0;
    while (i < text.size()) {
        const int length = Utf8Length(static_cast<unsigned char>(text[i]));
        if (length == 0) {
            return 0;
        }
        ++characters;
        i += static_cast<size_t>(length);
    }
    return characters;
}

// Pieces are added to what out already holds. Empty pieces in the middle are kept: "a,,b," gives
// "a", "" and "b".
void SplitString(std::vector<std::string>& out, const std::string& text, char delimiter) {
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            out.push_back(text.substr(start));
            return;
        }
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

int CompareTo(int a, int b) {
    if (a < b) {
        return -1;
    }
    return a == b ? 0 : 1;
}

// ---- Time and chance

int64_t GetTime() {
    return static_cast<int64_t>(std::time(nullptr));
}

void GetDayMonthYear(int& day, int& month, int& year) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    day = local.tm_mday;
    // The C library counts months from 0 and years from 1900.
    month = local.tm_mon + 1;
    year = local.tm_year + 1900;
}

int Random(int low, int high) {
    if (high < low) {
        return low;
    }
    // 64-bit span: a range over the whole int type has 2^32 values.
    const long long span = static_cast<long long>(high) - low + 1;
    // Both ends can come up: Random(1, 6) has a span of 6, so the remainder 0 to 5 is added to 1.
    return static_cast<int>(low + lrand48() % span);
}

float RandomFloat(float low, float high) {
    // Scales the 31-bit value by 2^-31. The conversion to float can round the largest values up to
    // 2^31, so r may reach 1 and the result high.
    const float r = static_cast<float>(lrand48()) * (1.0f / 2147483648.0f);
    return low + (high - low) * r;
}

void Randomize() {
    // The seed is in whole seconds, so two calls within the same second start the same sequence.
    srand48(static_cast<long>(std::time(nullptr)));
}

// ---- Seldom used text and number helpers

int Find(const std::string& text, const std::string& sub) {
    const size_t pos = text.find(sub);
    return pos == std::string::npos ? -1 : static_cast<int>(pos);
}

std::string Replace(const std::string& text, const std::string& from, const std::string& to) {
    // Searching again from the start would never end when `to` holds `from`; then each original
    // occurrence is replaced once, which is what the search from the start gives in every other case.
    if (from.empty() || to.find(from) != std::string::npos) {
        return FindAndReplace(text, from, to);
    }
    std::string out = text;
    size_t pos;
    // Starting over also catches matches formed by an earlier replacement: removing "ab" from
    // "aabb" leaves nothing, while FindAndReplace would leave "ab".
    while ((pos = out.find(from)) != std::string::npos) {
        out.replace(pos, from.size(), to);
    }
    return out;
}

std::string NormalizeURL(const std::string& url) {
    // Only spaces and '#' are escaped; a '%' already in the text stays, so existing escapes
    // survive.
    return FindAndReplace(FindAndReplace(url, " ", "%20"), "#", "%23");
}

std::string NormalizeFileName(const std::string& path) {
    std::string out = path;
    for (;;) {
        // Searching from index 1 guarantees a character before the step, so pos - 1 below cannot
        // wrap. The earlier of the two separator styles is handled first.
        size_t pos = out.find("/../", 1);
        const size_t back = out.find("\\..\\", 1);
        if (pos == std::string::npos || (back != std::string::npos && back < pos)) {
            pos = back;
        }
        if (pos == std::string::npos) {
            return out;
        }
        // The segment before the step, from the previous separator (or the start), and the two dots.
        const size_t previous = out.find_last_of("/\\", pos - 1);
        const size_t from = previous == std::string::npos ? 0 : previous;
        // The separator after the dots stays to join the rest: "a/b/../c" loses "/b/.." and
        // becomes "a/c". Each round shortens the path, so the loop ends.
        out.erase(from, pos + 3 - from);
    }
}

std::string ResizeUTF8string(const std::string&, int) {
    return std::string();
}

void SplitItem(const std::string& text, std::vector<std::string>& out, char delimiter) {
    out.clear();
    std::string token;
    for (const char ch : text) {
        // The delimiter is tested before the filter, so it may itself be a kept character such as
        // '-'. Empty pieces are dropped, and so are characters outside the filter: "a b;;c" split
        // at ';' gives "ab" and "c".
        if (ch == delimiter) {
            if (!token.empty()) {
                out.push_back(token);
            }
            token.clear();
            continue;
        }
        const bool kept = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                          ch == '_' || ch == '-' || ch == '.';
        if (kept) {
            token.push_back(ch);
        }
    }
    if (!token.empty()) {
        out.push_back(token);
    }
}

void SplitArray(const std::string& text, std::vector<std::string>& out) {
    out.clear();
    size_t start = text.find('(');
    while (start != std::string::npos) {
        // Pairs each '(' with the next ')' and does not track nesting. The brackets stay in the
        // piece, so "(1,2)x(3)" gives "(1,2)" and "(3)". An unclosed bracket ends the scan and
        // earlier pieces remain.
        const size_t end = text.find(')', start);
        if (end == std::string::npos) {
            return;
        }
        out.push_back(text.substr(start, end - start + 1));
        start = text.find('(', end);
    }
}

bool ParseBigInt(const std::string& text, long long& out) {
    out = std::strtoll(text.c_str(), nullptr, 10);
    return true;
}

bool Parse5Int(const std::vector<std::string>& texts, int& a, int& b, int& c, int& d, int& f) {
    // A wrong count returns before any output is written, so the five targets keep their values.
    if (texts.size() != 5) {
        return false;
    }
    int* targets[] = {&a, &b, &c, &d, &f};
    for (size_t i = 0; i < 5; ++i) {
        *targets[i] = static_cast<int>(std::strtol(texts[i].c_str(), nullptr, 10));
    }
    return true;
}

bool IsDirectoryExist(const char* path) {
    struct stat info {};
    return path != nullptr && stat(path, &info) == 0 && S_ISDIR(info.st_mode);
}

int Round(float x) {
    // The cast cuts toward zero, so half is added away from zero: 2.5 becomes 3 and -2.5 becomes
    // -3.
    return static_cast<int>(x > 0 ? x + 0.5f : x - 0.5f);
}

void Sleep(int) {}

void Swap(int& a, int& b) {
    std::swap(a, b);
}

void Swap(float& a, float& b) {
    std::swap(a, b);
}

// ---- Small arithmetic

void Focus(float& value, float target, float step) {
    if (step <= 0) {
        return;
    }
    // Landing exactly on the target prevents stepping past it and swinging around it on later
    // calls.
    if (std::fabs(target - value) <= step) {
        value = target;
    } else {
        value += value < target ? step : -step;
    }
}

float FocusVelocity(float& value, float target, float step) {
    Focus(value, target, step);
    return value;
}

void FocusAngle(float& angle, float target, float step) {
    // Brings the target into -180 to 180, so that the angle and its two neighbours one turn away
    // are enough to find the nearest form.
    target = std::fmod(target, 360.0f);
    if (target > 180.0f) {
        target -= 360.0f;
    } else if (target < -180.0f) {
        target += 360.0f;
    }
    angle = std::fmod(angle, 360.0f);
    float best = angle;
    for (const float candidate : {angle - 360.0f, angle + 360.0f}) {
        if (std::fabs(candidate - target) < std::fabs(best - target)) {
            best = candidate;
        }
    }
    // The angle may change by a full turn here even before it moves. From 350 toward 10 with step
    // 5, it becomes -10 and then -5, not 345.
    angle = best;
    Focus(angle, target, step);
}

float Interpolate(float x, float x0, float x1, float y0, float y1) {
    // x0 and x1 must differ. An x outside them is extrapolated, not clamped.
    return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
}

void GiaiPhuongTrinh2Bien(float a, float b, float c, float d, float e, float f, float& x, float& y) {
    // Eliminates x first. For x + y = 3 and x - y = 1 the denominator is 2, so y = (3 - 1) / 2 = 1
    // and x = 2. Zero means the two lines are parallel or identical.
    const float denominator = d * b - a * e;
    if (denominator == 0.0f) {
        x = 0;
        y = 0;
        return;
    }
    y = (c * d - f * a) / denominator;
    x = a != 0.0f ? (c - b * y) / a : 0.0f;
}

bool IsCross(const CVec2& p1, const CVec2& p2, const CVec2& p3, const CVec2& p4) {
    CLine first;
    first.Create(p1, p2);
    CLine second;
    second.Create(p3, p4);
    // Both tests are needed, since a segment can straddle the other's endless line far beyond its
    // ends. Segments that merely touch at an end do not count as crossing.
    return first.IsCross(p3, p4) && second.IsCross(p1, p2);
}

bool IsInBox(const CVec2& p, const CVec2& a, const CVec2& b) {
    // With y up, a is the top-left and b the bottom-right corner; swapped corners match nothing
    // unless they coincide on an axis.
    return a.x <= p.x && p.x <= b.x && b.y <= p.y && p.y <= a.y;
}

}  // namespace e
