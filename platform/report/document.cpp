/*
 * Gathers a page's texts by walking its items and skipping fills, lines and pictures.
 */
#include "report/document.h"

namespace report {

QStringList Page::texts() const {
    QStringList out;
    for (const Item& item : items)
        if (const auto* text = std::get_if<TextItem>(&item)) out << text->text;
    return out;
}

}  // namespace report
