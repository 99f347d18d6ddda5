#pragma once

#include <optional>
#include <string>
#include <vector>

#include "services/Done.h"

namespace services {

struct Snapshot {
    std::string name;
    std::string description;
    std::string bytes;
};

/// Which of two devices' versions of a snapshot is kept.
enum class ConflictPolicy { MostRecent = 4 };

struct SnapshotChooser {
    std::string title;
    bool allowsCreating = false;
    bool allowsDeleting = false;
    unsigned maxSnapshots = 0;
};

/// Saved games in the cloud.
class Snapshots {
public:
    /// Nothing when the player cancelled; a snapshot without a name when a new one was asked for.
    using Chosen = std::function<void(std::optional<Snapshot>)>;

    virtual void commit(Snapshot snapshot, ConflictPolicy policy, Done done) = 0;
    /// Answers nothing on a failure.
    virtual void fetchAll(std::function<void(std::optional<std::vector<Snapshot>>)> done) = 0;
    virtual void showChooser(const SnapshotChooser& chooser, Chosen chosen) = 0;

protected:
    ~Snapshots() = default;
};

}  // namespace services
