#pragma once

#include <atomic>

#include "engine/core/Responder.h"
#include "services/Snapshots.h"
#include "services/local/games/Records.h"
#include "services/local/screen/Screen.h"

namespace services {

/// Saved games as files in a folder, with their descriptions in the account's records.
class LocalSnapshots final : public Snapshots {
public:
    LocalSnapshots(std::string folder, Records& records, Screen& screen, engine::Responder& responder)
        : _folder(std::move(folder)), _records(records), _screen(screen), _responder(responder) {}

    void setEnabled(bool enabled) { _enabled = enabled; }

    /// A name holds letters, digits and "-._~" only. With one device there is never a conflict.
    void commit(Snapshot snapshot, ConflictPolicy policy, Done done) override;
    void fetchAll(std::function<void(std::optional<std::vector<Snapshot>>)> done) override;
    void showChooser(const SnapshotChooser& chooser, Chosen chosen) override;

private:
    std::string pathOf(const std::string& name) const { return _folder + name + ".snapshot"; }
    bool store(const Snapshot& snapshot);
    std::vector<Snapshot> readAll() const;
    void remove(const std::string& name);

    std::string _folder;
    Records& _records;
    Screen& _screen;
    engine::Responder& _responder;
    std::atomic<bool> _enabled = false;
};

}  // namespace services
