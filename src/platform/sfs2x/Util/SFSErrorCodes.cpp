/*
 * Turns a numeric error code from the server into a readable English sentence. The code serves
 * directly as an index into one constant table, and the numbered placeholders of the text found
 * there are filled from the caller's parameters. Nothing is kept between calls.
 */
#include "platform/sfs2x/Util/SFSErrorCodes.h"

namespace Sfs2X {
namespace Util {
namespace {

// The position is the code: the first entry answers code 0, and the lone "{0}" answers code 28 by
// passing its parameter through. An entry inserted or dropped in the middle would shift the codes
// after it, so "Group {0} does not exist" stands twice, for 25 and for 27.
const char* const kMessages[] = {
    "Client API version is obsolete: {0}; required version: {1}",
    "Requested Zone {0} does not exist",
    "User name {0} is not recognized",
    "Wrong password for user {0}",
    "User {0} is banned",
    "Zone {0} is full",
    "User {0} is already logged in Zone {1}",
    "The server is full",
    "Zone {0} is currently inactive",
    "User name {0} contains bad words; filtered: {1}",
    "Guest users not allowed in Zone {0}",
    "IP address {0} is banned",
    "A Room with the same name already exists: {0}",
    "Requested Group is not available - Room: {0}; Group: {1}",
    "Bad Room name length -  Min: {0}; max: {1}; passed name length: {2}",
    "Room name contains bad words: {0}",
    "Zone is full; can't add Rooms anymore",
    "You have exceeded the number of Rooms that you can create per session: {0}",
    "Room creation failed, wrong parameter: {0}",
    "User {0} already joined in Room",
    "Room {0} is full",
    "Wrong password for Room {0}",
    "Requested Room does not exist",
    "Room {0} is locked",
    "Group {0} is already subscribed",
    "Group {0} does not exist",
    "Group {0} is not subscribed",
    "Group {0} does not exist",
    "{0}",
    "Room permission error; Room {0} cannot be renamed",
    "Room permission error; Room {0} cannot change password state",
    "Room permission error; Room {0} cannot change capacity",
    "Switch user error; no player slots available in Room {0}",
    "Switch user error; no spectator slots available in Room {0}",
    "Switch user error; Room {0} is not a Game Room",
    "Switch user error; you are not joined in Room {0}",
    "Buddy Manager initialization error, could not load buddy list: {0}",
    "Buddy Manager error, your buddy list is full; size is {0}",
    "Buddy Manager error, was not able to block buddy {0} because offline",
    "Buddy Manager error, you are attempting to set too many Buddy Variables; limit is {0}",
    "Game {0} access denied, user does not match access criteria",
    "QuickJoinGame action failed: no matching Rooms were found",
    "Your previous invitation reply was invalid or arrived too late",
};

}  // namespace

std::string SFSErrorCodes::GetErrorMessage(int code, const std::vector<std::string>& params) {
    // The bound comes from the table itself, so a text added at its end needs no other edit.
    if (code < 0 || code >= static_cast<int>(sizeof kMessages / sizeof kMessages[0])) {
        return std::string();
    }
    std::string text = kMessages[code];
    // A placeholder without a parameter stays in the text, and a parameter without a placeholder
    // is ignored. Code 6 with An and Lobby gives "User An is already logged in Zone Lobby".
    for (std::size_t i = 0; i < params.size() && i < 10; ++i) {
        const std::string placeholder = "{" + std::to_string(i) + "}";
        // The search goes on behind the inserted text; a parameter that itself holds its own
        // placeholder would otherwise be found and replaced without end.
        for (std::size_t at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + params[i].size())) {
            text.replace(at, placeholder.size(), params[i]);
        }
    }
    return text;
}

}  // namespace Util
}  // namespace Sfs2X
