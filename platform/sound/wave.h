#pragma once
// Wave sounds held in memory: reading the format and samples of a RIFF "WAVE" image (PCM, 8
// or 16 bits, any rate and channel count), and writing one, for sounds a program makes itself.

#include <QByteArray>
#include <optional>

namespace snd {

struct WaveFormat {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;  // 8 (unsigned) or 16 (signed)
    friend bool operator==(const WaveFormat&, const WaveFormat&) = default;
};

struct Wave {
    WaveFormat format;
    QByteArray samples;  // the "data" chunk as stored
};

// The format and samples of a PCM wave image; nullopt for anything else (truncated, another
// encoding, chunks running past the end).
std::optional<Wave> readWave(const QByteArray& image);

// A RIFF wave image of the samples.
QByteArray writeWave(const Wave& wave);

}  // namespace snd
