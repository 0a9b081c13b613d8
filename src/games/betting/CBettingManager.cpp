/*
 * Copies an integer array out of the server's parameters as longs; absent parameters or a null
 * array give an empty list.
 */
#include "games/betting/CBettingManager.h"

#include <cmath>

namespace betting {

std::vector<long> ReadCodes(const boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>& params, const char* key) {
    std::vector<long> codes;
    const auto array = params ? params->GetIntArray(key) : nullptr;
    if (array) {
        codes.assign(array->begin(), array->end());
    }
    return codes;
}

}  // namespace betting
