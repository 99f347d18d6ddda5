/*
 * Keeps each saved game as a file of bytes plus a description in the records, and the records
 * decide what exists: a file without one is not listed. Commits and fetches do their work inside
 * the responder's callback and read the enabled flag there, so switching off in the meantime turns
 * a pending call into a failure. The chooser is a dialog over the same listing, built anew after a
 * deletion.
 */
#include "services/local/games/LocalSnapshots.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Files.h"
#include "services/local/JsonFile.h"

namespace services {
namespace {

constexpr std::string_view kDescriptions = "snapshot";

// The name becomes part of a path, so "a/b" is refused, and so is an empty name. The letters are
// taken as unsigned because std::isalnum is undefined for negative values.
bool isValidName(const std::string& name) {
    return !name.empty() && std::ranges::all_of(name, [](unsigned char letter) {
        return std::isalnum(letter) ||
               std::string_view("-._~").find(static_cast<char>(letter)) != std::string::npos;
    });
}

}  // namespace

void LocalSnapshots::commit(Snapshot snapshot, ConflictPolicy, Done done) {
    _responder.post([this, snapshot = std::move(snapshot), done = std::move(done)](bool ok) {
        done(ok && _enabled && store(snapshot));
    });
}

void LocalSnapshots::fetchAll(std::function<void(std::optional<std::vector<Snapshot>>)> done) {
    _responder.post([this, done = std::move(done)](bool ok) {
        done(ok && _enabled ? std::optional(readAll()) : std::nullopt);
    });
}

void LocalSnapshots::showChooser(const SnapshotChooser& chooser, Chosen chosen) {
    // Gives a dialog handler that carries its choice along: a snapshot for a row, an empty
    // Snapshot for a new slot, nothing for a cancel.
    const auto answerWith = [this, chosen](const std::optional<Snapshot>& choice) {
        return [this, chosen, choice] {
            _responder.post([chosen, choice](bool ok) { chosen(ok ? choice : std::nullopt); });
        };
    };
    if (!_enabled) return answerWith(std::nullopt)();

    std::vector<Dialog::Row> rows;
    for (const Snapshot& snapshot : readAll()) {
        // With a limit of 3 and five stored, the first three by name are listed and no new slot is
        // offered.
        if (rows.size() == chooser.maxSnapshots) break;
        rows.push_back(
            {snapshot.description.empty() ? snapshot.name : snapshot.description, answerWith(snapshot)});
        if (!chooser.allowsDeleting) continue;
        rows.back().onDelete = [this, chooser, chosen, name = snapshot.name] {
            remove(name);
            showChooser(chooser, chosen);
        };
    }
    const bool offersNew = chooser.allowsCreating && rows.size() < chooser.maxSnapshots;
    _screen.show({.title = chooser.title,
                  .body = rows.empty() ? _screen.text("SERVICE_EMPTY") : "",
                  .rows = rows,
                  .acceptText = offersNew ? _screen.text("SERVICE_NEW_SLOT") : "",
                  .closeText = _screen.text("BTN_TEXT_CANCEL"),
                  .onAccept = answerWith(Snapshot()),
                  .onClose = answerWith(std::nullopt)});
}

bool LocalSnapshots::store(const Snapshot& snapshot) {
    if (!isValidName(snapshot.name)) return false;
    makeFolderFor(pathOf(snapshot.name));
    // The bytes go first, so a failed write adds no record that points to a missing file.
    return engine::files::write(pathOf(snapshot.name), snapshot.bytes) &&
           _records.set(kDescriptions, snapshot.name, snapshot.description);
}

std::vector<Snapshot> LocalSnapshots::readAll() const {
    std::vector<Snapshot> snapshots;
    for (const auto& [name, description] : _records.all(kDescriptions)) {
        if (auto bytes = engine::files::read(pathOf(name)))
            snapshots.push_back({name, description, std::move(*bytes)});
    }
    return snapshots;
}

void LocalSnapshots::remove(const std::string& name) {
    // The record goes first: if that fails, the file stays and the snapshot is still whole.
    if (_records.erase(kDescriptions, name)) engine::files::remove(pathOf(name));
}

}  // namespace services
