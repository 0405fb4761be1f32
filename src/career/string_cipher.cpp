/*
 * Turns UTF-8 text into UTF-16 bytes, enciphers them and writes the result as Base64; `Decrypt`
 * takes the same steps backwards. Both directions build the cipher from the same salt and
 * iteration count, so changing either constant makes texts written before unreadable.
 */
#include "career/string_cipher.h"

#include <codecvt>
#include <locale>

#include "engine/base/strings.h"
#include "platform/cipher.h"

namespace QN {
namespace {

constexpr std::string_view kSalt = "\x5a\x1e\x09\xc3\xb7\xd2\xf4\x08\x6e\x1b\x93\xa7\xc5";
constexpr int kIterations = 1000;

using Utf16Converter = std::wstring_convert<std::codecvt_utf8_utf16<char16_t>, char16_t>;

// Writes the low byte first whatever the machine's own order, so "A" becomes 41 00.
std::string ToUtf16Bytes(std::string_view text) {
    std::string bytes;
    for (char16_t unit : Utf16Converter().from_bytes(text.data(), text.data() + text.size())) {
        bytes += static_cast<char>(unit & 0xff);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

std::string FromUtf16Bytes(std::string_view bytes) {
    // The loop below reads bytes in pairs, so an odd count would take it past the end.
    if (bytes.size() % 2 != 0) throw platform::CipherError("The deciphered bytes are not text");
    std::u16string units;
    for (size_t i = 0; i < bytes.size(); i += 2)
        units +=
            static_cast<char16_t>(static_cast<uint8_t>(bytes[i]) | static_cast<uint8_t>(bytes[i + 1]) << 8);
    // An unpaired surrogate makes the converter throw `std::range_error`; it is turned into
    // `CipherError` so that callers have one type to catch.
    try {
        return Utf16Converter().to_bytes(units);
    } catch (const std::range_error&) {
        throw platform::CipherError("The deciphered bytes are not text");
    }
}

}  // namespace

std::string StringCipher::Encrypt(std::string_view clearText, std::string_view encryptionKey) {
    return platform::ToBase64(
        platform::Cipher(encryptionKey, kSalt, kIterations).Encrypt(ToUtf16Bytes(clearText)));
}

std::string StringCipher::Decrypt(std::string_view cipherText, std::string_view encryptionKey) {
    const std::string bytes = platform::FromBase64(engine::ReplaceAll(cipherText, " ", "+"));
    return FromUtf16Bytes(platform::Cipher(encryptionKey, kSalt, kIterations).Decrypt(bytes));
}

}  // namespace QN
