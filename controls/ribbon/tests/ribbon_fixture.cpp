/*
 * Builds the picture source and the ready-made ribbon that tests share. The image list paints its
 * squares when constructed and then answers late-bound reads in three steps: a caller asks it for
 * its list, asks that for an item by number, and asks the item for its picture; other names raise
 * an error. The test fixture puts an initialised ribbon on the host form, and its helpers add
 * tabs, then categories, then buttons, each naming its parent by id.
 */
#include "ribbon_fixture.h"

#include <QImage>

#include "runtime/error.h"

namespace ribbon::test {

namespace {

// A picture of the list, handed out as its own object.
class ListImage final : public QObject, public com::Dispatch {
  public:
    ListImage(gdi::Picture picture, QObject* parent)
        : QObject(parent), picture_(std::move(picture)) {}
    QVariant getProperty(const QString& name) const override {
        if (name.compare(QStringLiteral("Picture"), Qt::CaseInsensitive) != 0)
            rt::raise(rt::err::ObjectDoesNotSupportProperty);
        return QVariant::fromValue(picture_);
    }
    void setProperty(const QString&, const QVariant&) override {
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    }
    QVariant invoke(const QString&, const QVariantList&) override {
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    }

  private:
    gdi::Picture picture_;
};

}  // namespace

// Red is the low byte and grows with n, while blue stays 0x20: picture 1 is 0x00200030, picture 2
// is 0x00200060. From n = 6 the product is 0x120 and carries into green.
uint32_t testPictureColour(int n) {
    return 0x00200000u + uint32_t(n) * 0x30;
}

TestImageList::TestImageList(int count) {
    for (int n = 1; n <= count; ++n) {
        QImage square(32, 32, QImage::Format_RGB32);
        const uint32_t c = testPictureColour(n);
        // QColor takes red first, so the bytes are read from the lowest up: 0x00200060 becomes red
        // 0x60, green 0, blue 0x20.
        square.fill(QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF)));
        list_.Add(gdi::Picture::fromImage(square));
    }
}

QVariant TestImageList::getProperty(const QString& name) const {
    if (name.compare(QStringLiteral("ListImages"), Qt::CaseInsensitive) != 0)
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    // The list is its own ListImages collection, so the caller's next Item call comes back to this
    // object. The cast is needed because the method is const and the variant carries a plain
    // QObject pointer.
    return QVariant::fromValue(static_cast<QObject*>(const_cast<TestImageList*>(this)));
}

void TestImageList::setProperty(const QString&, const QVariant&) {
    rt::raise(rt::err::ObjectDoesNotSupportProperty);
}

QVariant TestImageList::invoke(const QString& name, const QVariantList& args) {
    if (name.compare(QStringLiteral("Item"), Qt::CaseInsensitive) != 0 || args.isEmpty())
        rt::raise(rt::err::ObjectDoesNotSupportProperty);
    const gdi::Picture& picture = list_.item(args[0].toInt()).picture;
    // Each call makes a new object parented to this list, so it lives until the list is destroyed,
    // however briefly the caller needs it.
    return QVariant::fromValue(static_cast<QObject*>(new ListImage(picture, this)));
}

RibbonTest::RibbonTest() {
    ribbon_ = host_.add<RibbonBar>(QRect(0, 0, 600, 142));
    ribbon_->InitNew();
}

void RibbonTest::addTab(QString id, QString caption) {
    ribbon_->AddTab(id, caption);
}

void RibbonTest::addCat(QString id, QString tab, QString caption, bool launcher) {
    int16_t dlg = launcher ? kTrue : kFalse;
    ribbon_->AddCat(id, tab, caption, dlg);
}

void RibbonTest::addButton(QString id, QString category, QString caption, int16_t picture,
                           bool more, QString toolTip) {
    int16_t m = more ? kTrue : kFalse;
    ribbon_->AddButton(id, category, caption, picture, m, toolTip);
}

// Leaves the ribbon filled but not refreshed; that is up to the caller. Pictures 1 to 4 match the
// four squares of the default list, "B" is the one category without a launcher and "b2" the one
// button with the more flag.
void RibbonTest::fillSample() {
    ribbon_->setImageList(&images_);
    addTab("1", "File");
    addTab("2", "Setup");
    addTab("3", "Help");
    addCat("A", "1", "Staff");
    addCat("B", "1", "Dept", false);
    addCat("C", "2", "Locations");
    addButton("a1", "A", "Staff");
    addButton("b1", "B", "New", 2);
    addButton("b2", "B", "Open", 3, true);
    addButton("c1", "C", "Locations", 4);
}

}  // namespace ribbon::test
