/*
 * Checks that Base64 goes both ways and that a Cipher reads back only whole text made with its own
 * phrase.
 */
#include "platform/cipher.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Base64, MatchesTheStandardExamples) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(ToBase64(bytes), text);
        EXPECT_EQ(FromBase64(text), bytes);
    }
    // Line breaks are skipped on decoding, wherever they stand.
    EXPECT_EQ(FromBase64("Zm9v\r\nYg==\n"), "foob");
}

TEST(Base64, RefusesAnythingElse) {
    // Short or misplaced padding, text after padding, a foreign sign and blanks each throw.
    for (const char* text : {"Zg=", "Z===", "Zg=v", "Zg==Zm9v", "Zm9*", "    "})
        EXPECT_THROW(FromBase64(text), CipherError) << text;
}

TEST(Cipher, RefusesAnotherKeyAndCutCipherText) {
    const Cipher cipher("phrase", "salt", 10);
    const std::string secret = cipher.Encrypt("sixteen bytes...");
    EXPECT_EQ(cipher.Decrypt(secret), "sixteen bytes...");
    EXPECT_THROW(Cipher("other", "salt", 10).Decrypt(secret), CipherError);
    // Cut or empty input throws instead of yielding part of the text.
    EXPECT_THROW(cipher.Decrypt(secret.substr(0, 20)), CipherError);
    EXPECT_THROW(cipher.Decrypt(""), CipherError);
}

}  // namespace
}  // namespace platform
