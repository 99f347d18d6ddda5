#include "_common/threading/baseThread.h"

baseThread::~baseThread() {
    if (_thread.joinable()) _thread.detach();
}

void baseThread::start(bool) {
    _bAutoDelete = true;
    _bRunning = true;
    std::thread(workerThread, this).detach();
}

void baseThread::startNotKill(bool) {
    join();
    _bAutoDelete = false;
    _bRunning = true;
    _thread = std::thread(workerThread, this);
}

void baseThread::join() {
    if (_thread.joinable()) _thread.join();
}

void baseThread::workerThread(baseThread* object) {
    object->RunThread();
    // Once it is seen not to run, its owner may destroy the object.
    const bool autoDelete = object->_bAutoDelete;
    object->_bRunning = false;
    if (autoDelete) delete object;
}
