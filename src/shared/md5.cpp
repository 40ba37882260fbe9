/*
 * Hashes a text with one OpenSSL call and spells the 16 digest bytes in hexadecimal, throwing if
 * that call fails.
 */
#include "shared/md5.hpp"

#include <fmt/core.h>
#include <openssl/evp.h>

#include <array>
#include <stdexcept>

namespace snooker {

std::string MD5Test::Md5Sum(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr) != 1) {
        throw std::runtime_error("this system's OpenSSL offers no MD5");
    }
    std::string digits;
    // Padding to two digits writes byte 0x0a as "0a", so the length stays 32.
    for (const unsigned char byte : digest) digits += fmt::format("{:02x}", byte);
    return digits;
}

}  // namespace snooker
