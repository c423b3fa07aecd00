#include "sound/play_sound.h"

#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QAudioFormat>
#include <QMediaDevices>
#include <QStringList>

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

// Messages Qt writes while one lives.
class MessageCatcher {
  public:
    MessageCatcher() { previous_ = qInstallMessageHandler(&MessageCatcher::keep); }
    ~MessageCatcher() { qInstallMessageHandler(previous_); }
    static QStringList& messages() {
        static QStringList kept;
        return kept;
    }

  private:
    static void keep(QtMsgType, const QMessageLogContext&, const QString& message) {
        messages() << message;
    }
    QtMessageHandler previous_;
};

// Whether the machine's default output takes the beep's format.
bool outputTakesTheBeep() {
    const QAudioDevice output = QMediaDevices::defaultAudioOutput();
    QAudioFormat format;
    format.setSampleRate(22050);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);
    return !output.isNull() && output.isFormatSupported(format);
}

TEST(PlaySound, WithoutARecorderPlayingFailsQuietlyOrPlays) {
    // Headless machines have no audio output: there the call answers false and says nothing.
    const bool playable = outputTakesTheBeep();
    MessageCatcher::messages().clear();
    {
        const MessageCatcher catcher;
        EXPECT_EQ(snd::sndPlaySound(beep(), SND_ASYNC | SND_MEMORY), playable);
        // A second sound stops the first and plays in its place.
        EXPECT_EQ(snd::sndPlaySound(beep(), SND_ASYNC | SND_MEMORY), playable);
        // What is refused is refused with an output too.
        EXPECT_FALSE(snd::sndPlaySound(beep(), SND_MEMORY));
        EXPECT_FALSE(snd::sndPlaySound(QByteArray("RIFF"), SND_ASYNC | SND_MEMORY));
    }
    if (!playable) {
        EXPECT_EQ(MessageCatcher::messages(), QStringList());
    }
}

}  // namespace
