// Report pages in every script: an Arabic name printed with its letters joined and a Japanese
// one from the installed face that has it, as a QLabel of the same face draws them, at the
// screen's scale (run again at 150 % and 200 %).

#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>

#include "report/output.h"
#include "report_fixture.h"
#include "testsupport/text_ink.h"

using namespace reporttest;

namespace {

TEST(ReportScripts, PagesPrintEveryScriptAsALabelDoes) {
    const QString names[] = {QStringLiteral(u"سعيد الحربي"), QStringLiteral(u"山田 花子"),
                             QStringLiteral(u"مستودع الشارقة ٢")};
    std::vector<report::ReportRow> rows;
    for (const QString& name : names)
        rows.push_back(rowOf({QString::number(rows.size() + 1), name}));
    const qreal zoom = 96.0 / 72;  // a point at 96 dpi, as the preview shows a page at 100 %
    const qreal ratio = qApp->devicePixelRatio();
    for (const report::ReportLayout& layout : {columnsLayout(), blocksLayout()}) {
        const report::Document doc = report::compose(layout, rows, setup());
        const report::Page& page = doc.pages.at(0);
        QImage image((doc.pageSize * zoom * ratio).toSize(), QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::white);
        {
            QPainter painter(&image);
            report::paintPage(painter, page, zoom);
        }
        for (const QString& name : names) {
            const std::string what =
                layout.title.toStdString() +
                (layout.top.arrangement == report::Arrangement::Blocks ? " in blocks: \""
                                                                       : " in columns: \"") +
                name.toStdString() + "\" at " + std::to_string(ratio);
            const report::TextItem* item = itemOf(page, name);
            ASSERT_NE(item, nullptr) << what;
            const QRect area =
                QRectF(item->rect.topLeft() * zoom * ratio, item->rect.size() * zoom * ratio)
                    .toAlignedRect();
            // The label takes the item's face and size, with Qt's shaping as every label has it.
            QFont labelFont = item->font;
            labelFont.setStyleStrategy(QFont::PreferDefault);
            EXPECT_EQ(testsupport::inkDifference(testsupport::inkOf(image, area),
                                                 testsupport::labelInk(name, labelFont, zoom),
                                                 int(std::ceil(2 * ratio))),
                      "")
                << what;
        }
    }
}

}  // namespace
