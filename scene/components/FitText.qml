import QtQuick 2.8
import "."

// Text that always fits its box: it shrinks down to `minimum` pixels and
// only then elides, in every language.
Text {
    property int minimum: Style.small - 2
    color: Style.text
    font.family: Style.family
    font.pixelSize: Style.normal
    fontSizeMode: Text.Fit
    minimumPixelSize: minimum
    elide: Text.ElideRight
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.NoWrap
}
