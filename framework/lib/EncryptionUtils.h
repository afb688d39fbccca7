#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// A bad argument to EncryptionUtils (empty input, wrong key or vector length). Also logged as an error.
class ArgumentException : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// Decryption failed: the padding does not check out, which is what a wrong key or vector produces.
class CryptographicException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// AES-256 in CBC mode with PKCS#7 padding. The caller supplies the 32-byte key and 16-byte vector; nothing
// is kept between calls (no copy of a plaintext outlives the call that saw it).
class EncryptionUtils {
public:
    using Bytes = std::vector<std::uint8_t>;
    static constexpr std::size_t kKeySize = 32;
    static constexpr std::size_t kIvSize = 16;

    // The text's UTF-8 bytes encrypted; throws ArgumentException on bad arguments.
    static Bytes EncryptString(std::string_view toEncrypt, const Bytes& aesKey, const Bytes& aesIV);
    // Throws ArgumentException on bad arguments and CryptographicException when the padding is wrong.
    static std::string DecryptBytes(const Bytes& toDecrypt, const Bytes& aesKey, const Bytes& aesIV);
    // A fresh random key and vector from the system's cryptographic generator.
    static void GenerateAesKeyAndIV(Bytes& aesKey, Bytes& aesIV);
};

} // namespace framework
