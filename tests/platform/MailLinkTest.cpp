// Support mail links: one plain address, and texts that cannot change what the link does.
#include "platform/MailLink.h"

#include <gtest/gtest.h>

TEST(MailLink, OnlyOnePlainAddressIsAccepted) {
    for (const char* good : {"support@quillery.example", "first.last+tag@mail.example.org", "a@b"}) {
        EXPECT_TRUE(MailLink::IsPlainAddress(good)) << good;
    }
    // The commas, ?, &, # and line breaks would otherwise start another recipient, field or
    // header, and %40 would decode to a second @.
    for (const char* bad :
         {"", "@example.org", "support@", "support", "a@b@c", "two@x.org,three@y.org", "a@x.org?cc=evil@y.org",
          "a@x.org&bcc=evil@y.org", "a b@x.org", "a@x.org\r\nBcc: e@y", "\"quoted\"@x.org", "<a@x.org>", "a@x..org",
          ".a@x.org", "a@-x.org", "a%40@x.org", "a@x.org#frag"}) {
        EXPECT_FALSE(MailLink::IsPlainAddress(bad)) << bad;
        EXPECT_FALSE(MailLink::Compose(bad, "s", "b")) << bad;
    }
}

TEST(MailLink, SubjectAndBodyAreEscapedWhole) {
    const auto link =
        MailLink::Compose("support@quillery.example", "Votre avis & plus?", "Ligne 1\nProgress=12&cc=evil@x.org#%20é");
    ASSERT_TRUE(link);
    // The percent sign is escaped too, so the typed %20 becomes %2520 and reads as the same three
    // characters after decoding. The é is escaped byte by byte from its UTF-8 form, C3 A9.
    EXPECT_EQ(*link, "mailto:support@quillery.example?subject=Votre%20avis%20%26%20plus%3F"
                     "&body=Ligne%201%0AProgress%3D12%26cc%3Devil%40x.org%23%2520%C3%A9");
    EXPECT_EQ(MailLink::PercentEncode("AZaz09-._~"), "AZaz09-._~");
}
