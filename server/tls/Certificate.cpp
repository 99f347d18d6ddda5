/*
 * Makes a self-signed certificate with its key, unless the folder already holds both. The
 * certificate is built in memory, with identity, validity and extensions set before the signature.
 * Then the key and the certificate are written, each through a draft that is renamed when
 * complete, so that an interrupted run is simply repeated by the next call.
 */
#include "server/tls/Certificate.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>
#include <unistd.h>

#include <memory>
#include <stdexcept>
#include <system_error>

#include "engine/core/Handle.h"

namespace server {
namespace {

namespace fs = std::filesystem;

constexpr long kSecondsPerDay = 24 * 60 * 60;
constexpr long kValidDays = 20 * 365;
constexpr int kSerialBits = 127;
constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kReadableByAll = 0644;

using engine::Handle;

void require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("cannot make a certificate");
}

void addExtension(X509* certificate, int id, const char* value) {
    X509V3_CTX context{};
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    // X509_add_ext() stores a copy, so the handle still has to free this one. A value that OpenSSL
    // cannot parse gives null and ends in require().
    const Handle<X509_EXTENSION, X509_EXTENSION_free> extension(
        X509V3_EXT_conf_nid(nullptr, &context, id, value));
    require(extension && X509_add_ext(certificate, extension.get(), -1));
}

void setIdentity(X509* certificate) {
    const Handle<BIGNUM, BN_free> serial(BN_new());
    // The top bit is set, so the serial is never zero, and 127 bits fit into 16 bytes with the
    // sign bit clear. Being random, it differs between certificates that share the issuer name.
    require(serial && BN_rand(serial.get(), kSerialBits, BN_RAND_TOP_ONE, BN_RAND_BOTTOM_ANY) &&
            BN_to_ASN1_INTEGER(serial.get(), X509_get_serialNumber(certificate)));

    static constexpr unsigned char kCommonName[] = "Kivo server";
    X509_NAME* name = X509_get_subject_name(certificate);
    require(X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, kCommonName, -1, -1, 0) &&
            X509_set_issuer_name(certificate, name));
}

Handle<X509, X509_free> makeSelfSigned(EVP_PKEY* key, const std::string& names) {
    Handle<X509, X509_free> owner(X509_new());
    X509* certificate = owner.get();
    require(certificate && X509_set_version(certificate, X509_VERSION_3) &&
            X509_set_pubkey(certificate, key));
    setIdentity(certificate);
    // Valid from yesterday, for clients whose clock is behind.
    require(X509_gmtime_adj(X509_getm_notBefore(certificate), -kSecondsPerDay) &&
            X509_gmtime_adj(X509_getm_notAfter(certificate), kValidDays * kSecondsPerDay));
    // Trusting this certificate must not let its key vouch for any other.
    addExtension(certificate, NID_basic_constraints, "critical,CA:FALSE");
    addExtension(certificate, NID_ext_key_usage, "serverAuth");
    addExtension(certificate, NID_subject_alt_name, names.c_str());
    // The signature covers all fields set above, so it has to come last. X509_sign() returns the
    // signature's size, or 0 on failure.
    require(X509_sign(certificate, key, EVP_sha256()) > 0);
    return owner;
}

/// The file has its permissions from its first byte, and appears under its name only when whole.
void writePem(const fs::path& path, mode_t permissions, auto write) {
    const fs::path draft = path.string() + ".new";
    // A draft left by an interrupted run would make O_EXCL fail.
    fs::remove(draft);
    const int file = ::open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (file < 0) throw std::system_error(errno, std::generic_category(), "cannot write " + path.string());

    const Handle<BIO, BIO_free> output(BIO_new_fd(file, BIO_CLOSE));
    // The descriptor BIO does not buffer, so fsync() covers all that was written. It precedes the
    // rename so that a crash cannot leave the final name on incomplete data.
    if (!output || !write(output.get()) || ::fsync(file) != 0) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(draft, path);
}

}  // namespace

CertificateFiles ensureCertificate(const fs::path& folder, const std::string& names) {
    CertificateFiles files{folder / "cert.pem", folder / "key.pem"};
    // An existing pair is returned as it is: `names` matters only when a certificate is made.
    if (fs::exists(files.certificate) && fs::exists(files.key)) return files;

    const Handle<EVP_PKEY, EVP_PKEY_free> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"));
    require(key != nullptr);
    const auto certificate = makeSelfSigned(key.get(), names);

    fs::create_directories(folder);
    // An interruption below must not leave the old certificate beside the new key.
    fs::remove(files.certificate);
    // The key goes first: after a stop between the two writes the certificate is missing, and the
    // next call makes both anew. No cipher is given, so the key loads without a passphrase.
    writePem(files.key, kOwnerOnly, [&](BIO* output) {
        return PEM_write_bio_PrivateKey(output, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePem(files.certificate, kReadableByAll,
             [&](BIO* output) { return PEM_write_bio_X509(output, certificate.get()); });
    return files;
}

}  // namespace server
