/*
 * Carries one event from the library to its listeners as a type name plus parameters kept without
 * their static type. The setters wrap a value in a shared pointer and pass it to Store, which
 * files the value in one map and a tag for its type in another under the same name. The getters go
 * back through Typed, which compares the tag before it casts. Both maps have to stay in step, so a
 * parameter must go in through a setter for the typed getters to see it.
 */
#pragma once
// An event the client delivers to a listener: its type and its named parameters.
//
// Params() is the map of untyped values the listeners of the system read with
// boost::static_pointer_cast to the parameter's documented type (SFSEvent.h lists them). The typed
// getters below check the type and return an empty pointer on a mismatch or a missing name.

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Sfs2X {
namespace Entities {
class User;
class Room;
class Invitation;
namespace Data {
class ISFSObject;
}
}  // namespace Entities

namespace Core {

class BaseEvent {
public:
    using ParamMap = std::map<std::string, boost::shared_ptr<void>>;
    using RoomList = std::vector<boost::shared_ptr<Entities::Room>>;

    explicit BaseEvent(std::string type) : type_(boost::make_shared<std::string>(std::move(type))) {}
    virtual ~BaseEvent() = default;

    boost::shared_ptr<std::string> Type() const { return type_; }
    // Hands out the live map, not a copy. A value put in here directly has no tag in kinds_, so
    // the typed getters answer with an empty pointer for it; a name erased here makes at() in
    // Typed throw.
    boost::shared_ptr<ParamMap> Params() const { return params_; }

    // --- Typed reads
    boost::shared_ptr<bool> GetBool(const std::string& name) const { return Typed<bool>(name, Kind::Bool); }
    boost::shared_ptr<std::int32_t> GetInt(const std::string& name) const {
        return Typed<std::int32_t>(name, Kind::Int);
    }
    boost::shared_ptr<std::string> GetString(const std::string& name) const {
        return Typed<std::string>(name, Kind::String);
    }
    boost::shared_ptr<std::vector<std::string>> GetStringList(const std::string& name) const {
        return Typed<std::vector<std::string>>(name, Kind::StringList);
    }
    boost::shared_ptr<Entities::Data::ISFSObject> GetSFSObject(const std::string& name) const {
        return Typed<Entities::Data::ISFSObject>(name, Kind::Object);
    }
    boost::shared_ptr<Entities::User> GetUser(const std::string& name) const {
        return Typed<Entities::User>(name, Kind::User);
    }
    boost::shared_ptr<Entities::Room> GetRoom(const std::string& name) const {
        return Typed<Entities::Room>(name, Kind::Room);
    }
    boost::shared_ptr<RoomList> GetRoomList(const std::string& name) const {
        return Typed<RoomList>(name, Kind::RoomList);
    }
    boost::shared_ptr<Entities::Invitation> GetInvitation(const std::string& name) const {
        return Typed<Entities::Invitation>(name, Kind::Invitation);
    }

    // --- Filled by the library (an empty pointer is not stored)
    void SetBool(const std::string& name, bool v) { Store(name, Kind::Bool, boost::make_shared<bool>(v)); }
    void SetInt(const std::string& name, std::int32_t v) {
        Store(name, Kind::Int, boost::make_shared<std::int32_t>(v));
    }
    void SetString(const std::string& name, const std::string& v) {
        Store(name, Kind::String, boost::make_shared<std::string>(v));
    }
    void SetStringList(const std::string& name, const std::vector<std::string>& v) {
        Store(name, Kind::StringList, boost::make_shared<std::vector<std::string>>(v));
    }
    // The parameter type matters: a pointer to a derived object is converted to ISFSObject before
    // Store turns it into void, so the cast back to ISFSObject in Typed starts from the same
    // address.
    void SetSFSObject(const std::string& name, boost::shared_ptr<Entities::Data::ISFSObject> v) {
        Store(name, Kind::Object, v);
    }
    void SetUser(const std::string& name, boost::shared_ptr<Entities::User> v) { Store(name, Kind::User, v); }
    void SetRoom(const std::string& name, boost::shared_ptr<Entities::Room> v) { Store(name, Kind::Room, v); }
    void SetRoomList(const std::string& name, boost::shared_ptr<RoomList> v) {
        Store(name, Kind::RoomList, v);
    }
    void SetInvitation(const std::string& name, boost::shared_ptr<Entities::Invitation> v) {
        Store(name, Kind::Invitation, v);
    }

private:
    // One tag for each setter and getter pair; a new parameter type needs its own tag, used by
    // both.
    enum class Kind { Bool, Int, String, StringList, Object, User, Room, RoomList, Invitation };

    // An empty pointer leaves an earlier value of that name in place; a second value replaces both
    // the value and its tag.
    void Store(const std::string& name, Kind kind, boost::shared_ptr<void> value) {
        if (value) {
            (*params_)[name] = value;
            kinds_[name] = kind;
        }
    }
    template <typename T>
    boost::shared_ptr<T> Typed(const std::string& name, Kind kind) const {
        const auto found = kinds_.find(name);
        // After SetInt("errorCode", 5), GetString("errorCode") finds Kind::Int instead of
        // Kind::String and returns an empty pointer, where a bare cast would read an integer as a
        // string.
        if (found == kinds_.end() || found->second != kind) {
            return boost::shared_ptr<T>();
        }
        return boost::static_pointer_cast<T>(params_->at(name));
    }

    boost::shared_ptr<std::string> type_;
    // A copied event shares this map with its source but has its own kinds_.
    boost::shared_ptr<ParamMap> params_ = boost::make_shared<ParamMap>();
    std::map<std::string, Kind> kinds_;
};

}  // namespace Core
}  // namespace Sfs2X
