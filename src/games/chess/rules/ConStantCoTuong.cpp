/*
 * Looks up a kind's picture name in a table indexed by the kind's own number.
 */
#include "games/chess/rules/ConStantCoTuong.h"

namespace ConStantCoTuong {

std::string GetName(int kind) {
    static const char* const names[QUAN_COUNT] = {"quanco", "tot", "ma", "phao", "xe", "tinh", "sy", "tuong"};
    return kind >= 0 && kind < QUAN_COUNT ? names[kind] : "";
}

}  // namespace ConStantCoTuong
