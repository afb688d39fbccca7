/*
 * Pins string encryption to a published AES-256-CBC vector, then to round trips, exact argument
 * messages and the error raised when decryption cannot end in valid padding. One fixed 32-byte key
 * and 16-byte IV serve the first three tests, which makes their results repeat from run to run.
 * The last test draws fresh keys, so it checks sizes, inequality and a round trip instead of fixed
 * bytes.
 */
#include "framework/lib/EncryptionUtils.h"

#include "engine/testing/Harness.h"

#include <gtest/gtest.h>

using framework::ArgumentException;
using framework::CryptographicException;
using framework::EncryptionUtils;
using Bytes = EncryptionUtils::Bytes;

namespace {

// Takes two digits per byte, so "6bc1" becomes 0x6b, 0xc1. A last odd digit is dropped silently,
// and a pair such as "zz" makes std::stoi throw.
Bytes Hex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2)
        out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

const Bytes kKey = Hex("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
const Bytes kIv = Hex("000102030405060708090a0b0c0d0e0f");

TEST(EncryptionUtils, KnownAnswerAndRoundTrip) {
    // The first block of the standard AES-256-CBC example; PKCS#7 then adds a whole block of padding.
    const Bytes plain = Hex("6bc1bee22e409f96e93d7e117393172a");
    const Bytes cipher = EncryptionUtils::EncryptString(std::string(plain.begin(), plain.end()), kKey, kIv);
    // Stops the test on a short result, since the next check reads 16 bytes from the front.
    ASSERT_EQ(cipher.size(), 32u);
    EXPECT_EQ(Bytes(cipher.begin(), cipher.begin() + 16), Hex("f58c4c04d6e5f1ba779eabfb5f7bfbd6"));

    for (const std::string text : {"x", "exactly sixteen!", "Gold: 1200, ключ, 金币"}) {
        const Bytes c = EncryptionUtils::EncryptString(text, kKey, kIv);
        EXPECT_EQ(c.size() % 16, 0u);
        EXPECT_EQ(EncryptionUtils::DecryptBytes(c, kKey, kIv), text);
    }
}

TEST(EncryptionUtils, BadArgumentsAreLoggedAndRaised) {
    engine::testing::Harness h;
    const Bytes shortKey(31, 1), longIv(17, 1);
    // Each call spoils one argument and keeps the rest valid, so the message shows which check
    // fired.
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[&] { EncryptionUtils::EncryptString("", kKey, kIv); }, "String to encrypt is null or empty!"},
        {[&] { EncryptionUtils::EncryptString("a", shortKey, kIv); },
         "Encryption key is null or has illegal length!"},
        {[&] { EncryptionUtils::EncryptString("a", kKey, longIv); },
         "Encryption IV is null or has illegal length!"},
        {[&] { EncryptionUtils::DecryptBytes({}, kKey, kIv); }, "Byte[] to decrypt is null or empty!"},
        {[&] { EncryptionUtils::DecryptBytes(Bytes(16, 0), {}, kIv); },
         "Encryption key is null or has illegal length!"},
    };
    for (const auto& [call, message] : cases) {
        // Two cases expect the same key message; an entry left from the first would satisfy the
        // second.
        h.ClearLogs();
        try {
            call();
            ADD_FAILURE() << "no error for: " << message;
        } catch (const ArgumentException& e) {
            EXPECT_STREQ(e.what(), message);
        }
        EXPECT_TRUE(h.Logged(message, engine::LogLevel::Error)) << message;
    }
}

TEST(EncryptionUtils, WrongKeyFailsOnPadding) {
    // 17 bytes pad to 32, so the shortened copy below has 31.
    const Bytes cipher = EncryptionUtils::EncryptString("the player's save", kKey, kIv);
    Bytes otherKey = kKey;
    // By chance about one wrong key in 256 leaves valid padding. Fixed inputs keep the outcome the
    // same on each run, but new constants may need another bit flipped.
    otherKey[0] ^= 0x01;
    EXPECT_THROW(EncryptionUtils::DecryptBytes(cipher, otherKey, kIv), CryptographicException);
    // Not a whole number of blocks.
    EXPECT_THROW(EncryptionUtils::DecryptBytes(Bytes(cipher.begin(), cipher.end() - 1), kKey, kIv),
                 CryptographicException);
}

TEST(EncryptionUtils, GeneratedKeysAreFreshAndSized) {
    Bytes k1, v1, k2, v2;
    EncryptionUtils::GenerateAesKeyAndIV(k1, v1);
    EncryptionUtils::GenerateAesKeyAndIV(k2, v2);
    EXPECT_EQ(k1.size(), 32u);
    EXPECT_EQ(v1.size(), 16u);
    EXPECT_NE(k1, k2);
    EXPECT_EQ(EncryptionUtils::DecryptBytes(EncryptionUtils::EncryptString("ok", k1, v1), k1, v1), "ok");
}

} // namespace
