// Makes the offline update key and signs releases with it:
//   quellix-sign-update new-key KEY.pem        a new P-256 key (mode 0600); prints its public half
//   quellix-sign-update public-key KEY.pem     prints the public half, as QUELLIX_UPDATE_KEY takes it
//   quellix-sign-update sign KEY.pem SECTION VERSION URL INSTALLER
//                                              prints the update file's section for that release
#include "update/Digest.h"
#include "update/SignatureEncoding_openssl.h"
#include "update/UpdateSignature.h"
#include "update/UpdateText.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/pem.h>

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace update;

namespace {

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

// Ends the process with status 1, while main returns 2 for wrong usage. Because it never returns,
// code after a failed check can rely on the value it tested.
[[noreturn]] void fail(const std::string& why) {
    std::cerr << "quellix-sign-update: " << why << "\n";
    std::exit(1);
}

// Gives the caller ownership of a key that is never null, since every failure ends in fail. With
// no passphrase callback given, OpenSSL asks on the terminal if the PEM is encrypted.
Key readKey(const char* path) {
    FILE* file = std::fopen(path, "r");
    if (!file)
        fail(std::string("cannot open ") + path);
    Key key(PEM_read_PrivateKey(file, nullptr, nullptr, nullptr), EVP_PKEY_free);
    // Closed before the key is tested, so both outcomes release the file. The parsed key no longer
    // needs it.
    std::fclose(file);
    if (!key || !EVP_PKEY_is_a(key.get(), "EC"))
        fail(std::string(path) + " holds no EC private key");
    return key;
}

std::string publicHex(EVP_PKEY* key) {
    UpdatePublicKey point{};
    std::size_t length = 0;
    if (EVP_PKEY_get_octet_string_param(key, OSSL_PKEY_PARAM_ENCODED_PUBLIC_KEY, point.data(), point.size(),
                                        &length) != 1 ||
        length != point.size())
        fail("the key is no uncompressed P-256 key");
    return digestHex(point, false);
}

// The key is generated before the file is created, so a failed generation leaves no empty file
// behind.
int newKey(const char* path) {
    Key key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    if (!key)
        fail("cannot make a key");
    // fopen asks for mode 0666, and the mask 077 strips group and other access, which leaves 0600
    // from the moment the file exists. The old mask returns right after the open.
    const mode_t previous = ::umask(077);
    // The "x" makes the open fail if the path exists, so an existing key is never overwritten.
    FILE* file = std::fopen(path, "wx");
    ::umask(previous);
    if (!file)
        fail(std::string("cannot create ") + path + " (it must not exist yet)");
    const bool written = PEM_write_PrivateKey(file, key.get(), nullptr, nullptr, 0, nullptr, nullptr) == 1;
    // fclose stands first so that it runs even when the write failed. It also flushes the buffer,
    // so a full disk may only show up here.
    if (std::fclose(file) != 0 || !written)
        fail(std::string("cannot write ") + path);
    std::cout << publicHex(key.get()) << "\n";
    return 0;
}

std::string sign(EVP_PKEY* key, const std::string& message) {
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    std::size_t length = 0;
    if (!context || EVP_DigestSignInit(context.get(), nullptr, EVP_sha256(), nullptr, key) != 1 ||
        EVP_DigestSign(context.get(), nullptr, &length,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
        fail("cannot sign");
    std::vector<std::uint8_t> der(length);
    if (EVP_DigestSign(context.get(), der.data(), &length,
                       reinterpret_cast<const unsigned char*>(message.data()), message.size()) != 1)
        fail("cannot sign");
    der.resize(length);
    const auto raw = rawSignature(der);
    if (!raw)
        fail("the signature cannot be encoded");
    return digestHex(*raw, false);
}

int signRelease(const char* keyPath, const std::string& section, const std::string& version,
                const std::string& url, const std::filesystem::path& installer) {
    const Key key = readKey(keyPath);
    UpdateStatement statement{section, version, urlFileName(url), 0, {}};
    std::error_code error;
    statement.size = std::int64_t(std::filesystem::file_size(installer, error));
    if (error)
        fail("cannot read " + installer.string());
    statement.sha256 = digestHex(fileDigest(installer, DigestAlgorithm::SHA256), false);
    const std::string text = formatUpdateStatement(statement);
    if (!parseUpdateStatement(text))
        fail("the version must be dotted numbers and the address must end in a plain file name");
    // SHA1Hash and the plain Version serve the versions that came before signed updates.
    std::cout << "[" << section << "]\n"
              << "Version=" << version << "\n"
              << "DownloadFileURL=" << url << "\n"
              << "SHA1Hash=" << digestHex(fileDigest(installer, DigestAlgorithm::SHA1), true) << "\n"
              << "Statement=" << text << "\n"
              << "Signature=" << sign(key.get(), text) << "\n";
    return 0;
}

} // namespace

// argc counts the program name, so sign with its five arguments needs 7. A known command with the
// wrong number of arguments falls through to the usage text.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "new-key" && argc == 3)
        return newKey(argv[2]);
    if (command == "public-key" && argc == 3) {
        std::cout << publicHex(readKey(argv[2]).get()) << "\n";
        return 0;
    }
    if (command == "sign" && argc == 7)
        return signRelease(argv[2], argv[3], argv[4], argv[5], argv[6]);
    std::cerr << "usage: quellix-sign-update new-key KEY.pem\n"
                 "       quellix-sign-update public-key KEY.pem\n"
                 "       quellix-sign-update sign KEY.pem SECTION VERSION URL INSTALLER\n";
    return 2;
}
