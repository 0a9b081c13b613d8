#pragma once
// An invitation another user sent to this client, with the parameters the inviter attached.

#include <boost/shared_ptr.hpp>
#include <cstdint>

namespace Sfs2X {
namespace Entities {
namespace Data {
class ISFSObject;
}
class User;

class Invitation {
public:
    Invitation(std::int32_t id, boost::shared_ptr<User> inviter, boost::shared_ptr<User> invitee,
               std::int32_t secondsForAnswer, boost::shared_ptr<Data::ISFSObject> params)
        : id_(id),
          inviter_(std::move(inviter)),
          invitee_(std::move(invitee)),
          secondsForAnswer_(secondsForAnswer),
          params_(std::move(params)) {}

    std::int32_t Id() const { return id_; }
    boost::shared_ptr<User> Inviter() const { return inviter_; }
    boost::shared_ptr<User> Invitee() const { return invitee_; }
    std::int32_t SecondsForAnswer() const { return secondsForAnswer_; }
    // Never empty: an invitation without parameters carries an empty object.
    boost::shared_ptr<Data::ISFSObject> Params() const { return params_; }

private:
    std::int32_t id_;
    boost::shared_ptr<User> inviter_;
    boost::shared_ptr<User> invitee_;
    std::int32_t secondsForAnswer_;
    boost::shared_ptr<Data::ISFSObject> params_;
};

}  // namespace Entities
}  // namespace Sfs2X
