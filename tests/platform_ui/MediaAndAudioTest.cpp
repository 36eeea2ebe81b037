/*
 * Builds small WAV and PNG byte strings and checks what the platform reads from them: picture
 * sizes, clip lengths, sprite listings and recorded plays. The bytes either go straight to
 * MediaInfo, or ContentFolder writes them under a temporary folder that Audio and Sprites then
 * read by clip number or sprite name. Content folders, the sprite cache and the list of plays
 * outlive a single test, so a ContentFolder has to exist before the first lookup and resets all
 * three at both ends of its life.
 */
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/MediaInfo.h"
#include "platform/Sprites.h"

#include "UiFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace {
// Lowest byte first, as RIFF stores its numbers: 8000 is 0x1F40 and becomes 40 1F 00 00. The
// braces build the string from four chars, so zero bytes are kept.
std::string Le32(std::uint32_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF), static_cast<char>((v >> 16) & 0xFF),
            static_cast<char>((v >> 24) & 0xFF)};
}
std::string Le16(std::uint16_t v) {
    return {static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)};
}

// A mono 16-bit WAV of `samples` samples at 8000 Hz, with an extra chunk before the data.
std::string Wav(std::uint32_t samples) {
    // The 16 bytes of a PCM format: kind 1, one channel, 8000 samples a second, 16000 bytes a
    // second, 2 bytes a sample, 16 bits. Lengths in these tests follow from the 16000.
    std::string fmt = Le16(1) + Le16(1) + Le32(8000) + Le32(16000) + Le16(2) + Le16(16);
    std::string body = "WAVE";
    body += "fmt " + Le32(static_cast<std::uint32_t>(fmt.size())) + fmt;
    // The size field says 3 although the chunk takes 4 bytes, so a reader must round up to find
    // "data". The pad is built by count because a "\0" literal would add nothing.
    body += "LIST" + Le32(3) + "abc" + std::string(1, '\0'); // odd size: padded
    // Two bytes a sample: Wav(4000) holds 8000 bytes of silence, and 8000 / 16000 gives 0.5 s.
    body += "data" + Le32(samples * 2) + std::string(samples * 2, '\0');
    // The RIFF size counts what follows its own field, so it is the whole length less 8.
    return "RIFF" + Le32(static_cast<std::uint32_t>(body.size())) + body;
}

// Only the head of a PNG: signature, IHDR length and name, width, height and five more header
// bytes, 29 in all. There is no checksum and no pixel data, so it serves for reading sizes, not
// for decoding. The last piece needs its explicit length, or it would end at its first zero byte.
std::string Png(std::uint32_t width, std::uint32_t height) {
    // PNG numbers are highest byte first, the reverse of Le32: 100000 becomes 00 01 86 A0.
    const auto be = [](std::uint32_t v) {
        return std::string{static_cast<char>(v >> 24), static_cast<char>((v >> 16) & 0xFF),
                           static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
    };
    return std::string("\x89PNG\r\n\x1a\n", 8) + be(13) + "IHDR" + be(width) + be(height) +
           std::string("\x08\x06\x00\x00\x00", 5);
}

// Content folders pointing at a test's own folder while it lives.
struct ContentFolder {
    // Declared first and so destroyed last: the folder is still there while the destructor puts
    // the old paths back.
    testing_support::TempFolder folder;
    // Both old paths are read by member initializers, before the constructor body replaces them.
    std::filesystem::path oldSource = Files::SourceContentFolder();
    std::filesystem::path oldBuild = Files::BuildContentFolder();
    ContentFolder() {
        Files::SetContentFolders(folder.Path(), folder.Path());
        Sprites::ClearCache();
        Audio::ClearPlays();
    }
    // The caches are emptied again so that a later test finds no sprite or play that came from
    // this folder.
    ~ContentFolder() {
        Files::SetContentFolders(oldSource, oldBuild);
        Sprites::ClearCache();
        Audio::ClearPlays();
    }
    // Takes a path relative to the folder and makes the folders in between. A failed ASSERT here
    // leaves only this function, so the test is marked as failed but runs on.
    void Write(const std::string& path, const std::string& bytes) {
        std::filesystem::create_directories((folder.Path() / path).parent_path());
        ASSERT_TRUE(Files::WriteAtomically(folder.Path() / path, bytes));
    }
};
} // namespace

