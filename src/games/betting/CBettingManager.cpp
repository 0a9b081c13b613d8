#include "games/betting/CBettingManager.h"

#include <cmath>

namespace betting {

float ReadSeconds(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key) {
    if (!params) {
        return 0;
    }
    if (const auto f = params->GetFloat(key)) {
        return *f;
    }
    if (const auto d = params->GetDouble(key)) {
        return static_cast<float>(*d);
    }
    return static_cast<float>(e::GetValueOfSmartPointer(params->GetInt(key)));
}

std::vector<long> ReadCodes(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key) {
    std::vector<long> codes;
    const auto array = params ? params->GetIntArray(key) : nullptr;
    if (array) {
        codes.assign(array->begin(), array->end());
    }
    return codes;
}

std::string FullAmount(double amount) {
    if (!std::isfinite(amount)) {
        return "0";
    }
    if (amount == std::trunc(amount)) {
        return e::Format("%.0f", amount == 0 ? 0.0 : amount);
    }
    std::string text = e::Format("%.2f", amount);
    while (!text.empty() && text.back() == '0') {
        text.pop_back();
    }
    return text;
}

}  // namespace betting
