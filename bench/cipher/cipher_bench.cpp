// Throughput of the cipher class's byte encryption and Base64 against references measured
// in the same run: OpenSSL's Blowfish in cipher-block chaining (the same blocks, in place)
// and Qt's Base64. Each pair ends in a ratio of throughputs, ours over the reference.

#define OPENSSL_SUPPRESS_DEPRECATED  // the low-level Blowfish calls are the reference
#include <benchmark/benchmark.h>
#include <openssl/blowfish.h>

#include <QByteArray>
#include <QString>
#include <cstdio>
#include <cstring>
#include <map>
#include <random>
#include <string>

#include "classlib/cipher/cls_cipher.h"
#include "classlib/cipher/wrapping.h"
#include "support/taking_turns.h"

namespace {

using kestrova::clsCipher;

constexpr int64_t kSizes[] = {16 << 10, 1 << 20};
const QString kKey = QStringLiteral("benchmark key");

QByteArray randomBytes(qsizetype size) {
    std::mt19937 random(42);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char& c : bytes)
        c = char(random());
    return bytes;
}

// Both sides start each round from a fresh copy in a buffer that already has room for the
// wrapped length, then encipher or decipher it in place.
QByteArray freshCopy(const QByteArray& source, qsizetype capacity) {
    QByteArray copy;
    copy.reserve(capacity);
    copy.append(source);
    return copy;
}

struct OpenSslKey {
    OpenSslKey() {
        const QByteArray key = kKey.toLatin1();
        BF_set_key(&key_, int(key.size()), reinterpret_cast<const unsigned char*>(key.data()));
    }
    void cbc(QByteArray& data, int direction) const {
        unsigned char vector[8] = {};
        auto* bytes = reinterpret_cast<unsigned char*>(data.data());
        BF_cbc_encrypt(bytes, bytes, long(data.size()), &key_, vector, direction);
    }
    BF_KEY key_;
};

void EncryptByte(benchmark::State& state) {
    const QByteArray plain = randomBytes(state.range(0));
    const qsizetype wrapped = kestrova::wrappedLength(plain.size());
    clsCipher cipher;
    cipher.setKey(kKey);
    for ([[maybe_unused]] auto _ : state) {
        QByteArray data = freshCopy(plain, wrapped);
        cipher.EncryptByte(data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * wrapped);
}

void OpenSSL_Encrypt(benchmark::State& state) {
    const qsizetype wrapped = kestrova::wrappedLength(state.range(0));
    const QByteArray plain = randomBytes(wrapped);
    const OpenSslKey key;
    for ([[maybe_unused]] auto _ : state) {
        QByteArray data = freshCopy(plain, wrapped);
        key.cbc(data, BF_ENCRYPT);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * wrapped);
}

void DecryptByte(benchmark::State& state) {
    clsCipher cipher;
    cipher.setKey(kKey);
    QByteArray encrypted = randomBytes(state.range(0));
    cipher.EncryptByte(encrypted);
    for ([[maybe_unused]] auto _ : state) {
        QByteArray data = freshCopy(encrypted, encrypted.size());
        cipher.DecryptByte(data);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * encrypted.size());
}

void OpenSSL_Decrypt(benchmark::State& state) {
    const QByteArray encrypted = randomBytes(kestrova::wrappedLength(state.range(0)));
    const OpenSslKey key;
    for ([[maybe_unused]] auto _ : state) {
        QByteArray data = freshCopy(encrypted, encrypted.size());
        key.cbc(data, BF_DECRYPT);
        benchmark::DoNotOptimize(data.data());
    }
    state.SetBytesProcessed(state.iterations() * encrypted.size());
}

void EncodeArray64(benchmark::State& state) {
    const QByteArray bytes = randomBytes(state.range(0));
    clsCipher cipher;
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(cipher.EncodeArray64(bytes));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Qt_toBase64(benchmark::State& state) {
    const QByteArray bytes = randomBytes(state.range(0));
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(bytes.toBase64());
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void DecodeArray64(benchmark::State& state) {
    const QByteArray bytes = randomBytes(state.range(0));
    clsCipher cipher;
    const QString text = cipher.EncodeArray64(bytes);
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(cipher.DecodeArray64(text));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void Qt_fromBase64(benchmark::State& state) {
    const QByteArray bytes = randomBytes(state.range(0));
    const QByteArray text = bytes.toBase64();
    for ([[maybe_unused]] auto _ : state)
        benchmark::DoNotOptimize(QByteArray::fromBase64(text));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

// Ours and the reference it is compared with, with the goal for the ratio.
struct Pair {
    const char* ours;
    const char* reference;
    double goal;
};
constexpr Pair kPairs[] = {
    {"EncryptByte", "OpenSSL_Encrypt", 1.0},
    {"DecryptByte", "OpenSSL_Decrypt", 1.0},
    {"EncodeArray64", "Qt_toBase64", 2.0},
    {"DecodeArray64", "Qt_fromBase64", 2.0},
};

// Shows every run as usual and keeps each benchmark's median throughput for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const auto bytes = run.counters.find("bytes_per_second");
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median" &&
                bytes != run.counters.end())
                throughput_[run.run_name.function_name + "/" + run.run_name.args] =
                    bytes->second.value;
        }
    }

    void printRatios() const {
        std::printf("\nThroughput ratios of medians, ours / reference (goal in brackets):\n");
        for (const Pair& pair : kPairs) {
            for (int64_t size : kSizes) {
                const std::string suffix = "/" + std::to_string(size);
                const auto ours = throughput_.find(pair.ours + suffix);
                const auto reference = throughput_.find(pair.reference + suffix);
                if (ours == throughput_.end() || reference == throughput_.end()) continue;
                std::printf("  %-14s vs %-16s %8lld bytes: %5.2fx  (>= %.1fx)\n", pair.ours,
                            pair.reference, static_cast<long long>(size),
                            ours->second / reference->second, pair.goal);
            }
        }
    }

  private:
    std::map<std::string, double> throughput_;
};

void registerAll() {
    using Function = void (*)(benchmark::State&);
    const std::pair<const char*, Function> benchmarks[] = {
        {"EncryptByte", EncryptByte},     {"OpenSSL_Encrypt", OpenSSL_Encrypt},
        {"DecryptByte", DecryptByte},     {"OpenSSL_Decrypt", OpenSSL_Decrypt},
        {"EncodeArray64", EncodeArray64}, {"Qt_toBase64", Qt_toBase64},
        {"DecodeArray64", DecodeArray64}, {"Qt_fromBase64", Qt_fromBase64},
    };
    for (const auto& [name, function] : benchmarks) {
        // The median of several runs taking turns with the other benchmarks' runs, so that a
        // moment of load on the machine, or a change of its speed in the course of the run,
        // does not decide a ratio.
        auto* b = benchmark::RegisterBenchmark(name, function);
        b->Repetitions(5)->MinTime(0.1);
        for (int64_t size : kSizes)
            b->Arg(size);
    }
}

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    if (!bench::initializeTakingTurns(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatios();
    benchmark::Shutdown();
    return 0;
}
