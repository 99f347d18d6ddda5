#pragma once

#include <string>

/// Receives what the room server reports.
class zumbraMPSvrDelegate {
public:
    virtual void connClosed() = 0;
    virtual void rcvErrorCode(int kind, const std::string& text) = 0;
    /// The client entered a room; the bookkeeping is already that of the new room.
    virtual void myRoomChanged(int room) = 0;
    /// Another user leaves the client's room or has entered it. Either way the user is listed in it.
    virtual void userRoomChanged(const std::string& userId, int fromRoom, int toRoom) = 0;
    /// A move report is fully applied.
    virtual void userRoomChangedFinish() = 0;
    virtual void changedRoomStatus(int room, int status) = 0;
    virtual void rcvMsg(const std::string& userId, const std::string& userData,
                        const std::string& message) = 0;
    /// Computes a user's data from the two forms in a room message; true makes `out` replace `current`.
    virtual bool makeNewUserData(const std::string& current, const std::string& formB,
                                 const std::string& formC, std::string& out) = 0;
    /// The same for the room's data.
    virtual bool makeNewRoomData(const std::string& current, const std::string& formE,
                                 const std::string& formF, std::string& out) = 0;
    /// The server's status: its own figure `q`, and the sum of its counts.
    virtual void totalUserCnt(unsigned q, unsigned total) = 0;

protected:
    ~zumbraMPSvrDelegate() = default;
};
