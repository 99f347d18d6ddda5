#pragma once

#include <filesystem>
#include <string>

namespace server {

/// Where a certificate chain and its private key are stored, both as PEM.
struct CertificateFiles {
    std::filesystem::path certificate;
    std::filesystem::path key;
};

/// The subject alternative names of this machine as its own programs address it.
inline constexpr char kLoopbackNames[] = "DNS:localhost,IP:127.0.0.1,IP:::1";

/// Returns "cert.pem" and "key.pem" in `folder`, first making a self-signed pair for `names` unless
/// both exist. Only the owner can read the key. Clients trust the pair by taking the certificate as
/// their CA file. Throws std::runtime_error when the pair cannot be made.
CertificateFiles ensureCertificate(const std::filesystem::path& folder,
                                   const std::string& names = kLoopbackNames);

}  // namespace server
