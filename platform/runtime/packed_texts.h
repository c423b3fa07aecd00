#pragma once
// Many short texts made one after another (the cells of a list being filled) packed into
// shared blocks: each QString made here is a part of its block, one allocation for thousands
// of texts instead of one each, and the block goes when the last text in it goes. A text
// copied out of the list holds its block; a change to one copies it out of its block first,
// as any shared QString does (the packer keeps a reference to the block it fills, and each
// text ends in a nul, so utf16() reads it alone).

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace rt {

class PackedTexts {
  public:
    // 64 KiB a block: below the C library's threshold for a mapping of its own, so a block
    // freed goes back to the heap the next fill takes it from. A longer text gets a block of
    // its size.
    static constexpr qsizetype kBlockChars = 32 * 1024 - 16;

    // The first block holds about as many characters as given (a short list takes little);
    // the next ones are of the usual size.
    explicit PackedTexts(qsizetype firstBlockChars = kBlockChars);
    PackedTexts(const PackedTexts&) = delete;
    PackedTexts& operator=(const PackedTexts&) = delete;

    // The text, packed; an empty one is the empty text, not a null one.
    QString add(QStringView text);
    // The UTF-8 bytes decoded into the block (QString::fromUtf8 without its own allocation).
    QString addUtf8(QByteArrayView utf8);
    // The Latin-1 bytes (digits, signs) widened into the block.
    QString addLatin1(QByteArrayView latin1);

  private:
    // Room for `chars` more characters and their nul at free_, in a new block when needed.
    char16_t* roomFor(qsizetype chars);
    // The text of `chars` characters just written at free_, as a part of the block.
    QString take(qsizetype chars);

    QString::DataPointer block_;
    qsizetype nextBlockChars_;
    char16_t* free_ = nullptr;
    qsizetype room_ = 0;
};

}  // namespace rt
