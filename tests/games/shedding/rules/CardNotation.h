#pragma once
// Readable card lists for the shedding-table tests: "3a 10b Kc 2d" is the three with the lowest code,
// the ten of the second code, the king of the third and the highest two. Ranks 3..10, J, Q, K, A, 2;
// suits a..d in ascending code order. "#61" is the raw code 61 (a value that is no card).

#include <sstream>
#include <stdexcept>
#include <string>

#include "games/shedding/rules/ShedCard.h"

namespace notation {

inline long Code(const std::string& token) {
    if (token.size() >= 2 && token[0] == '#') {
        return std::stol(token.substr(1));
    }
    const std::string rank = token.substr(0, token.size() - 1);
    const char suit = token.back();
    int value = 0;
    if (rank == "J") {
        value = 11;
    } else if (rank == "Q") {
        value = 12;
    } else if (rank == "K") {
        value = 13;
    } else if (rank == "A") {
        value = 14;
    } else if (rank == "2") {
        value = 15;
    } else {
        value = std::stoi(rank);
    }
    if (value < 3 || value > 15 || suit < 'a' || suit > 'd') {
        throw std::invalid_argument("bad card token " + token);
    }
    return 4L * value - 3 + (suit - 'a');
}

inline shedding::CardList Cards(const std::string& text) {
    shedding::CardList cards;
    std::istringstream in(text);
    std::string token;
    while (in >> token) {
        cards.push_back(Code(token));
    }
    return cards;
}

// The plays of a trick, oldest first; an empty vector is a trick that has not started.
inline std::vector<shedding::CardList> Trick(const std::vector<std::string>& plays) {
    std::vector<shedding::CardList> trick;
    for (const std::string& play : plays) {
        trick.push_back(Cards(play));
    }
    return trick;
}

}  // namespace notation
