#pragma once
// Playing a wave sound held in memory, as sndPlaySound does with SND_MEMORY: asynchronously,
// one sound at a time (a new sound stops the one playing). The player keeps its own copy of
// the bytes until the sound ends. Without an audio output the call fails quietly (false).
// Tests put a recorder in place that keeps every request instead of playing it.

#include <QByteArray>
#include <QList>
#include <cstdint>

namespace snd {

constexpr uint32_t SND_SYNC = 0x0000;
constexpr uint32_t SND_ASYNC = 0x0001;
constexpr uint32_t SND_NODEFAULT = 0x0002;
constexpr uint32_t SND_MEMORY = 0x0004;

// Plays the wave image. Only in-memory, asynchronous playing is offered: without SND_MEMORY
// and SND_ASYNC the call is refused (false). Also false for an image that is no PCM wave and
// when no audio output can take it; no default sound plays instead.
bool sndPlaySound(const QByteArray& wave, uint32_t flags);

// A request as the recorder keeps it.
struct SoundRequest {
    QByteArray wave;
    uint32_t flags = 0;
};

// While one lives, sndPlaySound records each request (answering true for a valid one, as if
// it played) instead of playing it. Recorders nest; the innermost records.
class ScopedSoundRecorder {
  public:
    ScopedSoundRecorder();
    ~ScopedSoundRecorder();
    ScopedSoundRecorder(const ScopedSoundRecorder&) = delete;
    ScopedSoundRecorder& operator=(const ScopedSoundRecorder&) = delete;

    const QList<SoundRequest>& requests() const { return requests_; }

  private:
    friend bool sndPlaySound(const QByteArray&, uint32_t);
    QList<SoundRequest> requests_;
    ScopedSoundRecorder* outer_;
};

}  // namespace snd