TEST(MediaInfo, ReadsSizesAndLengthsAndRefusesWhatIsMalformed) {
    std::string error;
    auto size = MediaInfo::PngSize(Png(64, 32), error);
    ASSERT_TRUE(size);
    EXPECT_EQ(size->width, 64);
    EXPECT_EQ(size->height, 32);
    auto wav = MediaInfo::WavFormat(Wav(4000), error);
    ASSERT_TRUE(wav);
    EXPECT_DOUBLE_EQ(wav->seconds, 0.5);

    // The chunk still claims 16000 bytes but 8000 are left, so the length has to come from the
    // bytes present: 0.5 s, not 1 s.
    std::string truncatedData = Wav(8000);
    truncatedData.resize(truncatedData.size() - 8000); // a recorder that stopped early
    wav = MediaInfo::WavFormat(truncatedData, error);
    ASSERT_TRUE(wav);
    EXPECT_DOUBLE_EQ(wav->seconds, 0.5);

    const std::string zeroRate = [] {
        std::string bytes = Wav(10);
        // The sample rate sits at offset 24: 12 bytes of RIFF head, 8 of chunk head, then kind and
        // channel count at 2 bytes each.
        bytes.replace(24, 4, Le32(0));
        return bytes;
    }();
    // The last case is cut at byte 20, right after the width, so the signature is whole but the
    // height is gone.
    const std::pair<std::string, std::string> badPngs[] = {{"", "not a PNG"},
                                                           {Png(0, 10), "out of range"},
                                                           {Png(100000, 10), "out of range"},
                                                           {Png(10, 10).substr(0, 20), "not a PNG"}};
    for (const auto& [bytes, message] : badPngs) {
        EXPECT_FALSE(MediaInfo::PngSize(bytes, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
    // Cutting at byte 36 keeps the RIFF head and the whole format chunk (12 + 8 + 16) and nothing
    // after it. The last case has data but no format ahead of it to measure it by.
    const std::pair<std::string, std::string> badWavs[] = {
        {"RIFF", "not a WAV"},
        {zeroRate, "out of range"},
        {Wav(10).substr(0, 36), "without data"},
        {"RIFF" + Le32(4) + "WAVE" + "data" + Le32(2) + "ab", "before its format"}};
    for (const auto& [bytes, message] : badWavs) {
        EXPECT_FALSE(MediaInfo::WavFormat(bytes, error));
        EXPECT_NE(error.find(message), std::string::npos) << error;
    }
}

TEST(Audio, PlaysAreRecordedByChannelAndClipAndLastTheirClipsLength) {
    ContentFolder content;
    content.Write("Sounds/3.wav", Wav(4000)); // half a second
    UiScene scene;
    Node* sound = Node::Create("Sound");
    auto* effect = sound->AddComponent<AudioSource>();
    effect->channel = "effect2";
    auto* music = sound->AddComponent<AudioSource>();
    music->channel = "music";

    effect->clip = 3;
    effect->Play();
    EXPECT_TRUE(effect->IsPlaying());
    // Half a second is 30 frames of 1/60 s: the clip still plays after 29 and has ended after one
    // more.
    scene.Frames(29);
    EXPECT_TRUE(effect->IsPlaying());
    scene.Frames(1);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_DOUBLE_EQ(Audio::ClipLength(3), 0.5);

    testing_support::LogCapture log;
    music->clip = 1; // not there: nothing plays, one log line however often it is asked for
    music->loop = true;
    music->SetMute(true);
    music->Play();
    music->Play();
    EXPECT_FALSE(music->IsPlaying());
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("missing clip 1"));

    const auto& plays = Audio::Plays();
    // One play of the effect and two of the music: a play is recorded even when its clip is not
    // there and nothing sounds.
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].channel, "effect2");
    EXPECT_EQ(plays[0].clip, 3);
    EXPECT_EQ(plays[2].channel, "music");
    EXPECT_TRUE(plays[2].muted);
    EXPECT_TRUE(plays[2].loop);
    // Each play is handed out once. Reading Plays() above did not use them up, so all three are
    // still new here.
    EXPECT_EQ(Audio::TakeNewPlays().size(), 3u);
    EXPECT_TRUE(Audio::TakeNewPlays().empty());

    effect->Play();
    sound->SetActive(false); // a hidden player stops
    EXPECT_FALSE(effect->IsPlaying());
}

TEST(Sprites, NativeSizeFromThePictureAndMissingSpritesDrawNothing) {
    ContentFolder content;
    content.Write("GoldIcon/001.png", Png(120, 80));
    UiScene scene;
    Canvas* canvas = UiBuild::CreateCanvas("Canvas", 0);
    Image* icon = UiBuild::CreateImage(&canvas->GetNode(), "Icon", Color::White(), {0.5f, 0.5f}, {}, {10, 10});
    icon->sprite = "GoldIcon/001";
    EXPECT_TRUE(icon->SetNativeSize());
    EXPECT_EQ(icon->GetNode().Rect().sizeDelta, (Vector2{120.0f, 80.0f}));

    testing_support::LogCapture log;
    Image* missing = UiBuild::CreateImage(&canvas->GetNode(), "Missing", Color::White(), {0.5f, 0.5f}, {}, {10, 10});
    missing->sprite = "GoldIcon/404";
    EXPECT_FALSE(missing->SetNativeSize());
    // The same list is filled twice and still ends with one command, so building starts the list
    // afresh. The sprite that is not there adds no command, and its log line comes once for the
    // size request and both builds together.
    DrawList list;
    scene.ui.BuildDrawList(list);
    scene.ui.BuildDrawList(list);
    ASSERT_EQ(list.Size(), 1u);
    EXPECT_EQ(list.commands[0].kind, DrawKind::Sprite);
    EXPECT_EQ(list.commands[0].resource, "GoldIcon/001");
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_TRUE(log.Contains("missing sprite GoldIcon/404"));
}

