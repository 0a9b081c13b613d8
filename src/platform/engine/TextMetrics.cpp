#include "platform/engine/TextMetrics.h"

#include "platform/engine/Utf8.h"

namespace engine {
namespace {

std::shared_ptr<const TextMetrics>& Installed() {
    static std::shared_ptr<const TextMetrics> metrics = std::make_shared<FixedTextMetrics>();
    return metrics;
}

}  // namespace

float FixedTextMetrics::MeasureWidth(const std::string&, float fontSize, const std::string& text) const {
    return static_cast<float>(CountUtf8(text)) * fontSize / 2;
}

float FixedTextMetrics::LineHeight(const std::string&, float fontSize) const {
    return fontSize;
}

void SetTextMetrics(std::shared_ptr<const TextMetrics> metrics) {
    Installed() = metrics ? std::move(metrics) : std::make_shared<FixedTextMetrics>();
}

const TextMetrics& GetTextMetrics() {
    return *Installed();
}

}  // namespace engine
