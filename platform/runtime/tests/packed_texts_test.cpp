#include "runtime/packed_texts.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <memory>

namespace rt::test {
namespace {

QString longText() {
    return QString(PackedTexts::kBlockChars + 10, u'x');
}

// Texts of every kind and length, over several blocks: each reads as the text it was made from,
// ends in a nul, and outlives the packer.
TEST(PackedTexts, EachTextReadsAsItsSourceAndOutlivesThePacker) {
    struct Source {
        const char* what;
        QByteArray utf8;
    };
    const Source sources[] = {
        {"ascii", "Pump room 3"},
        {"accented", "Caf\xc3\xa9 \xe2\x82\xac 5"},
        {"outside the basic plane", "\xf0\x9f\x94\xa7 wrench"},
        {"broken UTF-8", "bad \xff\xfe end"},
        {"a line break and a tab", "first\r\nsecond\tthird"},
    };
    QStringList made;
    QStringList expected;
    {
        PackedTexts packed(8);  // a small first block: the texts run over into new ones
        for (int round = 0; round < 3000; ++round) {
            for (const Source& s : sources) {
                made << packed.addUtf8(s.utf8);
                expected << QString::fromUtf8(s.utf8);
            }
            made << packed.addLatin1("-1234567") << packed.add(u"view");
            expected << QStringLiteral("-1234567") << QStringLiteral("view");
        }
        made << packed.add(longText()) << packed.add(u"after the long one");
        expected << longText() << QStringLiteral("after the long one");
    }
    ASSERT_EQ(made.size(), expected.size());
    for (qsizetype i = 0; i < made.size(); ++i) {
        ASSERT_EQ(made[i], expected[i]) << i;
        ASSERT_EQ(made[i].utf16()[made[i].size()], u'\0') << i;
    }
}

TEST(PackedTexts, AnEmptyTextIsEmptyNotNull) {
    PackedTexts packed;
    for (const QString& text : {packed.add(u""), packed.addUtf8(""), packed.addLatin1("")}) {
        EXPECT_TRUE(text.isEmpty());
        EXPECT_FALSE(text.isNull());
    }
}

// A text changed, appended to or cleared is copied out of its block: its neighbours stay, and
// so does a text its block held alone.
TEST(PackedTexts, ChangingATextLeavesTheOthersInItsBlockAsTheyWere) {
    auto packed = std::make_unique<PackedTexts>();
    QString first = packed->add(u"first");
    QString second = packed->add(u"second");
    QString third = packed->add(u"third");
    QString copy = second;
    first.append(u" and more");
    second[0] = u'S';
    third.clear();
    EXPECT_EQ(first, u"first and more");
    EXPECT_EQ(second, u"Second");
    EXPECT_EQ(copy, u"second");
    EXPECT_TRUE(third.isEmpty());

    // Alone in its block once the packer and the others have gone: growing it in place writes
    // nothing another text reads.
    QString last = packed->add(u"last");
    QString neighbour = packed->add(u"neighbour");
    packed.reset();
    neighbour = QString();
    first = second = copy = QString();
    last.append(QString(100, u'y'));
    EXPECT_EQ(last, QStringLiteral("last") + QString(100, u'y'));
}

}  // namespace
}  // namespace rt::test
