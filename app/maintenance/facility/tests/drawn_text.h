#pragma once
// Whether a label draws its caption as plain text, every "&" as itself: it draws as a copy of
// it does that shows the caption with each "&" doubled, which marks no access key.

#include <memory>

#include "activex/label.h"

namespace maintenance::test {

inline bool drawsCaptionAsText(const ax::Label* label) {
    std::unique_ptr<ax::Label> plain(label->clone());
    plain->setUseMnemonic(true);
    plain->setCaption(label->Caption().replace(u'&', QStringLiteral("&&")));
    return plain->render() == label->render();
}

}  // namespace maintenance::test