TEST(Sprites, PicturesListedWithTheirSizesNeedNoFile) {
    ContentFolder content;
    // The listing gives GoldIcon/001 as 7 x 7 while its file says 120 x 80, so the width found
    // below tells which source was used.
    content.Write("PictureSizes/common.json", R"({"UI/listed.png": [40, 20], "GoldIcon/001.png": [7, 7]})");
    // One number where two are needed. This listing is refused with a log line, and the entries of
    // common.json still count.
    content.Write("PictureSizes/zz-broken.json", R"({"UI/other.png": [40]})");
    content.Write("GoldIcon/001.png", Png(120, 80));
    content.Write("GoldIcon/002.png", Png(30, 60));
    testing_support::LogCapture log;

    const Sprites::SpriteInfo* listed = Sprites::Find("UI/listed");
    ASSERT_NE(listed, nullptr);
    // The path is filled in from the name alone; no such picture was written.
    EXPECT_EQ(listed->file, content.folder.Path() / "UI/listed.png");
    EXPECT_EQ(listed->width, 40);
    EXPECT_EQ(listed->height, 20);
    EXPECT_TRUE(Sprites::Has("UI/listed"));
    // The listing speaks for the pictures it names; the others are read from their files.
    EXPECT_EQ(Sprites::Find("GoldIcon/001")->width, 7);
    EXPECT_EQ(Sprites::Find("GoldIcon/002")->height, 60);
    EXPECT_FALSE(Sprites::Has("UI/other"));
    EXPECT_EQ(Sprites::Find("UI/other"), nullptr);
    EXPECT_TRUE(log.Contains("zz-broken.json: the size of \"UI/other.png\""));
}

TEST(Sprites, PictureSizesRefuseWhatIsNotAListOfPictures) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"[1, 2]", "not a JSON object"},
        {"{\"UI/a.png\": [1, 2]", "not a JSON object"},
        {R"({"UI/a.svg": [1, 2]})", "\"UI/a.svg\" is not a picture file"},
        {R"({"../secret.png": [1, 2]})", "\"../secret.png\" is not a picture file"},
        {R"({"/etc/a.png": [1, 2]})", "\"/etc/a.png\" is not a picture file"},
        {R"({"UI/a.png": [0, 2]})", "the size of \"UI/a.png\""},
        {R"({"UI/a.png": [1.5, 2]})", "the size of \"UI/a.png\""},
        {R"({"UI/a.png": [1, 2, 3]})", "the size of \"UI/a.png\""},
        {R"({"UI/a.png": [1, 99999]})", "the size of \"UI/a.png\""},
        {R"({"UI/a.png": {"width": 1}})", "the size of \"UI/a.png\""},
    };
    // A new error text for each case, so a message left by an earlier case cannot satisfy a later
    // one.
    for (const auto& [text, expected] : cases) {
        std::string error;
        EXPECT_FALSE(Sprites::ParsePictureSizes(text, error)) << text;
        EXPECT_NE(error.find(expected), std::string::npos) << text << " -> " << error;
    }
    std::string error;
    // 16384 and 1 are accepted while 99999 and 0 are refused above, which brackets the range of a
    // side.
    const auto sizes = Sprites::ParsePictureSizes(R"({"UI/a.png": [3, 4], "b.png": [16384, 1]})", error);
    ASSERT_TRUE(sizes) << error;
    EXPECT_EQ(sizes->at("UI/a.png").height, 4);
    EXPECT_EQ(sizes->at("b.png").width, 16384);
}

TEST(Audio, ALongClipsLengthComesFromItsHeadAlone) {
    ContentFolder content;
    // 25 s of samples, far past the head that is read; and one whose samples
    // start past the head (a long chunk before them), which is read whole.
    const std::string longClip = Wav(200000);
    std::string lateData = longClip;
    const std::string bigChunk = "LIST" + Le32(100000) + std::string(100000, 'x');
    lateData.insert(lateData.find("data"), bigChunk);
    // The inserted chunk made the file longer, so the RIFF size at offset 4 is written again as
    // the length less 8.
    lateData.replace(4, 4, Le32(static_cast<std::uint32_t>(lateData.size() - 8)));
    content.Write("Sounds/4.wav", longClip);
    content.Write("Sounds/5.wav", lateData);
    EXPECT_DOUBLE_EQ(Audio::ClipLength(4), 25.0);
    EXPECT_DOUBLE_EQ(Audio::ClipLength(5), 25.0);

    std::string error;
    // The third argument is the size of the whole file. The samples start at byte 56, so the head
    // holds only 4040 of their 400000 bytes; the full size lets the declared length stand, and
    // 400000 / 16000 is 25 s.
    const auto head = MediaInfo::WavFormat(longClip.substr(0, 4096), error, longClip.size());
    ASSERT_TRUE(head) << error;
    EXPECT_DOUBLE_EQ(head->seconds, 25.0);
    // Here the first 4096 bytes end inside the long LIST chunk, so no data chunk is seen and the
    // whole size does not help. ClipLength(5) therefore needs more than the head.
    EXPECT_FALSE(MediaInfo::WavFormat(lateData.substr(0, 4096), error, lateData.size()));
}
