/*
 * Writes each text straight into the free tail of a shared block and returns a QString pointing
 * into it. The add functions call roomFor with the most characters the text can need, write at the
 * returned place, then call take, which adds the nul and moves free_ and room_ past it. Nothing
 * may use the block between the two calls, since take checks no room itself.
 */
#include "runtime/packed_texts.h"

#include <QStringDecoder>
#include <algorithm>

namespace rt {
namespace {

QString emptyText() {
    return QStringLiteral("");
}

}  // namespace

PackedTexts::PackedTexts(qsizetype firstBlockChars)
    : nextBlockChars_(std::clamp<qsizetype>(firstBlockChars, 64, kBlockChars)) {}

char16_t* PackedTexts::roomFor(qsizetype chars) {
    if (chars + 1 > room_) {
        QString block(std::max(chars + 1, nextBlockChars_), Qt::Uninitialized);
        nextBlockChars_ = kBlockChars;
        block_ = std::move(block.data_ptr());
        free_ = block_.data();
        room_ = block_.size;
    }
    return free_;
}

QString PackedTexts::take(qsizetype chars) {
    free_[chars] = u'\0';
    // The DataPointer built below adopts a reference without counting one, so it is counted here;
    // otherwise the block would be freed while other texts still point into it.
    block_.d_ptr()->ref();
    QString text(QString::DataPointer(block_.d_ptr(), free_, chars));
    free_ += chars + 1;
    room_ -= chars + 1;
    return text;
}

QString PackedTexts::add(QStringView text) {
    if (text.isEmpty()) return emptyText();
    char16_t* at = roomFor(text.size());
    std::copy(text.utf16(), text.utf16() + text.size(), at);
    return take(text.size());
}

QString PackedTexts::addUtf8(QByteArrayView utf8) {
    if (utf8.isEmpty()) return emptyText();
    // A UTF-8 text never has more UTF-16 units than it has bytes.
    char16_t* const start = roomFor(utf8.size());
    // Most texts of a list are ASCII, widened byte by byte; the decoder takes the rest from the
    // first other byte on.
    qsizetype ascii = 0;
    while (ascii < utf8.size() && uchar(utf8[ascii]) < 0x80) {
        start[ascii] = char16_t(utf8[ascii]);
        ++ascii;
    }
    if (ascii == utf8.size()) return take(ascii);
    QStringDecoder decoder(QStringDecoder::Utf8);
    auto* const rest = reinterpret_cast<QChar*>(start + ascii);
    // Only the units written are taken: "aé" reserves 3 for its bytes but uses 2, leaving the rest
    // for the next text.
    return take(ascii + (decoder.appendToBuffer(rest, utf8.sliced(ascii)) - rest));
}

QString PackedTexts::addLatin1(QByteArrayView latin1) {
    if (latin1.isEmpty()) return emptyText();
    char16_t* at = roomFor(latin1.size());
    for (const char c : latin1)
        *at++ = char16_t(uchar(c));
    return take(latin1.size());
}

}  // namespace rt
