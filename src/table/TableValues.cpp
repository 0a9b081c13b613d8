/*
 * Turns loosely typed server values into plain C++ ones, with a fallback in place of an error. The
 * variable readers accept a null user or room; the last functions check or format values that are
 * already read.
 */
#include "table/TableValues.h"

#include <algorithm>
#include <cmath>

#include "platform/sfs2x/Entities/Variables/Variable.h"
#include "util/Helpers.h"

namespace table {
namespace {

// One body for user and room variables. Text is tried before the whole number, so 42 sent as an
// int reads as "42"; any other type gives an empty string.
template <typename Var>
std::string StringOf(const boost::shared_ptr<Var>& variable) {
    if (!variable) {
        return std::string();
    }
    if (const auto text = variable->GetStringValue()) {
        return *text;
    }
    if (const auto number = variable->GetIntValue()) {
        return std::to_string(*number);
    }
    return std::string();
}

}  // namespace

// The order of the tests matters: GetVariable's result is used only once the user and the variable
// are known to exist.
bool HasVar(const UserPtr& user, const std::string& name) {
    return user && user->ContainsVariable(name) && !user->GetVariable(name)->IsNull();
}

bool HasVar(const RoomPtr& room, const std::string& name) {
    return room && room->ContainsVariable(name) && !room->GetVariable(name)->IsNull();
}

std::string StringVar(const UserPtr& user, const std::string& name) {
    return user ? StringOf(user->GetVariable(name)) : std::string();
}

std::string StringVar(const RoomPtr& room, const std::string& name) {
    return room ? StringOf(room->GetVariable(name)) : std::string();
}

double DoubleVar(const UserPtr& user, const std::string& name) {
    const auto variable = user ? user->GetVariable(name) : nullptr;
    return variable ? e::GetValueOfSmartPointer(variable->GetDoubleValue()) : 0.0;
}

int IntVar(const UserPtr& user, const std::string& name) {
    const auto variable = user ? user->GetVariable(name) : nullptr;
    return variable ? e::GetValueOfSmartPointer(variable->GetIntValue()) : 0;
}

bool BoolVar(const UserPtr& user, const std::string& name) {
    const auto variable = user ? user->GetVariable(name) : nullptr;
    return variable ? e::GetValueOfSmartPointer(variable->GetBoolValue()) : false;
}

float ReadSeconds(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key) {
    if (!params) {
        return 0;
    }
    double seconds = 0;
    // The first type that yields a value wins, in the order float, double, int.
    if (const auto f = params->GetFloat(key)) {
        seconds = *f;
    } else if (const auto d = params->GetDouble(key)) {
        seconds = *d;
    } else if (const auto i = params->GetInt(key)) {
        seconds = *i;
    }
    // Far beyond any turn: kept inside what a float holds.
    constexpr double kLongest = 1e9;
    // The finite test comes first, so infinity becomes 0 and not the limit. Negative times within
    // the range pass through unchanged.
    return std::isfinite(seconds) ? static_cast<float>(std::clamp(seconds, -kLongest, kLongest)) : 0.0f;
}

std::string StakeText(double amount) {
    if (!std::isfinite(amount)) {
        return "0";
    }
    // Cutting the fraction first keeps "%.0f" from rounding up: 1999.9 gives "1999". An amount of
    // -0.4 truncates to minus zero, which is replaced below so that "-0" never appears.
    const double whole = std::trunc(amount);
    return e::Format("%.0f", whole == 0 ? 0.0 : whole);
}

bool IsPlainName(const std::string& name) {
    if (name.empty()) {
        return false;
    }
    // Plain ASCII ranges, independent of the locale: "avatar1" passes, while a dot, a slash, a
    // space or an accented letter fails.
    for (char ch : name) {
        const bool ok = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
                        ch == '_' || ch == '-';
        if (!ok) {
            return false;
        }
    }
    return true;
}

}  // namespace table
