#pragma once
// A ribbon on a shown host form, an image list it can take pictures from, and helpers that
// fill it the way a host does (arguments are the caller's variables).

#include <gtest/gtest.h>

#include <QObject>
#include <memory>

#include "com/dispatch.h"
#include "gdi/image_list.h"
#include "ribbon/ribbon_bar.h"
#include "testsupport/host_window.h"

namespace ribbon::test {

// An image list reached late-bound: ListImages, Item(number), Picture. Its pictures are
// 32 x 32 squares of one colour each.
class TestImageList final : public QObject, public com::Dispatch {
    Q_OBJECT

  public:
    explicit TestImageList(int count = 4);
    QVariant getProperty(const QString& name) const override;
    void setProperty(const QString& name, const QVariant& value) override;
    QVariant invoke(const QString& name, const QVariantList& args = {}) override;

  private:
    gdi::ImageList list_;
};

// The colour of picture n of TestImageList, as 0x00BBGGRR.
uint32_t testPictureColour(int n);

class RibbonTest : public ::testing::Test {
  protected:
    // A form 600 pixels (9000 twips) wide.
    RibbonTest();

    void addTab(QString id, QString caption);
    void addCat(QString id, QString tab, QString caption, bool launcher = true);
    void addButton(QString id, QString category, QString caption, int16_t picture = 1,
                   bool more = false, QString toolTip = {});
    // Three tabs: "1" with categories "A", "B" (two buttons), "2" with "C", "3" with none.
    void fillSample();

    testsupport::HostWindow host_{{600, 300}};
    TestImageList images_;
    RibbonBar* ribbon_ = nullptr;
};

}  // namespace ribbon::test
