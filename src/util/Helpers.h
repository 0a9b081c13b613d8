#pragma once
// Namespace e: the program's small standard library of stateless helpers.
//   values from parameter objects   GetValueOfSmartPointer
//   amounts                         GetFrendlyNumber, SeparateNumberWithDot, ToString
//   text                            Format, Trim, case, prefixes, FindAndReplace, patterns, UTF-8
//   integer lists                   VectorExcept, VectorAddRange, VectorInstersection, SumOfVector
//   time and chance                 GetTime, GetDayMonthYear, Random
//   small arithmetic                Focus, Interpolate, IsCross, IsInBox and friends
// Strings are byte strings holding UTF-8. Amounts are never squeezed into 32 bits.

#include <algorithm>
#include <cstdarg>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "util/CVec2.h"

namespace e {

// ---- Values from parameter objects: an empty pointer (a missing key) gives the type's zero value.
template <typename T>
T GetValueOfSmartPointer(const boost::shared_ptr<T>& value) {
    return value ? *value : T();
}
template <typename T>
T GetValueOfSmartPointer(const std::shared_ptr<T>& value) {
    return value ? *value : T();
}

// ---- Amounts
// Short form: "%.0lf" below 10,000 ("0" when |x| <= 1), then K, M and B with two decimals when the
// scaled amount has a fraction above 0.001.
std::string GetFrendlyNumber(double x);
// The integer part of x (toward zero) with "." between groups of three digits: 1234567.9 -> 1.234.567.
std::string SeparateNumberWithDot(double x);
// n in decimal with "." every three digits and "-" in front of negatives.
std::string ToString(long long n);

// ---- Text
// Caps applied to formatted text; a cut never splits a UTF-8 character.
constexpr size_t FORMAT_LIMIT = 4999;
// Formatting takes only the program's own literals: a format with arguments is checked by the compiler,
// which rejects one that is not a literal. One argument alone is plain text and is never read as a
// format, so a server's name or chat line passed on its own shows as it stands.
// The plain text, cut to FORMAT_LIMIT bytes; null gives "".
std::string Format(const char* text);
// printf-style formatting of a literal with arguments, at most FORMAT_LIMIT bytes. It is a template only
// so that a call with one argument ranks the plain overload above it.
template <typename = void>
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The formatting step under Format and CText's formatted text: at most `maxBytes` bytes, never
// splitting a UTF-8 character. `args` is used up.
std::string FormatArgs(size_t maxBytes, const char* format, va_list args)
    __attribute__((format(printf, 2, 0)));
// The first `maxBytes` bytes of `text` at most, cut back to the last whole UTF-8 character.
std::string CutUtf8(const std::string& text, size_t maxBytes);
// Without leading and trailing ' ' (tabs and newlines stay).
std::string Trim(const std::string& text);
std::string ToLowerCase(const std::string& text);  // ASCII only
std::string ToUpperCase(const std::string& text);  // ASCII only
bool StringStartWith(const std::string& text, const std::string& prefix);
bool StringEndWith(const std::string& text, const std::string& suffix);
// Replaces every occurrence left to right, continuing after each inserted text; an empty `from`
// changes nothing.
std::string FindAndReplace(const std::string& text, const std::string& from, const std::string& to);
// True when the ECMAScript regular expression matches anywhere in `text`; a bad pattern is false.
bool StringMatchPattern(const std::string& text, const std::string& pattern);
// Contains "@" and, at or after the last "@", a "." that is not the last character.
bool IsEmail(const std::string& text);
// The text before the first space that follows more than n UTF-8 characters, plus "...".
std::string GetPreview(const std::string& text, int n);
// Number of UTF-8 characters; 0 when a byte is no valid lead byte.
int UTF8strlen(const std::string& text);
// Appends the pieces between delimiters to `out` (no empty last piece; nothing for an empty text).
void SplitString(std::vector<std::string>& out, const std::string& text, char delimiter);

// ---- Integer lists (card codes). Templates so the 32-bit and the long lists both work, and the
// lists of lists compare element by element.
// a without every element equal to any element of b; the rest keep their order.
template <typename T>
std::vector<T> VectorExcept(std::vector<T> a, std::vector<T> b) {
    a.erase(std::remove_if(a.begin(), a.end(),
                           [&b](const T& v) { return std::find(b.begin(), b.end(), v) != b.end(); }),
            a.end());
    return a;
}
// a followed by b.
template <typename T>
std::vector<T> VectorAddRange(std::vector<T> a, std::vector<T> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
// The common elements in ascending order, each element of a matched with at most one of b.
// Both arguments come back sorted.
template <typename T>
std::vector<T> VectorInstersection(std::vector<T>& a, std::vector<T>& b) {
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::vector<T> out;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(out));
    return out;
}
// The sum, in 64 bits so that a list of amounts cannot overflow.
template <typename T>
long long SumOfVector(const std::vector<T>& values) {
    long long sum = 0;
    for (const T& v : values) {
        sum += static_cast<long long>(v);
    }
    return sum;
}
int CompareTo(int a, int b);

// ---- Time and chance
// Whole seconds since 1970-01-01 UTC.
int64_t GetTime();
// Today's local date, month 1 to 12, four-digit year.
void GetDayMonthYear(int& day, int& month, int& year);
// low + a 31-bit lrand48 value modulo (high - low + 1); low when high < low.
int Random(int low, int high);
float RandomFloat(float low, float high);
void Randomize();

// ---- Seldom used text and number helpers
int Find(const std::string& text, const std::string& sub);
// Replaces occurrences one at a time, searching again from the start each time; a replacement that
// contains the search text is replaced once per original occurrence, so the call always ends.
std::string Replace(const std::string& text, const std::string& from, const std::string& to);
std::string NormalizeURL(const std::string& url);
std::string NormalizeFileName(const std::string& path);
std::string ResizeUTF8string(const std::string& text, int size);
void SplitItem(const std::string& text, std::vector<std::string>& out, char delimiter);
void SplitArray(const std::string& text, std::vector<std::string>& out);
bool ParseBigInt(const std::string& text, long long& out);
bool Parse5Int(const std::vector<std::string>& texts, int& a, int& b, int& c, int& d, int& f);
bool IsDirectoryExist(const char* path);
int Round(float x);
void Sleep(int milliseconds);
void Swap(int& a, int& b);
void Swap(float& a, float& b);

// ---- Small arithmetic
// Moves value toward target by step; within step it becomes target. A step <= 0 changes nothing.
void Focus(float& value, float target, float step);
float FocusVelocity(float& value, float target, float step);
// Focus on angles in degrees, taking the shorter way round.
void FocusAngle(float& angle, float target, float step);
float Interpolate(float x, float x0, float x1, float y0, float y1);
// Solves a*x + b*y = c, d*x + e*y = f; x = y = 0 when there is no single solution.
void GiaiPhuongTrinh2Bien(float a, float b, float c, float d, float e, float f, float& x, float& y);
// Whether segment p1-p2 and segment p3-p4 cross.
bool IsCross(const CVec2& p1, const CVec2& p2, const CVec2& p3, const CVec2& p4);
// a.x <= p.x <= b.x and b.y <= p.y <= a.y.
bool IsInBox(const CVec2& p, const CVec2& a, const CVec2& b);

template <typename>
std::string Format(const char* format, ...) {
    va_list args;
    va_start(args, format);
    std::string text = FormatArgs(FORMAT_LIMIT, format, args);
    va_end(args);
    return text;
}

}  // namespace e
