/*
 * Turns integer arrays from the server into clean card lists for the managers. Both ReadCards
 * overloads give an empty list when their container is null and otherwise filter through
 * OnlyCards.
 */
#include "games/shedding/CShedManager.h"

namespace shedding {

namespace {

CardList OnlyCards(const boost::shared_ptr<std::vector<std::int32_t>>& codes, const char* what) {
    CardList cards;
    if (!codes) {
        return cards;
    }
    for (std::int32_t code : *codes) {
        // The first copy of a code keeps its place: 12, 12, 15 becomes 12, 15. Each code has a
        // single widget, so it can appear only once.
        if (IsCardCode(code) && std::find(cards.begin(), cards.end(), code) == cards.end()) {
            cards.push_back(code);
        } else {
            engine::Log("shedding: %s holds %d twice or as no card; left out", what, code);
        }
    }
    return cards;
}

}  // namespace

CardList ReadCards(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key) {
    return params ? OnlyCards(params->GetIntArray(key), key) : CardList();
}

CardList ReadCards(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSArray>& list, size_t index) {
    return list ? OnlyCards(list->GetIntArray(index), "a play of the trick") : CardList();
}

}  // namespace shedding
