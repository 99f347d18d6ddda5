#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The application's files: shipped resources, found by name, and a private folder to write to.
/// Every function may be called from any thread.
namespace engine::files {

/// Sets the folders in which relative names are looked for, in this order.
void setResourceFolders(std::vector<std::string> folders);
std::vector<std::string> resourceFolders();

/// Sets the application's private folder and creates it.
void setWritableFolder(const std::string& folder);
/// The private folder, absolute and ending with "/"; empty until the host has set it.
std::string writableFolder();

/// The full path of a resource name or of an absolute path; empty when nothing is there.
std::string resolve(std::string_view name);
/// Whether a file or folder of that resource name or absolute path exists.
bool exists(std::string_view name);
/// All bytes of the file of that resource name or absolute path.
std::optional<std::string> read(std::string_view name);

/// Replaces the file so that, whenever the process or the machine stops, it holds its old content or
/// the new, whole. False when the old content stays.
bool write(const std::string& path, std::string_view bytes);
/// Deletes a file; false when there was none or it could not be deleted.
bool remove(const std::string& path);
/// Moves a file that cannot be understood to "<path>.bad", out of the way of the next write.
bool keepAsBad(const std::string& path);

/// The steps of write(), in their order.
enum class WriteStep { Create, Write, Sync, Close, Rename };

/// Lets a test fail the steps for which `fails` answers true. An empty function ends that.
void setWriteFault(std::function<bool(WriteStep)> fails);

}  // namespace engine::files
