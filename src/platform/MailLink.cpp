/*
 * Builds a mail link in one call. Compose runs the address through IsPlainAddress and stops there
 * if it fails; otherwise it joins the address, the encoded subject and the encoded body. The
 * address goes in without escaping, so the character sets checked here decide what can stand
 * before the "?". No state is kept between calls.
 */
#include "platform/MailLink.h"

#include <algorithm>

namespace MailLink {
namespace {
// The ranges are spelled out, so the answer does not depend on the locale and bytes from 0x80 up
// are never unreserved.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}
// The characters of a local part that stand in a link as they are (RFC 6068's
// unreserved and "some-delims"), less those that separate its parts.
bool LocalChar(unsigned char c) {
    return Unreserved(c) || c == '!' || c == '$' || c == '\'' || c == '*' || c == '+' || c == '=';
}
bool DomainChar(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
} // namespace

std::string PercentEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char raw : text) {
        // Where char is signed, a byte from 0x80 up would be negative and c >> 4 would index
        // before kHex. A space (0x20) becomes "%20", and the two UTF-8 bytes C3 A9 become
        // "%C3%A9".
        const auto c = static_cast<unsigned char>(raw);
        if (Unreserved(c)) {
            out.push_back(raw);
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 0x0F]);
        }
    }
    return out;
}

bool IsPlainAddress(std::string_view address) {
    const auto at = address.find('@');
    // An "@" in first place is refused here, so local has at least one character when front() and
    // back() read it below.
    if (at == std::string_view::npos || at == 0 || address.find('@', at + 1) != std::string_view::npos ||
        address.size() > 254) {
        return false;
    }
    const std::string_view local = address.substr(0, at);
    const std::string_view domain = address.substr(at + 1);
    const bool localOk =
        local.size() <= 64 && local.front() != '.' && local.back() != '.' &&
        std::all_of(local.begin(), local.end(), [](char c) { return LocalChar(static_cast<unsigned char>(c)); });
    // The empty test must come first: for "a@" the domain is empty and front() would have nothing
    // to read.
    const bool domainOk =
        !domain.empty() && domain.front() != '.' && domain.back() != '.' && domain.front() != '-' &&
        domain.find("..") == std::string_view::npos &&
        std::all_of(domain.begin(), domain.end(), [](char c) { return DomainChar(static_cast<unsigned char>(c)); });
    return localOk && domainOk;
}

std::optional<std::string> Compose(std::string_view address, std::string_view subject, std::string_view body) {
    if (!IsPlainAddress(address)) {
        return std::nullopt;
    }
    return "mailto:" + std::string(address) + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}
} // namespace MailLink
