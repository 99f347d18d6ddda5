#pragma once

#include <string>

#include "online/room/protocol/zumbraMPStructure.h"
#include "online/room/protocol/zumbraMPSvrDelegate.h"

/// What the protocol needs of a client, whatever carries its frames.
struct zumbraMPClient {
    zumbraMPClient() = default;
    zumbraMPClient(const zumbraMPClient&) = delete;
    zumbraMPClient& operator=(const zumbraMPClient&) = delete;

    /// Not owned. Null when nobody listens, which may come about in the middle of a frame.
    zumbraMPSvrDelegate* _pDelegate = nullptr;
    zumbraMPStructure _structure{*this};
    /// The client's own user data, as last sent.
    std::string _strUserData;
};
