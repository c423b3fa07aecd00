#include "sound/play_sound.h"

#include <gtest/gtest.h>

#include "sound/wave.h"

namespace {

using snd::SND_ASYNC;
using snd::SND_MEMORY;
using snd::SND_NODEFAULT;

QByteArray beep() {
    return snd::writeWave({{22050, 1, 8}, QByteArray(220, '\x80')});
}

TEST(PlaySound, RecorderKeepsEachValidRequestInsteadOfPlaying) {
    snd::ScopedSoundRecorder recorder;
    EXPECT_TRUE(snd::sndPlaySound(beep(), SND_ASYNC | SND_NODEFAULT | SND_MEMORY));
    ASSERT_EQ(recorder.requests().size(), 1);
    EXPECT_EQ(recorder.requests()[0].wave, beep());
    EXPECT_EQ(recorder.requests()[0].flags, SND_ASYNC | SND_NODEFAULT | SND_MEMORY);
}

TEST(PlaySound, RefusesFileNamesSynchronousPlayingAndBadImages) {
    snd::ScopedSoundRecorder recorder;
    EXPECT_FALSE(snd::sndPlaySound(beep(), SND_ASYNC));
    EXPECT_FALSE(snd::sndPlaySound(beep(), SND_MEMORY));
    EXPECT_FALSE(snd::sndPlaySound(QByteArray("RIFF"), SND_ASYNC | SND_MEMORY));
    EXPECT_TRUE(recorder.requests().isEmpty());
}

TEST(PlaySound, WithoutARecorderPlayingFailsQuietlyOrPlays) {
    // Headless machines have no audio output: the call must come back either way.
    const bool played = snd::sndPlaySound(beep(), SND_ASYNC | SND_MEMORY);
    SUCCEED() << (played ? "played" : "no audio output");
}

}  // namespace
