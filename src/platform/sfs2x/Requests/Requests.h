#pragma once
// Every request of the library, for callers that send several kinds.

#include "platform/sfs2x/Requests/ExtensionRequest.h"
#include "platform/sfs2x/Requests/HandshakeRequest.h"
#include "platform/sfs2x/Requests/LeaveRoomRequest.h"
#include "platform/sfs2x/Requests/LoginRequest.h"
#include "platform/sfs2x/Requests/LogoutRequest.h"
#include "platform/sfs2x/Requests/PublicMessageRequest.h"
#include "platform/sfs2x/Requests/SubscribeRoomGroupRequest.h"
#include "platform/sfs2x/Requests/UnsubscribeRoomGroupRequest.h"
