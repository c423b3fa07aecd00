/*
 * Plays a wave image from memory on the default audio output, or hands it to a recorder. A request
 * passes the flag check and readWave first, so a recorder sees only requests that are well formed.
 * Without a recorder, play opens an output for the wave's format and keeps the sound in a static
 * slot, since playing goes on after the call returns. Both the slot and the current recorder are
 * plain statics without a lock.
 */
#include "sound/play_sound.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QMediaDevices>
#include <memory>

#include "sound/wave.h"

namespace snd {

namespace {

ScopedSoundRecorder*& currentRecorder() {
    static ScopedSoundRecorder* recorder = nullptr;
    return recorder;
}

// The sound playing now: its samples, the buffer reading them and the output.
struct Playing {
    QByteArray samples;
    QBuffer buffer;
    // Declared last so that it is destroyed first: the sink reads from the buffer, which must
    // outlive it.
    std::unique_ptr<QAudioSink> sink;
};

std::unique_ptr<Playing>& playing() {
    static std::unique_ptr<Playing> current;
    return current;
}

bool play(const Wave& wave) {
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (device.isNull()) return false;
    QAudioFormat format;
    format.setSampleRate(wave.format.sampleRate);
    format.setChannelCount(wave.format.channels);
    format.setSampleFormat(wave.format.bitsPerSample == 8 ? QAudioFormat::UInt8
                                                          : QAudioFormat::Int16);
    if (!device.isFormatSupported(format)) return false;

    // Comes after the device and format checks, so a sound refused there leaves the one before
    // playing.
    playing().reset();  // stops the sound before
    auto next = std::make_unique<Playing>();
    next->samples = wave.samples;
    next->buffer.setData(next->samples);
    if (!next->buffer.open(QIODevice::ReadOnly)) return false;
    next->sink = std::make_unique<QAudioSink>(device, format);
    next->sink->start(&next->buffer);
    // Returning here destroys next, so a failed start leaves nothing in the slot.
    if (next->sink->error() != QAudio::NoError) return false;
    playing() = std::move(next);
    return true;
}

}  // namespace

bool sndPlaySound(const QByteArray& image, uint32_t flags) {
    if (!(flags & SND_MEMORY) || !(flags & SND_ASYNC)) return false;
    const std::optional<Wave> wave = readWave(image);
    if (!wave) return false;
    if (ScopedSoundRecorder* recorder = currentRecorder()) {
        recorder->requests_.append({image, flags});
        return true;
    }
    return play(*wave);
}

ScopedSoundRecorder::ScopedSoundRecorder() : outer_(currentRecorder()) {
    currentRecorder() = this;
}

ScopedSoundRecorder::~ScopedSoundRecorder() {
    // Puts back the recorder that was current before, which is right only if nested recorders end
    // in reverse order.
    currentRecorder() = outer_;
}

}  // namespace snd
