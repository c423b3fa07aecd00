#pragma once
// What a widget that holds controls offers them: its coordinate scale and its client area.
// Controls, picture boxes and forms have scales of their own; any other widget counts in
// twips.

#include <QRect>

#include "activex/scale.h"

class QWidget;

namespace ax {

class ScaleOwner {
  public:
    virtual ~ScaleOwner() = default;
    virtual const Scale& scale() const = 0;
};

// The scale in which positions on the container are given.
const Scale& containerScale(const QWidget* container);
// The container's client area in its own pixels (inside any border).
QRect clientRect(const QWidget* container);

}  // namespace ax
