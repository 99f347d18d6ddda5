#pragma once

#include <string>

namespace engine {

/// Names a PEM file of authorities that HTTPS and web socket connections trust besides the system's.
/// Empty means the system's alone. Verification itself cannot be switched off. Any thread.
void setTrustedCaFile(std::string path);
std::string trustedCaFile();

}  // namespace engine
