#pragma once
// The fonts: the two bitmap fonts (text .fnt descriptor and one .png page each) rendered from DejaVu
// with the Latin letters, digits, signs and every Vietnamese letter, and the TrueType files as copies
// of installed DejaVu faces.

#include <string>

namespace artgen {

class Output;

// The characters the bitmap fonts carry, as UTF-8.
const std::string& BitmapCharacters();

// Writes the bitmap font `fnt` (a path ending in .fnt) at `size` pixels; the effect font (its name has
// "effect") is gold with a dark outline, the other white so that labels can tint it.
bool WriteBitmapFont(const std::string& fnt, int size, Output& out);
// Copies an installed font to `path`: the regular DejaVu Sans, or the bold face for an alternative
// font (a name ending in "1.ttf").
bool WriteFontCopy(const std::string& path, Output& out);

}  // namespace artgen
