#pragma once
// Small helpers shared by the Ta La rule tests.

#include <cstdint>
#include <ostream>
#include <vector>

#include "games/tala/rules/CardSend.h"
#include "games/tala/rules/PairOrderings.h"

namespace ConstantTaLa {

// Readable failure messages.
inline void PrintTo(const CardSend& send, std::ostream* out) {
    *out << "(" << send.ToString() << ")";
}

}  // namespace ConstantTaLa

namespace TaLaTest {

using Cards = std::vector<long>;

// Every entry of a list of orderings, in order.
inline std::vector<Cards> Entries(const ConstantTaLa::PairOrderings& pairs) {
    std::vector<Cards> entries;
    for (std::uint64_t i = 0; i < pairs.Count(); ++i) {
        entries.push_back(pairs.At(i));
    }
    return entries;
}

}  // namespace TaLaTest
