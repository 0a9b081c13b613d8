#pragma once
// UTF-8 helpers for text layout and input. Invalid bytes decode as U+FFFD, one per byte, so text from
// the network never derails a label.

#include <string>
#include <vector>

namespace engine {

std::vector<char32_t> DecodeUtf8(const std::string& text);
std::string EncodeUtf8(const std::vector<char32_t>& codePoints, size_t begin, size_t end);
std::string EncodeUtf8(char32_t codePoint);
size_t CountUtf8(const std::string& text);

}  // namespace engine
