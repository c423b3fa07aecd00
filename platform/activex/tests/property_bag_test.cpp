// The property bag: defaults left out, keys without case, typed reads, JSON round trips,
// and a control's table-driven saving and loading.

#include <gtest/gtest.h>

#include "activex/property_bag.h"
#include "raises.h"
#include "runtime/error.h"
#include "sample_control.h"

namespace ax {
namespace {

using testing::errorOf;

// A value equal to the default given with it is not stored, so a later read has to pass the same
// default to get it back. Shape differs (7 against 0) and stays.
TEST(PropertyBag, LeavesOutValuesEqualToTheirDefault) {
    PropertyBag bag;
    bag.WriteProperty("CapAlign", 2, 2);
    bag.WriteProperty("Focus", true, true);
    bag.WriteProperty("Caption", QString(), QString());
    bag.WriteProperty("cFore", int32_t(0x80000012), int32_t(0x80000012));
    bag.WriteProperty("Shape", 7, 0);
    bag.WriteProperty("Mode", 0);  // no default: always written
    EXPECT_EQ(bag.keys(), (QStringList{"Shape", "Mode"}));
}

TEST(PropertyBag, ANumberNeverEqualsAText) {
    PropertyBag bag;
    // The types differ, so the integer 12 is stored although its text default reads the same;
    // comparing them as text would drop it.
    bag.WriteProperty("FontSize", int16_t(12), QStringLiteral("12"));
    EXPECT_TRUE(bag.contains("FontSize"));
}

TEST(PropertyBag, KeysMatchWithoutCase) {
    PropertyBag bag;
    bag.WriteProperty("cBhover", 0xFFFFFF);
    EXPECT_EQ(bag.readLong("cBHover", 0), 0xFFFFFF);
    EXPECT_EQ(bag.readLong("CBHOVER", 0), 0xFFFFFF);
    // Writing under another spelling replaces the entry; a second one would leave two values for
    // one key.
    bag.WriteProperty("CBHover", 5);
    EXPECT_EQ(bag.count(), 1);
    EXPECT_EQ(bag.readLong("cbhover", 0), 5);
}

TEST(PropertyBag, AKeyWrittenTwiceKeepsAValueThatDiffersFromTheDefault) {
    // The second write equals its default and leaves the first one standing.
    PropertyBag bag;
    // The value false differs from the default true and is stored; the true that follows equals
    // the default, so that write is skipped and neither removes nor overwrites the entry.
    bag.WriteProperty("Enabled", false, true);
    bag.WriteProperty("Enabled", true, true);
    EXPECT_FALSE(bag.readBoolean("Enabled", true));
}

TEST(PropertyBag, ReadsConvertToTheTypeAsked) {
    PropertyBag bag;
    bag.WriteProperty("Long", QStringLiteral("42"));
    // -1 is the numeric form of True.
    bag.WriteProperty("Bool", -1);
    bag.WriteProperty("Half", 22.5);
    bag.WriteProperty("Text", QStringLiteral("abc"));
    // Past 32767, the largest 16-bit integer, so readInteger raises Overflow.
    bag.WriteProperty("Big", 70000);
    EXPECT_EQ(bag.readLong("Long", 0), 42);
    EXPECT_TRUE(bag.readBoolean("Bool", false));
    EXPECT_EQ(bag.readInteger("Half", 0), 22);  // halves to even
    EXPECT_EQ(bag.readString("Missing", "dflt"), "dflt");
    EXPECT_EQ(errorOf([&] { bag.readLong("Text", 0); }), rt::err::TypeMismatch);
    EXPECT_EQ(errorOf([&] { bag.readInteger("Big", 0); }), rt::err::Overflow);
    EXPECT_EQ(errorOf([&] { bag.readFont("Long"); }), rt::err::TypeMismatch);
}

TEST(PropertyBag, JsonRoundTripKeepsEveryKindOfValue) {
    QImage pixels(3, 2, QImage::Format_ARGB32);
    pixels.fill(QColor(10, 20, 30));
    auto font = Font::create("Tahoma", 9.75, true, false);
    font->setUnderline(true);

    PropertyBag bag;
    bag.WriteProperty("Caption", QStringLiteral("&Save \"all\""));
    // The top bit makes this a negative int32_t; the check below compares it as uint32_t, so it
    // tests the bit pattern and not the sign.
    bag.WriteProperty("cBack", int32_t(0x8000000F));
    bag.WriteProperty("Ratio", 1.25);
    bag.WriteProperty("Value", false);
    bag.WriteProperty("Font", QVariant::fromValue(font));
    bag.WriteProperty("Image", QVariant::fromValue(gdi::Picture::fromImage(pixels)));

    const PropertyBag loaded = PropertyBag::fromJson(bag.toJson());
    EXPECT_EQ(loaded.readString("caption"), "&Save \"all\"");
    EXPECT_EQ(uint32_t(loaded.readLong("CBACK", 0)), 0x8000000Fu);
    EXPECT_DOUBLE_EQ(loaded.readDouble("Ratio", 0), 1.25);
    EXPECT_FALSE(loaded.readBoolean("Value", true));
    const FontRef read = loaded.readFont("Font");
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->sameAs(*font));
    // Equal in content but a separate object: loading builds its own font, so changing one leaves
    // the other alone.
    EXPECT_NE(read, font);
    const gdi::Picture picture = toPicture(loaded.ReadProperty("Image"));
    EXPECT_EQ(picture.Type(), gdi::PICTYPE_BITMAP);
    EXPECT_EQ(picture.image().pixelColor(2, 1), QColor(10, 20, 30));
}

TEST(PropertyBag, ReadsColoursWrittenAsUnsignedNumbersOrInHex) {
    // 2147483663 is 0x8000000F, above the signed range, and is read as the same 32 bits;
    // hexadecimal text works likewise. 4294967296 is 2 to the power 32, one past what 32 bits
    // hold, so it overflows.
    const PropertyBag bag =
        PropertyBag::fromJson(R"({"cBack":2147483663,"cFore":"&H80000012","Big":4294967296})");
    EXPECT_EQ(uint32_t(bag.readLong("cBack", 0)), 0x8000000Fu);
    EXPECT_EQ(uint32_t(bag.readLong("cFore", 0)), 0x80000012u);
    EXPECT_EQ(testing::errorOf([&] { bag.readLong("Big", 0); }), rt::err::Overflow);
}

// The key b is written before a, so sorting them by name would show here.
TEST(PropertyBag, WritesJsonInTheOrderOfWriting) {
    PropertyBag bag;
    bag.WriteProperty("b", 1);
    bag.WriteProperty("a", QStringLiteral("x"));
    EXPECT_EQ(bag.toJson(), R"({"b":1,"a":"x"})");
}

TEST(PropertyBag, RefusesTextThatIsNoJsonObject) {
    // A text cut short, an array at the top, an array as a value and a font of negative size: each
    // fails with the same error.
    for (const char* text :
         {"{\"a\":", "[1,2]", "{\"a\":[1]}", "{\"f\":{\"type\":\"font\",\"size\":-3}}"}) {
        EXPECT_EQ(errorOf([&] { PropertyBag::fromJson(QString::fromUtf8(text)); }),
                  rt::err::InvalidPropertyValue)
            << text;
    }
}

TEST(PropertyTableBag, SavingANewControlOmitsDefaultsAndLoadingRestoresEveryValue) {
    testing::SampleControl control;
    // cBHover appears although no colour was set: its default is the BackStyle, 0, which differs
    // from the initial colour 0x8000000F.
    PropertyBag fresh = control.WriteProperties();
    // FontSize is always written; the font equals the ambient font.
    EXPECT_EQ(fresh.keys(), (QStringList{"FontSize", "cBHover"}));

    control.setCaption("&OK");
    control.setBackStyle(2);
    control.setShowFocusRect(false);
    control.setHoverColor(0xFFFFFF);
    control.setCaptionFont(Font::create("Verdana", 11, true));
    const QString json = control.WriteProperties().toJson();

    testing::SampleControl loaded;
    loaded.ReadProperties(json);
    EXPECT_EQ(loaded.Caption(), "&OK");
    EXPECT_EQ(loaded.BackStyle(), 2);
    EXPECT_FALSE(loaded.ShowFocusRect());
    EXPECT_EQ(loaded.HoverColor(), 0xFFFFFFu);
    EXPECT_EQ(loaded.CaptionFont()->Name(), "Verdana");
    EXPECT_TRUE(loaded.CaptionFont()->Bold());
}

TEST(PropertyTableBag, MissingKeysTakeTheirDefaultsAndKeysMatchWithoutCase) {
    testing::SampleControl control;
    // Set away from its default first, so the check below proves that a load resets a missing key
    // to true and does not keep the old value.
    control.setShowFocusRect(false);
    control.ReadProperties(QStringLiteral(R"({"caption":"Go","BACKSTYLE":4})"));
    EXPECT_EQ(control.Caption(), "Go");
    EXPECT_EQ(control.BackStyle(), 4);
    EXPECT_TRUE(control.ShowFocusRect());
    EXPECT_EQ(control.HoverColor(), 4u);  // its default is the BackStyle just read
}

TEST(PropertyTableBag, AStoredValueOfTheWrongTypeFailsTheLoad) {
    testing::SampleControl control;
    // The text "wide" cannot be read as a number; the load raises the error rather than falling
    // back to the default 0.
    EXPECT_EQ(errorOf([&] { control.ReadProperties(QStringLiteral(R"({"BackStyle":"wide"})")); }),
              rt::err::TypeMismatch);
}

}  // namespace
}  // namespace ax
