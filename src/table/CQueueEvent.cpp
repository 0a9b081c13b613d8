/*
 * Fills a queued command through QueueEvent, which both constructors call and which swaps a null
 * parameter object for a new empty SFSObject, so GetParams can be dereferenced unchecked.
 */
#include "table/CQueueEvent.h"

#include <boost/make_shared.hpp>

#include "platform/sfs2x/Entities/Data/SFSObject.h"

CQueueEvent::CQueueEvent() {
    QueueEvent();
}

CQueueEvent::CQueueEvent(std::string command, ObjectPtr params) {
    QueueEvent(std::move(command), std::move(params));
}

void CQueueEvent::QueueEvent(std::string command, ObjectPtr params) {
    command_ = std::move(command);
    params_ = params ? std::move(params) : boost::make_shared<Sfs2X::Entities::Data::SFSObject>();
}

void CQueueEvent::QueueEvent() {
    QueueEvent(std::string(), nullptr);
}
