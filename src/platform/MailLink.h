#pragma once

#include <optional>
#include <string>
#include <string_view>

// A "mailto:" link built from parts that come from texts, settings and the
// player's progress: the address must be one plain address (nothing that
// could add recipients or headers), and the subject and body are
// percent-encoded whole, so no text can change what the link does.
namespace MailLink {
// Every byte but the unreserved ones (letters, digits, "-", ".", "_", "~") as %XX.
std::string PercentEncode(std::string_view text);
// Whether `address` is one plain address: local part "@" domain, no spaces,
// no "?", "&", "%", ",", ";", quotes, angle brackets or control characters.
bool IsPlainAddress(std::string_view address);
// "mailto:ADDRESS?subject=...&body=..."; nothing when the address is not plain.
std::optional<std::string> Compose(std::string_view address, std::string_view subject, std::string_view body);
} // namespace MailLink
