/*
 * Builds the table that describes the sample control's properties and its method by name and
 * number, and tells how its values are saved and loaded. A bag entry applies to the property named
 * just before it, and its key may differ, as Focus does for ShowFocusRect. BackStyle stands before
 * HoverColor because the latter's computed default reads it during a load.
 */
#include "sample_control.h"

namespace ax::testing {

const PropertyTable& SampleControl::propertyTable() const {
    // Built on the first call and then shared by all instances, so the computed defaults take the
    // control as an argument and must not capture one.
    static const PropertyTable table =
        PropertyTableBuilder<SampleControl>()
            .property("Caption", 0x68030019, &SampleControl::Caption, &SampleControl::setCaption)
            .bag("Caption", QString())
            .property("BackStyle", 0x6803001B, &SampleControl::BackStyle,
                      &SampleControl::setBackStyle)
            .bag("BackStyle", 0)
            .property("ShowFocusRect", 0x68030010, &SampleControl::ShowFocusRect,
                      &SampleControl::setShowFocusRect)
            .bag("Focus", true)
            .property("FontSize", 0x68030018, &SampleControl::FontSize, &SampleControl::setFontSize)
            .bag("FontSize", QStringLiteral("12"))
            .always()
            .property("HoverColor", 0x68030002, &SampleControl::HoverColor,
                      &SampleControl::setHoverColor)
            .bagComputed("cBHover",
                         [](const SampleControl& c) { return QVariant::fromValue(c.BackStyle()); })
            .property("Font", 0x6803000B, &SampleControl::CaptionFont,
                      &SampleControl::setCaptionFont)
            .bagComputed(
                "Font",
                [](const SampleControl& c) { return QVariant::fromValue(c.Ambient().Font); })
            .property("Picture", 0x68030013, &SampleControl::Picture, &SampleControl::setPicture)
            .bag("Image", QVariant())
            .readOnly("Version", 0x68030001, &SampleControl::Version)
            .method("Add", 0x60030001, &SampleControl::Add)
            .build();
    return table;
}

}  // namespace ax::testing
