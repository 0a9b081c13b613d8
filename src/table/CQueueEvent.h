#pragma once
// One server command waiting in a table manager's queue: the extension command's name and its
// parameter object, kept alive by the shared pointer until the command has run.

#include <boost/shared_ptr.hpp>

#include <string>

#include "platform/sfs2x/Entities/Data/ISFSObject.h"

class CQueueEvent {
public:
    using ObjectPtr = boost::shared_ptr<Sfs2X::Entities::Data::ISFSObject>;

    // An empty command with an empty parameter object.
    CQueueEvent();
    CQueueEvent(std::string command, ObjectPtr params);

    void QueueEvent(std::string command, ObjectPtr params);
    void QueueEvent();

    const std::string& GetCommand() const { return command_; }
    // Never empty: a command queued without parameters gets an empty object.
    const ObjectPtr& GetParams() const { return params_; }

private:
    std::string command_;
    ObjectPtr params_;
};
