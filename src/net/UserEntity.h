#pragma once
// One person in the friend list: a plain value (copy, assignment and destruction are memberwise).

#include <string>

class UserEntity {
public:
    std::string userId;  // the server's user id, also the list key
    std::string username;
    std::string displayName;
    std::string avatar;
    float star = 0.0f;
    int level = 0;
    int sex = 0;
    std::string vipName;
    int vipId = 0;
    std::string avatarType;
    std::string tel;
    double exp = 0.0;
    std::string email;
    int state = 0;            // 1 online
    double balanceQXV = 0.0;  // balance in the first currency
    double balanceQXP = 0.0;  // balance in the second currency
    int relationType = 0;     // 0 friend, 1 request sent by the player, 2 request received by the player
};
