/*
 * Reads and writes PCM wave images. readWave walks the chunks after the RIFF header, keeps the
 * format from "fmt ", skips chunks it does not know and returns at the first "data" chunk; damage
 * or an unsupported format on the way gives nullopt. writeWave puts out the fixed 44-byte header
 * and then the samples. Numbers go through the little-endian helpers, so the result does not
 * depend on the machine's byte order.
 */
#include "sound/wave.h"

#include <QtEndian>

namespace snd {

namespace {

constexpr uint16_t kPcm = 1;

// A little-endian number at `at`, read byte by byte: a raw read through constData() makes GCC
// (with sanitizers) report an overrun of Qt's shared empty array, past the size checks.
template <class T>
T little(const QByteArray& b, qsizetype at) {
    T value = 0;
    // Goes from the highest byte down: 0x22 0x56 gives 0x56, then 0x5622, which is 22050. The
    // uchar cast keeps bytes from 0x80 up from being sign-extended.
    for (qsizetype i = sizeof(T); i-- > 0;)
        value = T(value << 8 | uchar(b.at(at + i)));
    return value;
}

uint32_t u32(const QByteArray& b, qsizetype at) {
    return little<uint32_t>(b, at);
}

uint16_t u16(const QByteArray& b, qsizetype at) {
    return little<uint16_t>(b, at);
}

void put32(QByteArray& b, uint32_t v) {
    char bytes[4];
    qToLittleEndian(v, bytes);
    b.append(bytes, 4);
}

void put16(QByteArray& b, uint16_t v) {
    char bytes[2];
    qToLittleEndian(v, bytes);
    b.append(bytes, 2);
}

}  // namespace

std::optional<Wave> readWave(const QByteArray& image) {
    if (image.size() < 12 || !image.startsWith("RIFF") || image.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WaveFormat> format;
    qsizetype at = 12;
    // A chunk header takes 8 bytes; a shorter rest ends the walk.
    while (at + 8 <= image.size()) {
        const QByteArray id = image.mid(at, 4);
        const qsizetype size = u32(image, at + 4);
        const qsizetype body = at + 8;
        // Checked before the body is read, so the fixed offsets below stay inside the image once
        // the "fmt " size is known to be at least 16.
        if (size > image.size() - body) return std::nullopt;
        if (id == "fmt ") {
            if (size < 16 || u16(image, body) != kPcm) return std::nullopt;
            WaveFormat f{int(u32(image, body + 4)), int(u16(image, body + 2)),
                         int(u16(image, body + 14))};
            if (f.channels < 1 || f.sampleRate < 1 ||
                (f.bitsPerSample != 8 && f.bitsPerSample != 16))
                return std::nullopt;
            format = f;
        } else if (id == "data") {
            // Samples mean nothing without their format, so "fmt " has to come first.
            if (!format) return std::nullopt;
            return Wave{*format, image.mid(body, size)};
        }
        // A chunk of size 3 takes up 4 bytes; without the pad byte the next id would be read one
        // byte early.
        at = body + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

QByteArray writeWave(const Wave& wave) {
    const WaveFormat& f = wave.format;
    // Bytes for one sample on every channel: 2 for 16-bit mono as for 8-bit stereo.
    const uint16_t blockAlign = uint16_t(f.channels * f.bitsPerSample / 8);
    QByteArray image("RIFF");
    // Counts what follows this field: 4 bytes of "WAVE", 24 of the "fmt " chunk, 8 of the data
    // header, then the samples.
    put32(image, uint32_t(36 + wave.samples.size()));
    image.append("WAVEfmt ");
    put32(image, 16);
    put16(image, kPcm);
    put16(image, uint16_t(f.channels));
    put32(image, uint32_t(f.sampleRate));
    // Bytes per second: 22050 samples of 2 bytes make 44100.
    put32(image, uint32_t(f.sampleRate) * blockAlign);
    put16(image, blockAlign);
    put16(image, uint16_t(f.bitsPerSample));
    image.append("data");
    put32(image, uint32_t(wave.samples.size()));
    image.append(wave.samples);
    return image;
}

}  // namespace snd
