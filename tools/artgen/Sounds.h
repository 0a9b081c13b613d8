#pragma once
// Short generated sounds: 16-bit mono PCM in a WAV container, whatever the file's extension (the audio
// engine recognises the format by its header). What a sound is decides how it is made: clicks and
// card sounds from shaped noise, chips as bright clinks, win and lose as rising and falling jingles,
// and voice clips as a few tones that follow the clip's name.

#include <string>

namespace artgen {

// The WAV bytes for the sound named `name` (its label in the catalogue, e.g. "chia_bai" or
// "chan/xuong.mp3").
std::string MakeSound(const std::string& name);

}  // namespace artgen
