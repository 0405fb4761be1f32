/*
 * Enciphers and deciphers byte strings with libcrypto and converts bytes to and from Base64. The
 * constructor derives key and IV once; `Encrypt` and `Decrypt` both go through `Apply`, which
 * differs only in direction. Failures of any step come out as `CipherError`.
 */
#include "platform/cipher.h"

#include <openssl/evp.h>

#include <memory>

namespace platform {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Writable(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int Length(std::string_view text) {
    return static_cast<int>(text.size());
}

}  // namespace

Cipher::Cipher(std::string_view passPhrase, std::string_view salt, int iterations) {
    // One derivation fills the whole array, key first and IV after it. Pass phrase, salt and
    // iteration count must all match those used for enciphering, or the bytes cannot be read back.
    if (!PKCS5_PBKDF2_HMAC_SHA1(passPhrase.data(), Length(passPhrase), Bytes(salt), Length(salt), iterations,
                                sizeof keyAndIv_, keyAndIv_))
        throw CipherError("The key could not be derived");
}

std::string Cipher::Encrypt(std::string_view bytes) const {
    return Apply(bytes, true);
}

std::string Cipher::Decrypt(std::string_view bytes) const {
    return Apply(bytes, false);
}

std::string Cipher::Apply(std::string_view bytes, bool encrypt) const {
    // A fresh context for each call, freed on the throwing path too. Creation may give null, which
    // the chain below tests first.
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // Padding adds up to one block: 32 bytes in give 48 out.
    std::string result(bytes.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    int body = 0, tail = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyAndIv_,
                                        keyAndIv_ + kKeyBytes, encrypt) &&
                      EVP_CipherUpdate(context.get(), Writable(result), &body, Bytes(bytes), Length(bytes)) &&
                      EVP_CipherFinal_ex(context.get(), Writable(result) + body, &tail);
    if (!done)
        throw CipherError(encrypt ? "Enciphering failed" : "The cipher text is damaged or has another key");
    // `body` and `tail` are the bytes really written; the spare room is cut off.
    result.resize(body + tail);
    return result;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, plus the terminating zero that
    // `EVP_EncodeBlock` writes: 5 bytes need 8 + 1. The resize then drops the zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Writable(text), Bytes(bytes), Length(bytes)));
    return text;
}

std::string FromBase64(std::string_view text) {
    std::string digits(text);
    std::erase_if(digits, [](char c) { return c == '\r' || c == '\n'; });

    // The block decoder reads "=" as zero bits wherever it stands, so the padding is checked here.
    const size_t padding = digits.size() - std::min(digits.find('='), digits.size());
    // Padding is counted from the first "=" to the end, so a stray one shows up: "QUI=" counts 1
    // and passes, "Q=I=" counts 3, and "QU=I" counts 2 but does not end in "=".
    const bool wellPadded = digits.size() % 4 == 0 && padding <= 2 && (padding == 0 || digits.back() == '=');
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!wellPadded || EVP_DecodeBlock(Writable(bytes), Bytes(digits), Length(digits)) != Length(bytes))
        throw CipherError("The text is not Base64");
    // The decoder returns three bytes for every four characters, padding included, so "QUI=" gives
    // 3 and the last is dropped here.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace platform
