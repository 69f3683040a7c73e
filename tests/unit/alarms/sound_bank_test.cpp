/*
 * Checks the sound table against the embedded wave images, then drives SoundBank with a fake
 * output that records devices opened and samples written. StartSound opens a device, hands it the
 * samples and returns while they play; FinishBuffer stands in for the device reporting that it is
 * done, after which the sound can start anew. A failed open or write goes back to the caller, and
 * to the user through the reporter at most once per bank. Bank bundles these parts with a clock
 * that the tests move by hand.
 */
#include "alarms/sound_bank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "assets/embedded_assets.h"
#include "fakes/fake_wave_output.h"

namespace {

// Lowest byte first, so 16, 0, 0, 0 reads as 16. The last byte is widened to unsigned before the
// shift, because a byte of 128 or more would otherwise run into the sign bit of an int. There is
// no bounds check here: the caller makes sure that four bytes follow.
uint32_t le32(std::span<const uint8_t> b, std::size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t le16(std::span<const uint8_t> b, std::size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }
std::string tag(std::span<const uint8_t> b, std::size_t at) { return {b.begin() + at, b.begin() + at + 4}; }

struct WaveHeader {
    WaveFormat format;
    uint32_t dataBytes = 0;
};

// Reads the header of an image that holds "RIFF", "WAVE", a 16-byte PCM
// "fmt " chunk and a "data" chunk, nothing else.
WaveHeader parseWave(std::span<const uint8_t> image) {
    WaveHeader header;
    // 44 bytes are 12 of RIFF header, 24 of "fmt " chunk and 8 of "data" header. The early return
    // keeps the reads below within the image. An ASSERT could not be used, since it needs a
    // function that returns void.
    if (image.size() < 44) {
        ADD_FAILURE() << "image of " << image.size() << " bytes";
        return header;
    }
    EXPECT_EQ(tag(image, 0), "RIFF");
    // The size field leaves out the tag and itself, which are 8 bytes.
    EXPECT_EQ(le32(image, 4), image.size() - 8);
    EXPECT_EQ(tag(image, 8), "WAVE");
    EXPECT_EQ(tag(image, 12), "fmt ");
    EXPECT_EQ(le32(image, 16), 16u);
    EXPECT_EQ(le16(image, 20), 1);  // PCM
    // The header stores channels at 22 before the rate at 24, while WaveFormat takes the rate
    // first.
    header.format = {le32(image, 24), le16(image, 22), le16(image, 34)};
    // Bytes for one sample on all channels: 2 * 16 / 8 = 4 for 16-bit stereo, 2 for mono.
    const uint32_t blockAlign = header.format.channels * header.format.bitsPerSample / 8u;
    EXPECT_EQ(le16(image, 32), blockAlign);
    EXPECT_EQ(le32(image, 28), header.format.samplesPerSecond * blockAlign);
    EXPECT_EQ(tag(image, 36), "data");
    header.dataBytes = le32(image, 40);
    return header;
}

TEST(SoundTable, MatchesTheBuiltInImages) {
    // A set, so two sounds that shared an asset would leave it smaller than SoundCount.
    std::set<std::string_view> assets;
    for (const SoundInfo& sound : SoundTable()) {
        SCOPED_TRACE(std::string(sound.name));
        // Compares addresses: looking a sound up by its id must lead back to this very entry.
        EXPECT_EQ(&SoundOf(sound.player), &sound);
        assets.insert(sound.asset);
        const auto image = FindAsset(sound.asset);
        const WaveHeader header = parseWave(image);
        EXPECT_EQ(header.format, sound.format);
        EXPECT_EQ(header.format.bitsPerSample, 16);
        EXPECT_EQ(header.dataBytes, sound.dataBytes);
        // The samples run to the end of the image, with no padding or further chunk behind them.
        EXPECT_EQ(image.size(), sound.dataBytes + 44u);
    }
    EXPECT_EQ(assets.size(), SoundCount);
}

class Reporter : public SoundFailureReporter {
public:
    // Keeps the texts in order, so the tests can check both their number and their wording.
    void SoundFailed(const std::string& deviceText) override { reports.push_back(deviceText); }
    std::vector<std::string> reports;
};

// The order of the members matters: bank refers to the three above it, so they must be built
// before it and destroyed after it. The clock reads nowMs through `this`, so a Bank must stay
// where it was built.
struct Bank {
    FakeWaveOutput output;
    Reporter reporter;
    uint64_t nowMs = 1000;
    SoundBank bank{output, reporter, [this] { return nowMs; }};
};

TEST(SoundBank, EachSoundPlaysItsOwnImageWhole) {
    for (const SoundInfo& sound : SoundTable()) {
        SCOPED_TRACE(std::string(sound.name));
        // A new bank for each sound, so that devices[0] is the device of the sound under test.
        Bank b;
        EXPECT_TRUE(b.bank.StartSound(sound.player));
        ASSERT_EQ(b.output.devices.size(), 1u);
        const auto& device = *b.output.devices[0];
        const auto image = FindAsset(sound.asset);
        EXPECT_EQ(device.format, parseWave(image).format);
        ASSERT_EQ(device.writes.size(), 1u);
        // The same address, not just equal bytes: the device gets the embedded samples themselves,
        // from just past the 44-byte header.
        EXPECT_EQ(device.writes[0].data(), image.data() + 44);
        EXPECT_EQ(device.writes[0].size(), sound.dataBytes);
    }
}

TEST(SoundBank, StartReturnsWhileTheSoundPlaysOnThenPlaysItOnce) {
    Bank b;
    EXPECT_TRUE(b.bank.StartSound(SoundId::HourBeep));
    EXPECT_TRUE(b.bank.Playing(SoundId::HourBeep));
    EXPECT_EQ(b.output.OpenDevices().size(), 1u);
    // No buffer is done yet, which shows that StartSound did not wait for the end.
    EXPECT_EQ(b.output.devices[0]->buffersDone, 0u);

    // The number is the device's place in the order of opening.
    b.output.FinishBuffer(0);
    EXPECT_FALSE(b.bank.Playing(SoundId::HourBeep));
    EXPECT_FALSE(b.output.devices[0]->open);
    EXPECT_EQ(b.output.devices[0]->writes.size(), 1u);  // not repeated
}

TEST(SoundBank, StartWhilePlayingIsIgnoredAndNextStartPlaysFromTheTop) {
    Bank b;
    EXPECT_TRUE(b.bank.StartSound(SoundId::Click));
    // Answers true although nothing new begins, because the sound is already being heard.
    EXPECT_TRUE(b.bank.StartSound(SoundId::Click));
    EXPECT_EQ(b.output.openCalls, 1);
    EXPECT_EQ(b.output.devices[0]->writes.size(), 1u);

    b.output.FinishBuffer(0);
    EXPECT_TRUE(b.bank.StartSound(SoundId::Click));
    ASSERT_EQ(b.output.devices.size(), 2u);
    ASSERT_EQ(b.output.devices[1]->writes.size(), 1u);
    // Both writes begin at the same address, the first sample, so the second play does not resume
    // somewhere in the middle.
    EXPECT_EQ(b.output.devices[1]->writes[0].data(), b.output.devices[0]->writes[0].data());
    EXPECT_EQ(b.output.devices[1]->writes[0].size(), b.output.devices[0]->writes[0].size());
}

// A device that never reports its sound done must not keep that sound
// silent for the rest of the run: once well past the sound's length, the
// next start closes it and plays the sound again.
TEST(SoundBank, DeviceStuckPastTheSoundsLengthIsReplacedOnTheNextStart) {
    Bank b;
    // 44100 samples a second at 4 bytes each are 176400 bytes a second. The ull makes the product
    // 64 bits wide, and the division rounds down to whole milliseconds.
    const uint64_t beepMs = SoundOf(SoundId::HourBeep).dataBytes * 1000ull / (44100 * 4);  // 193
    EXPECT_TRUE(b.bank.StartSound(SoundId::HourBeep));
    // Lands exactly on the limit, 1000 + 193 + 5000 = 6193, where the sound still counts as
    // playing and the start is ignored.
    b.nowMs += beepMs + 5000;  // a device late by a loaded machine's delay
    EXPECT_TRUE(b.bank.StartSound(SoundId::HourBeep));
    EXPECT_EQ(b.output.openCalls, 1);

    // At 6194 the limit is passed, and the next start gives up on the old device.
    b.nowMs += 1;
    EXPECT_TRUE(b.bank.StartSound(SoundId::HourBeep));
    ASSERT_EQ(b.output.devices.size(), 2u);
    EXPECT_FALSE(b.output.devices[0]->open);
    EXPECT_EQ(b.output.OpenDevices().size(), 1u);
    EXPECT_EQ(b.output.devices[1]->writes.size(), 1u);
    EXPECT_TRUE(b.bank.Playing(SoundId::HourBeep));

    b.output.FinishBuffer(1);  // the new device plays to the end as usual
    EXPECT_FALSE(b.bank.Playing(SoundId::HourBeep));
    // Replacing a stuck device is no failure for the user to hear of.
    EXPECT_TRUE(b.reporter.reports.empty());
}

TEST(SoundBank, SoundsPlayTogetherEachOnItsOwnDevice) {
    Bank b;
    EXPECT_TRUE(b.bank.StartSound(SoundId::AlarmRing));
    EXPECT_TRUE(b.bank.StartSound(SoundId::HourBeep));
    EXPECT_TRUE(b.bank.StartSound(SoundId::Hour13));
    // Devices are numbered in the order of the starts: 0 is the ring, 1 the beep, 2 the spoken
    // hour.
    ASSERT_EQ(b.output.OpenDevices().size(), 3u);
    EXPECT_EQ(b.output.devices[1]->format, (WaveFormat{44100, 2, 16}));
    EXPECT_EQ(b.output.devices[2]->format, (WaveFormat{8000, 1, 16}));

    b.output.FinishBuffer(1);  // the beep ends first
    EXPECT_FALSE(b.bank.Playing(SoundId::HourBeep));
    EXPECT_TRUE(b.bank.Playing(SoundId::AlarmRing));
    EXPECT_TRUE(b.bank.Playing(SoundId::Hour13));
    EXPECT_TRUE(b.bank.StartSound(SoundId::AlarmRing));  // the second alarm of a tick
    // The repeated start opened no fourth device.
    EXPECT_EQ(b.output.openCalls, 3);
}

TEST(SoundBank, FailureGoesToEveryCallerAndToTheUserOnce) {
    Bank b;
    const std::string noDevice = "A device ID has been used that is out of range for your system.";
    b.output.openError = noDevice;
    EXPECT_FALSE(b.bank.StartSound(SoundId::HourBeep));
    EXPECT_FALSE(b.bank.StartSound(SoundId::HourBeep));
    EXPECT_FALSE(b.bank.StartSound(SoundId::Hour13));
    EXPECT_FALSE(b.bank.Playing(SoundId::HourBeep));

    // Opening works again from here. The success in between does not renew the notice: the later
    // failure with another text still returns false but is not reported.
    b.output.openError.reset();
    EXPECT_TRUE(b.bank.StartSound(SoundId::HourBeep));
    b.output.openError = "another text";
    EXPECT_FALSE(b.bank.StartSound(SoundId::AlarmRing));
    EXPECT_EQ(b.reporter.reports, std::vector<std::string>{noDevice});
}

// The click (first tick, wheel) is decoration; the notice waits for a sound
// the user asked for, and still comes only once.
TEST(SoundBank, FailedClickIsNotReportedToTheUser) {
    // Each sound gets its own bank, since a bank that has already reported once would stay quiet.
    for (SoundId asked : {SoundId::HourBeep, SoundId::Hour13, SoundId::Hour0, SoundId::AlarmRing}) {
        SCOPED_TRACE(std::string(SoundOf(asked).name));
        Bank b;
        b.output.openError = "no device";
        EXPECT_FALSE(b.bank.StartSound(SoundId::Click));
        EXPECT_TRUE(b.reporter.reports.empty());

        // The click's failure must not have used up the single notice, so this one is reported.
        EXPECT_FALSE(b.bank.StartSound(asked));
        EXPECT_FALSE(b.bank.StartSound(SoundId::Click));
        EXPECT_FALSE(b.bank.StartSound(asked));
        EXPECT_EQ(b.reporter.reports, std::vector<std::string>{"no device"});
    }
}

TEST(SoundBank, RefusedSamplesCloseTheDeviceAndReport) {
    Bank b;
    // Here the device opens and only the write fails, so the bank has an open device that it must
    // close itself.
    b.output.writeError = "refused";
    EXPECT_FALSE(b.bank.StartSound(SoundId::AlarmRing));
    ASSERT_EQ(b.output.devices.size(), 1u);
    EXPECT_FALSE(b.output.devices[0]->open);
    EXPECT_FALSE(b.bank.Playing(SoundId::AlarmRing));
    EXPECT_EQ(b.reporter.reports, std::vector<std::string>{"refused"});

    b.output.writeError.reset();
    EXPECT_TRUE(b.bank.StartSound(SoundId::AlarmRing));  // not stuck as playing
}

TEST(SoundBank, StopSilencesOnlyThatSoundAndItsNextStartPlaysFromTheTop) {
    Bank b;
    EXPECT_TRUE(b.bank.StartSound(SoundId::AlarmRing));
    EXPECT_TRUE(b.bank.StartSound(SoundId::HourBeep));
    b.bank.StopSound(SoundId::AlarmRing);
    EXPECT_FALSE(b.bank.Playing(SoundId::AlarmRing));
    // Stopping closes the sound's device and does not wait for its buffer to finish.
    EXPECT_FALSE(b.output.devices[0]->open);
    EXPECT_TRUE(b.bank.Playing(SoundId::HourBeep));
    b.bank.StopSound(SoundId::AlarmRing);  // stopped already: nothing happens

    EXPECT_TRUE(b.bank.StartSound(SoundId::AlarmRing));
    // The third device: a stopped sound opens a new one and does not take up its closed device
    // again.
    ASSERT_EQ(b.output.devices.size(), 3u);
    EXPECT_EQ(b.output.devices[2]->writes.at(0).data(), b.output.devices[0]->writes.at(0).data());
}

TEST(SoundBank, SoundsStillPlayingStopWithTheBank) {
    // Declared outside the inner block so that the output outlives the bank and can still be asked
    // about its devices afterwards.
    FakeWaveOutput output;
    Reporter reporter;
    {
        SoundBank bank(output, reporter, [] { return uint64_t{0}; });
        bank.StartSound(SoundId::AlarmRing);
        bank.StartSound(SoundId::Hour0);
    }
    // Neither buffer was finished, so it was the bank's destructor that closed both devices.
    EXPECT_TRUE(output.OpenDevices().empty());
}

}  // namespace
