#pragma once

#include <string>
#include <string_view>

namespace QN {

/// The career file's wrapping: text as UTF-16, enciphered, as Base64. Texts come and go as UTF-8.
class StringCipher {
public:
    static std::string Encrypt(std::string_view clearText, std::string_view encryptionKey);
    /// Reads a space as "+", which is what a trip through a web address makes of it. Throws
    /// `platform::CipherError`.
    static std::string Decrypt(std::string_view cipherText, std::string_view encryptionKey);
};

}  // namespace QN
