/*
 * Turns names into repeatable choices: a hash, and a colour found by words in a path or, failing
 * those, by that hash.
 */
#include "Style.h"

namespace artgen {

uint32_t NameHash(const std::string& name) {
    uint32_t hash = 2166136261u;
    for (const char c : name) {
        // The cast makes bytes above 127 hash alike whether char is signed or not.
        hash = (hash ^ static_cast<uint8_t>(c)) * 16777619u;
    }
    return hash;
}

Rgba ColourForName(const std::string& path) {
    struct Named {
        const char* word;
        Rgba colour;
    };
    static const Named named[] = {
        {"green", {46, 160, 67, 255}},   {"red", {200, 48, 48, 255}},     {"purple", {128, 70, 170, 255}},
        {"blue", {40, 110, 200, 255}},   {"gray", {128, 128, 136, 255}},  {"grey", {128, 128, 136, 255}},
        {"yellow", {222, 170, 30, 255}}, {"orange", {230, 120, 30, 255}}, {"close", {190, 50, 50, 255}},
        {"black", {0, 0, 0, 255}},
    };
    // The whole path is searched, folders included, and the table's order decides between several
    // words: "red" beats "blue".
    for (const Named& n : named) {
        if (path.find(n.word) != std::string::npos) {
            return n.colour;
        }
    }
    // The two faces of a tab or a switch must tell apart at a glance: the chosen one bright, the
    // others dim.
    for (const char* off : {"inactive", "disable", "disble"}) {
        if (path.find(off) != std::string::npos) {
            return {70, 78, 96, 255};
        }
    }
    // Must follow the dim words, because "inactive" contains "active" and would otherwise come out
    // bright.
    for (const char* on : {"active", "enable"}) {
        if (path.find(on) != std::string::npos) {
            return {232, 176, 44, 255};
        }
    }
    static const Rgba quiet[] = {{52, 120, 160, 255}, {60, 140, 110, 255}, {150, 90, 60, 255},
                                 {110, 80, 150, 255}, {70, 100, 150, 255}, {150, 120, 50, 255}};
    // The divisor is the table's length, so colours can be added freely, though that changes which
    // one a path gets.
    return quiet[NameHash(path) % (sizeof quiet / sizeof quiet[0])];
}

}  // namespace artgen
