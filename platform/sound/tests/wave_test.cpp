/*
 * Checks that writeWave and readWave agree, and that readWave steps over foreign chunks and
 * refuses damaged or non-PCM images. The bad images are made by changing single bytes of a good
 * one at fixed offsets in its 44-byte header.
 */
#include "sound/wave.h"

#include <gtest/gtest.h>

namespace {

snd::Wave sample() {
    return {{22050, 1, 16}, QByteArray("\x01\x02\x03\x04", 4)};
}

TEST(Wave, WrittenImageReadsBackTheSameFormatAndSamples) {
    const QByteArray image = snd::writeWave(sample());
    ASSERT_EQ(image.size(), 44 + 4);
    const auto wave = snd::readWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->format, sample().format);
    EXPECT_EQ(wave->samples, sample().samples);
}

TEST(Wave, UnknownChunksBeforeTheDataAreSkipped) {
    // Offset 36 is where the "fmt " chunk ends: 12 bytes of RIFF header, 8 of chunk header and 16
    // of format.
    QByteArray image = snd::writeWave(sample());
    // An odd-sized "LIST" chunk (padded to even) between "fmt " and "data".
    image.insert(36, QByteArray("LIST\x03\x00\x00\x00"
                                "abc\x00",
                                12));
    const auto wave = snd::readWave(image);
    ASSERT_TRUE(wave);
    EXPECT_EQ(wave->samples, sample().samples);
}

TEST(Wave, RefusesWhatIsNoPcmWave) {
    const QByteArray good = snd::writeWave(sample());
    QByteArray notPcm = good;
    notPcm[20] = 3;  // IEEE float
    // The data chunk still claims 4 bytes but only 2 are left.
    QByteArray truncated = good.left(good.size() - 2);
    QByteArray notRiff = good;
    notRiff[0] = 'X';
    snd::Wave eightBitStereo{{8000, 2, 8}, QByteArray(4, '\x80')};
    for (const QByteArray& bad : {notPcm, truncated, notRiff, QByteArray()})
        EXPECT_FALSE(snd::readWave(bad));
    // Shows that 8 bits and two channels are accepted, so the refusals above have other causes.
    EXPECT_TRUE(snd::readWave(snd::writeWave(eightBitStereo)));
}

}  // namespace
