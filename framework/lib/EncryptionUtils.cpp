/*
 * Encrypts text to bytes and back through one OpenSSL routine, Run, which serves both directions.
 * The public calls check their arguments first, because Run hands raw pointers to OpenSSL without
 * looking at key or vector lengths. Bad arguments end in ArgumentException, a failed padding check
 * in CryptographicException, and a failed cipher set-up or random generator in a plain
 * std::runtime_error.
 */
#include "framework/lib/EncryptionUtils.h"

#include "engine/core/Log.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>

namespace framework {

namespace {

[[noreturn]] void Reject(const char* message) {
    engine::Debug::LogError(message);
    throw ArgumentException(message);
}

// OpenSSL reads exactly 32 and 16 bytes through the raw pointers, so a shorter vector would be
// read past its end.
void CheckKeyAndIV(const EncryptionUtils::Bytes& key, const EncryptionUtils::Bytes& iv) {
    if (key.size() != EncryptionUtils::kKeySize) Reject("Encryption key is null or has illegal length!");
    if (iv.size() != EncryptionUtils::kIvSize) Reject("Encryption IV is null or has illegal length!");
}

// Frees the context on each way out of Run, exceptions included.
struct CipherCtxDeleter {
    void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using CipherCtx = std::unique_ptr<EVP_CIPHER_CTX, CipherCtxDeleter>;

// Runs the whole input through AES-256-CBC (PKCS#7 padding is OpenSSL's default). False when the final
// block does not check out (decryption only).
bool Run(bool encrypt, const std::uint8_t* in, std::size_t size, const EncryptionUtils::Bytes& key,
         const EncryptionUtils::Bytes& iv, EncryptionUtils::Bytes& out) {
    CipherCtx ctx(EVP_CIPHER_CTX_new());
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        throw std::runtime_error("EncryptionUtils: cannot set up the cipher");
    // Padding adds 1 to 16 bytes, so one extra block is enough: 16 bytes of text become 32, and 17
    // also become 32.
    out.resize(size + EncryptionUtils::kIvSize);
    int written = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, in, static_cast<int>(size)) != 1)
        throw std::runtime_error("EncryptionUtils: the cipher failed");
    int last = 0;
    const bool ok = EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) == 1;
    // After a failed final step `last` is not counted, but the blocks already released by the
    // update stay in `out`; DecryptBytes has to wipe them.
    out.resize(static_cast<std::size_t>(written + (ok ? last : 0)));
    return ok;
}

} // namespace

EncryptionUtils::Bytes EncryptionUtils::EncryptString(std::string_view toEncrypt, const Bytes& aesKey,
                                                      const Bytes& aesIV) {
    if (toEncrypt.empty()) Reject("String to encrypt is null or empty!");
    CheckKeyAndIV(aesKey, aesIV);
    Bytes out;
    Run(true, reinterpret_cast<const std::uint8_t*>(toEncrypt.data()), toEncrypt.size(), aesKey, aesIV, out);
    return out;
}

std::string EncryptionUtils::DecryptBytes(const Bytes& toDecrypt, const Bytes& aesKey, const Bytes& aesIV) {
    if (toDecrypt.empty()) Reject("Byte[] to decrypt is null or empty!");
    CheckKeyAndIV(aesKey, aesIV);
    Bytes plain;
    const bool ok = Run(false, toDecrypt.data(), toDecrypt.size(), aesKey, aesIV, plain);
    std::string text(plain.begin(), plain.end());
    // The decrypted bytes now exist twice; this buffer is wiped whether or not the padding was
    // good, the string only on failure.
    OPENSSL_cleanse(plain.data(), plain.size());
    if (!ok) {
        OPENSSL_cleanse(text.data(), text.size());
        throw CryptographicException("Padding is invalid and cannot be removed.");
    }
    return text;
}

void EncryptionUtils::GenerateAesKeyAndIV(Bytes& aesKey, Bytes& aesIV) {
    aesKey.assign(kKeySize, 0);
    aesIV.assign(kIvSize, 0);
    if (RAND_bytes(aesKey.data(), static_cast<int>(kKeySize)) != 1 ||
        RAND_bytes(aesIV.data(), static_cast<int>(kIvSize)) != 1)
        throw std::runtime_error("EncryptionUtils: the random generator failed");
}

} // namespace framework
