#pragma once
// What labels draw. Whether a label draws its caption as plain text, every "&" as itself: it
// draws as a copy of it does that shows the caption with each "&" doubled, which marks no
// access key.

#include <QImage>
#include <memory>

#include "activex/label.h"
#include "gdi/text.h"

namespace maintenance::test {

inline bool drawsCaptionAsText(const ax::Label* label) {
    std::unique_ptr<ax::Label> plain(label->clone());
    plain->setUseMnemonic(true);
    plain->setCaption(label->Caption().replace(u'&', QStringLiteral("&&")));
    return plain->render() == label->render();
}

// Whether a label's caption fits its box as the label draws it (wrapped when it wraps).
inline bool captionFits(const ax::Label* label) {
    QImage scratch(1, 1, QImage::Format_ARGB32);
    gdi::DC dc(scratch);
    dc.SelectObject(label->Font()->toGdiFont());
    gdi::RECT box{0, 0, label->WordWrap() ? label->width() : 0, 0};
    gdi::DrawText(dc, label->Caption(), box,
                  (label->WordWrap() ? uint32_t(gdi::DT_WORDBREAK) : 0u) | gdi::DT_CALCRECT |
                      gdi::DT_NOPREFIX);
    return box.width() <= label->width() && box.height() <= label->height();
}

}  // namespace maintenance::test
