/*
 * Searches a tab's controls by key from the front of the list, and reads the access key out of a
 * caption.
 */
#include "tabs/tab_types.h"

namespace tabs {

int ControlList::indexOf(const QString& key) const {
    for (int i = 0; i < items_.size(); ++i) {
        if (items_[i].ControlID.compare(key, Qt::CaseInsensitive) == 0) return i;
    }
    return -1;
}

const ControlDetails* ControlList::find(const QString& key) const {
    const int i = indexOf(key);
    // The pointer is into the list itself, so a later add or remove may leave it dangling.
    return i < 0 ? nullptr : &items_[i];
}

void ControlList::add(const ControlDetails& details) {
    if (indexOf(details.ControlID) < 0) items_.append(details);
}

void ControlList::remove(const QString& key) {
    const int i = indexOf(key);
    if (i >= 0) items_.removeAt(i);
}

int16_t accessKeyOf(const QString& caption) {
    QString marked = caption;
    // Each "&&" becomes one placeholder character first, so "A&&B &Cut" gives C and "A&&B" gives
    // 0.
    marked.replace(QLatin1String("&&"), QString(QChar(1)));
    const qsizetype p = marked.lastIndexOf(QLatin1Char('&'));
    if (p < 0 || p + 1 >= marked.size()) return 0;
    return int16_t(marked.at(p + 1).toUpper().unicode());
}

}  // namespace tabs
