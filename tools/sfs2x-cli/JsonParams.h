#pragma once
// Extension parameters given on the command line as a JSON object, turned into an SFSObject:
// integers as INT (LONG beyond 32 bits), other numbers as DOUBLE, strings as UTF_STRING (TEXT when
// longer than 32767 bytes), booleans as BOOL, null as NULL, objects as SFS_OBJECT, arrays of
// integers, numbers, strings or booleans as the matching typed array, and any other array as an
// SFS_ARRAY of its converted elements.

#include <boost/shared_ptr.hpp>
#include <string>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"

namespace sfscli {

// The object for `json`; an empty pointer and `error` when it is not a JSON object.
boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject> ParamsFromJson(const std::string& json,
                                                                    std::string& error);

}  // namespace sfscli
