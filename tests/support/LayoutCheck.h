#pragma once
// The layout check of the drawn screens: every visible text of the running scene, line by line, must
// lie inside the window and inside the box it belongs to (the nearest enclosing node that draws a
// picture or a fill: a button, a panel, an edit field, a list), and no two texts may overlap. Texts a
// list clips away are not drawn and not checked; a line cut by its list's edge is checked as far as it
// shows.
//
//     for (const std::string& fault : support::LayoutFaults({}))
//         ADD_FAILURE() << "lobby: " << fault;
//
// An overlap that a screen places on purpose is allowed by naming both texts (whole texts, as shown);
// each allowance says where the layout puts them so.

#include <string>
#include <vector>

namespace support {

struct LayoutAllowance {
    std::string first;   // a text as shown, or "*" for any text
    std::string second;  // the text it may overlap
    const char* why;     // where the layout places them so
};

// The faults of the running scene as drawn now, in words a reader can act on.
std::vector<std::string> LayoutFaults(const std::vector<LayoutAllowance>& allowed);

}  // namespace support
