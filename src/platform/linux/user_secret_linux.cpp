#include "platform/user_secret.h"

#include <errno.h>
#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <string>

#include "platform/codepage.h"

// Secrets are sealed with XSalsa20-Poly1305 under a random key of the user,
// kept in $XDG_CONFIG_HOME/VeyraTools/secret.key (or ~/.config/...), mode 0600
// in a folder of mode 0700. As ssh does with a loose private key, a key file
// that other users could read or change (or that is a link, or not the
// user's), or a key folder they could read or change, is refused: nothing is
// sealed or opened with it, and no new key replaces it.
// Protected form: nonce followed by the sealed bytes.

namespace platform {

namespace {

using Key = std::array<unsigned char, crypto_secretbox_KEYBYTES>;

bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string KeyFolder() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config != nullptr && config[0] == '/') return std::string(config) + "/VeyraTools";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/') return std::string(home) + "/.config/VeyraTools";
    return {};
}

bool MakeFolder(const std::string& path) {
    if (mkdir(path.c_str(), 0700) == 0) return true;
    if (errno != EEXIST) return false;
    struct stat info{};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Creates the folder and its parent when missing (the parent of ~/.config too).
bool MakeKeyFolder(const std::string& folder) {
    std::string parent = folder.substr(0, folder.rfind('/'));
    return (parent.empty() || MakeFolder(parent)) && MakeFolder(folder);
}

bool ReadAll(int fd, unsigned char* out, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

bool WriteAll(int fd, const unsigned char* data, std::size_t size) {
    std::size_t done = 0;
    while (done < size) {
        ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

std::string ForUser(const std::string& path) {
    return Utf8ToCp932(path, '?').value_or(path);
}

// Why an existing key folder is refused; empty when it is fine or missing
// (a missing one is created private).
std::string FolderProblem(const std::string& folder) {
    struct stat info{};
    if (stat(folder.c_str(), &info) != 0) return {};
    if (!S_ISDIR(info.st_mode)) return "the key folder " + ForUser(folder) + " is not a folder";
    if (info.st_uid != geteuid()) return "the key folder " + ForUser(folder) + " belongs to another user";
    if ((info.st_mode & 066) != 0) {
        return "the key folder " + ForUser(folder) + " can be read or written by other users (make it chmod 700)";
    }
    return {};
}

bool PrivateKeyFile(const struct stat& info) {
    return S_ISREG(info.st_mode) && info.st_uid == geteuid() && (info.st_mode & 077) == 0 &&
           static_cast<std::size_t>(info.st_size) == crypto_secretbox_KEYBYTES;
}

// Why an existing key file is refused; empty when it is fine or missing.
std::string KeyFileProblem(const std::string& path) {
    struct stat info{};
    if (lstat(path.c_str(), &info) != 0) return {};
    if (PrivateKeyFile(info)) return {};
    const std::string name = "the key file " + ForUser(path);
    if (S_ISLNK(info.st_mode)) return name + " is a link";
    if (!S_ISREG(info.st_mode)) return name + " is not a file";
    if (info.st_uid != geteuid()) return name + " belongs to another user";
    if ((info.st_mode & 077) != 0) return name + " can be read or written by other users (make it chmod 600)";
    return name + " is not a key of this program";
}

std::string KeyProblem(const std::string& folder) {
    std::string problem = FolderProblem(folder);
    return problem.empty() ? KeyFileProblem(folder + "/secret.key") : problem;
}

bool ReadKey(const std::string& path, Key& key) {
    int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    struct stat info{};
    bool ok = fstat(fd, &info) == 0 && PrivateKeyFile(info) && ReadAll(fd, key.data(), key.size());
    close(fd);
    return ok;
}

bool RandomKey(Key& key) {
    int fd = open("/dev/urandom", O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    bool ok = ReadAll(fd, key.data(), key.size());
    close(fd);
    return ok;
}

// Writes a new key under a private name and links it into place, so that a
// reader never sees a half-written key and a key made meanwhile by another
// process wins.
bool CreateKey(const std::string& folder, const std::string& path, Key& key) {
    if (!MakeKeyFolder(folder) || !RandomKey(key)) return false;
    std::string temporary = folder + "/secret.key.XXXXXX";
    int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return false;
    bool written = fchmod(fd, 0600) == 0 && WriteAll(fd, key.data(), key.size()) && fsync(fd) == 0;
    close(fd);
    bool linked = written && link(temporary.c_str(), path.c_str()) == 0;
    bool lostRace = written && !linked && errno == EEXIST;
    unlink(temporary.c_str());
    return linked || (lostRace && ReadKey(path, key));
}

enum class KeyUse { kOpen, kOpenOrCreate };

bool UserKey(KeyUse use, Key& key) {
    std::string folder = KeyFolder();
    if (folder.empty() || !KeyProblem(folder).empty()) return false;
    std::string path = folder + "/secret.key";
    if (ReadKey(path, key)) return true;
    return use == KeyUse::kOpenOrCreate && CreateKey(folder, path, key);
}

}  // namespace

std::optional<std::string> ProtectUserSecret(std::string_view secret) {
    Key key{};
    if (!SodiumReady() || !UserKey(KeyUse::kOpenOrCreate, key)) return std::nullopt;
    std::string out(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + secret.size(), '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(out.data());
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    int sealed = crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES,
                                       reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                                       nonce, key.data());
    sodium_memzero(key.data(), key.size());
    if (sealed != 0) return std::nullopt;
    return out;
}

std::optional<std::string> UnprotectUserSecret(std::string_view protectedBytes) {
    constexpr std::size_t kOverhead = crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    if (protectedBytes.size() < kOverhead) return std::nullopt;
    Key key{};
    if (!SodiumReady() || !UserKey(KeyUse::kOpen, key)) return std::nullopt;
    const auto* nonce = reinterpret_cast<const unsigned char*>(protectedBytes.data());
    std::string out(protectedBytes.size() - kOverhead, '\0');
    int opened = crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(out.data()),
                                            nonce + crypto_secretbox_NONCEBYTES,
                                            protectedBytes.size() - crypto_secretbox_NONCEBYTES, nonce, key.data());
    sodium_memzero(key.data(), key.size());
    if (opened != 0) return std::nullopt;
    return out;
}

std::string UserSecretProblem() {
    const std::string folder = KeyFolder();
    if (folder.empty()) return "no folder for the user's key (neither XDG_CONFIG_HOME nor HOME is set)";
    return KeyProblem(folder);
}

bool AcceptsLegacyClearSecrets() {
    return false;
}

}  // namespace platform
