#include "classlib/cipher/wrapping.h"

#include <QRandomGenerator>
#include <QtEndian>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "runtime/error.h"

namespace kestrova {
namespace {

constexpr qsizetype kHeader = 12;
constexpr qsizetype kBlock = 8;

// The progress of one pass over `total` bytes: a report with the whole percent done after
// the block at which the percent has risen by one since the last report, starting with 0
// after the first block, and 100 at the end unless the last percent was 100.
class ProgressMeter {
  public:
    ProgressMeter(qsizetype total, const ProgressHandler& handler)
        : total_(double(total)), handler_(handler) {}

    // Offset of the first block at or after `from` whose completion is reported.
    qsizetype nextReport(qsizetype from) const {
        const qsizetype due = (threshold_ + kBlock - 1) / kBlock * kBlock;
        return std::max(from, due);
    }

    void reportAfterBlock(qsizetype offset) {
        percent_ = int32_t(double(offset) / total_ * 100.0);
        threshold_ = qsizetype(std::nearbyint((percent_ + 1) / 100.0 * total_ + 1.0));
        report();
    }

    void finish() {
        if (percent_ == 100) return;
        percent_ = 100;
        report();
    }

  private:
    void report() {
        if (handler_) handler_(percent_);
    }

    double total_;
    const ProgressHandler& handler_;
    int32_t percent_ = 0;
    qsizetype threshold_ = 0;
};

using ChainedPass = void (Blowfish::*)(unsigned char*, size_t, Blowfish::Chain&) const;

// Runs `pass` over the whole blocks of `data`, reporting progress between runs of blocks.
void passWithProgress(const Blowfish& cipher, ChainedPass pass, unsigned char* data,
                      qsizetype length, ProgressMeter& meter) {
    Blowfish::Chain chain;
    const qsizetype lastBlock = length / kBlock * kBlock - kBlock;
    qsizetype offset = 0;
    while (offset <= lastBlock) {
        const qsizetype reportAt = meter.nextReport(offset);
        const qsizetype until = std::min(reportAt, lastBlock);
        (cipher.*pass)(data + offset, size_t((until - offset) / kBlock + 1), chain);
        offset = until + kBlock;
        if (until == reportAt) meter.reportAfterBlock(until);
    }
}

uint32_t randomHeaderWord() {
    return QRandomGenerator::global()->bounded(uint32_t(std::numeric_limits<int32_t>::max()) + 1);
}

}  // namespace

void wrapAndEncrypt(const Blowfish& cipher, QByteArray& data, const ProgressHandler& progress) {
    const qsizetype payload = data.size();
    if (payload > std::numeric_limits<int32_t>::max() - kHeader - kBlock)
        rt::raise(rt::err::Overflow);
    const qsizetype length = wrappedLength(payload);
    data.resize(length);
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    std::memmove(bytes + kHeader, bytes, size_t(payload));
    std::memset(bytes + kHeader + payload, 0, size_t(length - kHeader - payload));
    qToLittleEndian(randomHeaderWord(), bytes);
    qToLittleEndian(randomHeaderWord(), bytes + 4);
    qToLittleEndian(int32_t(payload), bytes + 8);

    ProgressMeter meter(length, progress);
    passWithProgress(cipher, &Blowfish::encryptChained, bytes, length, meter);
    meter.finish();
}

Unwrapped decryptAndUnwrap(const Blowfish& cipher, QByteArray& data,
                           const ProgressHandler& progress) {
    const qsizetype length = data.size();
    auto* bytes = reinterpret_cast<unsigned char*>(data.data());
    ProgressMeter meter(length, progress);
    passWithProgress(cipher, &Blowfish::decryptChained, bytes, length, meter);
    if (length % kBlock != 0 || length < kHeader) return Unwrapped::NotWholeBlocks;

    const qsizetype payload = qFromLittleEndian<int32_t>(bytes + 8);
    const qsizetype slack = length - payload - kHeader;
    if (payload < 0 || slack < 0 || slack >= kBlock) return Unwrapped::LengthMismatch;

    std::memmove(bytes, bytes + kHeader, size_t(payload));
    data.truncate(payload);
    meter.finish();
    return Unwrapped::Payload;
}

}  // namespace kestrova
