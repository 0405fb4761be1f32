#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

/// The text is not Base64, or the bytes were not enciphered with this key.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// AES-256 in CBC mode with PKCS #7 padding. Key and IV are the first 48 bytes of PBKDF2-HMAC-SHA1.
class Cipher {
public:
    Cipher(std::string_view passPhrase, std::string_view salt, int iterations);

    std::string Encrypt(std::string_view bytes) const;
    /// Throws `CipherError`.
    std::string Decrypt(std::string_view bytes) const;

private:
    static constexpr int kKeyBytes = 32;
    static constexpr int kIvBytes = 16;

    std::string Apply(std::string_view bytes, bool encrypt) const;

    unsigned char keyAndIv_[kKeyBytes + kIvBytes];
};

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Skips line breaks. Throws `CipherError`.
std::string FromBase64(std::string_view text);

}  // namespace platform
